/*
 * Runs the overview command. It reads every registration in a folder using the working state's
 * data folder, start norm and selection, and reports each file's problem or note on stderr. The
 * result is one table: --out writes it to an .xlsx, .skv or .html file, --json prints it as JSON,
 * and with neither it is printed as aligned text. The exit code is 1 if any file could not be read
 * or the export failed, even though the rest is still written and printed.
 */
#include "cli/Commands.h"
#include "cli/WorkingState.h"

#include "core/AppState.h"
#include "core/overview/OverviewJson.h"
#include "core/overview/OverviewReader.h"
#include "core/overview/OverviewTable.h"
#include "output/OverviewExport.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

namespace {

using namespace vexamat;

// The table as text: the columns side by side, numbers to the right.
QStringList textLines(const OverviewTable& table, const std::vector<OverviewEntry>& entries) {
    const QList<OverviewTable::Column>& columns = table.columns();
    // Holds the title row and then one row per entry, all as text, so column widths can be
    // measured over both.
    QList<QStringList> cells;
    QStringList titles;
    for (const OverviewTable::Column& column : columns)
        titles << column.title;
    cells << titles;
    for (const OverviewEntry& entry : entries) {
        QStringList row;
        for (const OverviewTable::Column& column : columns)
            row << OverviewTable::text(entry, column).simplified();
        cells << row;
    }
    // Each width is the longest cell in its column, title included. A title "Fil" over the names
    // "a.vexa" and "b.vexa" gives 6.
    QList<qsizetype> widths(columns.size(), 0);
    for (const QStringList& row : std::as_const(cells))
        for (int c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], row.at(c).size());
    QStringList lines;
    for (const QStringList& row : std::as_const(cells)) {
        QStringList padded;
        for (int c = 0; c < row.size(); ++c) {
            const int width = int(widths.at(c));
            // The last cell is not padded, so no line ends in filler spaces.
            if (c == row.size() - 1)
                padded << row.at(c); // the remark, last, is not padded
            else if (OverviewTable::isNumber(columns.at(c)))
                padded << row.at(c).rightJustified(width);
            else
                padded << row.at(c).leftJustified(width);
        }
        // Columns are joined by two spaces. trimmed drops any spaces left at either end of the
        // line.
        lines << padded.join(QStringLiteral("  ")).trimmed();
    }
    return lines;
}

} // namespace

int runOverview(const QStringList& arguments) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Utfilen."),
                                       QStringLiteral("FIL"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Skriver översikten som JSON."));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Datamappen."),
                                        QStringLiteral("DIR"));
    parser.addOptions({outOption, jsonOption, dataOption});
    parser.addPositionalArgument(QStringLiteral("MAPP"), QStringLiteral("Registreringarna."));
    if (!parser.parse(QStringList{QStringLiteral("overview")} + arguments) ||
        parser.positionalArguments().size() != 1) {
        if (!parser.errorText().isEmpty())
            err << parser.errorText() << "\n";
        err << "overview: ange MAPP [--out FIL.xlsx|FIL.skv|FIL.html] [--json] [--data DIR]\n";
        return 2;
    }
    // The folder path is made absolute and must be a directory before anything else is opened.
    const QString folder = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    if (!QFileInfo(folder).isDir()) {
        err << "overview: mappen " << folder << " finns inte\n";
        return 1;
    }
    const QString outPath =
        parser.isSet(outOption) ? QFileInfo(parser.value(outOption)).absoluteFilePath() : QString();
    // An unknown suffix is rejected before any registration is read, so a wrong file name fails at
    // once.
    if (!outPath.isEmpty() && !OverviewExport::formatOfSuffix(QFileInfo(outPath).suffix())) {
        err << "overview: okänd filtyp: " << outPath << " (välj .xlsx, .skv eller .html)\n";
        return 1;
    }

    const std::unique_ptr<AppState> state =
        openWorkingState(parser.value(dataOption), "overview", err);
    if (!state)
        return 1;
    OverviewReader::Source source;
    source.dataDir = state->DataDir;
    source.startNorm = state->norm;
    source.selection = state->selection;
    const OverviewReader::Result result =
        OverviewReader::read(OverviewReader::filesIn(folder), source);
    const OverviewTable table(state->selection, state->names);

    bool anyFailed = false;
    for (const OverviewEntry& entry : result.entries) {
        const QString name = QFileInfo(entry.path).fileName();
        if (!entry.isRead()) {
            anyFailed = true;
            err << name << ": " << entry.problem << "\n";
        } else if (!entry.note.isEmpty()) {
            err << name << ": " << entry.note << "\n";
        }
    }
    // stderr is flushed before stdout is written, so the file problems come out ahead of the table
    // when both go to the same terminal.
    err.flush();

    // Read failures set the code but do not stop the export or the printing. The failed entries
    // are passed on with the rest.
    int code = anyFailed ? 1 : 0;
    if (!outPath.isEmpty()) {
        QString error;
        if (!OverviewExport::write(outPath, table, result.entries, folder, &error)) {
            err << "overview: " << error << "\n";
            code = 1;
        }
    }
    QTextStream out(stdout);
    // --json prints even when --out writes a file. Text is printed only when there is neither.
    if (parser.isSet(jsonOption))
        out << QJsonDocument(OverviewJson::document(table, result.entries))
                   .toJson(QJsonDocument::Indented);
    else if (outPath.isEmpty())
        for (const QString& line : textLines(table, result.entries))
            out << line << "\n";
    return code;
}
