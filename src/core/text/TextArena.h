#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vexamat {

// Makes many texts in a few large blocks instead of one allocation each: every text made here
// is an ordinary QString that shares its block and counts as one of the block's holders. A
// text copied elsewhere keeps its block alive like any shared QString, and a text that is
// changed gets a copy of its own first, so the texts behave as QStrings made one by one; only
// making and freeing a whole table of them costs a few allocations instead of one per text.
class TextArena {
public:
    // Characters per block; a longer text gets a block of its own size.
    explicit TextArena(qsizetype blockSize = 256 * 1024) : m_blockSize(blockSize) {}

    QString add(QStringView text) { return add(text, text.size()); }
    // The text cut to at most maxLength characters (as QString::left does).
    QString add(QStringView text, qsizetype maxLength);
    // UTF-8 decoded as QString::fromUtf8 decodes it, cut to at most maxLength characters.
    QString addUtf8(QByteArrayView utf8, qsizetype maxLength);

    // Decodes UTF-8 as QString::fromUtf8 does into to, which has room for utf8.size()
    // characters; the number of characters written.
    static qsizetype decodeUtf8(char16_t* to, QByteArrayView utf8);

    // Starts a text of up to capacity characters, to be written at begin() and ended with
    // finish(length); the next call to begin or add drops an unfinished one.
    char16_t* begin(qsizetype capacity);
    QString finish(qsizetype length);

private:
    qsizetype m_blockSize;
    QString m_block;             // holds the current block, so that it lives while texts are added
    qsizetype m_used = 0;        // characters of the current block in use
    char16_t* m_start = nullptr; // the text being written
};

} // namespace vexamat
