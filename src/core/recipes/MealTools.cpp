/*
 * Turns a meal into a stored food. It parses typed portion counts and weights, divides a meal's
 * grams by portions, sums its grams and scales a nutrient sum to per 100 g. Meal rows are scanned
 * from row 1 to kLastRow, and empty rows are skipped everywhere. storeOwnFood reuses the
 * lowest-coded placeholder record in the own-foods table, one whose name is null, blank or
 * "RESERV", or else inserts a new code. It then overwrites that record's name, portion size, unit
 * and every nutrient column within one transaction.
 */
#include "core/recipes/MealTools.h"

#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/OwnFoodCopy.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/registration/Conversions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace vexamat {

namespace {

// A typed number: blanks around it allowed, a decimal comma or point; nothing else.
bool typedNumber(const QString& text, float* value) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = float(v);
    return true;
}

} // namespace

bool MealTools::portionsOf(const QString& text, float* portions) {
    float n = 0;
    // Counts below 1 are refused, so "0" and "0,5" fail and *portions is left untouched. "2,5" is
    // accepted as 2.5 portions.
    if (!typedNumber(text, &n) || n < 1)
        return false;
    *portions = n;
    return true;
}

// Rows are 1-based, so slot 0 is never touched. Example: 600 g over 4 portions leaves 150 g. The
// divisor is not checked here; values from portionsOf are at least 1.
void MealTools::divide(Registration::Meal& meal, float portions) {
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        MealRow& row = meal[std::size_t(r)];
        if (!row.isEmpty())
            row.gram /= portions;
    }
}

float MealTools::totalGrams(const Registration::Meal& meal) {
    float sum = 0;
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        if (!meal[std::size_t(r)].isEmpty())
            sum += meal[std::size_t(r)].gram;
    }
    return sum;
}

bool MealTools::weightOf(const QString& text, float* grams) {
    float w = 0;
    // Weights under 0.1 g are refused, so a finished weight from here can never be zero when
    // per100g divides by it.
    if (!typedNumber(text, &w) || w < 0.1f)
        return false;
    *grams = w;
    return true;
}

// Each value is divided by finishedGrams / 100. For example, a meal sum of 300 kcal for a 600 g
// finished dish gives 300 / 6 = 50 kcal per 100 g.
NutrientValues MealTools::per100g(const NutrientValues& mealSum, float finishedGrams) {
    NutrientValues v{};
    const float f = finishedGrams / 100.0f;
    for (int s = 0; s < kNutrientCount; ++s)
        v[std::size_t(s)] = mealSum[std::size_t(s)] / f;
    return v;
}

bool MealTools::storeOwnFood(const VexamatDatabase& database, const QString& name,
                             float finishedGrams, const NutrientValues& values, Stored* stored,
                             QString* error) {
    QSqlDatabase db = database.db();
    // Every failure after the transaction opens ends here. The rollback drops a half-written
    // update or a freshly inserted code, and the reason is prefixed with a message for the user.
    const auto fail = [&](const QString& reason) {
        db.rollback();
        if (error)
            *error = QStringLiteral("Artikeln kunde inte läggas upp: ") + reason;
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError().text());
    const QString table = TableSchema::quoted(TableSchema::Egna);

    QString code;
    QSqlQuery find(db);
    find.setForwardOnly(true);
    // Takes the lowest matching code, so the lowest placeholder is reused before the table grows.
    if (!find.exec(QStringLiteral("SELECT \"Kod\" FROM %1 WHERE \"Livsmedel\" IS NULL OR "
                                  "TRIM(\"Livsmedel\") = '' OR UPPER(\"Livsmedel\") = 'RESERV' "
                                  "ORDER BY \"Kod\" LIMIT 1")
                       .arg(table)))
        return fail(find.lastError().text());
    if (find.next())
        code = find.value(0).toString();
    // Releases the result set before the same connection runs the insert and update.
    find.finish();
    if (code.isEmpty()) {
        // No placeholder left: the food gets a record of its own rather than being lost.
        QString reason;
        code = OwnFoodCopy::nextCode(database, &reason);
        if (code.isEmpty())
            return fail(reason);
        QSqlQuery insert(db);
        // Only the code is inserted. Both paths then end in the same UPDATE, which fills every
        // other field.
        if (!insert.prepare(QStringLiteral("INSERT INTO %1 (\"Kod\") VALUES (?)").arg(table)))
            return fail(insert.lastError().text());
        insert.addBindValue(code);
        if (!insert.exec())
            return fail(insert.lastError().text());
    }

    const QList<FieldDef> fields = TableSchema::fields(TableSchema::Egna);
    QStringList sets{QStringLiteral("\"Livsmedel\" = ?"), QStringLiteral("\"Portionsstorlek\" = ?"),
                     QStringLiteral("\"Enhet\" = ?")};
    // Nutrient columns are taken by schema position from kFirstNutrientPosition onward and bound
    // in the same order below, so value i lands in nutrient column i.
    for (int i = 0; i < kNutrientCount; ++i)
        sets << TableSchema::quoted(fields[TableSchema::kFirstNutrientPosition + i].name) +
                    QStringLiteral(" = ?");
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE \"Kod\" = ?")
                            .arg(table, sets.join(QStringLiteral(", ")))))
        return fail(update.lastError().text());
    // The name is cut to 100 characters, both in the record and in what stored reports back. The
    // portion size is the finished weight, and the unit is the literal "port".
    update.addBindValue(name.left(100));
    update.addBindValue(double(finishedGrams));
    update.addBindValue(QStringLiteral("port"));
    for (int i = 0; i < kNutrientCount; ++i)
        update.addBindValue(double(values[std::size_t(i)]));
    update.addBindValue(code);
    if (!update.exec())
        return fail(update.lastError().text());
    // The kept name order follows; where it cannot, readers sort the table instead.
    FoodNameOrder::update(db, TableSchema::Egna, nullptr);
    if (!db.commit())
        return fail(db.lastError().text());
    // stored is optional and is set only after the commit succeeds.
    if (stored)
        *stored = {code, name.left(100)};
    return true;
}

} // namespace vexamat
