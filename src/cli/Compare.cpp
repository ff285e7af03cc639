/*
 * Runs the compare command. It reads exactly two registrations using the working state's data
 * folder, start norm and nutrient selection, then prints how they differ, as lines or as JSON. A
 * file that cannot be read ends the command with code 1, but only after the problems of both files
 * have been reported.
 */
#include "cli/Commands.h"
#include "cli/WorkingState.h"

#include "core/AppState.h"
#include "core/overview/OverviewReader.h"
#include "core/overview/RegistrationComparison.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

int runCompare(const QStringList& arguments) {
    using namespace vexamat;
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Skriver jämförelsen som JSON."));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Datamappen."),
                                        QStringLiteral("DIR"));
    parser.addOptions({jsonOption, dataOption});
    parser.addPositionalArgument(QStringLiteral("A.vexa"), QStringLiteral("Den första."));
    parser.addPositionalArgument(QStringLiteral("B.vexa"), QStringLiteral("Den andra."));
    if (!parser.parse(QStringList{QStringLiteral("compare")} + arguments) ||
        parser.positionalArguments().size() != 2) {
        // Parser errors, such as an unknown option, are printed before the usage line.
        if (!parser.errorText().isEmpty())
            err << parser.errorText() << "\n";
        err << "compare: ange A.vexa B.vexa [--json] [--data DIR]\n";
        return 2;
    }
    const std::unique_ptr<AppState> state =
        openWorkingState(parser.value(dataOption), "compare", err);
    // A null state ends the command with code 1.
    if (!state)
        return 1;
    // Both files are read with the same data folder, start norm and selection, so the two are read
    // alike.
    OverviewReader::Source source;
    source.dataDir = state->DataDir;
    source.startNorm = state->norm;
    source.selection = state->selection;
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files << QFileInfo(file).absoluteFilePath();
    const OverviewReader::Result result = OverviewReader::read(files, source);

    // Every entry is reported before anything is decided, so a bad first file does not hide a note
    // or problem in the second.
    bool failed = false;
    for (const OverviewEntry& entry : result.entries) {
        if (!entry.isRead()) {
            failed = true;
            err << QFileInfo(entry.path).fileName() << ": " << entry.problem << "\n";
        } else if (!entry.note.isEmpty()) {
            err << QFileInfo(entry.path).fileName() << ": " << entry.note << "\n";
        }
    }
    // The size check also guards entries[0] and entries[1] below in case the reader returns other
    // than two entries.
    if (failed || result.entries.size() != 2)
        return 1;

    // The comparison uses the state's selection and names, the same ones the files were read with.
    const RegistrationComparison comparison(result.entries[0], result.entries[1], state->selection,
                                            state->names);
    QTextStream out(stdout);
    if (parser.isSet(jsonOption))
        out << QJsonDocument(comparison.toJson()).toJson(QJsonDocument::Indented);
    else
        for (const QString& line : comparison.lines())
            out << line << "\n";
    return 0;
}
