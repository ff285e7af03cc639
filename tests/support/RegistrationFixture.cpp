/*
 * Builds inputs for tests that read saved registrations: text lines in the current and the oldest
 * registration layouts, the lines of a norm file, a registration that fills every meal, and an
 * AppState prepared on the built default data. The line builders walk the 21 days and 9 meals in
 * order and place each Row under its own day and meal. Rows whose day or meal lies outside those
 * ranges are therefore left out.
 */
#include "support/RegistrationFixture.h"

#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "core/norms/NormActivation.h"
#include "core/norms/NormTable.h"
#include "core/norms/SettingsFile.h"
#include "support/TempDataFolder.h"

namespace vexamat {

std::unique_ptr<AppState> RegistrationFixture::workingState() {
    auto state = std::make_unique<AppState>();
    state->DataDir = TempDataFolder::builtData();
    QString error;
    // Failing to open the tables or to read the nutrient names gives null; the results of loading
    // the selection and reading the settings below are ignored.
    if (!state->openTables(&error) ||
        state->names.read(state->dataPath(QStringLiteral("nvnamn.txt"))).status !=
            NutrientNames::ReadStatus::Ok)
        return nullptr;
    state->selection.load(state->dataPath(QStringLiteral("nvval.txt")));
    FoodTable normer(state->database, TableSchema::Normer);
    bool found = false;
    if (!normer.open(&error))
        return nullptr;
    // When no default norm row comes back, the norm stays as AppState made it.
    if (const std::optional<NormRow> row =
            NormTable::defaultRow(normer, NormTable::kDefaultNr, &found))
        NormActivation::loadDefault(state->norm, *row, found);
    SettingsTexts settings = SettingsFile::defaults();
    SettingsFile::read(state->dataPath(SettingsFile::kFileName), &settings);
    SettingsFile::apply(settings, state->settings, state->norm);
    state->NewRegistration();
    return state;
}

QStringList RegistrationFixture::lines(const QList<Row>& rows, const QString& date) {
    // The header is these three lines plus nine "reserv" lines, 12 in all. With no rows the whole
    // list has 12 + 189 + 34 = 235 lines.
    QStringList out{QStringLiteral("100"), date, QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        out << QStringLiteral("reserv");
    for (int d = 0; d < 21; ++d) {
        for (int m = 0; m < 9; ++m) {
            for (const Row& row : rows) {
                if (row.day != d || row.meal != m)
                    continue;
                // For example, grams 150 with time "08:15" give the value line
                // "150.0/100@g&08:15", right after the code line.
                QString value = QString::number(row.grams, 'f', 1) + QStringLiteral("/100@g");
                if (!row.time.isEmpty())
                    value += QLatin1Char('&') + row.time;
                out << row.code << value;
            }
            out << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    }
    for (int n = 1; n <= 10; ++n)
        out << QStringLiteral("*kolhydratkvotmaltid/%1//").arg(n);
    for (int n = 1; n <= 24; ++n)
        out << QStringLiteral("*kolhkvot/%1//").arg(n);
    return out;
}

QStringList RegistrationFixture::oldestLines(const QList<Row>& rows) {
    QStringList out;
    for (int d = 0; d < 21; ++d) {
        for (int m = 0; m < 9; ++m) {
            // Each meal is 30 code/grams pairs, all "0" at first. Slot 0 stays empty, so at most
            // 29 rows fit and later rows of that meal are dropped; grams are rounded to whole
            // numbers.
            QStringList slots(60);
            for (int s = 0; s < 30; ++s) {
                slots[2 * s] = QStringLiteral("0");
                slots[2 * s + 1] = QStringLiteral("0");
            }
            int slot = 1;
            for (const Row& row : rows) {
                if (row.day != d || row.meal != m || slot >= 30)
                    continue;
                slots[2 * slot] = row.code;
                slots[2 * slot + 1] = QString::number(row.grams, 'f', 0);
                ++slot;
            }
            out << slots;
        }
    }
    return out;
}

QStringList RegistrationFixture::normLines(const QString& kind, const QString& label, double kj,
                                           double others) {
    QStringList out(10, QStringLiteral("reserv"));
    out << kind << label << QString::number(kj, 'f', 3);
    // One kJ value and 71 others make 10 + 2 + 72 = 84 lines.
    for (int i = 1; i < 72; ++i)
        out << QString::number(others, 'f', 3);
    return out;
}

QList<RegistrationFixture::Row> RegistrationFixture::fullRegistration(const QStringList& codes,
                                                                      int perMeal) {
    QList<Row> rows;
    int i = 0;
    for (int d = 0; d < 21; ++d)
        for (int m = 0; m < 9; ++m)
            for (int r = 0; r < perMeal; ++r, ++i)
                rows << Row{d, m, codes.at(i % codes.size()), double(20 + (i * 37) % 280),
                            r == 0 ? QStringLiteral("%1:15").arg(6 + m * 2) : QString()};
    return rows;
}

} // namespace vexamat
