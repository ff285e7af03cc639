#pragma once

#include <QString>

namespace vexamat {

// A text cell of a semicolon-separated file that other programs open (statistics,
// food-needs and survey files). A food name or code comes from a registration someone else
// made, so nothing in it may pass through as structure: a ";" becomes ",", a line break or
// tab a blank, and a text that Excel or LibreOffice would take for a formula (starting with
// "=", "+", "-", "@" or a double quote) gets a leading "'". Numbers, also negative ones,
// stay as they are.
class CsvCell {
public:
    static QString text(const QString& text);
    // True for a text a spreadsheet would read as a formula or a quoted cell.
    static bool looksLikeFormula(const QString& text);
};

} // namespace vexamat
