/*
 * Owns one named Qt SQL connection to the program's SQLite file and, optionally, an integrity
 * check that runs on a second, read-only native connection in a worker thread. open and create
 * both go through openConnection, which calls close first, so one object never holds two
 * connections. open then proves the file is a database and either waits for the quick check,
 * starts it in the background or skips it. A background check is joined by finishCheck, which
 * decides whether data read meanwhile may be used, or by close, which interrupts it. CheckRun,
 * shared with the worker under its mutex, is the only state that crosses threads.
 */
#include "core/catalogue/VexamatDatabase.h"

#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <sqlite3.h>

namespace vexamat {

namespace {
// Qt keeps connections in one registry by name, and this process-wide counter gives each
// connection a distinct name. Several objects may then be open at once, even from different
// threads.
QAtomicInt g_connectionCounter;
}

VexamatDatabase::~VexamatDatabase() {
    close();
}

bool VexamatDatabase::openConnection(const QString& path, QString* error) {
    close();
    // The first connection is named "vexamat-0"; close removes exactly this name.
    m_connection = QStringLiteral("vexamat-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // On failure m_connection stays set, so the registered connection is removed only by the next
    // close.
    if (!db.open()) {
        if (error)
            *error =
                QStringLiteral("Kan inte öppna databasen %1: %2").arg(path, db.lastError().text());
        return false;
    }
    // SQLite takes a double-quoted name that matches no column for a text literal, so a
    // renamed column would be read as its own name in every row. Only names are meant here.
    if (sqlite3* native = nativeHandle(db)) {
        sqlite3_db_config(native, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(native, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    }
    // m_path is set only once the file has opened, and it feeds the messages of damageMessage and
    // checkTable.
    m_path = path;
    return true;
}

namespace {

// SQLite's quick check on a connection of its own, so that it may run on another thread; run
// shows the connection to close(), which may stop it.
template <typename Run> QStringList quickCheck(const QString& path, std::shared_ptr<Run> run) {
    sqlite3* handle = nullptr;
    QStringList lines;
    // sqlite3_open_v2 leaves handle null only when it cannot allocate one, hence the fallback
    // text; sqlite3_close accepts null as well.
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        lines << QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
        sqlite3_close(handle);
        return lines;
    }
    {
        // The handle is published under the lock so close can interrupt the check. If close has
        // already stopped the run, an empty list comes back, and close discards the future with
        // it.
        const std::lock_guard lock(run->mutex);
        if (run->stopped) {
            sqlite3_close(handle);
            return lines;
        }
        run->handle = handle;
    }
    // The check reads each page once: a cache would only hold what is never read again.
    sqlite3_exec(handle, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
    // done clears the published handle under the lock before the handle is closed, so close never
    // interrupts a closed connection.
    const auto done = [&] {
        const std::lock_guard lock(run->mutex);
        run->handle = nullptr;
    };
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr);
    // Each result row adds one line, and a healthy file gives the single line "ok". rc is reset so
    // the condition steps again; a failed prepare skips the loop.
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        lines << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        rc = SQLITE_OK;
    }
    // An error or an interrupt ends the steps early and adds SQLite's message, so the lines can no
    // longer equal {"ok"}.
    if (rc != SQLITE_DONE)
        lines << QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(statement);
    done();
    sqlite3_close(handle);
    return lines;
}

} // namespace

QString VexamatDatabase::damageMessage(const QStringList& problems) const {
    // Names at most the first three problems, joined by "; ".
    return QStringLiteral("Databasen %1 är skadad (%2). Lägg tillbaka en säkerhetskopia "
                          "av filen, eller bygg standarddata på nytt med "
                          "\"vexamat-cli make-db --source data --out MAPP\".")
        .arg(m_path, problems.mid(0, 3).join(QStringLiteral("; ")));
}

bool VexamatDatabase::open(const QString& path, QString* error, Check check) {
    // Checked first because SQLite would otherwise create an empty file at path.
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("Databasen %1 finns inte.").arg(path);
        return false;
    }
    if (!openConnection(path, error))
        return false;
    // SQLite opens any file lazily; reading the schema tells whether it is a database.
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (error)
            *error =
                QStringLiteral("Filen %1 är ingen databas: %2").arg(path, q.lastError().text());
        close();
        return false;
    }
    // AlreadyChecked leaves m_check invalid, so a later finishCheck returns true at once.
    if (check == Check::AlreadyChecked)
        return true;
    // A damaged page would otherwise be read as fewer foods or other values, without a word.
    m_checkRun = std::make_shared<CheckRun>();
    // The worker gets only the path and the shared run, never this object.
    m_check = std::async(std::launch::async, quickCheck<CheckRun>, path, m_checkRun);
    if (check == Check::InBackground)
        return true;
    if (!finishCheck(error)) {
        close();
        return false;
    }
    return true;
}

bool VexamatDatabase::finishCheck(QString* error) {
    if (!m_check.valid())
        return true;
    // get waits for the worker and leaves the future invalid, so a second call, or close, sees no
    // pending check.
    const QStringList problems = m_check.get();
    if (problems == QStringList{QStringLiteral("ok")})
        return true;
    if (error)
        *error = damageMessage(problems);
    return false;
}

bool VexamatDatabase::create(const QString& path, QString* error) {
    // There is no existence check here, so SQLite creates the file when it is missing.
    if (!openConnection(path, error))
        return false;
    for (const QString& table : TableSchema::allTables()) {
        if (!createTable(table, error)) {
            close();
            return false;
        }
    }
    // The food tables keep their name order from the start (empty while they are).
    for (const QString& table : TableSchema::foodTables()) {
        if (!FoodNameOrder::store(db(), table, error)) {
            close();
            return false;
        }
    }
    return true;
}

bool VexamatDatabase::createTable(const QString& table, QString* error) {
    QSqlQuery q(db());
    for (const QString& statement : TableSchema::createStatements(table)) {
        if (!q.exec(statement)) {
            if (error)
                *error = QStringLiteral("Kan inte skapa tabellen %1: %2")
                             .arg(table, q.lastError().text());
            return false;
        }
    }
    return true;
}

void VexamatDatabase::close() {
    // Under the lock, stopped covers a check that has not yet published its handle, and
    // sqlite3_interrupt covers one that has. wait then joins the worker before m_checkRun is
    // dropped.
    if (m_check.valid()) {
        // Closing (the program ending) does not wait for a check of a large file to finish.
        {
            const std::lock_guard lock(m_checkRun->mutex);
            m_checkRun->stopped = true;
            if (m_checkRun->handle)
                sqlite3_interrupt(m_checkRun->handle);
        }
        m_check.wait();
    }
    m_check = {};
    m_checkRun.reset();
    if (m_connection.isEmpty())
        return;
    {
        // This copy of the connection must be destroyed, by leaving the block, before
        // removeDatabase, because Qt warns about a connection still in use.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_path.clear();
}

bool VexamatDatabase::isOpen() const {
    return !m_connection.isEmpty() && db().isOpen();
}

QSqlDatabase VexamatDatabase::db() const {
    // Passing false for open means asking for the connection never reopens a closed one.
    return QSqlDatabase::database(m_connection, false);
}

bool VexamatDatabase::hasTable(const QString& table) const {
    return db().tables().contains(table);
}

bool VexamatDatabase::checkTable(const QString& table, QString* error) const {
    if (!hasTable(table)) {
        if (error)
            *error = QStringLiteral("Tabellen %1 saknas i databasen %2.").arg(table, m_path);
        return false;
    }
    // Only the count and order of field names are compared, not their types.
    const QSqlRecord record = db().record(table);
    const QList<FieldDef> expected = TableSchema::fields(table);
    if (record.count() != expected.size()) {
        if (error)
            *error = QStringLiteral("Tabellen %1 i %2 har %3 fält, men ska ha %4.")
                         .arg(table, m_path)
                         .arg(record.count())
                         .arg(expected.size());
        return false;
    }
    for (int i = 0; i < expected.size(); ++i) {
        if (record.fieldName(i) != expected.at(i).name) {
            if (error)
                *error =
                    QStringLiteral("Tabellen %1 i %2: fält %3 heter \"%4\", men ska heta \"%5\".")
                        .arg(table, m_path)
                        .arg(i)
                        .arg(record.fieldName(i), expected.at(i).name);
            return false;
        }
    }
    return true;
}

sqlite3* VexamatDatabase::nativeHandle(const QSqlDatabase& db) {
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The QSQLITE driver hands out its connection as a QVariant of type "sqlite3*"; any other type
    // gives null.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString VexamatDatabase::readFailure(const QSqlDatabase& db, const QString& table,
                                     const QSqlError& error) {
    // The connection's database name is used as the path in the message.
    return readFailure(db.databaseName(), table, error.text());
}

QString VexamatDatabase::readFailure(const QString& path, const QString& table,
                                     const QString& message) {
    return QStringLiteral("Databasen %1 kan inte läsas (tabellen %2): %3")
        .arg(path, table, message);
}

} // namespace vexamat
