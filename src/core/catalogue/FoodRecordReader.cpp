#include "core/catalogue/FoodRecordReader.h"

#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodNameIndex.h"
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableRow.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/SwedishText.h"
#include "core/text/TextArena.h"

#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

namespace vexamat {

namespace {

// Units, groups and portion sizes repeat over thousands of foods: each distinct text is made
// once and shared, instead of one copy per food.
class SharedTexts {
public:
    QString text(const FoodTableRow& r, int column, int maxLength) {
        if (!r.isText(column))
            return r.text(column).left(maxLength);
        const QByteArrayView bytes = r.utf8(column);
        const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
        auto found = m_texts.constFind(key);
        if (found == m_texts.cend())
            found = m_texts.insert(bytes.toByteArray(), QString::fromUtf8(bytes).left(maxLength));
        return *found;
    }

    QString portion(const FoodTableRow& r, int column) {
        if (!r.isNumber(column))
            return FoodCatalogue::portionText(r.value(column));
        bool ok = false;
        const double v = r.number(column, &ok);
        // By the bits, so that -0 keeps its own text.
        const quint64 bits = std::bit_cast<quint64>(v);
        auto found = m_portions.constFind(bits);
        if (found == m_portions.cend())
            found = m_portions.insert(bits, FoodCatalogue::portionText(r.value(column)));
        return *found;
    }

private:
    QHash<QByteArray, QString> m_texts;
    QHash<quint64, QString> m_portions;
};

// The foods of one pass with the row of each.
struct Pass {
    std::vector<FoodRecord> foods;
    std::vector<qint64> rows;
};

// Puts foods[order[i]] at i for every i, moving each food once and using no second vector.
void permute(std::vector<FoodRecord>& foods, std::vector<std::uint32_t>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i)
            continue;
        FoodRecord first = std::move(foods[i]);
        std::size_t j = i;
        while (order[j] != i) {
            const std::size_t from = order[j];
            foods[j] = std::move(foods[from]);
            order[j] = std::uint32_t(j);
            j = from;
        }
        foods[j] = std::move(first);
        order[j] = std::uint32_t(j);
    }
}

void arrange(Pass& pass, std::vector<std::uint32_t> order) {
    std::vector<qint64> rows(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        rows[i] = pass.rows[order[i]];
    pass.rows = std::move(rows);
    permute(pass.foods, order);
}

// Whether the foods stand in name order as far as their names tell: a kept name is cut after
// kLivsmedelLength characters, so two names equal that far are taken to be in order.
bool inNameOrder(const Pass& pass) {
    for (std::size_t i = 1; i < pass.foods.size(); ++i) {
        const QString& a = pass.foods[i - 1].livsmedel;
        const QString& b = pass.foods[i].livsmedel;
        const int bySwedish = SwedishText::compare(a, b);
        if (bySwedish > 0)
            return false;
        if (bySwedish < 0 || a.size() >= FoodRecord::kLivsmedelLength)
            continue;
        const int byText = a.compare(b);
        if (byText > 0 || (byText == 0 && pass.rows[i - 1] > pass.rows[i]))
            return false;
    }
    return true;
}

// The rows to make room for; 0 when they cannot be counted (the read then tells why).
std::size_t rowCount(sqlite3* handle, const QString& table) {
    const QByteArray sql =
        QStringLiteral("SELECT count(*) FROM %1").arg(TableSchema::quoted(table)).toUtf8();
    sqlite3_stmt* statement = nullptr;
    std::size_t count = 0;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = std::size_t(std::max<sqlite3_int64>(0, sqlite3_column_int64(statement, 0)));
    sqlite3_finalize(statement);
    return count;
}

// One pass over the table in stored order; the foods in name order by the kept order, when
// given, else sorted. False when the kept order proved wrong.
bool readPass(sqlite3* handle, const QString& table, const FoodRecordReader::Options& options,
              const std::vector<qint64>* order, Pass& pass, QString* failure) {
    QStringList fields{QStringLiteral("rowid"), QStringLiteral("Kod"), QStringLiteral("Livsmedel"),
                       QStringLiteral("Enhet"), QStringLiteral("Portionsstorlek")};
    if (options.withGroup)
        fields << QStringLiteral("Grupp1");
    // A whole table read by its kept order: each food goes straight to its place.
    const bool placed = order && !options.nameHolds;
    std::optional<FoodNameOrder::Positions> positions;
    if (order)
        positions.emplace(*order);
    std::vector<bool> taken;
    bool broken = false;
    if (placed) {
        pass.foods.resize(order->size());
        pass.rows.assign(order->size(), 0);
        taken.assign(order->size(), false);
    } else if (!options.nameHolds) {
        const std::size_t expected = rowCount(handle, table);
        pass.foods.reserve(expected);
        pass.rows.reserve(expected);
    }
    TextArena texts;
    SharedTexts shared;
    FoodNameOrder::Sorter sorter;
    if (!order)
        sorter.reserve(pass.foods.capacity());
    std::string upper;
    const QString readFailure = FoodTable::scan(
        handle, table, fields,
        [&](const FoodTableRow& r) {
            if (broken)
                return;
            // The whole name orders, also past the cut; the food keeps the first characters.
            QString other;
            QStringView name;
            if (r.isText(2)) {
                const QByteArrayView bytes = r.utf8(2);
                char16_t* at = texts.begin(bytes.size());
                name = QStringView(at, TextArena::decodeUtf8(at, bytes));
            } else {
                other = r.text(2);
                name = other;
            }
            const QStringView kept = name.left(FoodRecord::kLivsmedelLength);
            if (options.nameHolds) {
                upper.clear();
                FoodNameIndex::appendUpperUtf8(upper, kept);
                if (upper.find(*options.nameHolds) == std::string::npos)
                    return;
            }
            const qint64 row = r.integer(0);
            if (!order)
                sorter.add(row, name);
            FoodRecord* food = nullptr;
            if (placed) {
                const qint64 at = positions->of(row);
                if (at < 0 || taken[std::size_t(at)]) {
                    broken = true; // a row the kept order lacks
                    return;
                }
                taken[std::size_t(at)] = true;
                food = &pass.foods[std::size_t(at)];
                pass.rows[std::size_t(at)] = row;
            } else {
                food = &pass.foods.emplace_back();
                pass.rows.push_back(row);
            }
            FoodRecord& f = *food;
            f.livsmedel = r.isText(2) ? texts.finish(kept.size()) : other.left(kept.size());
            f.kod = r.isText(1) ? texts.addUtf8(r.utf8(1), FoodRecord::kKodLength)
                                : r.text(1).left(FoodRecord::kKodLength);
            f.enhet = shared.text(r, 3, FoodRecord::kEnhetLength);
            f.portionsstorlek = shared.portion(r, 4);
            if (options.withGroup)
                f.grupp1 = shared.text(r, 5, FoodRecord::kWholeText);
        },
        options.cancel);
    if (failure)
        *failure = readFailure;
    if (!order) {
        arrange(pass, sorter.order());
        return true;
    }
    if (broken)
        return false;
    if (placed) {
        const bool whole = readFailure.isEmpty() &&
                           !(options.cancel && options.cancel->load(std::memory_order_relaxed));
        if (std::find(taken.begin(), taken.end(), false) != taken.end()) {
            // A row of the kept order that is gone; or a read cut short, which keeps what it had.
            if (whole)
                return false;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < taken.size(); ++i) {
                if (taken[i]) {
                    pass.foods[kept] = std::move(pass.foods[i]);
                    pass.rows[kept++] = pass.rows[i];
                }
            }
            pass.foods.resize(kept);
            pass.rows.resize(kept);
        }
    } else {
        const std::size_t n = pass.foods.size();
        std::vector<qint64> place(n);
        for (std::size_t i = 0; i < n; ++i) {
            place[i] = positions->of(pass.rows[i]);
            if (place[i] < 0)
                return false;
        }
        std::vector<std::uint32_t> arrangement(n);
        std::iota(arrangement.begin(), arrangement.end(), 0u);
        std::sort(arrangement.begin(), arrangement.end(),
                  [&place](std::uint32_t a, std::uint32_t b) { return place[a] < place[b]; });
        arrange(pass, std::move(arrangement));
    }
    // A table changed where no trigger saw it (another program that made it anew) is caught here.
    return inNameOrder(pass);
}

} // namespace

std::vector<FoodRecord> FoodRecordReader::read(sqlite3* handle, const QString& table,
                                               const Options& options, QString* failure) {
    if (!options.ignoreStoredOrder) {
        if (const std::optional<std::vector<qint64>> order = FoodNameOrder::stored(handle, table)) {
            Pass pass;
            if (readPass(handle, table, options, &*order, pass, failure))
                return std::move(pass.foods);
        }
    }
    Pass pass;
    readPass(handle, table, options, nullptr, pass, failure);
    return std::move(pass.foods);
}

} // namespace vexamat
