#pragma once

#include <QString>
#include <QStringView>

#include <string>

namespace vexamat {

// Upper-casing and ordering of Swedish texts (å, ä, ö after z, in that order).
class SwedishText {
public:
    static QString upper(const QString& text);
    // Case-insensitive order as in a sorted list: <0, 0 or >0.
    static int compare(QStringView a, QStringView b);
    static bool lessThan(QStringView a, QStringView b) { return compare(a, b) < 0; }
    // The weights compare() compares, one per character: keys in lexicographic order are the
    // texts in compare()'s order, so a long list is sorted with one key per text.
    static std::u32string sortKey(QStringView text);
    static void appendSortKey(std::u32string& out, QStringView text);
};

} // namespace vexamat
