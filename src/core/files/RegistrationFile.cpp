/*
 * Turns a registration into the lines of a ".vexa" file and reads such lines back into the state.
 * A file starts with the line "100", a date, the mode and 9 reserve lines. Then, for each day and
 * meal, come code and value line pairs for the rows in use, each meal closed by a "*day/meal" end
 * line. Glucose readings, insulin readings and carbohydrate settings follow. Reading takes a first
 * line of 0 as the old layout of fixed rows. Any other integer means the new layout, read in two
 * passes: first the foods are collected and prefetched, then the rows are filled. readLines turns
 * a food table problem reported by the lookup into a failed reading.
 */
#include "core/files/RegistrationFile.h"

#include "core/AppState.h"
#include "core/files/FoodLookup.h"
#include "core/registration/AmountBounds.h"
#include "core/registration/Conversions.h"
#include "core/text/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <charconv>
#include <cmath>

namespace vexamat {

const QString RegistrationFile::kFilter = QStringLiteral("vexamat (*.vexa)");
const QString RegistrationFile::kOpenFailed = QStringLiteral("Kan ej öppna registrering");
const QString RegistrationFile::kOldOpenFailed = QStringLiteral("Kan ej öppna registreringen");
const QString RegistrationFile::kSaveFailed = QStringLiteral("Kan ej spara registreringen");

namespace {

const QString kWholeDay = QStringLiteral("heldagsberakning");
const QString kMeals = QStringLiteral("flera maltider");
const QString kReserv = QStringLiteral("reserv");
// The 3 fixed header lines plus these 9 make 12, the index where reading of rows begins.
constexpr int kHeaderReserveLines = 9;
// In the old layout every meal has 30 rows of two lines each, a code and grams, used or not.
constexpr int kOldRows = 30;
constexpr int kKodLength = 22;
constexpr int kTimeLength = 5;

// The shortest decimal text that reads back as the same single-precision value: 27.25 g and
// a unit of 12.5 g survive a save and an opening. Never an exponent, which older readers
// of the file may not take; not finite (never stored) as 0.
QString exactNumber(float value, bool withDecimal) {
    // Infinity and NaN are written as 0.
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, r.ec == std::errc() ? r.ptr - buffer : 0);
    // Negative zero would otherwise be written as "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    // Whole grams keep the look of the files before: "150.0".
    if (withDecimal && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// With 150 g, a unit weight of 12.5, unit "st" and clock "08:00" the line is
// "150.0/12.5@st&08:00". The "&time" part is left out when there is no clock time.
QString valueLine(const MealRow& row) {
    QString line = exactNumber(row.gram, true) + QLatin1Char('/') +
                   exactNumber(row.enhetsvikt, false) + QLatin1Char('@') + row.enhet;
    if (!row.klockan.isEmpty())
        line += QLatin1Char('&') + row.klockan;
    return line;
}

// Days are written from 0 and rows from 1, only rows that hold a reading, each line ending in '/'.
void writeReadings(QStringList& out, const QString& tag, const ReadingStore& store) {
    for (int d = 0; d < ReadingStore::kDays; ++d) {
        for (int r = 1; r <= ReadingStore::kRows; ++r) {
            const Reading& reading = store.reading(d, r);
            if (reading.isEmpty())
                continue;
            out << tag + QString::number(d) + QLatin1Char('/') + reading.time + QLatin1Char('/') +
                       reading.value + QLatin1Char('/');
        }
    }
}

// The parts of a value line; see the file layout.
struct ValueLine {
    QString grams;
    QString unitWeight;
    QString unit;
    QString time;
    int timeSlot = MealRow::kNoTimeSlot;
};

// Each missing separator ends the parse with the later parts empty: "150.0" gives grams only, and
// "150.0/40" gives grams and a unit weight. The time slot is computed only when "&" is present.
ValueLine parseValueLine(const QString& line) {
    ValueLine v;
    const qsizetype slash = line.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        v.grams = line;
        return v;
    }
    v.grams = line.left(slash);
    const qsizetype at = line.indexOf(QLatin1Char('@'), slash + 1);
    if (at < 0) {
        v.unitWeight = line.mid(slash + 1);
        return v;
    }
    v.unitWeight = line.mid(slash + 1, at - slash - 1);
    const qsizetype amp = line.indexOf(QLatin1Char('&'), at + 1);
    if (amp < 0) {
        v.unit = line.mid(at + 1);
        return v;
    }
    v.unit = line.mid(at + 1, amp - at - 1);
    v.time = line.mid(amp + 1);
    v.timeSlot = TimeToSlot(v.time);
    return v;
}

// The text is trimmed first, so " 3 " gives 3, while "3a" is rejected.
bool strictInt(const QString& text, int* value) {
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

// One reading line "*glukos/d/time/value/": false when the day is not an integer.
bool readReading(const QString& line, ReadingStore& store, int& lastDay, int& row,
                 RegistrationFile::ReadResult& result) {
    // "*glukos/2/08:00/6.1/" splits into five parts, the last one empty, so a well-formed line
    // always has at least four.
    const QStringList parts = line.split(QLatin1Char('/'));
    int day = 0;
    if (parts.size() < 4 || !strictInt(parts.value(1), &day))
        return false;
    // A day or row out of range is counted as dropped, and reading goes on.
    if (!ReadingStore::isValidDay(day)) {
        ++result.droppedReadings;
        return true;
    }
    // The row restarts at 1 whenever the day changes, so a day that comes back after another day
    // starts again from row 1.
    if (day != lastDay) {
        row = 1;
        lastDay = day;
    }
    if (!ReadingStore::isValidRow(row)) {
        ++result.droppedReadings;
        return true;
    }
    store.set(day, row, parts.value(2), parts.value(3));
    ++row;
    return true;
}

// "*kolhydratkvotmaltid/n/value/" and "*kolhkvot/n/value/": false when n is no integer.
template <std::size_t N> bool readSetting(const QString& line, std::array<QString, N>& cells) {
    // n from 1 to N fills cell n - 1; any other integer n is ignored but still counts as a good
    // line.
    const QStringList parts = line.split(QLatin1Char('/'));
    int n = 0;
    if (parts.size() < 3 || !strictInt(parts.value(1), &n))
        return false;
    if (n >= 1 && n <= int(N))
        cells[std::size_t(n - 1)] = parts.value(2);
    return true;
}

// "dag=1 maltid=2 rad=3: " in front of what was wrong with an amount of that row.
struct RowPlace {
    int day;
    int meal;
    int row;
    RegistrationFile::ReadResult& result;

    // The problem is recorded with day and meal counted from 1, and the checked value is returned
    // whether there was a problem or not.
    float take(const AmountBounds::Checked& checked) const {
        if (!checked.problem.isEmpty())
            result.boundedAmounts << QStringLiteral("dag=%1 maltid=%2 rad=%3: %4.")
                                         .arg(day + 1)
                                         .arg(meal + 1)
                                         .arg(row)
                                         .arg(checked.problem);
        return checked.value;
    }
};

void fillFoodRow(MealRow& row, const FoodLookup::Food& food, const ValueLine& v,
                 const RowPlace& place) {
    // The row is reset first, so nothing of what it held before stays.
    row = MealRow();
    row.kod = food.kod.left(kKodLength);
    row.livsmedel = food.livsmedel;
    // Only foods of the national table take their unit and unit weight from the file, cut to 16
    // characters and checked against the food's portion size. Other foods take both from the
    // table.
    if (food.isNationalTable()) {
        row.enhet = v.unit.isEmpty() ? food.enhet : v.unit.left(16);
        row.enhetsvikt = place.take(AmountBounds::unitWeight(v.unitWeight, food.portionsstorlek));
        row.altEnhet = food.altEnhet;
        row.altPort = food.altPort;
        // Not in the file, but shown in the row's unit list as it was before saving.
        row.avfall = food.avfall;
    } else {
        row.enhet = food.enhet;
        row.enhetsvikt = food.portionsstorlek;
    }
    row.gram = place.take(AmountBounds::grams(v.grams));
    row.klockan = v.time.left(kTimeLength);
    row.tidslot = v.timeSlot;
    row.kgpris = food.kgpris;
    row.naring = food.naring;
}

// A code no table has keeps the file's amounts, with a name built from the code.
void fillUnknownRow(MealRow& row, const QString& code, const ValueLine& v, const RowPlace& place) {
    row = MealRow();
    row.kod = code.left(kKodLength);
    row.livsmedel = QStringLiteral("Okänt livsmedel nr ") + code;
    row.enhet = v.unit.left(16);
    row.enhetsvikt = place.take(AmountBounds::unitWeight(v.unitWeight, 0));
    row.gram = place.take(AmountBounds::grams(v.grams));
    row.klockan = v.time.left(kTimeLength);
    row.tidslot = v.timeSlot;
    row.naring.fill(-1.0f); // no value is known: every nutrient counts as missing
}

// A code with ':' is kept as a clock row; its numbers are parsed without any bounds check or
// problem report.
void fillClockRow(MealRow& row, const QString& code, const ValueLine& v) {
    row = MealRow();
    row.kod = code.left(kKodLength);
    row.livsmedel = code;
    row.enhet = v.unit.left(16);
    row.enhetsvikt = TextToReal(v.unitWeight);
    row.gram = TextToReal(v.grams);
    row.klockan = v.time.left(kTimeLength);
    row.tidslot = v.timeSlot;
}

RegistrationFile::ReadResult readOldLayout(const QStringList& lines, AppState& state,
                                           FoodLookup& lookup) {
    // The status is OldLayout from the start, even for a file that ends early.
    RegistrationFile::ReadResult result;
    result.status = RegistrationFile::Status::OldLayout;
    qsizetype next = 0;
    for (int d = 0; d < Registration::kDays; ++d) {
        for (int m = 0; m < Registration::kMeals; ++m) {
            for (int s = 0; s < kOldRows; ++s) {
                if (next >= lines.size())
                    return result; // a file that ends early leaves the rest empty
                // Every row uses two lines, even an empty row or a row with code "0", so the rows
                // after it stay in place.
                const QString code = lines.at(next).trimmed();
                const QString grams = lines.value(next + 1);
                next += 2;
                if (code.isEmpty() || code == QLatin1String("0"))
                    continue;
                const FoodLookup::Food* food = lookup.findInOldTables(code);
                // An unknown food is reported and nothing is written to its row.
                if (!food) {
                    result.missingFoods << QStringLiteral("dag=%1 maltid=%2 rad=%3 Livsmedel "
                                                          "med nr %4 finns ej.")
                                               .arg(d + 1)
                                               .arg(m + 1)
                                               .arg(s + 1)
                                               .arg(code);
                    continue;
                }
                // Row 0 of a meal is never shown, so the old rows 0..29 become rows 1..30.
                MealRow& row = state.registration.row(d, m, s + 1);
                row = MealRow();
                row.kod = food->kod.left(kKodLength);
                row.livsmedel = food->livsmedel;
                row.enhet = food->enhet;
                row.enhetsvikt = food->portionsstorlek;
                row.gram = RowPlace{d, m, s + 1, result}.take(AmountBounds::grams(grams));
                row.kgpris = food->kgpris;
                // A nutrient marked missing is stored as 0 here, where unknown rows of the new
                // layout store -1.
                for (int n = 0; n < kNutrientCount; ++n)
                    row.naring[n] = food->missing[n] ? 0.0f : food->naring[n];
            }
        }
    }
    return result;
}

} // namespace

// Only the part after the last dot of the file name is replaced: "reg.vexa" with ".txt" gives
// "reg.txt", "reg" gives "reg.txt", and "p.andersson.vexa" gives "p.andersson.txt".
QString RegistrationFile::withExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    QString base = path;
    if (!info.suffix().isEmpty())
        base.chop(info.suffix().size() + 1);
    return base + extension;
}

QStringList RegistrationFile::lines(const AppState& state, const QString& date) {
    QStringList out;
    out.reserve(1000);
    // Reading takes a first line of 0 as the old layout and any other integer, such as this 100,
    // as the new one.
    out << QStringLiteral("100") << date << (state.settings.WholeDayMode ? kWholeDay : kMeals);
    for (int i = 0; i < kHeaderReserveLines; ++i)
        out << kReserv;
    for (int d = 0; d < Registration::kDays; ++d) {
        for (int m = 0; m < Registration::kMeals; ++m) {
            // Empty rows are not written, so on reading the rows of a meal fill from row 1 with no
            // gaps.
            for (const MealRow& row : state.registration.meal(d, m)) {
                if (row.isEmpty())
                    continue;
                out << row.kod << valueLine(row);
            }
            // The numbers in the end line are 0-based; reading only counts these lines and does
            // not read the numbers.
            out << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    }
    writeReadings(out, QStringLiteral("*glukos/"), state.GlucoseStore);
    writeReadings(out, QStringLiteral("*insulin/"), state.InsulinStore);
    // These settings are numbered from 1, matching readSetting.
    for (int n = 1; n <= CarbohydrateSettings::kMealRows; ++n)
        out << QStringLiteral("*kolhydratkvotmaltid/%1/%2/")
                   .arg(n)
                   .arg(state.carbohydrate.MealRatio[n - 1]);
    for (int n = 1; n <= CarbohydrateSettings::kHourRows; ++n)
        out << QStringLiteral("*kolhkvot/%1/%2/").arg(n).arg(state.carbohydrate.HourFactor[n - 1]);
    return out;
}

bool RegistrationFile::write(const QString& path, const AppState& state, const QString& date,
                             QString* error) {
    return TextCodec::writeLines(path, lines(state, date), error);
}

RegistrationFile::ReadResult RegistrationFile::read(const QString& path, AppState& state,
                                                    FoodLookup& lookup) {
    QFile file(path);
    // A file that cannot be opened gives a default result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The bytes are decoded as Windows-1252 before being split into lines.
    return readLines(TextCodec::splitLines(TextCodec::decode1252(file.readAll())), state, lookup);
}

RegistrationFile::ReadResult RegistrationFile::readLines(const QStringList& lines, AppState& state,
                                                         FoodLookup& lookup) {
    ReadResult result = readFileLines(lines, state, lookup);
    // A food table that failed to read makes its foods look unknown: say what really happened.
    const QString problem = lookup.problem();
    // With a problem in the lookup the reading counts as failed, and its unknown foods are not
    // listed.
    if (!problem.isEmpty()) {
        result.status = Status::Failed;
        result.databaseProblem = problem;
        result.missingFoods.clear();
    }
    return result;
}

QString RegistrationFile::failureText(const ReadResult& result, const QString& path) {
    QString text = kOpenFailed + QStringLiteral(": ") + path;
    if (!result.databaseProblem.isEmpty())
        text += QLatin1Char('\n') + result.databaseProblem;
    return text;
}

RegistrationFile::ReadResult RegistrationFile::readFileLines(const QStringList& lines,
                                                             AppState& state, FoodLookup& lookup) {
    ReadResult result;
    int first = 0;
    // A first line that is not an integer gives a default result.
    if (lines.isEmpty() || !strictInt(lines.first(), &first))
        return result;
    if (first == 0)
        return readOldLayout(lines, state, lookup);

    result.date = lines.value(1);
    // Any mode line other than the whole-day text means meals mode.
    state.settings.WholeDayMode = lines.value(2) == kWholeDay;

    // The foods of the file are looked up together before the rows are filled.
    QStringList codes;
    QSet<QString> seen;
    // First pass: star lines take one line, and every other line is a code whose value line is
    // skipped by the ++i below. Codes that are empty, "0" or contain ':' are not looked up, and
    // each code is kept only once.
    for (qsizetype i = 12; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1Char('*')))
            continue;
        const QString code = lookup.resolveArticleNumber(lines.at(i));
        if (!code.isEmpty() && code != QLatin1String("0") && !code.contains(QLatin1Char(':')) &&
            !seen.contains(code)) {
            seen.insert(code);
            codes << code;
        }
        ++i;
    }
    // All the codes are fetched in one call before the second pass looks them up one by one.
    lookup.prefetch(codes);

    int day = 0;
    int meal = 0;
    int slot = 1;
    int lastGlucoseDay = -1;
    int glucoseRow = 1;
    int lastInsulinDay = -1;
    int insulinRow = 1;
    // Each reading kind keeps its own last day and row; day, meal and slot track where the next
    // row goes.
    for (qsizetype i = 12; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(QLatin1Char('*'))) {
            // The tag is searched anywhere in the line, not only at its start.
            if (line.contains(QLatin1String("*glukos"))) {
                if (!readReading(line, state.GlucoseStore, lastGlucoseDay, glucoseRow, result))
                    return result;
                continue;
            }
            if (line.contains(QLatin1String("*insulin"))) {
                if (!readReading(line, state.InsulinStore, lastInsulinDay, insulinRow, result))
                    return result;
                continue;
            }
            if (line.contains(QLatin1String("*kolhydratkvotmaltid"))) {
                if (!readSetting(line, state.carbohydrate.MealRatio))
                    return result;
            } else if (line.contains(QLatin1String("*kolhkvot"))) {
                if (!readSetting(line, state.carbohydrate.HourFactor))
                    return result;
            }
            // Every star line that is not a reading ends the current meal: the next rows go to row
            // 1 of the next meal, and after the day's last meal to the next day.
            slot = 1;
            if (++meal >= Registration::kMeals) {
                meal = 0;
                ++day;
            }
            continue;
        }

        QString code = line;
        // The value line is consumed here; at the end of the file it is empty, and every part
        // parses as empty.
        const ValueLine value = parseValueLine(lines.value(++i));
        // The slot moves on even for empty or "0" codes, so codes "A", "0", "B" fill rows 1 and 3.
        const int target = slot++;
        if (code.isEmpty() || code == QLatin1String("0"))
            continue;
        // Rows beyond the last day or the last row are counted as dropped and their lines skipped.
        if (!Registration::isValidDay(day) || !Registration::isValidRow(target)) {
            ++result.droppedRows;
            continue;
        }
        // A code that resolves to "0" is skipped, but its slot is still used.
        code = lookup.resolveArticleNumber(code);
        if (code == QLatin1String("0"))
            continue;
        MealRow& row = state.registration.row(day, meal, target);
        if (code.contains(QLatin1Char(':'))) {
            fillClockRow(row, code, value);
        } else if (const FoodLookup::Food* food = lookup.find(code)) {
            fillFoodRow(row, *food, value, RowPlace{day, meal, target, result});
        } else {
            // Kept as read, so that saving again does not delete it: the tables may be
            // damaged or replaced, and the food can come back.
            fillUnknownRow(row, code, value, RowPlace{day, meal, target, result});
            result.missingFoods << QStringLiteral("dag=%1 maltid=%2 rad=%3 Livsmedel med nr %4 "
                                                  "finns ej.")
                                       .arg(day + 1)
                                       .arg(meal + 1)
                                       .arg(target)
                                       .arg(code);
        }
    }
    // Every meal has its end line: a file that stops before the last one was cut off.
    if (day >= Registration::kDays)
        result.status = Status::Ok;
    return result;
}

QString RegistrationFile::overflowMessage(const ReadResult& result) {
    // The parts are joined with " och " and only kinds with a count above zero are named.
    if (!result.overflowed())
        return {};
    QStringList parts;
    if (result.droppedRows > 0)
        parts << QStringLiteral("%1 livsmedelsrader").arg(result.droppedRows);
    if (result.droppedReadings > 0)
        parts << QStringLiteral("%1 blodsocker- eller insulinvärden").arg(result.droppedReadings);
    return QStringLiteral("Registreringen innehåller mer än programmet rymmer (99 rader per "
                          "måltid, 21 dagar, 20 värden per dag). Detta lästes inte in: %1.")
        .arg(parts.join(QStringLiteral(" och ")));
}

QString RegistrationFile::boundedAmountsMessage(const ReadResult& result) {
    if (result.boundedAmounts.isEmpty())
        return {};
    // With 25 problems, 20 are listed and then "... och 5 till.".
    constexpr int kShown = 20;
    QStringList lines{QStringLiteral("Några mängder i filen är orimliga (negativa, mer än 10 kg "
                                     "på en rad eller inga tal) och har ändrats:")};
    lines << result.boundedAmounts.mid(0, kShown);
    if (result.boundedAmounts.size() > kShown)
        lines << QStringLiteral("... och %1 till.").arg(result.boundedAmounts.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

} // namespace vexamat
