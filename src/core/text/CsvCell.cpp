/*
 * Makes a text fit to be one cell of a semicolon file: separators and line breaks are replaced
 * first, then a text that still starts like a formula gets a leading apostrophe unless it parses
 * as a number.
 */
#include "core/text/CsvCell.h"

#include "core/text/DecimalText.h"

namespace vexamat {

bool CsvCell::looksLikeFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'"':
        break;
    default:
        return false;
    }
    // "-2,5" is a number, not a formula.
    return !DecimalText::parse(text).has_value();
}

QString CsvCell::text(const QString& text) {
    QString t = text;
    for (QChar& c : t) {
        if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    // The test runs after the replacements, so it sees the text as it will be written.
    if (looksLikeFormula(t))
        t.prepend(QLatin1Char('\''));
    return t;
}

} // namespace vexamat
