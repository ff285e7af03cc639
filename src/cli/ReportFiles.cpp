/*
 * Makes reports for several registrations in one run, either one PDF per registration in a folder
 * or all of them in a single PDF. Options parses the arguments once, in its constructor.
 * reportsSeveral and runReportFiles each build their own Options from the same list. choicesOf
 * turns the parsed options into ReportBatch::Choices. runReportFiles checks the output and opens
 * the working state, then lets ReportBatchWriter write through a ReportBatch. Warnings are
 * printed, and only failed or skipped outputs make the result 1.
 */
#include "cli/Commands.h"
#include "cli/WorkingState.h"

#include "core/AppState.h"
#include "core/reports/ReportBatch.h"
#include "output/ReportBatchWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

using namespace vexamat;

const QString kUsage = QStringLiteral(
    "report: ange FIL.vexa... --out-dir MAPP [--overwrite] (en PDF per registrering)\n"
    "        eller FIL.vexa... --out UTFIL.pdf (alla i en PDF), och som för en fil\n"
    "        [--what meal|day|all] [--day N] [--meal M] [--detail all|meals|days|period]\n"
    "        [--compressed] [--no-bars] [--no-fat] [--pies] [--info] [--title TEXT]\n"
    "        [--data DIR]\n");

// The options of the report command, for several registrations.
struct Options {
    // All options are members, so they are built before the constructor body adds them to the
    // parser.
    QCommandLineParser parser;
    QCommandLineOption what{QStringLiteral("what"), QStringLiteral("Vad ska skrivas ut?"),
                            QStringLiteral("meal|day|all")};
    QCommandLineOption day{QStringLiteral("day"), QStringLiteral("Dagen, 1 till 21."),
                           QStringLiteral("N")};
    QCommandLineOption meal{QStringLiteral("meal"), QStringLiteral("Måltiden, 1 till 9."),
                            QStringLiteral("M")};
    QCommandLineOption detail{QStringLiteral("detail"),
                              QStringLiteral("Hur detaljerad ska utskriften vara?"),
                              QStringLiteral("all|meals|days|period")};
    QCommandLineOption compressed{QStringLiteral("compressed"),
                                  QStringLiteral("Komprimerad utskrift.")};
    QCommandLineOption noBars{QStringLiteral("no-bars"), QStringLiteral("Utan stapeldiagram.")};
    QCommandLineOption noFat{QStringLiteral("no-fat"), QStringLiteral("Utan fettsammansättning.")};
    QCommandLineOption pies{QStringLiteral("pies"), QStringLiteral("Cirkeldiagram.")};
    QCommandLineOption info{QStringLiteral("info"), QStringLiteral("Info om denna beräkning.")};
    QCommandLineOption title{QStringLiteral("title"), QStringLiteral("Utskriftsrubrik."),
                             QStringLiteral("TEXT")};
    QCommandLineOption out{QStringLiteral("out"), QStringLiteral("En PDF med alla."),
                           QStringLiteral("UTFIL")};
    QCommandLineOption outDir{QStringLiteral("out-dir"),
                              QStringLiteral("Mappen för en PDF per registrering."),
                              QStringLiteral("MAPP")};
    QCommandLineOption overwrite{QStringLiteral("overwrite"),
                                 QStringLiteral("Skriver över befintliga filer i mappen.")};
    QCommandLineOption data{QStringLiteral("data"), QStringLiteral("Datamappen."),
                            QStringLiteral("DIR")};
    // Stays false when parsing fails, and the parser's errorText then holds the reason.
    bool parsed = false;

    explicit Options(const QStringList& arguments) {
        parser.addOptions({what, day, meal, detail, compressed, noBars, noFat, pies, info, title,
                           out, outDir, overwrite, data});
        parser.addPositionalArgument(QStringLiteral("FIL.vexa"),
                                     QStringLiteral("Registreringarna."));
        // "report" stands in the program-name place that QCommandLineParser skips.
        parsed = parser.parse(QStringList{QStringLiteral("report")} + arguments);
    }
};

std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The report window's choices from the options; nullopt with the reason on err.
std::optional<ReportBatch::Choices> choicesOf(const Options& o, QTextStream& err) {
    // The what, detail, day and meal rules are the same as for a single report: meal by default,
    // and detail "all" (index 0) by default.
    ReportBatch::Choices choices;
    const QString what = o.parser.value(o.what);
    if (what.isEmpty() || what == QLatin1String("meal"))
        choices.options.what = ReportOptions::What::Meal;
    else if (what == QLatin1String("day"))
        choices.options.what = ReportOptions::What::Day;
    else if (what == QLatin1String("all"))
        choices.options.what = ReportOptions::What::AllDays;
    else {
        err << "report: okänt värde för --what: " << what << "\n" << kUsage;
        return std::nullopt;
    }
    const QStringList details{QStringLiteral("all"), QStringLiteral("meals"),
                              QStringLiteral("days"), QStringLiteral("period")};
    // The index is cast to ReportOptions::Detail, so the list order decides the mapping.
    const qsizetype detail =
        o.parser.isSet(o.detail) ? details.indexOf(o.parser.value(o.detail)) : qsizetype(0);
    if (detail < 0) {
        err << "report: okänt värde för --detail: " << o.parser.value(o.detail) << "\n" << kUsage;
        return std::nullopt;
    }
    choices.options.detail = ReportOptions::Detail(detail);
    const std::optional<int> day =
        o.parser.isSet(o.day) ? numberIn(o.parser.value(o.day), 1, Registration::kDays) : 1;
    const std::optional<int> meal =
        o.parser.isSet(o.meal) ? numberIn(o.parser.value(o.meal), 1, Registration::kMeals) : 1;
    if (!day || !meal) {
        err << "report: --day ska vara 1 till 21 och --meal 1 till 9\n";
        return std::nullopt;
    }
    // 1-based on the command line, 0-based in the options: --meal 9 gives 8.
    choices.options.day = *day - 1;
    choices.options.meal = *meal - 1;
    choices.options.compressed = o.parser.isSet(o.compressed);
    choices.options.bars = !o.parser.isSet(o.noBars);
    choices.options.fatComposition = !o.parser.isSet(o.noFat);
    // Title, pies and info go in Choices, for the batch to use on each report, instead of being
    // set on one report here.
    choices.title = o.parser.value(o.title);
    choices.pies = o.parser.isSet(o.pies);
    choices.info = o.parser.isSet(o.info);
    return choices;
}

} // namespace

// True for --out-dir even with one registration, or for more than one registration. False on a
// parse error, so runReport's own parser reports it.
bool reportsSeveral(const QStringList& arguments) {
    const Options o(arguments);
    return o.parsed && (o.parser.isSet(o.outDir) || o.parser.positionalArguments().size() > 1);
}

int runReportFiles(const QStringList& arguments) {
    QTextStream err(stderr);
    const Options o(arguments);
    // The equality rejects both having --out and --out-dir and having neither.
    if (!o.parsed || o.parser.positionalArguments().isEmpty() ||
        o.parser.isSet(o.out) == o.parser.isSet(o.outDir)) {
        if (!o.parser.errorText().isEmpty())
            err << o.parser.errorText() << "\n";
        err << kUsage;
        return 1;
    }
    const std::optional<ReportBatch::Choices> choices = choicesOf(o, err);
    if (!choices)
        return 1;
    QStringList files;
    for (const QString& file : o.parser.positionalArguments())
        files << QFileInfo(file).absoluteFilePath();

    QString outPath;
    QString folder;
    if (o.parser.isSet(o.out)) {
        outPath = QFileInfo(o.parser.value(o.out)).absoluteFilePath();
        // A combined report can only be a PDF. The check ignores case, so "ALLA.PDF" passes.
        if (QFileInfo(outPath).suffix().toLower() != QLatin1String("pdf")) {
            err << "report: flera registreringar i en fil blir en PDF: " << outPath << "\n"
                << kUsage;
            return 1;
        }
    } else {
        folder = QFileInfo(o.parser.value(o.outDir)).absoluteFilePath();
        // mkpath also creates missing parent folders, and it succeeds when the folder already
        // exists.
        if (!QDir().mkpath(folder)) {
            err << "report: kan inte skapa mappen " << folder << "\n";
            return 1;
        }
    }

    // Opened only after the output has been checked, so a bad output path fails without loading
    // the data folder.
    const std::unique_ptr<AppState> state = openWorkingState(o.parser.value(o.data), "report", err);
    if (!state)
        return 1;
    ReportBatch batch(*state, *choices);
    ReportBatchWriter::Outcome outcome;
    // folder is filled only in the --out-dir branch, because an absolute path is never empty.
    if (!folder.isEmpty()) {
        QList<ReportBatch::Target> targets =
            ReportBatch::targets(files, folder, ReportExport::suffix(ReportExport::Format::Pdf));
        for (ReportBatch::Target& target : targets)
            target.overwrite = o.parser.isSet(o.overwrite);
        outcome = ReportBatchWriter::writeEach(batch, targets, ReportExport::Format::Pdf);
    } else {
        outcome = ReportBatchWriter::writeCombined(batch, files, outPath);
    }
    // Warnings do not change the result. Only failed or skipped outputs give 1.
    for (const QString& warning : std::as_const(outcome.warnings))
        err << warning << "\n";
    for (const QString& failure : std::as_const(outcome.failed))
        err << "report: " << failure << "\n";
    for (const QString& kept : std::as_const(outcome.skipped))
        err << "report: " << kept << " finns redan och skrevs inte över (ange --overwrite)\n";
    return outcome.failed.isEmpty() && outcome.skipped.isEmpty() ? 0 : 1;
}
