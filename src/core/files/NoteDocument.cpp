/*
 * Splits the note text into lines and joins read lines back into text that counts as saved.
 */
#include "core/files/NoteDocument.h"

namespace vexamat {

QStringList NoteDocument::lines() const {
    if (m_text.isEmpty())
        return {};
    return m_text.split(QLatin1Char('\n'));
}

void NoteDocument::replace(const QStringList& lines) {
    m_text = lines.join(QLatin1Char('\n'));
    m_saved = m_text;
}

} // namespace vexamat
