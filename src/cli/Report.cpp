/*
 * Makes the report for one saved registration, or hands the arguments to runReportFiles when they
 * name several registrations or an output folder. The options become a ReportOptions, and the
 * output suffix picks the writer before any data is loaded. The registration file and the data
 * folder are then checked, and an AppState is built as the program has it at start-up. The
 * registration is read into that state and recalculated, then built into report lines and written.
 * The result is 0 on success and 1 on every failure, with the reason on stderr.
 */
#include "cli/Commands.h"
#include "cli/NameFile.h"
#include "cli/StartNorm.h"

#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationFile.h"
#include "core/files/RegistrationReader.h"
#include "core/norms/SettingsFile.h"
#include "core/reports/ReportLineBuilder.h"
#include "core/reports/ReportOwner.h"
#include "core/reports/ReportTextFile.h"
#include "core/text/TextCodec.h"
#include "output/ReportExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

using namespace vexamat;

// Printed after each option error, and after the parser's own error text when there is one.
const QString kUsage = QStringLiteral(
    "report: ange FIL.vexa [--what meal|day|all] [--day N] [--meal M]\n"
    "        [--detail all|meals|days|period] [--compressed] [--no-bars] [--no-fat] [--pies]\n"
    "        [--info] [--title TEXT] --out UTFIL [--data DIR]\n"
    "        (UTFIL slutar på .pdf, .rtf, .xlsx, .html eller .txt)\n");

// Accepts only whole numbers in the inclusive range low to high. For example, with 1 to 21, "0",
// "22" and "abc" all give nullopt.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

int runReport(const QStringList& arguments) {
    // reportsSeveral parses the arguments with the batch options. If that parse fails, the parser
    // below reports the error.
    if (reportsSeveral(arguments))
        return runReportFiles(arguments);
    QTextStream err(stderr);
    QCommandLineParser parser;
    // The description is decoded as UTF-8 because the Swedish texts contain å and ä, while names
    // and value names are plain Latin-1.
    const auto valueOption = [](const char* name, const char* text, const char* value) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text),
                                  QString::fromLatin1(value));
    };
    const auto flag = [](const char* name, const char* text) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text));
    };
    const QCommandLineOption what = valueOption("what", "Vad ska skrivas ut?", "meal|day|all");
    const QCommandLineOption day = valueOption("day", "Dagen, 1 till 21.", "N");
    const QCommandLineOption meal = valueOption("meal", "Måltiden, 1 till 9.", "M");
    const QCommandLineOption detail =
        valueOption("detail", "Hur detaljerad ska utskriften vara?", "all|meals|days|period");
    const QCommandLineOption compressed = flag("compressed", "Komprimerad utskrift.");
    const QCommandLineOption noBars = flag("no-bars", "Utan stapeldiagram.");
    const QCommandLineOption noFat = flag("no-fat", "Utan fettsammansättning.");
    const QCommandLineOption pies = flag("pies", "Cirkeldiagram.");
    const QCommandLineOption info = flag("info", "Info om denna beräkning.");
    const QCommandLineOption title = valueOption("title", "Utskriftsrubrik.", "TEXT");
    const QCommandLineOption out = valueOption("out", "Utfilen.", "UTFIL");
    const QCommandLineOption data = valueOption("data", "Datamappen.", "DIR");
    parser.addOptions(
        {what, day, meal, detail, compressed, noBars, noFat, pies, info, title, out, data});
    parser.addPositionalArgument(QStringLiteral("FIL.vexa"), QStringLiteral("Registreringen."));
    // QCommandLineParser takes the first element as the program name, so "report" is put in front.
    // Exactly one registration and an --out are required.
    if (!parser.parse(QStringList{QStringLiteral("report")} + arguments) ||
        parser.positionalArguments().size() != 1 || !parser.isSet(out)) {
        // The error text is empty when parsing worked but the file count or --out was wrong, and
        // then only the usage is shown.
        if (!parser.errorText().isEmpty())
            err << parser.errorText() << "\n";
        err << kUsage;
        return 1;
    }

    ReportOptions options;
    const QString whatText = parser.value(what);
    // A missing --what means one meal.
    if (whatText.isEmpty() || whatText == QLatin1String("meal"))
        options.what = ReportOptions::What::Meal;
    else if (whatText == QLatin1String("day"))
        options.what = ReportOptions::What::Day;
    else if (whatText == QLatin1String("all"))
        options.what = ReportOptions::What::AllDays;
    else {
        err << "report: okänt värde för --what: " << whatText << "\n" << kUsage;
        return 1;
    }
    // The index found here is cast straight to ReportOptions::Detail, so this order decides the
    // value each word gives. A missing --detail gives index 0, "all".
    const QStringList details{QStringLiteral("all"), QStringLiteral("meals"),
                              QStringLiteral("days"), QStringLiteral("period")};
    const qsizetype detailIndex =
        parser.isSet(detail) ? details.indexOf(parser.value(detail)) : qsizetype(0);
    if (detailIndex < 0) {
        err << "report: okänt värde för --detail: " << parser.value(detail) << "\n" << kUsage;
        return 1;
    }
    options.detail = ReportOptions::Detail(detailIndex);
    // A missing --day or --meal counts as 1. The 1-based numbers become 0-based below, so --day 3
    // gives options.day 2.
    const std::optional<int> dayNumber =
        parser.isSet(day) ? numberIn(parser.value(day), 1, Registration::kDays) : 1;
    const std::optional<int> mealNumber =
        parser.isSet(meal) ? numberIn(parser.value(meal), 1, Registration::kMeals) : 1;
    if (!dayNumber || !mealNumber) {
        err << "report: --day ska vara 1 till 21 och --meal 1 till 9\n";
        return 1;
    }
    options.day = *dayNumber - 1;
    options.meal = *mealNumber - 1;
    options.compressed = parser.isSet(compressed);
    options.bars = !parser.isSet(noBars);
    options.fatComposition = !parser.isSet(noFat);

    // A relative output path is made absolute against the current directory.
    const QString outPath = QFileInfo(parser.value(out)).absoluteFilePath();
    // Lowercased so that "UT.PDF" matches as well as "ut.pdf".
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    const std::optional<ReportExport::Format> format = ReportExport::formatOfSuffix(suffix);
    // ".txt" has no ReportExport format and goes to ReportTextFile later. Any other unknown suffix
    // is refused before anything is loaded.
    if (suffix != QLatin1String("txt") && !format) {
        err << "report: okänd filtyp: " << outPath << "\n" << kUsage;
        return 1;
    }

    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    // A save of the registration that was killed half way is finished (or cleared) first.
    if (const QString found = RegistrationDocument::finishInterruptedSave(path); !found.isEmpty())
        err << found << "\n";
    if (!QFileInfo::exists(path)) {
        err << RegistrationFile::kOpenFailed << ": " << path << " finns inte\n";
        return 1;
    }
    // --data when it is given, else the default folder found from the program's directory or the
    // build's data folder.
    const DataFolder::Result folder = DataFolder::resolve(
        parser.value(data), DataFolder::findDefaults(QCoreApplication::applicationDirPath(),
                                                     QStringLiteral(VEXAMAT_BUILD_DATA_DIR)));
    if (!folder.error.isEmpty()) {
        err << folder.error << "\n";
        return 1;
    }
    // The same start-up steps as openWorkingState, but errors are printed without the command name
    // in front.
    auto state = std::make_unique<AppState>();
    state->DataDir = folder.path;
    QString error;
    if (!state->openTables(&error)) {
        err << error << "\n";
        return 1;
    }
    if (!readNameFile(state->names, state->DataDir, "report", err))
        return 1;
    state->selection.load(state->dataPath(QStringLiteral("nvval.txt")));
    loadStartNorm(*state);
    SettingsTexts settings = SettingsFile::defaults();
    SettingsFile::read(state->dataPath(SettingsFile::kFileName), &settings);
    SettingsFile::apply(settings, state->settings, state->norm);
    // Clears the registration, so only what the reader puts in is reported.
    state->NewRegistration();

    // As the program opens it: the norm beside the file first, then the file.
    const RegistrationFile::ReadResult result = RegistrationReader(*state).read(path);
    // Missing foods, overflow and bounded amounts are only warnings. Only Status::Failed stops the
    // report.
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
    // Results must be recalculated from the read registration before the builder uses them.
    state->recalculate();

    Report report = ReportLineBuilder(*state).build(options);
    // The header comes from --title together with the owner read from the data folder.
    report.headerText =
        ReportOwner::headerText(parser.value(title), ReportOwner::read(state->DataDir));
    report.pies = parser.isSet(pies);
    report.showInfo = parser.isSet(info);
    // The info lines come from the text file named by the registration path with the .txt
    // extension.
    if (report.showInfo)
        TextCodec::readLines(RegistrationFile::withExtension(path, QStringLiteral(".txt")),
                             &report.infoLines);

    // A format means .pdf, .rtf, .xlsx or .html through ReportExport. No format here can only mean
    // .txt.
    const bool written = format ? ReportExport::write(report, *format, outPath, &error)
                                : ReportTextFile::write(outPath, report, &error);
    if (!written) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
