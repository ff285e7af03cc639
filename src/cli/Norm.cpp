/*
 * Runs the norm command. It computes the norm that a saved norm file gives and prints its kind,
 * label, headline figures and the need for each nutrient, as text or JSON. The state is set up the
 * way opening a registration sets it up: tables, names and start norm, then a .norm file beside
 * the given file if there is one, then the energy shares. SideFileNorms then computes the
 * estimate. Every printed figure goes through finiteOrZero.
 */
#include "cli/Commands.h"
#include "cli/NameFile.h"
#include "cli/StartNorm.h"

#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/files/NormFile.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationFile.h"
#include "core/norms/NormActivation.h"
#include "core/norms/SideFileNorms.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

// Never "inf", "nan" or a JSON null: a figure the inputs cannot give shows as 0.
double finiteOrZero(double value) {
    // For example, 1.0 / 0.0 gives inf, which is printed as 0.0.
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

int runNorm(const QStringList& arguments) {
    using namespace vexamat;
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Räknar ut normen som en sparad normfil ger (.pers, .enorm, ...)."));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Datamappen."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Skriver resultatet som JSON."));
    parser.addOption(dataOption);
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("FIL"), QStringLiteral("Normfilen."));
    // The command name goes first because QCommandLineParser takes the first entry as the program
    // name. Anything but exactly one file is a usage error.
    if (!parser.parse(QStringList{QStringLiteral("norm")} + arguments) ||
        parser.positionalArguments().size() != 1) {
        err << "norm: ange FIL [--data DIR] [--json]\n";
        return 2;
    }
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    // A save of the registration that was killed half way is finished (or cleared) first.
    if (const QString found = RegistrationDocument::finishInterruptedSave(path); !found.isEmpty())
        err << found << "\n";
    // The file is checked only after the interrupted save is handled, because finishing or
    // clearing that save decides whether a file is at path.
    if (!QFileInfo::exists(path)) {
        err << "norm: " << path << " finns inte\n";
        return 1;
    }

    const DataFolder::Result folder = DataFolder::resolve(
        parser.value(dataOption), DataFolder::findDefaults(QCoreApplication::applicationDirPath(),
                                                           QStringLiteral(VEXAMAT_BUILD_DATA_DIR)));
    if (!folder.error.isEmpty()) {
        err << "norm: " << folder.error << "\n";
        return 1;
    }
    auto state = std::make_unique<AppState>();
    state->DataDir = folder.path;
    QString error;
    if (!state->openTables(&error)) {
        err << "norm: " << error << "\n";
        return 1;
    }
    if (!readNameFile(state->names, state->DataDir, "norm", err))
        return 1;
    loadStartNorm(*state);
    // As opening a registration does: the norm saved beside the side file comes first.
    const QString normPath = RegistrationFile::withExtension(path, QStringLiteral(".norm"));
    // The .norm file is read only if it exists. Otherwise the start norm stays in place.
    if (QFileInfo::exists(normPath))
        NormFile::read(normPath, state->norm);
    // The energy shares are computed after the optional .norm file is read, so they follow
    // whichever norm is now in state.
    NormActivation::ComputeNormEnergyShares(state->norm);

    const std::optional<NormEstimate> estimate = SideFileNorms::compute(path, *state, &error);
    // No estimate means the file gave no norm, and error then holds the reason printed after
    // "norm: ".
    if (!estimate) {
        err << "norm: " << error << "\n";
        return 1;
    }

    QTextStream out(stdout);
    // UTF-8 is set explicitly so Swedish labels and units are written the same whatever the
    // console's default encoding.
    out.setEncoding(QStringConverter::Utf8);
    if (parser.isSet(jsonOption)) {
        QJsonObject root;
        root.insert(QStringLiteral("kind"), estimate->kind);
        root.insert(QStringLiteral("label"), estimate->label);
        QJsonObject need;
        // Keys are the nutrient numbers as strings, from kFirstNutrientNo to kLastNutrientNo.
        // nutrientSlot maps each number to its place in need.
        for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no)
            need.insert(QString::number(no), finiteOrZero(estimate->need[nutrientSlot(no)]));
        root.insert(QStringLiteral("need"), need);
        // The headline figures go straight into the root object, beside kind, label and need.
        for (const auto& [key, value] : estimate->headline)
            root.insert(key, finiteOrZero(value));
        out << QJsonDocument(root).toJson(QJsonDocument::Indented);
        // JSON output stops here, without the text lines.
        return 0;
    }
    out << "Normtyp: " << estimate->kind << "\n";
    out << "Norm: " << estimate->label << "\n";
    for (const auto& [key, value] : estimate->headline)
        out << key << ": " << QString::number(finiteOrZero(value), 'f', 1) << "\n";
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no) {
        // Each nutrient uses its own number of decimals and its own unit from the name file,
        // looked up by its number.
        const int decimals = state->names.NutrientDecimals[std::size_t(no)];
        out << no << ' ' << state->names.label(no) << ": "
            << QString::number(finiteOrZero(estimate->need[nutrientSlot(no)]), 'f', decimals) << ' '
            << state->names.NutrientUnit[std::size_t(no)] << "\n";
    }
    return 0;
}
