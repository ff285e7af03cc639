/*
 * Turns the working state's registration, results, norm and nutrient selection into the lines of a
 * Report: fixed-width text lines, each tagged with a section title that groups them into pages.
 * build resets the report, stores the options and picks a meal, day or all-days layout; the
 * section methods call one another (day, its meal sections, its meal and day sums, then the
 * summary). Each one appends through add, so the order of the calls is the order of the printed
 * lines. Each sum block also appends its energy shares to the report in the order it is written.
 */
#include "core/reports/ReportLineBuilder.h"

#include "core/AppState.h"
#include "core/reports/ReportBarLine.h"
#include "core/reports/ReportNumber.h"

#include <algorithm>

namespace vexamat {

namespace {

const QString kSummary = QStringLiteral("Sammanställning");
const QString kFoodListHeading =
    QStringLiteral("Livsmedel                                          Antal  Sort     Gram");

// The energy slot; every check of whether a meal, day or period has content compares this value.
constexpr int kj = nutrientSlot(nutrient::Kj);

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// Lets heading find where the text already placed on a row really ends.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Every line starts with a lead column of kLeadWidth, followed by figure cells of kCellWidth.
QString lead(const QString& text) {
    return ReportNumber::padRight(text, ReportLineBuilder::kLeadWidth);
}

} // namespace

ReportLineBuilder::ReportLineBuilder(const AppState& state) : m_state(state) {}

QString ReportLineBuilder::dayName(int day) {
    return QStringLiteral("Dag %1").arg(day + 1);
}

QString ReportLineBuilder::mealName(int meal) const {
    // In whole-day mode the first meal stands for the whole day.
    if (meal == 0 && m_state.settings.WholeDayMode)
        return QStringLiteral("Hela dagen");
    return MealName(meal);
}

double ReportLineBuilder::units(const MealRow& row) {
    // Units are counted only when a unit weight above 0.9 g is set; otherwise the result is 0,
    // which the callers read as "grams only". For example, 150 g of a 50 g unit gives 3 units.
    return row.enhetsvikt > 0.9f ? double(row.gram) / double(row.enhetsvikt) : 0.0;
}

// Grams get one decimal up to 9.9 g and none above that; a count of 0.01 units or less prints the
// grams alone.
QString ReportLineBuilder::amountText(const MealRow& row) {
    const double count = units(row);
    const QString grams = ReportNumber::fixed(row.gram, row.gram <= 9.9f ? 1 : 0);
    if (count <= 0.01)
        return grams + QStringLiteral(" gram");
    return ReportNumber::fixed(count, 2) + QLatin1Char(' ') + row.enhet + QStringLiteral(" = ") +
           grams + QStringLiteral(" gram");
}

// Ascending nutrient numbers; headings and value rows both take their columns from here, which
// keeps the names above their figures.
QList<int> ReportLineBuilder::selected() const {
    QList<int> numbers;
    for (int n = kFirstNutrientNo; n <= kLastNutrientNo; ++n)
        if (m_state.selection.isSelected(n))
            numbers.append(n);
    return numbers;
}

// A meal needs more than 1 of energy to count, while a day needs only more than 0.5.
bool ReportLineBuilder::mealHasContent(int day, int meal) const {
    return m_state.results->MealSum[day][meal][kj] > 1.0f;
}

bool ReportLineBuilder::dayHasContent(int day) const {
    return m_state.results->DaySum[day][kj] > 0.5f;
}

// The first line of a build sets the fallback title, since build starts from an empty report.
void ReportLineBuilder::add(const QString& text, const QString& title) {
    if (m_report.lines.isEmpty())
        m_report.fallbackTitle = title;
    m_report.lines.append(ReportLine{text, title});
}

// Cells are laid out kCellsPerLine to a line, with the lead text on the first line and blanks
// below it; for example 14 cells give lines of 6, 6 and 2. With no cells, the lead text alone is
// written.
void ReportLineBuilder::addRows(const QString& leadText, const QStringList& cells,
                                const QString& title) {
    QString line = lead(leadText);
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0 && i % kCellsPerLine == 0) {
            add(line, title);
            line = blanks(kLeadWidth);
        }
        line += cells.at(i);
    }
    add(line, title);
}

QString ReportLineBuilder::valueCell(int nutrientNo, double value) const {
    // The number of decimals comes from the nutrient names table, one setting per nutrient.
    return ReportNumber::fixed(value, m_state.names.decimals(nutrientNo), kCellWidth);
}

QStringList ReportLineBuilder::valueCells(const NutrientValues& values) const {
    QStringList cells;
    for (int n : selected())
        cells << valueCell(n, values[nutrientSlot(n)]);
    return cells;
}

void ReportLineBuilder::heading(const QString& leadText, const QString& title) {
    QStringList names;
    for (int n : selected())
        names << m_state.names.NutrientName[n];
    // Six names a line, each ending where its column of figures ends. A name as wide as its
    // column ("Protein") would touch the one before it ("EnergiProtein"), so it goes on the
    // first line below where a blank parts it from what is there.
    for (qsizetype from = 0; from == 0 || from < names.size(); from += kCellsPerLine) {
        // The loop runs once even when no nutrient is selected, so the lead text and the empty
        // line after it are still written.
        QStringList rows{from == 0 ? lead(leadText) : blanks(kLeadWidth)};
        for (qsizetype i = from; i < std::min(names.size(), from + kCellsPerLine); ++i) {
            const QString& name = names.at(i);
            // A name ends where its column ends: the third name of a line ends at kLeadWidth plus
            // three cell widths, and starts that many characters earlier, or at 0 if it is longer.
            const int end = kLeadWidth + int(i - from + 1) * kCellWidth;
            const int start = std::max(0, end - int(name.size()));
            qsizetype r = 0;
            // A row is usable only when its text ends before start, so that at least one blank
            // comes between it and the name.
            while (r < rows.size() && withoutTrailingBlanks(rows.at(r)).size() >= start)
                ++r;
            if (r == rows.size())
                rows << QString();
            rows[r] =
                withoutTrailingBlanks(rows.at(r)).leftJustified(start, QLatin1Char(' ')) + name;
        }
        for (const QString& row : std::as_const(rows))
            add(row, title);
    }
    addEmpty(title);
}

// One block per filled row. The first line holds the food name and the first six values; the
// second holds the amount and the next six; each further six values get a line with a blank lead.
void ReportLineBuilder::foodValues(int day, int meal, const QString& title) {
    const QList<int> numbers = selected();
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        const MealRow& row = m_state.registration.row(day, meal, r);
        if (row.isEmpty())
            continue;
        QStringList cells;
        for (int n : numbers) {
            const float per100 = row.naring[nutrientSlot(n)];
            // Values are per 100 g, scaled by the row's grams: 12 per 100 g at 150 g prints 18. A
            // stored value below -0.1 means no value and prints a dash.
            cells << (per100 < -0.1f ? QStringLiteral("      -")
                                     : valueCell(n, double(per100) * double(row.gram) / 100.0));
        }
        // The second line always exists: it carries the amount.
        QString line = lead(row.livsmedel.left(kLeadWidth));
        int i = 0;
        for (; i < cells.size() && i < kCellsPerLine; ++i)
            line += cells.at(i);
        add(line, title);
        line = lead(amountText(row));
        // k counts only the cells after the first line's six, so the breaks fall after every
        // further six cells.
        for (int k = 0; i < cells.size(); ++i, ++k) {
            if (k > 0 && k % kCellsPerLine == 0) {
                add(line, title);
                line = blanks(kLeadWidth);
            }
            line += cells.at(i);
        }
        add(line, title);
        addEmpty(title);
    }
}

// The meal's totals, then its bars, energy lines and energy set; the bars here print " -" as the
// recommendation when the meal's share of the need is near 0.
void ReportLineBuilder::mealSum(int day, int meal, const QString& title) {
    addRows(QStringLiteral("* SUMMA *"), valueCells(m_state.results->MealSum[day][meal]), title);
    addEmpty(title);
    barBlock(Block::Meal, day, meal, true, title);
    energyLines(Block::Meal, day, meal, title);
    appendEnergySet(Block::Meal, day, meal);
}

// One line per filled row: the name, the unit count, the unit (blanks when no unit weight is set)
// and the grams.
void ReportLineBuilder::foodList(int day, int meal, const QString& title) {
    add(kFoodListHeading, title);
    addEmpty(title);
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        const MealRow& row = m_state.registration.row(day, meal, r);
        if (row.isEmpty())
            continue;
        const double count = units(row);
        add(lead(row.livsmedel.left(kLeadWidth)) + ReportNumber::fixed(count, 2, 5) +
                QLatin1Char(' ') +
                (count <= 0.01 ? blanks(9) : ReportNumber::padRight(row.enhet, 9)) +
                ReportNumber::fixed(row.gram, 0, 6),
            title);
    }
    addEmpty(title);
    barBlock(Block::Meal, day, meal, false, title);
    energyLines(Block::Meal, day, meal, title);
    appendEnergySet(Block::Meal, day, meal);
}

void ReportLineBuilder::mealLines(int day) {
    const QString title = dayName(day);
    for (int m = 0; m < Registration::kMeals; ++m) {
        // Meals with energy below 1 are left out of the day's list of meal totals.
        if (m_state.results->MealSum[day][m][kj] < 1.0f)
            continue;
        addRows(mealName(m), valueCells(m_state.results->MealSum[day][m]), title);
        addEmpty(title);
    }
}

// The compressed form has already listed the foods, so it skips the value row but keeps the bars,
// energy lines and energy set.
void ReportLineBuilder::daySum(int day, bool compressed) {
    if (m_state.results->DaySum[day][kj] < 1.0f)
        return;
    const QString title = dayName(day);
    if (!compressed) {
        addRows(QStringLiteral("* Dagsumma *"), valueCells(m_state.results->DaySum[day]), title);
        addEmpty(title);
    }
    barBlock(Block::Day, day, 0, false, title);
    energyLines(Block::Day, day, 0, title);
    appendEnergySet(Block::Day, day, 0);
}

void ReportLineBuilder::compressedDay(int day) {
    const QString title = dayName(day);
    for (int m = 0; m < Registration::kMeals; ++m) {
        if (!mealHasContent(day, m))
            continue;
        add(QStringLiteral("*** ") + mealName(m) + QStringLiteral(" ***"), title);
        for (int r = 1; r <= Registration::kLastRow; ++r) {
            const MealRow& row = m_state.registration.row(day, m, r);
            if (row.livsmedel.isEmpty())
                continue;
            // The food name is padded or cut to 62 characters and the unit to 8, so the figures
            // line up in columns.
            add((row.livsmedel + blanks(60)).left(62) + ReportNumber::fixed(units(row), 1, 8) +
                    blanks(2) + (row.enhet + blanks(15)).left(8) +
                    ReportNumber::fixed(row.gram, 0, 6) + QStringLiteral(" gram"),
                title);
        }
        addEmpty(title);
    }
    daySum(day, true);
}

void ReportLineBuilder::dayLines() {
    for (int d = 0; d < Registration::kDays; ++d) {
        if (!dayHasContent(d))
            continue;
        addRows(dayName(d), valueCells(m_state.results->DaySum[d]), kSummary);
        addEmpty(kSummary);
    }
}

void ReportLineBuilder::periodSum() {
    if (m_state.results->PeriodAverage[kj] < 1.0f)
        return;
    // The period block uses the average over the days; it is skipped when the average energy is
    // below 1.
    addRows(QStringLiteral("* Periodsumma *"), valueCells(m_state.results->PeriodAverage),
            kSummary);
    addEmpty(kSummary);
    barBlock(Block::Period, 0, 0, false, kSummary);
    energyLines(Block::Period, 0, 0, kSummary);
    appendEnergySet(Block::Period, 0, 0);
}

// Writes one bar line per selected nutrient in the form "!" name value unit " ?" percent "&"
// recommendation "@", which ReportBarLine::parse and the text file writer take apart again.
void ReportLineBuilder::barBlock(Block block, int day, int meal, bool mealSumBlock,
                                 const QString& title) {
    if (!m_options.bars)
        return;
    const CalculationResults& results = *m_state.results;
    const ActiveNorm& norm = m_state.norm;
    addEmpty(title);
    addEmpty(title);
    QString headingText = norm.NormLabel + QStringLiteral("    ");
    switch (block) {
    case Block::Meal:
        headingText += mealName(meal);
        break;
    case Block::Day:
        headingText += dayName(day);
        break;
    case Block::Period:
        headingText += QStringLiteral("Perioden");
        break;
    }
    add(headingText, title);
    addEmpty(title);
    add(ReportBarLine::kScaleLine, title);
    addEmpty(title);

    // Read for every block but used only by meal blocks; meal is 0 for day and period blocks.
    const float share = m_state.settings.MealShare[meal];
    for (int n : selected()) {
        const int slot = nutrientSlot(n);
        const int decimals = m_state.names.decimals(n);
        const QString label = m_state.names.NutrientLabel[n];
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        // The unit is the label's text after its first blank; a label without a blank gives a
        // single blank.
        const QString unit = blank < 0 ? QStringLiteral(" ") : label.mid(blank + 1);
        const double need = norm.ActiveNeed[slot];
        double value = 0;
        QString percent;
        QString recommendation;
        switch (block) {
        case Block::Meal: {
            value = results.MealSum[day][meal][slot];
            const double product = double(share) * need;
            // A meal with no share of the day gets a blank percentage, which ReportBarLine reads
            // as 0, and a dash as its recommendation.
            if (share <= 0.001f) {
                percent = QStringLiteral(" ");
                recommendation = QStringLiteral(" -");
            } else {
                // The meal's percentage of the day's need is divided by the meal's share: with a
                // share of 0.25, 20 % of the day's need prints as 80 %. The recommendation is the
                // share of the need, 0.25 × 8600 = 2150.
                percent =
                    ReportNumber::fixed(double(results.MealPercent[day][meal][slot]) / share, 0);
                recommendation =
                    mealSumBlock && product <= 0.0001
                        ? QStringLiteral(" -")
                        : ReportNumber::fixed(product, decimals) + QLatin1Char(' ') + unit;
            }
            break;
        }
        case Block::Day:
            value = results.DaySum[day][slot];
            percent = ReportNumber::fixed(results.DayPercent[day][slot], 0);
            // Days and the period are measured against the whole need.
            recommendation = need <= 0.00001
                                 ? QStringLiteral(" - ")
                                 : ReportNumber::fixed(need, decimals) + QLatin1Char(' ') + unit;
            break;
        case Block::Period:
            value = results.PeriodAverage[slot];
            percent = ReportNumber::fixed(results.PeriodPercent[slot], 0);
            recommendation = need <= 0.0001
                                 ? QStringLiteral(" -")
                                 : ReportNumber::fixed(need, decimals) + QLatin1Char(' ') + unit;
            break;
        }
        add(QLatin1Char('!') + m_state.names.NutrientName[n] + QLatin1Char(' ') +
                ReportNumber::fixed(value, decimals) + QLatin1Char(' ') + unit +
                QStringLiteral(" ?") + percent + QLatin1Char('&') + recommendation +
                QLatin1Char('@'),
            title);
    }
}

namespace {

// 0 selects the meal's shares, 1 the day's and any other value the period's; callers pass
// int(block).
const EnergyShares& sharesOf(const CalculationResults& results, int block, int day, int meal) {
    if (block == 0)
        return results.MealEnergyShares[day][meal];
    if (block == 1)
        return results.DayEnergyShares[day];
    return results.PeriodEnergyShares;
}

QString share(float value) {
    return ReportNumber::fixed(value, 0, 3);
}

} // namespace

void ReportLineBuilder::energyLines(Block block, int day, int meal, const QString& title) {
    if (!m_options.fatComposition)
        return;
    const EnergyShares& e = sharesOf(*m_state.results, int(block), day, meal);
    addEmpty(title);
    QString line = QStringLiteral("Energifördelning: Protein ") + share(e.protein) +
                   QStringLiteral("%   Fett ") + share(e.fat) +
                   QStringLiteral("%           Kolhydrat ") + share(e.carbohydrate) +
                   QLatin1Char('%');
    // Alcohol is shown only when it gives more than 1 % of the energy.
    if (e.alcohol > 1.0f)
        line += QStringLiteral("           Alkohol ") + share(e.alcohol) + QLatin1Char('%');
    add(line, title);
    add(QStringLiteral("Fett (energi%):   Mättat ") + share(e.saturated) +
            QStringLiteral("%    Enkelomättat ") + share(e.monounsaturated) +
            QStringLiteral("%   Fleromättat ") + share(e.polyunsaturated) + QLatin1Char('%'),
        title);
}

void ReportLineBuilder::appendEnergySet(Block block, int day, int meal) {
    // Runs even when bars and energy lines are switched off, so each sum block adds exactly one
    // set.
    m_report.energySets.append(sharesOf(*m_state.results, int(block), day, meal));
}

void ReportLineBuilder::mealSection(int day, int meal) {
    // Day and meal together make the title, so each meal becomes a page group of its own.
    const QString title = dayName(day) + QLatin1Char(' ') + mealName(meal);
    // Any detail level other than AllFoods gets the food list form.
    if (m_options.detail == ReportOptions::Detail::AllFoods) {
        heading(QStringLiteral("Livsmedel"), title);
        foodValues(day, meal, title);
        mealSum(day, meal, title);
    } else {
        foodList(day, meal, title);
    }
}

void ReportLineBuilder::dayReport(int day) {
    // Meal sections are written only for these two levels; with MealSums, mealSection gives each
    // meal the food list form.
    if (m_options.detail == ReportOptions::Detail::AllFoods ||
        m_options.detail == ReportOptions::Detail::MealSums) {
        for (int m = 0; m < Registration::kMeals; ++m)
            if (mealHasContent(day, m))
                mealSection(day, m);
    }
    // After the meal sections comes the day's own page: the nutrient heading, the meal totals and
    // the day sum.
    heading(blanks(3), dayName(day));
    mealLines(day);
    daySum(day, false);
}

void ReportLineBuilder::allDaysReport() {
    // With PeriodSum only the summary page is written.
    if (m_options.detail != ReportOptions::Detail::PeriodSum) {
        for (int d = 0; d < Registration::kDays; ++d)
            if (dayHasContent(d))
                dayReport(d);
    }
    heading(blanks(3), kSummary);
    dayLines();
    periodSum();
}

Report ReportLineBuilder::build(const ReportOptions& options) {
    // Options and report are reset, so the same builder can build again.
    m_options = options;
    m_report = Report();
    // The ideal pie uses the norm's first three energy shares, as protein, fat and carbohydrate.
    const EnergyShares ideal{m_state.norm.NormEnergyShare[0], m_state.norm.NormEnergyShare[1],
                             m_state.norm.NormEnergyShare[2]};
    m_report.idealEnergy = ideal;
    switch (options.what) {
    case ReportOptions::What::Meal:
        mealSection(options.day, options.meal);
        break;
    case ReportOptions::What::Day:
        if (options.compressed)
            compressedDay(options.day);
        else
            dayReport(options.day);
        break;
    case ReportOptions::What::AllDays:
        if (options.compressed) {
            for (int d = 0; d < Registration::kDays; ++d)
                if (dayHasContent(d))
                    compressedDay(d);
        } else {
            allDaysReport();
        }
        break;
    }
    return m_report;
}

} // namespace vexamat
