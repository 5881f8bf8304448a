#include "TempDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::db::test {

namespace {

int countRows(Connection& connection, const QString& table)
{
    return connection.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong();
}

// The temporary files SQLite holds open in this process (it names them
// "etilqs_…" and removes them from their folder at once).
QStringList openTemporaryFiles()
{
    QStringList files;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(descriptor));
        if (target.contains(QStringLiteral("etilqs_")))
            files << target;
    }
    return files;
}

} // namespace

TEST(ConnectionTest, MissingFileIsAnErrorUnlessCreationIsAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.db"));
    Connection connection;
    EXPECT_THROW(connection.open(path), DbError);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(QFile::exists(path));

    connection.open(path, OpenMode::CreateIfMissing);
    EXPECT_TRUE(connection.isOpen());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(ConnectionTest, FileThatIsNoDatabaseIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    Connection connection;
    EXPECT_THROW(connection.open(path), DbError);
    EXPECT_FALSE(connection.isOpen());
}

TEST(ConnectionTest, OpensWithForeignKeysAndWal)
{
    TempDatabase db;
    EXPECT_EQ(db.connection.scalar(QStringLiteral("PRAGMA foreign_keys")).toLong(), 1);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE Parent (Id INTEGER PRIMARY KEY);"
        "CREATE TABLE Child (Id INTEGER PRIMARY KEY, ParentId INTEGER REFERENCES Parent(Id));"));
    EXPECT_THROW(db.connection.execute(QStringLiteral("INSERT INTO Child VALUES (1, 99)")), DbError);
}

// A statement inside a transaction that changes 24 pages the database holds
// (more than SQLite's own 64 KiB of journal in memory, as an insert of Get
// Latest whose page splits reach through three trees does) keeps the journal
// that undoes it alone in memory: were it moved to a temporary file, every
// later statement of the transaction would write its pages there too.
TEST(ConnectionTest, AStatementRewritingManyPagesKeepsItsJournalInMemory)
{
    TempDatabase db;
    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE Big (Id INTEGER PRIMARY KEY, Payload BLOB NOT NULL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO Big SELECT i, zeroblob(3000) FROM n;")); // a row a page
    TransactionGuard transaction(db.connection);
    EXPECT_EQ(db.connection.execute(QStringLiteral("UPDATE Big SET Payload = randomblob(3000) WHERE Id <= 24")), 24);
    EXPECT_EQ(openTemporaryFiles(), QStringList());
    transaction.commit();
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Big WHERE Payload <> zeroblob(3000)")).toLong(),
        24);
}

// A statement inside a transaction whose journal grows to tens of megabytes
// (every page of a 12 MB table and of its unique index, changed by one
// update) succeeds, its journal moved from memory to a temporary file. With a
// limit above 128 KiB this SQLite moved it in one write that came out short,
// and the statement failed "database or disk is full" on a nearly empty disk.
TEST(ConnectionTest, AStatementWithAJournalOfTensOfMegabytesSucceedsInATransaction)
{
    TempDatabase db;
    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE Big (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL);"
        "CREATE UNIQUE INDEX Big_Name ON Big (Name);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24000) "
        "INSERT INTO Big SELECT i, printf('%0500d', i) FROM n;"));
    ASSERT_GT(db.connection.scalar(QStringLiteral("PRAGMA page_count")).toLong()
                  * db.connection.scalar(QStringLiteral("PRAGMA page_size")).toLong(),
        3 * 8 * 1024 * 1024);
    TransactionGuard transaction(db.connection);
    EXPECT_EQ(db.connection.execute(QStringLiteral("UPDATE Big SET Name = Name || 'x'")), 24000);
    EXPECT_EQ(openTemporaryFiles().size(), 1); // the journal was moved, the case that failed
    EXPECT_EQ(db.connection.execute(QStringLiteral("UPDATE Big SET Name = 'y' || Name WHERE Id <= 12000")), 12000);
    transaction.commit();
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Big WHERE Name LIKE '%x'")).toLong(), 24000);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Big WHERE Name LIKE 'y%'")).toLong(), 12000);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// A database from elsewhere whose trigger row is typed in other letter case
// (SQLite takes it as a trigger): on a connection that distrusts the schema
// no trigger runs, and the schema cannot be written.
TEST(ConnectionTest, ADistrustedSchemaRunsNoTriggerAndCannotBeWritten)
{
    TempDatabase db;
    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE Lea (Id INTEGER); CREATE TABLE Planted (Id INTEGER);"
        "CREATE TRIGGER plant AFTER INSERT ON Lea BEGIN INSERT INTO Planted VALUES (NEW.Id); END;"
        "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET type = 'Trigger' WHERE name = 'plant';"
        "PRAGMA writable_schema = OFF;"));
    db.connection.close();
    for (const bool distrusted : {false, true}) {
        SCOPED_TRACE(distrusted);
        Connection file;
        file.open(db.path());
        if (distrusted)
            file.distrustSchema();
        file.execute(QStringLiteral("DELETE FROM Planted"));
        file.execute(QStringLiteral("INSERT INTO Lea VALUES (1)"));
        EXPECT_EQ(countRows(file, QStringLiteral("Planted")), distrusted ? 0 : 1);
    }
    Connection file;
    file.open(db.path());
    file.distrustSchema();
    file.execute(QStringLiteral("PRAGMA writable_schema = ON"));
    EXPECT_THROW(file.execute(QStringLiteral("UPDATE sqlite_schema SET sql = NULL WHERE name = 'plant'")), DbError);
}

// Attached for reading only, a database cannot be written through the
// connection, so its triggers cannot run there; the connection's own
// database and triggers work as before.
TEST(ConnectionTest, ADatabaseAttachedReadOnlyCannotBeWrittenNorRunItsTriggers)
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other file #1%.db"));
    {
        Connection file;
        file.open(other, OpenMode::CreateIfMissing);
        file.executeScript(QStringLiteral(
            "CREATE TABLE Lea (Id INTEGER); INSERT INTO Lea VALUES (7);"
            "CREATE TRIGGER plant AFTER DELETE ON Lea BEGIN INSERT INTO Lea VALUES (8); END;"));
    }
    TempDatabase db;
    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE Own (Id INTEGER); CREATE TABLE Seen (Id INTEGER);"
        "CREATE TRIGGER seen AFTER INSERT ON Own BEGIN INSERT INTO Seen VALUES (NEW.Id); END;"));
    db.connection.attachReadOnly(other, QStringLiteral("other"));
    EXPECT_EQ(countRows(db.connection, QStringLiteral("other.Lea")), 1);
    EXPECT_THROW(db.connection.execute(QStringLiteral("DELETE FROM other.Lea")), DbError);
    EXPECT_THROW(db.connection.execute(QStringLiteral("INSERT INTO other.Lea VALUES (9)")), DbError);
    db.connection.execute(QStringLiteral("INSERT INTO main.Own SELECT Id FROM other.Lea"));
    EXPECT_EQ(countRows(db.connection, QStringLiteral("main.Seen")), 1);
    db.connection.execute(QStringLiteral("DETACH DATABASE other"));
    Connection file;
    file.open(other);
    EXPECT_EQ(countRows(file, QStringLiteral("Lea")), 1);
}

// A double-quoted name that names no column is an error in every statement,
// view and trigger, on the connection's own database and on one attached to
// it, never read as a text; a double-quoted column name and a text in single
// quotes work as ever.
TEST(ConnectionTest, ADoubleQuotedNameOfNoColumnIsAnErrorNeverAText)
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.db"));
    {
        Connection file;
        file.open(other, OpenMode::CreateIfMissing);
        file.execute(QStringLiteral("CREATE TABLE Lea (Name TEXT)"));
        file.execute(QStringLiteral("INSERT INTO Lea VALUES ('from the file')"));
    }
    TempDatabase db;
    db.connection.executeScript(QStringLiteral("CREATE TABLE Own (Name TEXT); INSERT INTO Own VALUES ('own');"));
    db.connection.attachReadOnly(other, QStringLiteral("other"));
    for (const char* table : {"main.Own", "other.Lea"}) {
        SCOPED_TRACE(table);
        const QString from = QStringLiteral(" FROM ") + QLatin1String(table);
        EXPECT_THROW(db.connection.scalar(QStringLiteral("SELECT \"no_such_column\"") + from), DbError);
        EXPECT_THROW(db.connection.scalar(QStringLiteral("SELECT 1") + from + QStringLiteral(" WHERE Name = \"own\"")),
            DbError);
        EXPECT_FALSE(db.connection.scalar(QStringLiteral("SELECT \"Name\"") + from).toString().isEmpty());
        EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*)") + from + QStringLiteral(" WHERE Name <> 'none'"))
                      .toLong(),
            1);
    }
    // SQLite resolves the names of a view or a trigger when a statement uses it.
    db.connection.executeScript(QStringLiteral(
        "CREATE VIEW Shown AS SELECT \"no_such_column\" FROM Own;"
        "CREATE TRIGGER named AFTER INSERT ON Own BEGIN UPDATE Own SET Name = \"named\"; END;"));
    EXPECT_THROW(db.connection.scalar(QStringLiteral("SELECT * FROM Shown")), DbError);
    EXPECT_THROW(db.connection.execute(QStringLiteral("INSERT INTO Own VALUES ('added')")), DbError);
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Own")), 1);
}

TEST(ConnectionTest, ClosedConnectionRefusesWorkAndCloseTwiceIsHarmless)
{
    TempDatabase db;
    db.connection.close();
    db.connection.close();
    EXPECT_FALSE(db.connection.isOpen());
    EXPECT_THROW(db.connection.execute(QStringLiteral("SELECT 1")), DbError);
    db.connection.open(db.path());
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT 1")).toLong(), 1);
}

TEST(ConnectionTest, ExecuteBindsParametersAndCountsChangedRows)
{
    TempDatabase db;
    db.createLeaTable();
    const int changed = db.connection.execute(
        QStringLiteral("UPDATE Lea SET Note = ? WHERE County_ID = ?"), {Value("it's; DROP TABLE Lea"), Value(1)});
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT Note FROM Lea WHERE Name = ?"), {Value("ALDER")}).toString(),
              QStringLiteral("it's; DROP TABLE Lea"));
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 4);
}

TEST(ConnectionTest, RefusesSecondStatementAndWrongParameterCount)
{
    TempDatabase db;
    db.createLeaTable();
    try {
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1; DELETE FROM Lea"));
        FAIL() << "a second statement must not run or be dropped silently";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbError::Misuse);
    }
    EXPECT_THROW(db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = ?")), DbError);
    EXPECT_THROW(db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = ?"), {Value(1), Value(2)}),
                 DbError);
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 4);

    // A trailing semicolon and comment are no second statement.
    EXPECT_EQ(db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1; -- done")), 2);
}

TEST(ConnectionTest, ErrorsCarrySqliteMessageAndCode)
{
    TempDatabase db;
    db.createLeaTable();
    try {
        db.connection.execute(QStringLiteral("INSERT INTO Lea (County_ID, District_ID, Name) VALUES (1, 10, 'x')"));
        FAIL();
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), 1555); // SQLITE_CONSTRAINT_PRIMARYKEY
        EXPECT_TRUE(error.message().contains(QStringLiteral("UNIQUE constraint failed"))) << error.what();
    }
}

TEST(ConnectionTest, ScalarGivesNullWithoutRow)
{
    TempDatabase db;
    db.createLeaTable();
    EXPECT_TRUE(db.connection.scalar(QStringLiteral("SELECT Name FROM Lea WHERE County_ID = 99")).isNull());
}

TEST(TransactionGuardTest, RollsBackWhenLeftUncommitted)
{
    TempDatabase db;
    db.createLeaTable();
    {
        TransactionGuard guard(db.connection);
        db.connection.execute(QStringLiteral("DELETE FROM Lea"));
        EXPECT_TRUE(db.connection.inTransaction());
    }
    EXPECT_FALSE(db.connection.inTransaction());
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 4);
}

TEST(TransactionGuardTest, RollsBackDuringUnwinding)
{
    TempDatabase db;
    db.createLeaTable();
    try {
        TransactionGuard guard(db.connection);
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1"));
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 4);
}

TEST(TransactionGuardTest, CommitKeepsChanges)
{
    TempDatabase db;
    db.createLeaTable();
    {
        TransactionGuard guard(db.connection);
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1"));
        guard.commit();
        EXPECT_THROW(guard.commit(), DbError);
    }
    Connection other;
    other.open(db.path());
    EXPECT_EQ(countRows(other, QStringLiteral("Lea")), 2);
}

TEST(TransactionGuardTest, InnerGuardIsASavepoint)
{
    TempDatabase db;
    db.createLeaTable();
    {
        TransactionGuard outer(db.connection);
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1"));
        {
            TransactionGuard inner(db.connection);
            db.connection.execute(QStringLiteral("DELETE FROM Lea"));
            EXPECT_THROW(outer.commit(), DbError); // the inner one is still open
        }
        EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 2);
        {
            TransactionGuard inner(db.connection);
            db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE District_ID = 10"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 1);

    {
        // An inner commit is undone with its outer transaction.
        TransactionGuard outer(db.connection);
        {
            TransactionGuard inner(db.connection);
            db.connection.execute(QStringLiteral("DELETE FROM Lea"));
            inner.commit();
        }
    }
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 1);
}

TEST(TransactionGuardTest, ReopenedConnectionIsNotTouchedByAnOldGuard)
{
    TempDatabase db;
    db.createLeaTable();
    {
        TransactionGuard guard(db.connection);
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 1"));
        db.connection.close(); // rolls the open transaction back
        db.connection.open(db.path());
        db.connection.execute(QStringLiteral("DELETE FROM Lea WHERE County_ID = 2"));
        EXPECT_THROW(guard.commit(), DbError);
    }
    EXPECT_FALSE(db.connection.inTransaction());
    EXPECT_EQ(countRows(db.connection, QStringLiteral("Lea")), 2);
}

TEST(StatementTest, PreparedStatementRunsAgainWithNewValues)
{
    TempDatabase db;
    db.connection.execute(QStringLiteral("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT)"));
    Statement insert(db.connection, QStringLiteral("INSERT INTO T (Name) VALUES (?)"));
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(insert.run({Value(name)}), 1);

    Statement select(db.connection, QStringLiteral("SELECT Name FROM T WHERE Id >= ? ORDER BY Id"));
    select.bindAll({Value(2)});
    QStringList names;
    while (select.step())
        names << select.value(0).toString();
    EXPECT_EQ(names, QStringList({QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace platform::db::test
