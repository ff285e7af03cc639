/*
 * Builds the buffer FoodNameIndex searches. Each food's upper-case name is written as UTF-8 and
 * followed by '\n', and m_starts records where the next name begins, so name i runs from
 * m_starts[i] to m_starts[i + 1] - 1. appendUpperUtf8 capitalises names of plain Latin-1 letters
 * byte by byte and sends every other name through SwedishText::upper. appendUtf8 does the encoding
 * for both paths.
 */
#include "core/catalogue/FoodNameIndex.h"

#include "core/text/SwedishText.h"

namespace vexamat {

FoodNameIndex::FoodNameIndex(const std::vector<FoodRecord>& foods) {
    m_starts.reserve(foods.size() + 1);
    std::size_t bytes = 0;
    for (const FoodRecord& f : foods)
        bytes += std::size_t(f.livsmedel.size()) + 1;
    // The estimate counts one byte per UTF-16 unit plus the separator; the extra eighth makes room
    // for letters such as Å, Ä and Ö, which take two bytes each.
    m_text.reserve(bytes + bytes / 8);
    for (const FoodRecord& f : foods) {
        // The upper-case name where it was kept ready, else made here.
        if (!f.upperName.isEmpty() || f.livsmedel.isEmpty())
            appendUtf8(m_text, f.upperName);
        else
            appendUpperUtf8(m_text, f.livsmedel);
        m_text.push_back('\n');
        m_starts.push_back(std::uint32_t(m_text.size()));
    }
}

void FoodNameIndex::appendUpperUtf8(std::string& out, QStringView text) {
    // SwedishText::upper's quick way: plain Latin-1 letters are one step from their capitals;
    // a name with any other letter goes through it whole.
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // 0xC0–0xDE and 0xE0–0xFE other than 0xF7 are the letters the quick loop below handles.
        // Any other character from 0x80 up, such as ß at 0xDF or ÿ at 0xFF, sends the whole name
        // through SwedishText::upper.
        if (c >= 0x80 && !(c >= 0xC0 && c <= 0xDE) && !(c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            appendUtf8(out, SwedishText::upper(text.toString()));
            return;
        }
    }
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 0x20);
            else if (c == u'\n') // the separator never appears inside a name
                c = u' ';
            out.push_back(char(c));
            continue;
        }
        // Latin-1 small letters lie 0x20 above their capitals: ä (0xE4) becomes Ä (0xC4), written
        // as the bytes C3 84.
        if (c >= 0xE0)
            c = char16_t(c - 0x20);
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

void FoodNameIndex::appendUtf8(std::string& out, QStringView text) {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        // A high surrogate followed by a low one forms one code point, so D83D DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = U+1F600. An unpaired one becomes U+FFFD, which keeps the buffer
        // valid UTF-8.
        if (c >= 0xD800 && c < 0xDC00 && p < end && *p >= 0xDC00 && *p < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD; // a lone surrogate
        if (c == u'\n') // the separator never appears inside a name
            c = u' ';
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
}

} // namespace vexamat
