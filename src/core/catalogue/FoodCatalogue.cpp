#include "core/catalogue/FoodCatalogue.h"

#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableRow.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace vexamat {

QString FoodCatalogue::portionText(const QVariant& value) {
    if (value.isNull())
        return {};
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        return value.toString().left(FoodRecord::kPortionLength);
    // Most portions are whole grams, written the same by the plain integer form.
    QString text = (v == std::floor(v) && std::abs(v) < 1e15 && !std::signbit(v))
                       ? QString::number(qint64(v))
                       : QString::number(v, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text.left(FoodRecord::kPortionLength);
}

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

// Puts read[order[i]] at i for every i, moving each record once and using no second vector.
void permute(std::vector<FoodRecord>& read, std::vector<std::size_t>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i)
            continue;
        FoodRecord first = std::move(read[i]);
        std::size_t j = i;
        while (order[j] != i) {
            const std::size_t from = order[j];
            read[j] = std::move(read[from]);
            order[j] = j;
            j = from;
        }
        read[j] = std::move(first);
        order[j] = j;
    }
}

} // namespace

std::vector<FoodRecord> FoodCatalogue::readTable(const FoodTable& table, bool withGroup) {
    return readFoods(
        [&table](const QStringList& fields,
                 const std::function<void(const FoodTableRow& row)>& visit) {
            table.scan(fields, visit);
        },
        std::size_t(std::max(0, table.count())), withGroup);
}

std::vector<FoodRecord> FoodCatalogue::readFoods(const Scan& scan, std::size_t expected,
                                                 bool withGroup) {
    QStringList fields{QStringLiteral("Kod"), QStringLiteral("Livsmedel"), QStringLiteral("Enhet"),
                       QStringLiteral("Portionsstorlek")};
    if (withGroup)
        fields << QStringLiteral("Grupp1");
    // One plain pass over the table; the name order is made here, with each name's sort key
    // worked out once, rather than through the name index and a second sort.
    std::vector<FoodRecord> read;
    read.reserve(expected);
    // The weights as three big-endian bytes each, so that keys compare with memcmp.
    std::string keys;
    std::vector<std::size_t> keyStart{0};
    keyStart.reserve(read.capacity() + 1);
    std::u32string weights;
    SharedTexts shared;
    scan(fields, [&](const FoodTableRow& r) {
        FoodRecord& f = read.emplace_back();
        f.kod = r.text(0).left(FoodRecord::kKodLength);
        const QString name = r.text(1);
        f.livsmedel = name.left(FoodRecord::kLivsmedelLength);
        f.upperName = SwedishText::upper(f.livsmedel);
        f.enhet = shared.text(r, 2, FoodRecord::kEnhetLength);
        f.portionsstorlek = shared.portion(r, 3);
        if (withGroup)
            f.grupp1 = shared.text(r, 4, FoodRecord::kWholeText);
        // The whole name orders, as the table's name order does, also past the cut.
        weights.clear();
        SwedishText::appendSortKey(weights, name);
        std::size_t at = keys.size();
        keys.resize(at + 3 * weights.size());
        for (char32_t w : weights) {
            keys[at++] = char((w >> 16) & 0xFF);
            keys[at++] = char((w >> 8) & 0xFF);
            keys[at++] = char(w & 0xFF);
        }
        keyStart.push_back(keys.size());
    });
    const auto key = [&](std::size_t i) {
        return std::string_view(keys).substr(keyStart[i], keyStart[i + 1] - keyStart[i]);
    };
    std::vector<std::size_t> order(read.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Names that compare equal keep the order of their exact text, then the table's.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = key(a).compare(key(b));
        if (byKey != 0)
            return byKey < 0;
        const int byText = QString::compare(read[a].livsmedel, read[b].livsmedel);
        return byText != 0 ? byText < 0 : a < b;
    });
    permute(read, order);
    return read;
}

QStringList FoodCatalogue::sortedList(QStringList list, const QStringList& items,
                                      int firstCompared) {
    // Each new item goes after the items that sort before or equal to it, as in a sorted
    // drop-down, so equal-sorting items keep the order they were met in; the heading stays
    // first. Items already there (from firstCompared on) are not added twice.
    QSet<QString> present;
    for (qsizetype i = firstCompared; i < list.size(); ++i)
        present.insert(list.at(i));
    QStringList added;
    for (const QString& item : items) {
        if (!present.contains(item)) {
            present.insert(item);
            added << item;
        }
    }
    if (added.isEmpty())
        return list;
    QStringList sorted = list.mid(1);
    sorted << added;
    std::stable_sort(sorted.begin(), sorted.end(), SwedishText::lessThan);
    QStringList out = list.mid(0, 1);
    out << sorted;
    return out;
}

void FoodCatalogue::addSorted(QStringList& list, const QString& item, int firstCompared) {
    for (int i = firstCompared; i < list.size(); ++i) {
        if (list.at(i) == item)
            return;
    }
    // A sorted drop-down places a new item after the items that sort before or equal to it;
    // the heading stays first even where an empty item would sort before it.
    qsizetype at = list.size();
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (SwedishText::compare(item, list.at(i)) < 0) {
            at = i;
            break;
        }
    }
    list.insert(at, item);
}

QStringList FoodCatalogue::groupListOf(const std::vector<FoodRecord>& foods) {
    QStringList list{kGroupHeading};
    addSorted(list, QStringLiteral("Bröd"), 1);
    QStringList groups;
    groups.reserve(qsizetype(foods.size()));
    for (const FoodRecord& f : foods)
        groups << f.grupp1;
    return sortedList(list, groups, 1);
}

bool FoodCatalogue::LoadCatalogue(const FoodTable& livtab100, const FoodTable& fabrikant,
                                  const FoodTable& egna, QString* error) {
    groupList = groupListOf({});
    const auto failed = [error](const FoodTable& t) {
        if (error)
            *error = t.problem().isEmpty()
                         ? QStringLiteral("Tabellen %1 kan inte läsas.").arg(t.name())
                         : t.problem();
        return false;
    };
    if (!livtab100.isOpen())
        return failed(livtab100);
    MainFoods = readTable(livtab100, true);
    if (!livtab100.problem().isEmpty())
        return failed(livtab100);
    groupList = groupListOf(MainFoods.records());
    FoodCount[0] = int(MainFoods.size());
    if (!fabrikant.isOpen())
        return failed(fabrikant);
    FabrikantFoods = readTable(fabrikant, false);
    FoodCount[1] = int(FabrikantFoods.size());
    if (!fabrikant.problem().isEmpty())
        return failed(fabrikant);
    if (!egna.isOpen())
        return failed(egna);
    loadEgna(egna);
    if (!egna.problem().isEmpty())
        return failed(egna);
    return true;
}

void FoodCatalogue::loadEgna(const FoodTable& egna) {
    EgnaFoods = readTable(egna, false);
    FoodCount[2] = int(EgnaFoods.size());
}

bool FoodCatalogue::LoadDabas(const FoodTable& dabas, QString* error) {
    bool ok = true;
    if (dabas.isOpen()) {
        DabasFoods = readTable(dabas, true);
        if (!dabas.problem().isEmpty()) {
            ok = false;
            if (error)
                *error = dabas.problem();
        }
    } else {
        DabasFoods.clear();
        ok = false;
        if (error)
            *error = QStringLiteral("Tabellen %1 kan inte läsas.").arg(dabas.name());
    }
    setBrandList();
    return ok;
}

void FoodCatalogue::setBrandList() {
    DabasCount = int(DabasFoods.size());
    QStringList brands;
    brands.reserve(qsizetype(DabasFoods.size()));
    for (const FoodRecord& f : DabasFoods)
        brands << f.grupp1.left(FoodRecord::kBrandLength);
    brandList = sortedList(brandList, brands, 0);
    DabasLoaded = true;
}

namespace {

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

} // namespace

CatalogueRead FoodCatalogue::readTables(const QString& databasePath,
                                        const std::atomic<bool>& cancel) {
    CatalogueRead read;
    const std::pair<CatalogueRead::Table*, QString> tables[] = {
        {&read.livtab100, TableSchema::Livtab100},
        {&read.fabrikant, TableSchema::Fabrikant},
        {&read.egna, TableSchema::Egna},
        {&read.dabas, TableSchema::Dabas}};
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        const QString message =
            QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
        for (const auto& [table, name] : tables)
            table->problem = VexamatDatabase::readFailure(databasePath, name, message);
        sqlite3_close(handle);
        return read;
    }
    // As on every connection of the program: a missing column is an error, not a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    for (const auto& [table, name] : tables) {
        if (cancel.load(std::memory_order_relaxed))
            break;
        QString failure;
        const QString tableName = name;
        table->foods = readFoods(
            [&](const QStringList& fields,
                const std::function<void(const FoodTableRow& row)>& visit) {
                failure = FoodTable::scan(handle, tableName, fields, visit, &cancel);
            },
            rowCount(handle, name), table == &read.livtab100 || table == &read.dabas);
        if (!failure.isEmpty())
            table->problem = VexamatDatabase::readFailure(databasePath, name, failure);
    }
    if (read.livtab100.problem.isEmpty())
        read.groupList = groupListOf(read.livtab100.foods);
    sqlite3_close(handle);
    return read;
}

bool FoodCatalogue::LoadCatalogue(CatalogueRead& read, QString* error) {
    const auto failed = [error](const CatalogueRead::Table& t) {
        if (error)
            *error = t.problem;
        return false;
    };
    groupList = groupListOf({});
    MainFoods = std::move(read.livtab100.foods);
    if (!read.livtab100.problem.isEmpty())
        return failed(read.livtab100);
    groupList = read.groupList;
    FoodCount[0] = int(MainFoods.size());
    FabrikantFoods = std::move(read.fabrikant.foods);
    FoodCount[1] = int(FabrikantFoods.size());
    if (!read.fabrikant.problem.isEmpty())
        return failed(read.fabrikant);
    EgnaFoods = std::move(read.egna.foods);
    FoodCount[2] = int(EgnaFoods.size());
    if (!read.egna.problem.isEmpty())
        return failed(read.egna);
    return true;
}

bool FoodCatalogue::LoadDabas(CatalogueRead& read, QString* error) {
    DabasFoods = std::move(read.dabas.foods);
    const bool ok = read.dabas.problem.isEmpty();
    if (!ok && error)
        *error = read.dabas.problem;
    setBrandList();
    return ok;
}

} // namespace vexamat
