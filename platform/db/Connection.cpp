#include "platform/db/Connection.h"

#include "platform/db/ColumnCache.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/OpenDatabaseFile.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementCache.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace platform::db {

Connection::Connection()
    : m_statements(std::make_unique<StatementCache>())
    , m_columns(std::make_unique<ColumnCache>())
{
}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, OpenMode mode, int busyTimeoutMs)
{
    close();
    // URI names are for ATTACH (see attachReadOnly); an absolute path never
    // reads as a "file:" URI.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    const QString file = QFileInfo(path).absoluteFilePath();
    sqlite3* db = nullptr;
    const int rc = openDatabaseFile(file.toUtf8().constData(), &db, flags);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Cannot open database \"%1\": %2").arg(path, message), code);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    m_busyTimeoutMs = busyTimeoutMs;
    m_db = db;
    m_path = path;
    ++m_openCount;
    try {
        // The first statements also prove that the file is a database.
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        Statement journal(*this, QStringLiteral("PRAGMA journal_mode = WAL"));
        while (journal.step()) {
        }
    } catch (...) {
        close();
        throw;
    }
}

void Connection::close()
{
    if (m_db == nullptr)
        return;
    // The kept statements go first: close_v2 defers the close until
    // statements still alive are finalized.
    m_statements->clear();
    m_columns->clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_path.clear();
    m_transactionDepth = 0;
    m_lossCause.clear();
    m_lossCode = 0;
}

sqlite3* Connection::handle() const
{
    if (m_db == nullptr)
        throw DbError(QStringLiteral("The connection is not open"), DbError::Misuse);
    return m_db;
}

void Connection::fail(const QString& sql)
{
    DbError error(QString::fromUtf8(sqlite3_errmsg(m_db)), sqlite3_extended_errcode(m_db), sql);
    if (m_transactionDepth > 0 && sqlite3_get_autocommit(m_db)) {
        if (m_lossCode == 0) {
            m_lossCause = error.message();
            m_lossCode = error.code();
        }
        error.setEndedTransaction();
    }
    throw error;
}

bool Connection::transactionLost() const
{
    return m_transactionDepth > 0 && m_db && sqlite3_get_autocommit(m_db);
}

void Connection::refuseAfterLoss(const QString& sql)
{
    if (transactionLost())
        throw lossError(sql);
}

DbError Connection::lossError(const QString& sql)
{
    if (m_lossCode == 0) {
        // Ended by a statement that did not fail (a COMMIT or ROLLBACK run
        // past the guards).
        m_lossCause = QStringLiteral("the transaction ended outside its guards");
        m_lossCode = SQLITE_ABORT;
    }
    DbError error(QStringLiteral("The transaction was rolled back by the database (%1)").arg(m_lossCause), m_lossCode,
        sql);
    error.setEndedTransaction();
    return error;
}

void Connection::transactionRolledBack()
{
    m_lossCause.clear();
    m_lossCode = 0;
    // What the transaction rolled back (by the guard or by the database)
    // wrote into the WAL stays there, taking the disk's room, until a
    // checkpoint truncates the file. No waiting for readers or a writer of
    // other connections: where one is busy, the file stays.
    sqlite3_busy_timeout(m_db, 0);
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
}

StatementCache::Lease Connection::keptStatement(const QString& sql)
{
    return m_statements->acquire(*this, sql);
}

int Connection::execute(const QString& sql, const std::vector<Value>& params)
{
    const StatementCache::Lease statement = m_statements->acquire(*this, sql);
    return statement->run(params);
}

void Connection::executeScript(const QString& sql)
{
    sqlite3* db = handle();
    refuseAfterLoss(QString());
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

std::unique_ptr<Recordset> Connection::query(const QString& sql, const std::vector<Value>& params)
{
    return Recordset::openDetached(*this, sql, params);
}

Value Connection::scalar(const QString& sql, const std::vector<Value>& params)
{
    const StatementCache::Lease lease = m_statements->acquire(*this, sql);
    Statement& statement = *lease;
    statement.bindAll(params);
    if (!statement.step() || statement.columnCount() == 0)
        return Value::null();
    return statement.value(0, fieldTypeFromDeclared(statement.columnDeclaredType(0)));
}

void Connection::distrustSchema()
{
    sqlite3* db = handle();
    int now = -1;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &now) != SQLITE_OK || now != 0)
        throw DbError(QStringLiteral("Triggers cannot be switched off"), DbError::Misuse);
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &now) != SQLITE_OK || now != 1)
        throw DbError(QStringLiteral("The defensive mode cannot be switched on"), DbError::Misuse);
    execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
}

void Connection::attachReadOnly(const QString& path, const QString& schema)
{
    // A "file:" name with mode=ro opens the file read-only whatever the
    // connection's own flags; SQLite answers for the mode afterwards.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro"));
    execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdentifier(schema), {QString::fromUtf8(uri.toEncoded())});
    const QByteArray name = schema.toUtf8();
    if (sqlite3_db_readonly(handle(), name.constData()) != 1) {
        execute(QStringLiteral("DETACH DATABASE ") + quoteIdentifier(schema));
        throw DbError(QStringLiteral("\"%1\" cannot be attached for reading only").arg(path), DbError::Misuse);
    }
}

bool Connection::databaseInTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

std::int64_t Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(handle());
}

} // namespace platform::db
