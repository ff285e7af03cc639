#include "core/text/SwedishText.h"

#include <array>

namespace vexamat {

namespace {

// Sort weight of an upper-case character: Å Ä Ö (and Æ Ø) after Z, accented letters with
// their base letter.
int weightOfUpper(QChar u) {
    switch (u.unicode()) {
    case 0x00C5: // Å
        return 'Z' + 1;
    case 0x00C4: // Ä
    case 0x00C6: // Æ
        return 'Z' + 2;
    case 0x00D6: // Ö
    case 0x00D8: // Ø
        return 'Z' + 3;
    case 0x00DC: // Ü sorts as Y in Swedish
        return 'Y';
    default:
        break;
    }
    if (u.unicode() >= 0x00C0 && u.unicode() <= 0x00FF) {
        const QString base = QString(u).normalized(QString::NormalizationForm_D);
        if (!base.isEmpty() && base.at(0).unicode() < 128)
            return base.at(0).unicode();
    }
    return u.unicode() < 128 ? u.unicode() : u.unicode() + 0x100;
}

// The weights of the first 256 characters and of their upper-case forms, worked out once:
// sorting a table compares its names many times, and a normalisation per letter would cost
// more than the rest of the comparison.
struct Weights {
    std::array<int, 256> ofChar{};
    std::array<int, 256> ofUpper{};
    Weights() {
        for (int c = 0; c < 256; ++c) {
            ofUpper[std::size_t(c)] = weightOfUpper(QChar(c));
            ofChar[std::size_t(c)] = weightOfUpper(QChar(c).toUpper());
        }
    }
};

// Letters case-insensitive.
int weight(QChar c) {
    static const Weights weights;
    if (c.unicode() < 256)
        return weights.ofChar[c.unicode()];
    const QChar u = c.toUpper();
    return u.unicode() < 256 ? weights.ofUpper[u.unicode()] : u.unicode() + 0x100;
}

} // namespace

QString SwedishText::upper(const QString& text) {
    // Nearly every food name is in plain Latin-1 letters, whose capitals are one step away;
    // anything else (ß, ÿ, µ and beyond) goes through Qt's tables.
    const qsizetype n = text.size();
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    QString out;
    char16_t* to = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        char16_t u = c;
        if (c >= u'a' && c <= u'z')
            u = char16_t(c - 0x20);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            u = char16_t(c - 0x20);
        else if (c >= 0x80 && !(c >= 0xC0 && c <= 0xDE))
            return text.toUpper();
        if (u != c && !to) {
            out = text;
            to = reinterpret_cast<char16_t*>(out.data());
        }
        if (to)
            to[i] = u;
    }
    return to ? out : text;
}

std::u32string SwedishText::sortKey(QStringView text) {
    std::u32string key;
    key.reserve(std::size_t(text.size()));
    for (QChar c : text)
        key.push_back(char32_t(weight(c)));
    return key;
}

void SwedishText::appendSortKey(std::u32string& out, QStringView text) {
    for (QChar c : text)
        out.push_back(char32_t(weight(c)));
}

int SwedishText::compare(QStringView a, QStringView b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Neighbours in a sorted list share most of their letters; the same letter weighs the same.
        if (a.at(i) == b.at(i))
            continue;
        const int wa = weight(a.at(i));
        const int wb = weight(b.at(i));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace vexamat
