#include "core/catalogue/FoodCatalogue.h"

#include "core/catalogue/FoodRecordReader.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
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

std::vector<FoodRecord> FoodCatalogue::readTable(const FoodTable& table, bool withGroup) {
    if (!table.isOpen())
        return {};
    sqlite3* handle = VexamatDatabase::nativeHandle(table.database());
    if (!handle) {
        table.noteReadFailure(QStringLiteral("ingen SQLite-anslutning"));
        return {};
    }
    FoodRecordReader::Options options;
    options.withGroup = withGroup;
    QString failure;
    std::vector<FoodRecord> foods = FoodRecordReader::read(handle, table.name(), options, &failure);
    if (!failure.isEmpty())
        table.noteReadFailure(failure);
    return foods;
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
    // A table's groups are a few shared texts: each is handed on once, where first met.
    QStringList groups;
    QSet<const QChar*> met;
    for (const FoodRecord& f : foods) {
        const QChar* text = f.grupp1.constData();
        if (!met.contains(text)) {
            met.insert(text);
            groups << f.grupp1;
        }
    }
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

CatalogueRead FoodCatalogue::readTables(const QString& databasePath,
                                        const std::atomic<bool>& cancel) {
    return readTables(databasePath, cancel, std::nullopt, true);
}

CatalogueRead FoodCatalogue::readTables(const QString& databasePath,
                                        const std::atomic<bool>& cancel,
                                        const std::optional<std::string>& nameHolds,
                                        bool withDabas) {
    CatalogueRead read;
    const std::pair<CatalogueRead::Table*, QString> tables[] = {
        {&read.livtab100, TableSchema::Livtab100},
        {&read.fabrikant, TableSchema::Fabrikant},
        {&read.egna, TableSchema::Egna},
        {&read.dabas, TableSchema::Dabas}};
    sqlite3* handle = nullptr;
    // The connection is this thread's alone: SQLite need not lock it for every value read.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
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
    // One pass reads each page once: a cache would only hold what is never read again.
    sqlite3_exec(handle, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
    for (const auto& [table, name] : tables) {
        if (cancel.load(std::memory_order_relaxed))
            break;
        if (table == &read.dabas && !withDabas)
            continue;
        FoodRecordReader::Options options;
        options.withGroup = table == &read.livtab100 || table == &read.dabas;
        options.nameHolds = nameHolds;
        options.cancel = &cancel;
        QString failure;
        table->foods = FoodRecordReader::read(handle, name, options, &failure);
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
