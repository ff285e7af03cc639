#pragma once

#include <QString>
#include <QStringList>

namespace vexamat {

// Files that belong together (a registration's ".vexa", note, norm and side file), replaced
// as one so that a reader never pairs files from two saves. Each new file is first written
// beside its target under the name target + kAsideSuffix; a journal naming every move and
// removal is then written atomically (the point where the save happens), the files are moved
// in place, and the journal goes. A program killed before the journal leaves the old set;
// one killed after it leaves a journal, which finishInterrupted() carries out before the set
// is read again.
class FileSet {
public:
    static inline const QString kAsideSuffix = QStringLiteral(".sparas");
    static inline const QString kJournalSuffix = QStringLiteral(".sparning");

    enum class Found {
        Nothing,   // no save was interrupted
        Completed, // the journal was there: its moves were made now
        Discarded, // new files were lying aside without a journal: they were removed
        Failed,    // a journal that could not be carried out; the reason is in message
    };
    struct Recovery {
        Found found = Found::Nothing;
        QString message; // Swedish, for the user; empty for Nothing
    };

    // mainPath names the set (the ".vexa"); every file of the set lies in its folder.
    explicit FileSet(const QString& mainPath);

    // Where the new content of a file of the set is to be written before commit().
    static QString asidePath(const QString& path);
    static QString journalPath(const QString& mainPath);

    // path's new content is at asidePath(path) and replaces path on commit().
    void replace(const QString& path);
    // path is removed on commit().
    void remove(const QString& path);
    // Puts the set in place. False with the Swedish reason when the journal could not be
    // written: nothing has changed then, and the aside files are removed. False after the
    // journal was written (journalWritten()) when a file could not be moved in place: the
    // next finishInterrupted() tries again.
    bool commit(QString* error);
    bool journalWritten() const { return m_journalWritten; }
    // Removes the aside files of a set that is not to be put in place.
    void discard();

    // Carries out or clears a save that an ended program left half done. members are the
    // files the set may have, mainPath among them. Call before reading any of them.
    static Recovery finishInterrupted(const QString& mainPath, const QStringList& members);

private:
    QString m_mainPath;
    QStringList m_replaced;
    QStringList m_removed;
    bool m_journalWritten = false;
};

} // namespace vexamat
