/*
 * Builds the AppState that commands read registrations into, in the same order as at start-up. The
 * data folder is resolved, then the food tables are opened, the nutrient names read, the selection
 * and the starting norm loaded, the settings applied, and an empty registration made. On any
 * failure it writes the command's name and the reason to err and returns nullptr.
 */
#include "cli/WorkingState.h"

#include "cli/NameFile.h"
#include "cli/StartNorm.h"

#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/norms/SettingsFile.h"

#include <QCoreApplication>
#include <QTextStream>

std::unique_ptr<vexamat::AppState> openWorkingState(const QString& dataOption, const char* command,
                                                    QTextStream& err) {
    using namespace vexamat;
    const DataFolder::Result folder = DataFolder::resolve(
        dataOption, DataFolder::findDefaults(QCoreApplication::applicationDirPath(),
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
    if (!readNameFile(state->names, state->DataDir, command, err))
        return nullptr;
    // A missing or broken nvval.txt gives the default selection, as at start-up.
    state->selection.load(state->dataPath(QStringLiteral("nvval.txt")));
    // The starting norm is loaded before the settings file, whose apply step also changes the
    // norm.
    loadStartNorm(*state);
    SettingsTexts settings = SettingsFile::defaults();
    SettingsFile::read(state->dataPath(SettingsFile::kFileName), &settings);
    SettingsFile::apply(settings, state->settings, state->norm);
    // Run after the settings, because the first meal name depends on WholeDayMode.
    state->NewRegistration();
    return state;
}
