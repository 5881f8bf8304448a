#include "app/ReferenceTableRefresh.h"
#include "app/SchemaTables.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FailingWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using app::modMain::StartOutcome;
using platform::Value;
using platform::db::Connection;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

QStringList firstColumn(Connection& connection, const QString& sql, const std::vector<Value>& params = {})
{
    QStringList values;
    for (auto rows = connection.query(sql, params); !rows->eof(); rows->moveNext())
        values.append(rows->value(0).toString());
    return values;
}

QStringList columnsOf(Connection& connection, const QString& table)
{
    return firstColumn(
        connection, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {Value(table)});
}

// A table's columns in order, each with all of its declaration.
QStringList declarationsOf(Connection& connection, const QString& table)
{
    QStringList declarations;
    for (const platform::db::ColumnInfo& column : platform::db::Catalog(connection).columns(table)) {
        declarations << QStringLiteral("%1 %2 COLLATE %3%4%5 DEFAULT %6 KEY %7")
                            .arg(column.name, column.declaredType, column.collation,
                                column.nullable ? QString() : QStringLiteral(" NOT NULL"),
                                column.generated ? QStringLiteral(" GENERATED") : QString(), column.defaultValue)
                            .arg(column.primaryKeyOrder);
    }
    return declarations;
}

// Every table's rows as text, in a fixed order: the tables and columns of
// `layoutFile` (the file itself unless given) read from `databaseFile`.
using Contents = QMap<QString, QStringList>;

Contents contentsOf(const QString& databaseFile, const QString& layoutFile = QString())
{
    Connection connection;
    connection.open(databaseFile);
    Connection layout;
    layout.open(layoutFile.isEmpty() ? databaseFile : layoutFile);
    Contents contents;
    for (const QString& table : firstColumn(layout,
             QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
        const QStringList columns = columnsOf(layout, table);
        const QString list = "\"" + columns.join("\", \"") + "\"";
        QStringList rows;
        for (auto row = connection.query("SELECT " + list + " FROM \"" + table + "\" ORDER BY " + list); !row->eof();
             row->moveNext()) {
            QStringList values;
            for (int c = 0; c < columns.size(); ++c)
                values.append(row->value(c).isNull() ? QStringLiteral("<null>") : row->value(c).keyText());
            rows.append(values.join('|'));
        }
        contents.insert(table, rows);
    }
    return contents;
}

int versionOf(const QString& databaseFile)
{
    Connection connection;
    connection.open(databaseFile);
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toLong();
}

// A value of the column's declared type.
Value sampleValue(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains("INT") || type.contains("BOOL"))
        return Value(qint32(1));
    if (type.contains("REAL") || type.contains("DOUB") || type.contains("FLOA") || type.contains("CURR")
        || type.contains("NUM") || type.contains("DEC"))
        return Value(2.5);
    if (type.contains("DATE"))
        return Value(QStringLiteral("1/2/2017"));
    return Value(QStringLiteral("kept"));
}

class SchemaUpgrade : public tests::ProgramFixture {
protected:
    // The installation's database replaced by one of an installation made at
    // an earlier commit, each of whose tables then holds at least one row.
    void installEarlierDatabase()
    {
        QFile script(QStringLiteral(VENTRASOL_SOURCE_DIR "/tests/app/upgrade/database-9fa728e.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        ASSERT_TRUE(QFile::remove(installation.databasePath()));
        Connection connection;
        connection.open(installation.databasePath(), platform::db::OpenMode::CreateIfMissing);
        platform::db::TransactionGuard guard(connection);
        connection.executeScript(QString::fromUtf8(script.readAll()));
        for (const QString& table : firstColumn(connection,
                 QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
            if (connection.scalar("SELECT count(*) FROM \"" + table + "\"").toLong() > 0)
                continue;
            QStringList names;
            QStringList marks;
            std::vector<Value> values;
            for (auto column = connection.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                     {Value(table)});
                 !column->eof(); column->moveNext()) {
                names.append("\"" + column->value(0).toString() + "\"");
                marks.append(QStringLiteral("?"));
                values.push_back(sampleValue(column->value(1).toString()));
            }
            connection.execute(
                "INSERT INTO \"" + table + "\" (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
        }
        guard.commit();
    }

    // The installation's database as the build before the district index
    // left it (version 18), its directory holding `leas` more LEAs.
    void installVersion18(int leas)
    {
        Connection connection;
        connection.open(installation.databasePath());
        platform::db::TransactionGuard guard(connection);
        connection.execute(QStringLiteral("DROP INDEX KIV_LEAS_DISTRICT"));
        connection.execute(QStringLiteral(
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE) "
                               "SELECT 2016, 1 + i % 58, 100000 + i / 20, i, 'County ' || (i % 58), "
                               "'District ' || (i / 20), 'School number ' || i, 3 FROM n"),
            {Value(leas)});
        connection.execute(QStringLiteral("PRAGMA user_version = 18"));
        guard.commit();
    }

    QString copyPath(const QString& suffix = QString(), int version = 0) const
    {
        return installation.databasePath() + ".before-" + QString::number(version) + suffix;
    }

    // The copies of the database in its folder.
    QStringList copiesPresent() const
    {
        return QDir(QFileInfo(installation.databasePath()).path())
            .entryList({QStringLiteral("DIDEZI.db.before-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The folder of the database as SQLite names it.
    QString dataFolder() const { return QFileInfo(installation.databasePath()).canonicalPath(); }

    qint64 databaseSize() const { return QFileInfo(installation.databasePath()).size(); }

    // The megabytes an out-of-space refusal says the upgrade needs in the
    // database's folder; -1 when the text is not such a refusal.
    int megabytesNeeded(const QString& text) const
    {
        const QRegularExpression refusal(
            QRegularExpression::escape("DIDEZI Database at\r\n" + installation.databasePath()
                + "\r\ncould not be brought up to date from version 18; it is as it was.\r\n"
                  "The disk ran out of space: the upgrade needs about ")
            + QStringLiteral("(\\d+)")
            + QRegularExpression::escape(" MB of free space in\r\n" + QFileInfo(installation.databasePath()).absolutePath()
                + "\r\nCannot continue."));
        const QRegularExpressionMatch match = refusal.match(text);
        return match.hasMatch() && match.capturedLength() == text.size() ? match.captured(1).toInt() : -1;
    }

    testsupport::FailingWrites& disk = testsupport::FailingWrites::instance();
};

TEST_F(SchemaUpgrade, FreshInstallationHoldsTheSchemaVersion)
{
    EXPECT_GE(app::schemaVersion(), 1);
    EXPECT_EQ(versionOf(installation.databasePath()), app::schemaVersion());
}

TEST_F(SchemaUpgrade, BringsAnEarlierDatabaseUpToDateKeepingEveryRow)
{
    installEarlierDatabase();
    // A copy of an earlier upgrade is never overwritten.
    {
        QFile earlierCopy(copyPath());
        ASSERT_TRUE(earlierCopy.open(QIODevice::WriteOnly));
        earlierCopy.write("an earlier copy");
    }
    const Contents before = contentsOf(installation.databasePath());
    for (auto table = before.begin(); table != before.end(); ++table)
        ASSERT_FALSE(table->isEmpty()) << table.key().toStdString();

    prompter.expect(PromptKind::Message);
    ASSERT_EQ(start(), StartOutcome::Running);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text,
        QStringLiteral("DIDEZI Database brought up to date from version 0 to %1; the earlier one is kept as %2")
            .arg(app::schemaVersion())
            .arg(copyPath(".1")));
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
    app::modMain::ExitProgram();

    // Every row kept, column by column (reference tables may have gained
    // shipped rows); the copy holds the database as it was.
    const Contents after = contentsOf(installation.databasePath(), copyPath(".1"));
    for (auto table = before.begin(); table != before.end(); ++table) {
        QStringList rows = after.value(table.key());
        for (const QString& row : *table)
            EXPECT_TRUE(rows.removeOne(row)) << table.key().toStdString() << ": " << row.toStdString();
    }
    EXPECT_EQ(contentsOf(copyPath(".1")), before);
    EXPECT_EQ(versionOf(copyPath(".1")), 0);
    QFile earlierCopy(copyPath());
    ASSERT_TRUE(earlierCopy.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlierCopy.readAll(), "an earlier copy");

    // The schema's tables, views and column layouts, as a fresh installation has them.
    tests::FreshInstallation fresh(tests::DemoData::Excluded);
    Connection current;
    current.open(fresh.databasePath());
    Connection upgraded;
    upgraded.open(installation.databasePath());
    EXPECT_EQ(upgraded.scalar(QStringLiteral("PRAGMA user_version")).toLong(), app::schemaVersion());
    const QString objects = QStringLiteral("SELECT type || ' ' || name FROM sqlite_schema "
                                           "WHERE name NOT LIKE 'sqlite%' ORDER BY type, name");
    EXPECT_EQ(firstColumn(upgraded, objects), firstColumn(current, objects));
    const QString definitions = QStringLiteral("SELECT sql FROM sqlite_schema "
                                               "WHERE type IN ('view', 'trigger', 'index') AND sql IS NOT NULL "
                                               "ORDER BY type, name");
    EXPECT_EQ(firstColumn(upgraded, definitions), firstColumn(current, definitions));
    const QString tables = QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'");
    for (const QString& table : firstColumn(current, tables))
        EXPECT_EQ(declarationsOf(upgraded, table), declarationsOf(current, table)) << table.toStdString();
    EXPECT_EQ(upgraded.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");

    // A reference file, whose fields follow the schema's column order, fills the columns it names.
    QStringList fields{QStringLiteral("KIV_LEAS")};
    for (const QString& column : columnsOf(current, QStringLiteral("KIV_LEAS"))) {
        const QMap<QString, QString> values{{"FISCAL_YEAR", "2017"}, {"COUNTY_ID", "51"},
            {"SCHOOL_DISTRICT_ID", "61040"}, {"SCHOOL_ID", "0"}, {"SELPA_AU_NAME", "Quarry Hill AU"},
            {"SELPA_AU_REGION", "5109"}};
        fields.append(values.value(column));
    }
    QTemporaryDir folder;
    QFile reference(folder.filePath(QStringLiteral("latest.txt")));
    ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
    reference.write("KIV_LEAS,\r\n" + fields.join(',').toLatin1() + "\r\n\r\nEnd,\r\n");
    reference.close();
    app::ReferenceTableRefresh refresh(upgraded);
    const auto check = refresh.checkFile(reference.fileName());
    ASSERT_FALSE(check.fault);
    EXPECT_FALSE(refresh.importFile(reference.fileName(), check.encoding).anySectionFailed);
    EXPECT_EQ(firstColumn(upgraded, QStringLiteral("SELECT SELPA_AU_NAME || '/' || SELPA_AU_REGION FROM KIV_LEAS "
                                                   "WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61040 "
                                                   "AND SCHOOL_ID = 0")),
        QStringList{"Quarry Hill AU/5109"});

    // The upgraded database starts without a word, and its users log on.
    app::frmMain& main = logOnAs(QStringLiteral("Marcus Ocampo"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

// Reference tables receive the shipped rows they lack; the user's own tables
// (the period chosen last, say) never do.
TEST_F(SchemaUpgrade, AddsTheShippedRowsOfReferenceTablesOnly)
{
    installEarlierDatabase();
    execute(QStringLiteral("DELETE FROM OZR_MULV_FORMS WHERE FORM_NO = 115"));
    execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes' WHERE FORM_NO = 21"));
    execute(QStringLiteral("DELETE FROM ReportPeriod"));
    execute(QStringLiteral("INSERT INTO ReportPeriod (PeriodID) VALUES ('PY_P2')"));
    prompter.expect(PromptKind::Message);
    ASSERT_EQ(start(), StartOutcome::Running);
    app::modMain::ExitProgram();

    Connection upgraded;
    upgraded.open(installation.databasePath());
    EXPECT_EQ(firstColumn(upgraded, QStringLiteral("SELECT FORM_NAME FROM OZR_MULV_FORMS WHERE FORM_NO = 115")),
        QStringList{"NSS"});
    EXPECT_EQ(firstColumn(upgraded, QStringLiteral("SELECT SELECTED FROM OZR_MULV_FORMS WHERE FORM_NO = 21")),
        QStringList{"Yes"});
    EXPECT_EQ(firstColumn(upgraded, QStringLiteral("SELECT PeriodID FROM ReportPeriod")), QStringList{"PY_P2"});
}

TEST_F(SchemaUpgrade, RefusesADatabaseOfANewerVersionNamingIt)
{
    {
        Connection connection;
        connection.open(installation.databasePath());
        connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(app::schemaVersion() + 1));
    }
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(start(), StartOutcome::Refused);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text,
        QStringLiteral("DIDEZI Database at\r\n%1\r\nis of version %2, made by a newer program than this one "
                       "(version %3).\r\nCannot continue.")
            .arg(installation.databasePath())
            .arg(app::schemaVersion() + 1)
            .arg(app::schemaVersion()));
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
    EXPECT_EQ(versionOf(installation.databasePath()), app::schemaVersion() + 1);
    EXPECT_FALSE(QFile::exists(installation.databasePath() + ".before-" + QString::number(app::schemaVersion() + 1)));
}

TEST_F(SchemaUpgrade, AnUpgradeThatFailsLeavesTheDatabaseAsItWas)
{
    installEarlierDatabase();
    // A column no schema has: the directory cannot be laid out anew without losing it.
    execute(QStringLiteral("ALTER TABLE KIV_LEAS ADD COLUMN LocalRemark TEXT"));
    const Contents before = contentsOf(installation.databasePath());
    const auto objects = [this] {
        Connection connection;
        connection.open(installation.databasePath());
        return firstColumn(connection, QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') "
                                                      "FROM sqlite_schema ORDER BY type, name"));
    };
    const QStringList objectsBefore = objects();

    prompter.expect(PromptKind::Message);
    EXPECT_EQ(start(), StartOutcome::Refused);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "DIDEZI Database at\r\n" + installation.databasePath()
            + "\r\ncould not be brought up to date from version 0; it is as it was.\r\nCannot continue.");
    EXPECT_TRUE(prompter.prompts()[0].details.contains("LocalRemark")) << prompter.prompts()[0].details.toStdString();
    EXPECT_EQ(core::gAdoUtils, nullptr);

    EXPECT_EQ(versionOf(installation.databasePath()), 0);
    EXPECT_EQ(objects(), objectsBefore);
    EXPECT_EQ(contentsOf(installation.databasePath()), before);
    EXPECT_EQ(copiesPresent(), QStringList()); // the copy this attempt made is gone
}

// A refused upgrade leaves the database as it was and removes the copy it
// made, never a copy that was there before (the user's own, say); it says
// when the disk ran out of space, with the free space the upgrade needs in
// the database's folder.
enum class Cause {
    UnknownColumn,     // a column no schema has: the directory cannot be laid out anew
    NoTemporaryFolder, // the schema has nowhere to be built
    NoRoomForTheCopy,  // the database's disk is full
    RoomForTheCopyOnly // the database's disk has room for the copy, not for the new index
};

struct Refusal {
    const char* name;
    Cause cause;
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class RefusedUpgrade : public SchemaUpgrade, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedUpgrade, LeavesTheDatabaseAndEveryEarlierCopyAsTheyWere)
{
    const Cause cause = GetParam().cause;
    installVersion18(20000);
    if (cause == Cause::UnknownColumn)
        execute(QStringLiteral("ALTER TABLE KIV_LEAS ADD COLUMN LocalRemark TEXT"));
    {
        QFile own(copyPath(QString(), 18));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("the user's own copy");
    }
    const Contents before = contentsOf(installation.databasePath());
    const std::optional<QByteArray> temporaryFolder =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    if (cause == Cause::NoTemporaryFolder)
        qputenv("TMPDIR", "/proc"); // a folder where nothing can be made
    if (cause == Cause::NoRoomForTheCopy)
        disk.limitRoom(dataFolder().toStdString(), 0);
    if (cause == Cause::RoomForTheCopyOnly)
        disk.limitRoom(dataFolder().toStdString(), databaseSize() + 64 * 1024);

    prompter.expect(PromptKind::Message);
    EXPECT_EQ(start(), StartOutcome::Refused);
    disk.heal();
    if (temporaryFolder)
        qputenv("TMPDIR", *temporaryFolder);
    else
        qunsetenv("TMPDIR");
    ASSERT_EQ(prompter.prompts().size(), 1u);
    const QString text = prompter.prompts()[0].text;
    if (cause == Cause::NoRoomForTheCopy || cause == Cause::RoomForTheCopyOnly) {
        EXPECT_GT(megabytesNeeded(text), 0) << text.toStdString();
    } else {
        EXPECT_EQ(text, "DIDEZI Database at\r\n" + installation.databasePath()
                + "\r\ncould not be brought up to date from version 18; it is as it was.\r\nCannot continue.");
    }

    EXPECT_EQ(versionOf(installation.databasePath()), 18);
    EXPECT_EQ(contentsOf(installation.databasePath()), before);
    EXPECT_EQ(copiesPresent(), QStringList{"DIDEZI.db.before-18"});
    QFile own(copyPath(QString(), 18));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "the user's own copy");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedUpgrade,
    ::testing::Values(Refusal{"UnknownColumn", Cause::UnknownColumn},
        Refusal{"NoTemporaryFolder", Cause::NoTemporaryFolder}, Refusal{"NoRoomForTheCopy", Cause::NoRoomForTheCopy},
        Refusal{"RoomForTheCopyOnly", Cause::RoomForTheCopyOnly}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The free space an out-of-space refusal names is enough for the upgrade, and
// not far above what it takes; once it is there the upgrade goes through
// and keeps its copy under the first name.
TEST_F(SchemaUpgrade, TheSpaceARefusalNamesIsEnoughForTheUpgrade)
{
    installVersion18(100000);
    disk.limitRoom(dataFolder().toStdString(), databaseSize() + 64 * 1024);
    prompter.expect(PromptKind::Message);
    ASSERT_EQ(start(), StartOutcome::Refused);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    const int megabytes = megabytesNeeded(prompter.prompts()[0].text);
    ASSERT_GT(megabytes, 0) << prompter.prompts()[0].text.toStdString();
    EXPECT_EQ(copiesPresent(), QStringList());

    disk.limitRoom(dataFolder().toStdString(), megabytes * 1000LL * 1000LL);
    prompter.expect(PromptKind::Message);
    ASSERT_EQ(start(), StartOutcome::Running) << prompter.prompts().back().text.toStdString();
    const long long used = disk.roomUsedAtMost();
    disk.heal();
    app::modMain::ExitProgram();
    EXPECT_EQ(prompter.prompts().back().text,
        QStringLiteral("DIDEZI Database brought up to date from version 18 to %1; the earlier one is kept as %2")
            .arg(app::schemaVersion())
            .arg(copyPath(QString(), 18)));
    EXPECT_EQ(copiesPresent(), QStringList{"DIDEZI.db.before-18"});
    EXPECT_EQ(versionOf(installation.databasePath()), app::schemaVersion());
    EXPECT_LE(megabytes * 1000LL * 1000LL, used * 3 / 2 + 1000 * 1000) << "used " << used;
}

// A start killed while it copies the database leaves no file under the
// copy's name, which the user is given as the way back; the next start makes
// one whole copy under the first name and leaves nothing else beside it.
TEST_F(SchemaUpgrade, AStartKilledWhileCopyingLeavesNoCutCopyAndTheNextMakesOneWholeCopy)
{
    using testsupport::FailingFileCalls;
    installVersion18(20000);
    const Contents before = contentsOf(installation.databasePath());
    const QStringList entriesBefore = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            // Some hundred pages into the copy (the database has thousands).
            FailingFileCalls::endProcessAt(FailingFileCalls::Call::PositionedWrite, 100, dataFolder().toStdString());
            prompter.expect(PromptKind::Message);
            start();
            ::_exit(0);
        },
        ::testing::ExitedWithCode(FailingFileCalls::EndedExitCode), "");
    EXPECT_EQ(copiesPresent(), QStringList());
    EXPECT_EQ(versionOf(installation.databasePath()), 18);

    prompter.expect(PromptKind::Message);
    ASSERT_EQ(start(), StartOutcome::Running) << prompter.prompts().back().text.toStdString();
    app::modMain::ExitProgram();
    EXPECT_EQ(copiesPresent(), QStringList{"DIDEZI.db.before-18"});
    EXPECT_EQ(versionOf(copyPath(QString(), 18)), 18);
    EXPECT_EQ(contentsOf(copyPath(QString(), 18)), before);
    QStringList entriesAfter = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    entriesAfter.removeAll(QStringLiteral("DIDEZI.db.before-18"));
    EXPECT_EQ(entriesAfter, entriesBefore);
}

// The copy is on the disk before its name is: a failing sync of the scratch
// copy, or of the folder once the copy has its name, refuses the upgrade
// with the copy's name and the cause, and leaves no file under that name,
// no scratch copy beside it and the database as it was.
struct UnsyncedCopy {
    const char* name;
    bool ofTheFolder; // else of the scratch copy
    int at;           // the sync under that path that fails, counted from the start
};

void PrintTo(const UnsyncedCopy& fault, std::ostream* os) { *os << fault.name; }

class UnsyncedCopyRefusal : public SchemaUpgrade, public ::testing::WithParamInterface<UnsyncedCopy> {};

TEST_P(UnsyncedCopyRefusal, RefusesTheUpgradeAndLeavesNoCopy)
{
    using testsupport::FailingFileCalls;
    installVersion18(20000);
    const Contents before = contentsOf(installation.databasePath());
    const QStringList entriesBefore = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const QString pathStart = GetParam().ofTheFolder ? dataFolder() : dataFolder() + "/.DIDEZI.db.before-18.copying";

    prompter.expect(PromptKind::Message);
    {
        testsupport::HealFileCallsOnExit healed;
        FailingFileCalls::fail(FailingFileCalls::Call::Sync, GetParam().at, pathStart.toStdString());
        EXPECT_EQ(start(), StartOutcome::Refused);
        EXPECT_EQ(FailingFileCalls::failures(), 1);
    }
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "DIDEZI Database at\r\n" + installation.databasePath()
            + "\r\ncould not be brought up to date from version 18; it is as it was.\r\nCannot continue.");
    EXPECT_EQ(prompter.prompts()[0].details, "cannot write out " + copyPath(QString(), 18) + ": Input/output error");

    // Neither the copy nor its scratch copy is left.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), entriesBefore);
    EXPECT_EQ(versionOf(installation.databasePath()), 18);
    EXPECT_EQ(contentsOf(installation.databasePath()), before);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// The backup writes the scratch copy unsynced, and the start syncs nothing
// under the database's folder before the copy: the folder's sync is the
// second there, after the scratch copy's one.
INSTANTIATE_TEST_SUITE_P(Syncs, UnsyncedCopyRefusal,
    ::testing::Values(UnsyncedCopy{"TheScratchCopysSync", false, 1},
        UnsyncedCopy{"TheFoldersSyncAfterTheRename", true, 2}),
    [](const ::testing::TestParamInfo<UnsyncedCopy>& info) { return std::string(info.param.name); });

} // namespace
