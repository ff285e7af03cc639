/*
 * Turns food-table records into Food values and caches them by code. find() and findInOldTables()
 * search the tables in a fixed order and keep each answer, a miss included, in separate caches.
 * prefetch() fills find()'s cache with one batched search per table, in the same order, so later
 * find() calls for those codes need no table search. resolveArticleNumber() builds its map from
 * livtab100 on its first call.
 */
#include "core/files/FoodLookup.h"

#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "core/registration/Conversions.h"

#include <QSet>

namespace vexamat {

namespace {

FoodLookup::Food foodFromRecord(const TableRecord& r, FoodLookup::Source source) {
    FoodLookup::Food f;
    f.source = source;
    f.kod = r.text(QStringLiteral("Kod"));
    // Texts are cut to fixed lengths: 80 characters for the name and 16 for units.
    f.livsmedel = r.text(QStringLiteral("Livsmedel")).left(80);
    f.enhet = r.text(QStringLiteral("Enhet")).left(16);
    f.portionsstorlek = float(r.numberOr(r.position(QStringLiteral("Portionsstorlek")), 0));
    f.kgpris = TextToReal(r.text(QStringLiteral("kgpris")));
    f.avfall = TextToReal(r.text(QStringLiteral("Avfall _%_")));
    for (int i = 0; i < 4; ++i) {
        f.altEnhet[i] = r.text(QStringLiteral("enhet%1").arg(i + 1)).left(16);
        f.altPort[i] = float(r.numberOr(r.position(QStringLiteral("port%1").arg(i + 1)), 0));
    }
    for (int s = 0; s < kNutrientCount; ++s) {
        const std::optional<double> v = r.number(TableSchema::kFirstNutrientPosition + s);
        f.missing[s] = !v.has_value();
        // A nutrient the record lacks gets -1 and its missing flag, so it stays distinct from a
        // real 0.
        f.naring[s] = v ? float(*v) : -1.0f;
    }
    return f;
}

} // namespace

FoodLookup::FoodLookup(const AppState& state) : m_state(state) {}

const FoodTable& FoodLookup::table(Source source) const {
    switch (source) {
    case Source::Livtab100:
        return m_state.livtab100;
    case Source::Livtab2005:
        return m_state.livtab2005;
    case Source::Fabrikant:
        return m_state.fabrikant;
    case Source::Egna:
        return m_state.egna;
    case Source::Dabas:
        // Dabas, and any value outside the enum, end up at the dabas table.
        break;
    }
    return m_state.dabas;
}

QString FoodLookup::problem() const {
    return m_state.tableProblem();
}

QString FoodLookup::resolveArticleNumber(const QString& code) {
    if (!m_articleNumbersRead) {
        // One walk over the table instead of one search per row of the file.
        m_articleNumbersRead = true;
        const QList<TableRecord> records = m_state.livtab100.recordsInNameOrder(
            {QStringLiteral("Grossartnr"), QStringLiteral("Kod")});
        for (const TableRecord& r : records) {
            const QString number = r.text(0);
            // In name order the first record with a number wins, and later duplicates are ignored.
            if (!number.isEmpty() && !m_articleNumbers.contains(number))
                m_articleNumbers.insert(number, r.text(1));
        }
    }
    // A code with no article-number entry comes back unchanged.
    return m_articleNumbers.value(code, code);
}

const FoodLookup::Food* FoodLookup::findIn(const QString& code,
                                           std::initializer_list<Source> sources,
                                           QHash<QString, std::optional<Food>>& cache) {
    auto it = cache.find(code);
    if (it == cache.end()) {
        std::optional<Food> found;
        for (Source source : sources) {
            if (const std::optional<TableRecord> r = table(source).findByCode(code)) {
                found = foodFromRecord(*r, source);
                break;
            }
        }
        // A miss is cached as nullopt, so a code found nowhere is not searched for again.
        it = cache.insert(code, found);
    }
    return it->has_value() ? &**it : nullptr;
}

void FoodLookup::prefetch(const QStringList& codes) {
    QStringList wanted;
    QSet<QString> seen;
    for (const QString& code : codes) {
        // Codes already cached, or repeated in the list, are asked for only once.
        if (!m_foods.contains(code) && !seen.contains(code)) {
            seen.insert(code);
            wanted << code;
        }
    }
    for (Source source :
         {Source::Livtab100, Source::Livtab2005, Source::Fabrikant, Source::Egna, Source::Dabas}) {
        if (wanted.isEmpty())
            break;
        // There is one batched query per table, for the codes still unfound. The table order
        // matches find(), so a code in both livtab100 and livtab2005 gets the livtab100 food
        // either way.
        const QHash<QString, TableRecord> found = table(source).findByCodes(wanted);
        QStringList rest;
        for (const QString& code : std::as_const(wanted)) {
            const auto it = found.constFind(code);
            if (it == found.constEnd())
                rest << code;
            else
                m_foods.insert(code, foodFromRecord(*it, source));
        }
        wanted = rest;
    }
    // Codes that no table has are cached as misses, just as findIn() would cache them.
    for (const QString& code : std::as_const(wanted))
        m_foods.insert(code, std::nullopt);
}

const FoodLookup::Food* FoodLookup::find(const QString& code) {
    return findIn(
        code,
        {Source::Livtab100, Source::Livtab2005, Source::Fabrikant, Source::Egna, Source::Dabas},
        m_foods);
}

// This search has its own cache, because a code cached by find() may come from livtab2005 or
// dabas, which this search skips.
const FoodLookup::Food* FoodLookup::findInOldTables(const QString& code) {
    return findIn(code, {Source::Livtab100, Source::Fabrikant, Source::Egna}, m_oldFoods);
}

} // namespace vexamat
