/*
 * Replaces a group of files as one through a journal. replace() and remove() only collect paths.
 * commit() writes a journal through SafeFileWriter that names each file to move in from its aside
 * copy and each file to remove. It then renames the aside copies over their targets, removes the
 * listed files and deletes the journal. finishInterrupted() runs when the set is opened: it
 * completes a journal left behind, or, without a whole journal, deletes the aside copies so the
 * old files stand.
 */
#include "core/files/FileSet.h"

#include "core/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>

namespace vexamat {

namespace {

const QString kHeader = QStringLiteral("Vexamat sparning 1");
const QString kMove = QStringLiteral("flytta");
const QString kRemove = QStringLiteral("ta bort");
const QString kEnd = QStringLiteral("slut");

// Replaces target in one step (rename(2) overwrites; QFile::rename does not).
bool moveOver(const QString& from, const QString& to, int* errorNumber) {
    // errno is stored right after the failed call, before any other call can change it.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *errorNumber = errno;
    return false;
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

FileSet::FileSet(const QString& mainPath) : m_mainPath(mainPath) {}

QString FileSet::asidePath(const QString& path) {
    return path + kAsideSuffix;
}

QString FileSet::journalPath(const QString& mainPath) {
    return mainPath + kJournalSuffix;
}

void FileSet::replace(const QString& path) {
    m_replaced << path;
}

void FileSet::remove(const QString& path) {
    m_removed << path;
}

void FileSet::discard() {
    for (const QString& path : std::as_const(m_replaced))
        QFile::remove(asidePath(path));
    m_replaced.clear();
    m_removed.clear();
}

bool FileSet::commit(QString* error) {
    QString journal = kHeader + QLatin1Char('\n');
    for (const QString& path : std::as_const(m_replaced))
        journal += kMove + QLatin1Char('\t') + QFileInfo(path).fileName() + QLatin1Char('\n');
    for (const QString& path : std::as_const(m_removed))
        journal += kRemove + QLatin1Char('\t') + QFileInfo(path).fileName() + QLatin1Char('\n');
    journal += kEnd + QLatin1Char('\n');

    // A folder in a file's place could not be replaced: found now, before the journal.
    for (const QString& path : std::as_const(m_replaced)) {
        if (QFileInfo(path).isDir()) {
            if (error)
                *error = SafeFileWriter::reason(EISDIR);
            // Nothing has been written yet, so dropping the aside copies leaves the old set
            // untouched.
            discard();
            return false;
        }
    }
    const QString journalFile = journalPath(m_mainPath);
    if (!SafeFileWriter::write(journalFile, journal.toUtf8(), error)) {
        discard();
        return false;
    }
    m_journalWritten = true;
    // From here on the new set counts: what is not moved now is moved at the next opening.
    for (const QString& path : std::as_const(m_replaced)) {
        int errorNumber = 0;
        if (!moveOver(asidePath(path), path, &errorNumber)) {
            if (error)
                *error = SafeFileWriter::reason(errorNumber);
            // There is no discard here: the aside copies named in the journal are what
            // finishInterrupted() moves later.
            return false;
        }
    }
    // A failed removal is not reported, because the set already counts once the moves are done.
    for (const QString& path : std::as_const(m_removed))
        QFile::remove(path);
    // The journal is deleted last, so a stop at any earlier step leaves it for recovery.
    QFile::remove(journalFile);
    m_replaced.clear();
    m_removed.clear();
    return true;
}

FileSet::Recovery FileSet::finishInterrupted(const QString& mainPath, const QStringList& members) {
    Recovery recovery;
    const QString name = shown(mainPath);
    const QString journalFile = journalPath(mainPath);
    QFile journal(journalFile);
    if (journal.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(journal.readAll()).split(QLatin1Char('\n'));
        journal.close();
        QHash<QString, QString> byName; // only files of this set, in its folder
        for (const QString& member : members)
            byName.insert(QFileInfo(member).fileName(), member);
        // Written whole or not at all; anything else was not written by a save.
        const bool whole = lines.size() >= 3 && lines.first() == kHeader &&
                           lines.at(lines.size() - 2) == kEnd && lines.last().isEmpty();
        QStringList moves;
        QStringList removals;
        for (qsizetype i = 1; whole && i < lines.size() - 2; ++i) {
            const QString& line = lines.at(i);
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            const QString file = byName.value(line.mid(tab + 1));
            // A line without a tab, or one that names a file outside members, is skipped.
            if (tab < 0 || file.isEmpty())
                continue;
            if (line.left(tab) == kMove)
                moves << file;
            else if (line.left(tab) == kRemove)
                removals << file;
        }
        if (!whole) {
            // A cut-off or foreign journal means no save reached its commit point. Every aside
            // copy is removed and the originals stay as they were.
            for (const QString& member : members)
                QFile::remove(asidePath(member));
            QFile::remove(journalFile);
            recovery.found = Found::Discarded;
            recovery.message =
                QStringLiteral("En sparning av %1 avbröts innan den var klar. Den tidigare "
                               "sparade registreringen är oförändrad.")
                    .arg(name);
            return recovery;
        }
        for (const QString& path : std::as_const(moves)) {
            int errorNumber = 0;
            // A file already moved has no aside copy left.
            if (QFileInfo::exists(asidePath(path)) &&
                !moveOver(asidePath(path), path, &errorNumber)) {
                // The journal stays, so the next opening tries again. No removal happens until
                // every move has succeeded.
                recovery.found = Found::Failed;
                recovery.message =
                    QStringLiteral("En sparning av %1 avbröts när filerna flyttades på plats, "
                                   "och den kan inte göras klar: %2 %3 kan höra till en "
                                   "tidigare sparning.")
                        .arg(name, SafeFileWriter::reason(errorNumber), shown(path));
                return recovery;
            }
        }
        for (const QString& path : std::as_const(removals))
            QFile::remove(path);
        QFile::remove(journalFile);
        recovery.found = Found::Completed;
        recovery.message =
            QStringLiteral("Den senaste sparningen av %1 avbröts innan alla filer var på plats. "
                           "Den har nu gjorts klar.")
                .arg(name);
        return recovery;
    }
    // Without a readable journal, any aside copies come from a save stopped before its journal, so
    // they are deleted.
    bool removed = false;
    for (const QString& member : members) {
        if (QFileInfo::exists(asidePath(member)))
            removed = QFile::remove(asidePath(member)) || removed;
    }
    if (removed) {
        recovery.found = Found::Discarded;
        recovery.message = QStringLiteral("En sparning av %1 avbröts innan den var klar. Den "
                                          "tidigare sparade registreringen är oförändrad.")
                               .arg(name);
    }
    return recovery;
}

} // namespace vexamat
