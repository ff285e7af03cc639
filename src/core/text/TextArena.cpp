/*
 * Carves texts out of a shared QString block. begin reserves room after the used part, and the
 * caller, add or addUtf8 writes characters there. finish then ends the text with a 0 and returns a
 * QString that points into the block and holds a reference to it. m_used grows only in finish, so
 * a text that was begun but not finished is simply overwritten by the next one.
 */
#include "core/text/TextArena.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace vexamat {

char16_t* TextArena::begin(qsizetype capacity) {
    const qsizetype needed = capacity + 1; // and the terminating 0 that QString keeps
    // A full block is left to the texts that still hold it. For example, with a 256K-character
    // block, 262000 used and 200 asked, 262201 exceeds 262144, so a new block starts.
    if (m_block.isNull() || m_used + needed > m_block.size()) {
        const qsizetype size = std::max(m_blockSize, needed);
        auto [header, data] = QTypedArrayData<char16_t>::allocate(size);
        Q_CHECK_PTR(header);
        m_block = QString(QString::DataPointer(header, data, size));
        m_used = 0;
    }
    m_start = m_block.data_ptr().data() + m_used;
    return m_start;
}

QString TextArena::finish(qsizetype length) {
    // An empty text takes no room and is still a non-null QString.
    if (length == 0) {
        m_start = nullptr;
        return QStringLiteral("");
    }
    m_start[length] = u'\0';
    // A second holder of the block that sees only this text.
    QString::DataPointer text(m_block.data_ptr());
    text.ptr = m_start;
    text.size = length;
    m_used += length + 1;
    m_start = nullptr;
    return QString(std::move(text));
}

QString TextArena::add(QStringView text, qsizetype maxLength) {
    if (text.isNull())
        return {};
    const qsizetype length = std::min(text.size(), maxLength);
    char16_t* to = begin(length);
    std::memcpy(to, text.utf16(), std::size_t(length) * sizeof(char16_t));
    return finish(length);
}

qsizetype TextArena::decodeUtf8(char16_t* to, QByteArrayView utf8) {
    const char* in = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype i = 0;
    // The ASCII prefix is copied directly, so all-ASCII input such as "abc" returns 3 without
    // making a decoder.
    while (i < n && static_cast<unsigned char>(in[i]) < 0x80) {
        to[i] = char16_t(static_cast<unsigned char>(in[i]));
        ++i;
    }
    if (i == n)
        return n;
    // As QString::fromUtf8: invalid bytes become U+FFFD, a byte order mark is kept.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QChar* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(to + i), utf8.sliced(i));
    return qsizetype(reinterpret_cast<const char16_t*>(end) - to);
}

QString TextArena::addUtf8(QByteArrayView utf8, qsizetype maxLength) {
    if (utf8.isNull())
        return {};
    // UTF-8 never takes fewer bytes than UTF-16 takes characters.
    char16_t* to = begin(utf8.size());
    // Characters decoded past maxLength stay beyond m_used, and the next text reuses that room.
    return finish(std::min(decodeUtf8(to, utf8), maxLength));
}

} // namespace vexamat
