/*
 * Opens one saved registration for a command that exports it. It handles an interrupted save,
 * resolves the data folder, opens the tables, then loads names, the start norm and the nutrient
 * selection. It then reads the file and recalculates. Each failure writes a message to err with
 * the command name in front and returns null. On success the caller owns the filled state.
 */
#include "cli/ExportRegistration.h"

#include "cli/NameFile.h"
#include "cli/StartNorm.h"

#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationFile.h"
#include "core/files/RegistrationReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

std::unique_ptr<vexamat::AppState> openExportRegistration(const QString& path,
                                                          const QString& dataDir,
                                                          const char* command, QTextStream& err) {
    using namespace vexamat;
    // A save of the registration that was killed half way is finished (or cleared) first.
    if (const QString found = RegistrationDocument::finishInterruptedSave(path); !found.isEmpty())
        err << found << "\n";
    // The file is checked only after the interrupted save is handled, because finishing or
    // clearing that save decides whether a file is at path.
    if (!QFileInfo::exists(path)) {
        err << command << ": " << RegistrationFile::kOpenFailed << ": " << path << " finns inte\n";
        return nullptr;
    }
    const DataFolder::Result folder = DataFolder::resolve(
        dataDir, DataFolder::findDefaults(QCoreApplication::applicationDirPath(),
                                          QStringLiteral(VEXAMAT_BUILD_DATA_DIR)));
    if (!folder.error.isEmpty()) {
        err << command << ": " << folder.error << "\n";
        return nullptr;
    }
    auto state = std::make_unique<AppState>();
    state->DataDir = folder.path;
    QString error;
    if (!state->openTables(&error)) {
        err << command << ": " << error << "\n";
        return nullptr;
    }
    // readNameFile gets the command name so its messages carry the same prefix.
    if (!readNameFile(state->names, state->DataDir, command, err))
        return nullptr;
    loadStartNorm(*state);
    // A missing or broken nvval.txt gives the default selection, as at start-up.
    state->selection.load(state->dataPath(QStringLiteral("nvval.txt")));
    state->NewRegistration();

    const RegistrationFile::ReadResult result = RegistrationReader(*state).read(path);
    // Missing foods, overflowed values and bounded amounts are only warnings. Only a Failed status
    // returns null.
    for (const QString& missing : result.missingFoods)
        err << missing << "\n";
    if (result.overflowed())
        err << RegistrationFile::overflowMessage(result) << "\n";
    if (!result.boundedAmounts.isEmpty())
        err << RegistrationFile::boundedAmountsMessage(result) << "\n";
    if (result.status == RegistrationFile::Status::Failed) {
        err << command << ": " << RegistrationFile::failureText(result, path) << "\n";
        return nullptr;
    }
    // Recalculated once after the read, so the returned state's figures follow the registration
    // that was just read.
    state->recalculate();
    return state;
}
