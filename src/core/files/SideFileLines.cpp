/*
 * Writes a norm window's side file through TextCodec and reads it back one line at a time, each
 * line found by its index from 0. The static helpers build and write the lines. A reader object
 * holds a reference to the caller's list, not a copy, so the list must outlive the reader. Each
 * getter first calls present(), then parses numbers and indexes, and reports the first bad line
 * through the optional error string.
 */
#include "core/files/SideFileLines.h"

#include "core/text/NumberText.h"
#include "core/text/TextCodec.h"

namespace vexamat {

QString SideFileLines::sexWord(int sex) {
    return sex == 1 ? QStringLiteral("Man") : QStringLiteral("Kvinna");
}

// Only pads: a list that already has count or more lines is left as it is, never trimmed.
void SideFileLines::fill(QStringList& lines, int count) {
    while (lines.size() < count)
        lines << QStringLiteral("dummy");
}

QString SideFileLines::cannotOpen() {
    return QStringLiteral("Filen går inte att öppna.");
}

bool SideFileLines::write(const QString& path, const QStringList& lines, const QString& failedText,
                          QString* error) {
    QString reason;
    if (TextCodec::writeLines(path, lines, &reason))
        return true;
    // When TextCodec gives no reason the error is failedText alone; otherwise it is failedText, a
    // newline, then the reason.
    if (error)
        *error = reason.isEmpty() ? failedText : failedText + QLatin1Char('\n') + reason;
    return false;
}

SideFileLines::SideFileLines(const QStringList& lines, QString* error)
    : m_lines(lines), m_error(error) {}

bool SideFileLines::present(int line) {
    if (line < m_lines.size())
        return true;
    // Messages count lines from 1, so a missing index 4 is reported as "rad 5".
    if (m_error)
        *m_error = QStringLiteral("Filen är för kort: rad %1 saknas.").arg(line + 1);
    return false;
}

bool SideFileLines::fail(int line) {
    if (m_error)
        *m_error = QStringLiteral("Filen är skadad på rad %1: \"%2\".")
                       .arg(line + 1)
                       .arg(m_lines.at(line));
    return false;
}

bool SideFileLines::sex(int line, int& value) {
    if (!present(line))
        return false;
    // Only the exact, case-sensitive text "Man" gives 1; any other text, even an empty line, gives
    // 0, just as sexWord writes "Kvinna" for every value but 1.
    value = m_lines.at(line) == QLatin1String("Man") ? 1 : 0;
    return true;
}

bool SideFileLines::number(int line, QString& value) {
    if (!present(line))
        return false;
    const QString& text = m_lines.at(line);
    // Every number box of a norm window holds an amount (age, weight, energy, a need): a
    // negative one is no more taken from a file than typed.
    const NumberText::Parsed parsed = NumberText::parsePlain(text);
    if (parsed.kind == NumberText::Kind::Invalid || parsed.value < 0)
        return fail(line);
    // The line's own text is kept, not the parsed value, so the box shows the number again exactly
    // as it was saved.
    value = text;
    return true;
}

bool SideFileLines::index(int line, int count, int& value) {
    if (!present(line))
        return false;
    bool ok = false;
    const int v = m_lines.at(line).toInt(&ok);
    // With count 3, "0", "1" and "2" are taken; "3", "-1" and "x" fail.
    if (!ok || v < 0 || v >= count)
        return fail(line);
    value = v;
    return true;
}

bool SideFileLines::text(int line, QString& value) {
    if (!present(line))
        return false;
    value = m_lines.at(line);
    return true;
}

} // namespace vexamat
