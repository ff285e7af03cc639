/*
 * Runs the analyse command. It reads one saved registration into a new AppState built from the
 * data folder's tables, names and start norm, then prints the nutrient analysis as text or, with
 * --json, as indented JSON. Warnings about the file go to stderr. Exit code 2 means bad arguments,
 * 1 means the data or the file could not be opened or read, and 0 means success.
 */
#include "cli/Commands.h"
#include "cli/NameFile.h"
#include "cli/StartNorm.h"

#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/analysis/RegistrationAnalysis.h"
#include "core/catalogue/TableSchema.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationFile.h"
#include "core/files/RegistrationReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <memory>

int runAnalyse(const QStringList& arguments) {
    using namespace vexamat;
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Räknar ut näringen i en sparad registrering (.vexa)."));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Datamappen."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Skriver resultatet som JSON."));
    parser.addOption(dataOption);
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("FIL.vexa"), QStringLiteral("Registreringen."));
    // The command name goes first because QCommandLineParser takes the first entry as the program
    // name. Anything but exactly one file is a usage error.
    if (!parser.parse(QStringList{QStringLiteral("analyse")} + arguments) ||
        parser.positionalArguments().size() != 1) {
        err << "analyse: ange FIL.vexa [--data DIR] [--json]\n";
        return 2;
    }
    // The path is made absolute before use, so every later message names the full path.
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    // A save of the registration that was killed half way is finished (or cleared) first.
    if (const QString found = RegistrationDocument::finishInterruptedSave(path); !found.isEmpty())
        err << found << "\n";
    // The file is checked only after the interrupted save is handled, because finishing or
    // clearing that save decides whether a file is at path.
    if (!QFileInfo::exists(path)) {
        err << RegistrationFile::kOpenFailed << ": " << path << " finns inte\n";
        return 1;
    }

    // The --data value, which may be empty, is resolved against the defaults found from the
    // program's folder and the build data folder.
    const DataFolder::Result folder = DataFolder::resolve(
        parser.value(dataOption), DataFolder::findDefaults(QCoreApplication::applicationDirPath(),
                                                           QStringLiteral(VEXAMAT_BUILD_DATA_DIR)));
    if (!folder.error.isEmpty()) {
        err << folder.error << "\n";
        return 1;
    }
    auto state = std::make_unique<AppState>();
    state->DataDir = folder.path;
    QString error;
    if (!state->openTables(&error)) {
        err << error << "\n";
        return 1;
    }
    // The main foods give each food its group for the grams per food group.
    if (parser.isSet(jsonOption) &&
        !state->catalogue.LoadCatalogue(state->livtab100, state->fabrikant, state->egna, &error)) {
        // This is reached only with --json. Plain text output never loads the catalogue.
        err << error << "\n";
        return 1;
    }
    if (!readNameFile(state->names, state->DataDir, "analyse", err))
        return 1;
    loadStartNorm(*state);
    // Set up after the names and start norm are in place, so the read fills a new registration.
    state->NewRegistration();

    // As the program opens it: the norm beside the file first, then the file.
    const RegistrationFile::ReadResult result = RegistrationReader(*state).read(path);
    // Missing foods, overflowed values and bounded amounts are reported but do not stop the
    // command. Only a Failed status ends it, with code 1.
    for (const QString& missing : result.missingFoods)
        err << missing << "\n";
    if (result.overflowed())
        err << RegistrationFile::overflowMessage(result) << "\n";
    if (!result.boundedAmounts.isEmpty())
        err << RegistrationFile::boundedAmountsMessage(result) << "\n";
    if (result.status == RegistrationFile::Status::Failed) {
        err << RegistrationFile::failureText(result, path) << "\n";
        return 1;
    }

    QTextStream out(stdout);
    if (parser.isSet(jsonOption)) {
        out << QJsonDocument(RegistrationAnalysis::toJson(*state)).toJson(QJsonDocument::Indented);
    } else {
        // Text output starts with the path, plus the save date when the file had one. JSON output
        // holds only the analysis.
        out << "Registrering: " << path << "\n";
        if (!result.date.isEmpty())
            out << "Sparad: " << result.date << "\n";
        for (const QString& line : RegistrationAnalysis::toText(*state))
            out << line << "\n";
    }
    return 0;
}
