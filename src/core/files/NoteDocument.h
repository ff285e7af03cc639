#pragma once

#include <QString>
#include <QStringList>

namespace vexamat {

// The free-text note of the registration ("Info om denna beräkning"): what is typed, and
// whether it differs from what was last read or saved.
class NoteDocument {
public:
    // The note's lines; none when it is empty.
    QStringList lines() const;
    const QString& text() const { return m_text; }
    // Typed by the user.
    void setText(const QString& text) { m_text = text; }
    // Read from a file or restored: nothing to save.
    void replace(const QStringList& lines);
    void clear() { replace({}); }
    bool isModified() const { return m_text != m_saved; }
    void markSaved() { m_saved = m_text; }

private:
    QString m_text;
    QString m_saved;
};

} // namespace vexamat
