/*
 * Keeps a registration as a set of files that share one base name: the ".vexa" file, its ".txt"
 * note, its ".norm" norm and one side file whose extension comes from the active norm kind. save
 * writes each file to an aside path through FileSet and commits them together. A failure before
 * the commit discards the aside files and leaves the old set as it was. open first finishes or
 * clears a save that was cut short, then reads the note, the norm and its side file, and then the
 * registration inside a RegistrationSession step. It returns the messages in a fixed order. Side
 * file work is delegated to handlers registered per norm kind, and the date line comes from
 * m_dateText.
 */
#include "core/files/RegistrationDocument.h"

#include "core/AppState.h"
#include "core/files/FileSet.h"
#include "core/files/FoodLookup.h"
#include "core/files/NormFile.h"
#include "core/norms/NormActivation.h"
#include "core/registration/MealPickLists.h"
#include "core/registration/RegistrationSession.h"
#include "core/text/TextCodec.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace vexamat {

namespace {

const QString kVexa = QStringLiteral(".vexa");
const QString kTxt = QStringLiteral(".txt");
const QString kNorm = QStringLiteral(".norm");
// Its side file is read inside the norm file, before the norm's values.
const QString kKgNormKind = QStringLiteral("kgkroppsviktnorm");
// The column made current after every opening.
constexpr int kClockColumn = 4;

// An empty message gives the error alone; an empty error gives the message alone; otherwise the
// two are joined by a line break.
QString withReason(const QString& message, const QString& error) {
    if (message.isEmpty())
        return error;
    return error.isEmpty() ? message : message + QLatin1Char('\n') + error;
}

} // namespace

const std::vector<RegistrationDocument::SideFileKind>& RegistrationDocument::sideFileKinds() {
    // Built once, on the first call; its order is the order of the side files in setMembers.
    static const std::vector<SideFileKind> kinds{
        {QStringLiteral("aktivnorm"), QStringLiteral(".akt")},
        {QStringLiteral("egennorm"), QStringLiteral(".enorm")},
        {QStringLiteral("harrisnorm"), QStringLiteral(".harris")},
        {QStringLiteral("personnorm"), QStringLiteral(".pers")},
        {QStringLiteral("kgkroppsviktnorm"), QStringLiteral(".kropp")},
        {QStringLiteral("ketogennorm"), QStringLiteral(".ketogen")},
    };
    return kinds;
}

RegistrationDocument::RegistrationDocument(AppState& state)
    : m_state(state), m_dateText([] {
          return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
      }) {}

void RegistrationDocument::setDateText(std::function<QString()> dateText) {
    m_dateText = std::move(dateText);
}

void RegistrationDocument::registerSideFile(const QString& normKind, SideFileHandler handler) {
    // Registering a kind again replaces its earlier handler.
    m_handlers[normKind] = std::move(handler);
}

QString RegistrationDocument::sideFileExtension(const QString& normKind) const {
    for (const SideFileKind& kind : sideFileKinds()) {
        if (kind.normKind == normKind)
            return kind.extension;
    }
    return {};
}

QString RegistrationDocument::vexaPath(const QString& chosen) {
    // The test ignores case, so "Reg.VEXA" stays as it is, "reg" becomes "reg.vexa" and an empty
    // name stays empty.
    if (chosen.isEmpty() || chosen.endsWith(kVexa, Qt::CaseInsensitive))
        return chosen;
    // "p.andersson" stays that name: a dot in the name is no extension to replace.
    return chosen + kVexa;
}

QStringList RegistrationDocument::setMembers(const QString& vexaPath) {
    // Each member replaces the ".vexa" suffix: "d/reg.vexa" gives "d/reg.txt", "d/reg.norm", then
    // "d/reg.akt", "d/reg.enorm" and so on.
    QStringList members{vexaPath, RegistrationFile::withExtension(vexaPath, kTxt),
                        RegistrationFile::withExtension(vexaPath, kNorm)};
    for (const SideFileKind& kind : sideFileKinds())
        members << RegistrationFile::withExtension(vexaPath, kind.extension);
    return members;
}

QString RegistrationDocument::finishInterruptedSave(const QString& path) {
    // The path is turned into its ".vexa" name first, so a path of any member of the set finds the
    // same set.
    const QString vexa = RegistrationFile::withExtension(path, kVexa);
    return FileSet::finishInterrupted(vexa, setMembers(vexa)).message;
}

RegistrationDocument::SaveResult RegistrationDocument::save(const QString& chosen,
                                                            const QStringList& noteLines) {
    SaveResult result;
    result.path = vexaPath(chosen);
    const QString& path = result.path;
    // A save that an earlier run left half done is finished first, so that its files are
    // not taken for this one's.
    FileSet::finishInterrupted(path, setMembers(path));

    // Every file is written aside first; only when all are there does the set replace the
    // old one, in one step.
    FileSet set(path);
    // Drops every aside file written so far and reports the failure with its reason and a note
    // that the old file is untouched; result.saved stays false.
    const auto failed = [&](const QString& what, const QString& error) {
        set.discard();
        result.messages << RegistrationFile::kSaveFailed + QLatin1Char('\n') +
                               withReason(what, error) + QLatin1Char('\n') + kOldFileKept;
        return result;
    };
    QString error;
    // The registration file comes first; its failure has no extra text, only the error.
    if (!RegistrationFile::write(FileSet::asidePath(path), m_state, m_dateText(), &error))
        return failed(QString(), error);
    set.replace(path);

    const QString notePath = RegistrationFile::withExtension(path, kTxt);
    // With an empty note no note file is written, and an existing note file is only marked for
    // removal in the set, so it goes only when the commit succeeds.
    if (!noteLines.isEmpty()) {
        if (!TextCodec::writeLines(FileSet::asidePath(notePath), noteLines, &error))
            return failed(kNoteSaveFailed, error);
        set.replace(notePath);
    } else if (QFileInfo(notePath).isFile()) {
        // The note of an earlier save would otherwise be opened with this registration.
        set.remove(notePath);
    }

    const QString normPath = RegistrationFile::withExtension(path, kNorm);
    // The norm file is written on every save, whatever the norm kind.
    if (!NormFile::write(FileSet::asidePath(normPath), m_state.norm, &error))
        return failed(NormFile::kSaveFailed, error);
    set.replace(normPath);

    const QString extension = sideFileExtension(m_state.norm.NormKind);
    const auto handler = m_handlers.find(m_state.norm.NormKind);
    // A side file is written only when the active kind has an extension, a registered handler and
    // a write function; otherwise the set gets no side file.
    if (!extension.isEmpty() && handler != m_handlers.end() && handler->second.write) {
        const QString sidePath = RegistrationFile::withExtension(path, extension);
        if (!handler->second.write(FileSet::asidePath(sidePath), &error))
            return failed(QStringLiteral("Kan ej spara %1").arg(sidePath), error);
        set.replace(sidePath);
    }

    // When the journal was never written nothing was replaced, and the old set is reported as
    // kept. Once it is written, the set is not discarded and the save is finished by
    // finishInterruptedSave at the next opening.
    if (!set.commit(&error)) {
        if (!set.journalWritten())
            return failed(QString(), error);
        result.messages << RegistrationFile::kSaveFailed + QLatin1Char('\n') + error +
                               QLatin1Char('\n') + kFinishedAtOpening;
        return result;
    }
    // The title and the saved mark change only after a successful commit.
    result.saved = true;
    m_state.RegistrationTitle = path;
    RegistrationSession(m_state).markSaved();
    return result;
}

void RegistrationDocument::readSideFile(const QString& path, const QString& normKind,
                                        QStringList& messages) {
    // A kind with no extension or no handler does nothing, not even afterRead. Otherwise read runs
    // only when it is set and the file exists, and afterRead runs whether the file was there, was
    // read or failed.
    const QString extension = sideFileExtension(normKind);
    const auto handler = m_handlers.find(normKind);
    if (extension.isEmpty() || handler == m_handlers.end())
        return;
    const QString sidePath = RegistrationFile::withExtension(path, extension);
    if (handler->second.read && QFile::exists(sidePath)) {
        QString error;
        if (!handler->second.read(sidePath, &error))
            messages << withReason(QStringLiteral("Kan ej läsa %1").arg(sidePath), error);
    }
    if (handler->second.afterRead)
        handler->second.afterRead();
}

RegistrationDocument::OpenResult RegistrationDocument::open(const QString& path) {
    OpenResult result;
    result.path = path;
    QStringList sideMessages;
    // Before any file of the set is read: a save killed half way is finished or cleared.
    const QString interrupted = finishInterruptedSave(path);

    // A note that cannot be read gives no lines at all, not the lines read before the failure.
    result.noteRead =
        TextCodec::readLines(RegistrationFile::withExtension(path, kTxt), &result.noteLines);
    if (!result.noteRead)
        result.noteLines.clear();

    const QString normPath = RegistrationFile::withExtension(path, kNorm);
    if (QFile::exists(normPath)) {
        // The norm reader calls back with the kind it finds; only the kg kind reads its side file
        // there, inside the norm reading.
        NormFile::read(normPath, m_state.norm, [&](const QString& kind) {
            if (kind == kKgNormKind)
                readSideFile(path, kind, sideMessages);
        });
    }
    // Without a norm file the norm from before stays, and so does the side file it wants.
    if (m_state.norm.NormKind != kKgNormKind)
        readSideFile(path, m_state.norm.NormKind, sideMessages);
    // The shares are computed once the norm and every side file have been read.
    NormActivation::ComputeNormEnergyShares(m_state.norm);

    // Reading the registration and setting its title happen inside the session's open step.
    RegistrationSession(m_state).open([&] {
        FoodLookup lookup(m_state);
        result.file = RegistrationFile::read(path, m_state, lookup);
        // The title is part of what opening changes, so undoing the opening restores it.
        if (result.file.status == RegistrationFile::Status::Ok)
            m_state.RegistrationTitle = path + QStringLiteral("   ") + result.file.date;
    });
    // Set after the step, so it holds whether the reading failed or not.
    m_state.CurrentCol = kClockColumn;
    MealPickLists::rebuild(m_state.registration, m_state.MealTypeFoods);

    // Only a failed reading adds its own message, and it is always first; a food table problem is
    // joined to it.
    switch (result.file.status) {
    case RegistrationFile::Status::Failed:
        result.messages << (result.file.databaseProblem.isEmpty()
                                ? RegistrationFile::kOpenFailed
                                : RegistrationFile::kOpenFailed + QLatin1Char('\n') +
                                      result.file.databaseProblem);
        break;
    case RegistrationFile::Status::OldLayout:
    case RegistrationFile::Status::Ok:
        break;
    }
    if (!result.file.missingFoods.isEmpty()) {
        const QStringList& missing = result.file.missingFoods;
        // With 23 missing foods, 20 are listed and then "... och 3 till.".
        QStringList shown = missing.mid(0, kShownMissingFoods);
        if (missing.size() > kShownMissingFoods)
            shown << QStringLiteral("... och %1 till.").arg(missing.size() - kShownMissingFoods);
        result.messages << shown.join(QLatin1Char('\n'));
    }
    if (result.file.overflowed())
        result.messages << RegistrationFile::overflowMessage(result.file);
    if (!result.file.boundedAmounts.isEmpty())
        result.messages << RegistrationFile::boundedAmountsMessage(result.file);
    // Side file messages come after the reading's messages, and what the interrupted save check
    // found comes last.
    result.messages << sideMessages;
    if (!interrupted.isEmpty())
        result.messages << interrupted;
    return result;
}

RegistrationDocument::RemoveResult RegistrationDocument::remove(const QString& path) {
    RemoveResult result;
    // The given path, every member and its aside path, and the journal are all collected;
    // duplicates are dropped because the given path is usually the ".vexa" member itself.
    const QString vexa = RegistrationFile::withExtension(path, kVexa);
    QStringList paths{path};
    for (const QString& member : setMembers(vexa))
        paths << member << FileSet::asidePath(member);
    paths << FileSet::journalPath(vexa);
    paths.removeDuplicates();
    for (const QString& file : std::as_const(paths)) {
        // Paths that are not files are left out of both lists.
        if (!QFileInfo(file).isFile())
            continue;
        if (QFile::remove(file))
            result.removed << file;
        else
            result.failed << file;
    }
    return result;
}

} // namespace vexamat
