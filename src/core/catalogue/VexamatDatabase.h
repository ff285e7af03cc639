#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <mutex>

class QSqlError;
struct sqlite3;

namespace vexamat {

// The SQLite file vexamat.db in the data folder, holding the food, norm and recipe tables.
class VexamatDatabase {
public:
    static inline const QString kFileName = QStringLiteral("vexamat.db");

    VexamatDatabase() = default;
    ~VexamatDatabase();
    VexamatDatabase(const VexamatDatabase&) = delete;
    VexamatDatabase& operator=(const VexamatDatabase&) = delete;

    // When a damaged file is found: before open returns, or, for a start-up that reads its
    // tables meanwhile, on a second connection in the background until finishCheck; or not
    // at all, for another connection to a file the program has opened and checked already.
    enum class Check { BeforeOpening, InBackground, AlreadyChecked };

    // Opens an existing database; false with a Swedish message when the file is missing, is
    // no database, or is damaged.
    bool open(const QString& path, QString* error, Check check = Check::BeforeOpening);
    // Waits for a check begun in the background; false with the message open would have
    // given when the file is damaged, and nothing read from it may then be used. True when
    // no check is pending.
    bool finishCheck(QString* error);
    // Creates a new, empty database file with every table.
    bool create(const QString& path, QString* error);
    void close();

    bool isOpen() const;
    QSqlDatabase db() const;
    QString path() const { return m_path; }
    bool hasTable(const QString& table) const;
    // Checks that the table exists with the expected fields in the expected order.
    bool checkTable(const QString& table, QString* error) const;
    bool createTable(const QString& table, QString* error);

    // SQLite's own connection under a Qt SQL one, for reads Qt SQL makes slow; null when the
    // connection is not SQLite's.
    static sqlite3* nativeHandle(const QSqlDatabase& db);
    // "Databasen … kan inte läsas (tabellen …): …" for a query on the table that failed.
    static QString readFailure(const QSqlDatabase& db, const QString& table,
                               const QSqlError& error);
    static QString readFailure(const QString& path, const QString& table, const QString& message);

private:
    bool openConnection(const QString& path, QString* error);
    QString damageMessage(const QStringList& problems) const;

    QString m_connection;
    QString m_path;
    std::future<QStringList> m_check; // the quick check's lines, while it runs in the background
    // The check's connection while it runs, so that closing may stop it.
    struct CheckRun {
        std::mutex mutex;
        sqlite3* handle = nullptr;
        bool stopped = false;
    };
    std::shared_ptr<CheckRun> m_checkRun;
};

} // namespace vexamat
