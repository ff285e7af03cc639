#include "core/files/FoodLookup.h"

#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "core/registration/Conversions.h"
#include "core/text/SwedishText.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace vexamat {

namespace {

FoodLookup::Food foodFromRecord(const TableRecord& r, FoodLookup::Source source) {
    FoodLookup::Food f;
    f.source = source;
    f.kod = r.text(QStringLiteral("Kod"));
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
        break;
    }
    return m_state.dabas;
}

QString FoodLookup::problem() const {
    return m_state.tableProblem();
}

QString FoodLookup::resolveArticleNumber(const QString& code) {
    auto it = m_articleNumbers.constFind(code);
    if (it == m_articleNumbers.constEnd()) {
        resolveArticleNumbers({code});
        it = m_articleNumbers.constFind(code);
    }
    return *it;
}

void FoodLookup::resolveArticleNumbers(const QStringList& codes) {
    QStringList wanted;
    for (const QString& code : codes) {
        if (!m_articleNumbers.contains(code)) {
            m_articleNumbers.insert(code, code);
            if (!code.isEmpty())
                wanted << code;
        }
    }
    if (wanted.isEmpty() || !m_state.livtab100.isOpen())
        return;
    // Where foods share a number, the first in name order: Swedish order of the name, then
    // the stored text, then the table's order.
    struct Found {
        QString kod;
        QString name;
        QByteArray nameBytes;
        qint64 row = 0;
    };
    QHash<QString, Found> first;
    const auto before = [](const Found& a, const Found& b) {
        const int bySwedish = SwedishText::compare(a.name, b.name);
        if (bySwedish != 0)
            return bySwedish < 0;
        const int byBytes = a.nameBytes.compare(b.nameBytes);
        return byBytes != 0 ? byBytes < 0 : a.row < b.row;
    };
    constexpr qsizetype kChunk = 500; // well below SQLite's limit of bound values
    for (qsizetype from = 0; from < wanted.size(); from += kChunk) {
        const QStringList chunk = wanted.mid(from, kChunk);
        QSqlQuery q(m_state.livtab100.database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT \"Grossartnr\", \"Kod\", \"Livsmedel\", rowid FROM %1 "
                                 "WHERE \"Grossartnr\" IN (%2)")
                      .arg(TableSchema::quoted(TableSchema::Livtab100),
                           QStringList(chunk.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (const QString& code : chunk)
            q.addBindValue(code);
        if (!q.exec()) {
            m_state.livtab100.noteReadFailure(q.lastError().text());
            continue;
        }
        while (q.next()) {
            Found found{q.value(1).toString(), q.value(2).toString(), {}, q.value(3).toLongLong()};
            found.nameBytes = found.name.toUtf8();
            const QString number = q.value(0).toString();
            const auto it = first.find(number);
            if (it == first.end())
                first.insert(number, std::move(found));
            else if (before(found, *it))
                *it = std::move(found);
        }
    }
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        m_articleNumbers.insert(it.key(), it->kod);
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
        it = cache.insert(code, found);
    }
    return it->has_value() ? &**it : nullptr;
}

void FoodLookup::prefetch(const QStringList& codes) {
    QStringList wanted;
    QSet<QString> seen;
    for (const QString& code : codes) {
        if (!m_foods.contains(code) && !seen.contains(code)) {
            seen.insert(code);
            wanted << code;
        }
    }
    for (Source source :
         {Source::Livtab100, Source::Livtab2005, Source::Fabrikant, Source::Egna, Source::Dabas}) {
        if (wanted.isEmpty())
            break;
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
    for (const QString& code : std::as_const(wanted))
        m_foods.insert(code, std::nullopt);
}

const FoodLookup::Food* FoodLookup::find(const QString& code) {
    return findIn(
        code,
        {Source::Livtab100, Source::Livtab2005, Source::Fabrikant, Source::Egna, Source::Dabas},
        m_foods);
}

const FoodLookup::Food* FoodLookup::findInOldTables(const QString& code) {
    return findIn(code, {Source::Livtab100, Source::Fabrikant, Source::Egna}, m_oldFoods);
}

} // namespace vexamat
