#include "tests/exchange/ExportFixture.h"

#include "app/SchemaUpgrade.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "entry/CertificateKeys.h"
#include "entry/SharedConnection.h"
#include "core/AmountBounds.h"
#include "exchange/CodeColumns.h"
#include "exchange/import/AttachedGroupCopy.h"
#include "exchange/import/CertifiedImport.h"
#include "exchange/import/CheckedFileCopy.h"
#include "exchange/import/ImportTables.h"
#include "exchange/import_screen/frmImport.h"
#include "exchange/MainWindowScreens.h"
#include "exchange/PrivateWorkFolder.h"
#include "exchange/text_import/TextImportCheck.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/seal/PasswordSeal.h"
#include "platform/value/QuotedValue.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <cmath>
#include <csignal>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

using exchange::ExportOutcome;
using platform::ui::Answer;
using platform::ui::PromptKind;
using platform::Value;

const QString Refusal = QStringLiteral(
    "The file selected for import failed due to one or more of the following import criteria: \r\n"
    "1. Invalid LEA / Charter / Period has been selected\r\n"
    "2. Insufficient information in the import file\r\n"
    "3. Corrupted Data in the import file\r\n");

// Lays a table of a file out anew from its CREATE text with each pattern
// replaced, its rows kept: a hand-made file whose table declares its columns
// otherwise than the installation.
void redeclare(platform::db::Connection& file, const QString& table,
    std::initializer_list<std::pair<QString, QString>> replacements)
{
    QString sql = file.scalar(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ?"), {table}).toString();
    for (const auto& [pattern, replacement] : replacements) {
        const QString before = sql;
        sql.replace(QRegularExpression(pattern), replacement);
        ASSERT_NE(sql, before) << pattern.toStdString();
    }
    sql.replace(QRegularExpression(QStringLiteral("^CREATE TABLE \\w+")), QStringLiteral("CREATE TABLE redeclared"));
    file.execute(sql);
    QStringList stored; // a generated column is not written
    for (platform::db::Statement names(
             file, QStringLiteral("SELECT name FROM pragma_table_xinfo('redeclared') WHERE hidden = 0"));
         names.step();)
        stored << names.value(0).toString();
    const QString columns = stored.join(QStringLiteral(", "));
    file.execute(QStringLiteral("INSERT INTO redeclared (%1) SELECT %1 FROM %2").arg(columns, table));
    file.execute(QStringLiteral("DROP TABLE ") + table);
    file.execute(QStringLiteral("ALTER TABLE redeclared RENAME TO ") + table);
}

// A district's attendance and small-school programs exported on one demo
// installation and imported into a second one.
class CertifiedImportTest : public tests::ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        ASSERT_TRUE(second.isValid());
        addStatus({21, 61010, 0, 2});
        addStatus({115, 61010, 0, 2});
        execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RegularADA_Total, CERT_KEY) VALUES (2017, 2, 51, 61010, 0, 100.5, 71)"));
        for (qint32 school : {6101002, 6101003}) {
            execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                   "CERT_KEY) VALUES (2017, 2, 51, 61010, ?, ?)"),
                {school, school % 1000});
        }
        // The small schools are schools of the district's directory on both sides.
        addSmallSchools(installation.databasePath());
        addSmallSchools(second.databasePath());
        execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'ATT_SD', 'a note, with comma')"));
        execute(QStringLiteral("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, "
                               "TYPE, Qn1, Qn1Comments, SCHOOL_DISTRICT_NAME) VALUES (51, 61010, 0, 2017, 2, 'DISTRICT', 1, "
                               "'O''Hara said yes', 'Alder Creek')"));
        execute(QStringLiteral("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR, "
                               "PERIOD_ID, SCHOOL_DISTRICT_NAME, CONTACT) VALUES (51, 61010, 0, 2017, 2, 'Alder Creek', "
                               "'Robin O''Hara')"));
        host.leas = {leaRow(61010)};
        ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(21,115)"))), ExportOutcome::Written);
        const QStringList files = exportFolderFiles();
        ASSERT_EQ(files.size(), 1);
        sealed = installation.basePath() + QStringLiteral("/Export/") + files.first();
        shownLogs.clear();
        core::gAdoUtils->ResetMDBFile(second.databasePath());
    }

    // The district's two small schools, in the directory of a database.
    static void addSmallSchools(const QString& database)
    {
        platform::db::Connection directory;
        directory.open(database);
        for (qint32 school : {6101002, 6101003}) {
            directory.execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                             "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) "
                                             "VALUES (2017, 51, 61010, ?, 'Marrowmere', "
                                             "'Alder Creek Elementary School District', ?, 4, 'OPEN')"),
                {school, QStringLiteral("Small School %1").arg(school)});
        }
    }

    // A fresh installation with the district's small schools and the rows
    // `stored` adds, made the working database. Its database is laid out on
    // the first call for `stored` and copied on the next ones.
    std::unique_ptr<tests::FreshInstallation> receivingInstallation(const QString& stored = QString())
    {
        auto fresh = std::make_unique<tests::FreshInstallation>();
        EXPECT_TRUE(fresh->isValid());
        QString& laidOut = receivingDatabases[stored];
        if (laidOut.isEmpty()) {
            addSmallSchools(fresh->databasePath());
            if (!stored.isEmpty()) {
                platform::db::Connection local;
                local.open(fresh->databasePath());
                local.executeScript(stored);
            }
            laidOut = scratch.filePath(QStringLiteral("receiving-%1.db").arg(receivingDatabases.size()));
            EXPECT_TRUE(QFile::copy(fresh->databasePath(), laidOut));
        } else {
            EXPECT_TRUE(QFile::remove(fresh->databasePath()));
            EXPECT_TRUE(QFile::copy(laidOut, fresh->databasePath()));
        }
        core::gAdoUtils->ResetMDBFile(fresh->databasePath());
        return fresh;
    }

    QStringList secondDump(const QString& table, const QString& where = QString())
    {
        return dumpOf(second.databasePath(), table, where);
    }
    QStringList firstDump(const QString& table, const QString& where = QString())
    {
        return dumpOf(installation.databasePath(), table, where);
    }
    static QStringList dumpOf(const QString& database, const QString& table, const QString& where)
    {
        platform::db::Connection connection;
        connection.open(database);
        return dumpOf(connection, table, where);
    }
    static QStringList dumpOf(platform::db::Connection& connection, const QString& table, const QString& where)
    {
        auto rows = connection.query(QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" ORDER BY rowid"));
        QStringList lines;
        for (int i = 1; i <= rows->recordCount(); ++i) {
            rows->setAbsolutePosition(i);
            QStringList cells;
            for (int k = 0; k < rows->fieldCount(); ++k)
                cells << (rows->value(k).isNull() ? QStringLiteral("<null>") : rows->value(k).toString());
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
    Value secondScalar(const QString& sql, const std::vector<Value>& params = {})
    {
        platform::db::Connection connection;
        connection.open(second.databasePath());
        return connection.scalar(sql, params);
    }
    // The rows of the tables, with their row ids, of a database.
    static QStringList rowsWithIds(const QString& database, std::initializer_list<const char*> tables)
    {
        platform::db::Connection local;
        local.open(database);
        QStringList lines;
        for (const char* table : tables) {
            auto rows = local.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            for (int i = 1; i <= rows->recordCount(); ++i) {
                rows->setAbsolutePosition(i);
                QStringList cells{QLatin1String(table)};
                for (int k = 0; k < rows->fieldCount(); ++k)
                    cells << (rows->value(k).isNull() ? QStringLiteral("<null>") : rows->value(k).toString());
                lines << cells.join(QLatin1Char('|'));
            }
        }
        return lines;
    }

    // Every table of the second installation that an import may change.
    QStringList secondState() { return stateOf(second.databasePath()); }
    static QStringList stateOf(const QString& database)
    {
        platform::db::Connection connection;
        connection.open(database);
        QStringList state;
        for (const char* table : {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "MULV_FORM_NOTES", "MulvLeaNotes", "ImportContactInfo",
                 "CONTACTS", "ComponentConfiguration"})
            state << dumpOf(connection, QLatin1String(table), QString());
        return state;
    }

    // Runs the screen's Select File on a file; the scripted prompts follow.
    void importThroughScreen(const QString& path, const std::vector<Answer>& questions = {}, bool refused = false)
    {
        exchange::frmImport screen;
        screen.GlobeParam(*screen_());
        prompter.expect(PromptKind::OpenFile, Answer::Ok, path);
        for (Answer answer : questions)
            prompter.expect(PromptKind::YesNoAll, answer);
        if (refused)
            prompter.expect(PromptKind::Message);
        screen.cmdfile->click();
    }
    core::clsGlobalParam* screen_() { return screen; }

    // A copy of the exported file whose plain database was changed by `change`
    // and sealed again with `password`. Opening and sealing derive a key,
    // which takes a deliberate time: the exported file is opened once, on the
    // first call, and from the second call on the key of the next file sealed
    // with the export's password is derived on another thread while the test
    // reads this one.
    QString alteredFile(const std::function<void(platform::db::Connection&)>& change,
                        const QString& password = QStringLiteral("XWQ"))
    {
        const QString exportPassword = QStringLiteral("XWQ");
        if (opened.isEmpty()) {
            opened = scratch.filePath(QStringLiteral("exported.db"));
            EXPECT_EQ(platform::seal::openFile(sealed, opened, exportPassword), platform::seal::OpenResult::Opened);
        }
        const QString plain = scratch.filePath(QStringLiteral("plain-%1.db").arg(++altered));
        EXPECT_TRUE(QFile::copy(opened, plain));
        {
            platform::db::Connection file;
            file.open(plain);
            change(file);
        }
        const QString path = scratch.filePath(QStringLiteral("QLDXSV-altered-%1").arg(altered));
        if (password != exportPassword) {
            platform::seal::sealFile(plain, path, password);
            return path;
        }
        const platform::seal::SealingKey key
            = nextSealingKey.valid() ? nextSealingKey.get() : platform::seal::SealingKey::derive(password);
        if (altered > 1)
            nextSealingKey = std::async(std::launch::async, [password] { return platform::seal::SealingKey::derive(password); });
        platform::seal::sealFile(plain, path, key);
        return path;
    }

    tests::FreshInstallation second;
    QString sealed;
    QString opened; // the exported file's plain database, for alteredFile
    int altered = 0;
    std::map<QString, QString> receivingDatabases; // by the rows stored: the database laid out
    std::future<platform::seal::SealingKey> nextSealingKey; // for alteredFile; waited for when the test ends
};

TEST_F(CertifiedImportTest, ARoundTripBringsEveryRowStatusNoteAnswerAndContact)
{
    const QByteArray before = [&] { QFile f(sealed); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // No question comes: none of the rows exists here yet.
    importThroughScreen(sealed);

    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    EXPECT_EQ(secondDump("ATT_SD", district), firstDump("ATT_SD", district));
    EXPECT_EQ(secondDump("NSS", district), firstDump("NSS", district));
    EXPECT_EQ(secondDump("MULV_FORM_NOTES"), firstDump("MULV_FORM_NOTES"));
    EXPECT_EQ(secondDump("MulvLeaNotes", district), firstDump("MulvLeaNotes", district));
    // The contact the file carries (the export writes the exporting user's).
    const QString plain = scratch.filePath(QStringLiteral("carried.db"));
    ASSERT_EQ(platform::seal::openFile(sealed, plain, QStringLiteral("XWQ")), platform::seal::OpenResult::Opened);
    EXPECT_EQ(secondDump("ImportContactInfo", district), dumpOf(plain, QStringLiteral("ImportContactInfo"), district));
    EXPECT_EQ(secondDump("ImportContactInfo", district).size(), 1);

    // The status rows: counts from the rows, the certificate number from
    // the imported rows as an entry screen computes it.
    for (const auto& [form, table] : {std::pair{21, "ATT_SD"}, std::pair{115, "NSS"}}) {
        const QString where = QStringLiteral(" WHERE FORM_NO = ? AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
        EXPECT_EQ(secondScalar(QStringLiteral("SELECT NUM_RECORD FROM LEA_FORMS_STATUS") + where, {form}).toLong(),
                  form == 21 ? 1 : 2);
        EXPECT_EQ(secondScalar(QStringLiteral("SELECT NUM_ERROR FROM LEA_FORMS_STATUS") + where, {form}).toLong(), 0);
        EXPECT_FALSE(secondScalar(QStringLiteral("SELECT LAST_IMPORT_DATE FROM LEA_FORMS_STATUS") + where, {form}).isNull());
        platform::db::Connection original;
        original.open(installation.databasePath());
        auto rows = original.query(QStringLiteral("SELECT * FROM ") + QLatin1String(table)
                                   + QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010")
                                   );
        const qint32 expected = entry::modCOE::GetGroupCertKey(
            *rows, QStringLiteral(" Order by FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID"));
        EXPECT_EQ(secondScalar(QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS") + where, {form}).toLong(),
                  expected) << form;
    }

    ASSERT_EQ(shownLogs.size(), 1);
    const QString log = shownLogs.first();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Import Date & Time: "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n\r\nCertified Data FileName: ") + sealed + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Import Group: Attendance School District\r\n"
                                            "\tNumber of Records Copied = 1\r\n"
                                            "\tNumber of Records Overwritten = 0\r\n\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\nImport Operation Completed.")));

    // The chosen file is never changed.
    QFile after(sealed);
    after.open(QIODevice::ReadOnly);
    EXPECT_EQ(after.readAll(), before);
}

struct BadFile {
    const char* name;
    std::function<void(platform::db::Connection&)> change;
    QString password = QStringLiteral("XWQ");
    const char* reason = nullptr; // the start of the refusal's details, where they matter
};

TEST_F(CertifiedImportTest, BadFilesAreRefusedAndChangeNothing)
{
    const std::vector<BadFile> cases = {
        {"wrong password", [](platform::db::Connection&) {}, QStringLiteral("another")},
        {"wrong fiscal year", [](auto& f) { f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET FISCAL_YEAR = 2016")); }},
        {"wrong period in a data row", [](auto& f) { f.execute(QStringLiteral("UPDATE NSS SET PERIOD_ID = 1")); }},
        {"data row of another district",
            [](auto& f) { f.execute(QStringLiteral("UPDATE NSS SET SCHOOL_DISTRICT_ID = 61020 WHERE SCHOOL_ID = 6101003")); }},
        {"contacts table", [](auto& f) { f.execute(QStringLiteral("CREATE TABLE CONTACTS (CONTACT_ID INTEGER)")); }},
        {"component table",
            [](auto& f) { f.execute(QStringLiteral("CREATE TABLE ComponentConfiguration (PERIOD_ID INTEGER)")); }},
        {"other column layout", [](auto& f) { f.execute(QStringLiteral("ALTER TABLE ATT_SD ADD COLUMN EXTRA INTEGER")); }},
        {"corrections outside a correction mode",
            [](auto& f) { f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes'")); }},
        {"the groups moved to another county",
            [](auto& f) {
                for (const char* table : {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "EXPORT_FILE_INFO", "MULV_FORM_NOTES"})
                    f.execute(QStringLiteral("UPDATE %1 SET COUNTY_ID = 52").arg(QLatin1String(table)));
            },
            QStringLiteral("XWQ"), "Table ATT_SD holds a row of an LEA outside the user's scope"},
        {"a school the directory does not hold",
            [](auto& f) { f.execute(QStringLiteral("UPDATE NSS SET SCHOOL_ID = 6101099 WHERE SCHOOL_ID = 6101003")); },
            QStringLiteral("XWQ"), "Table NSS holds a row of LEA 51-61010-6101099, which the LEA directory"},
        {"a text in a numeric column",
            [](auto& f) { f.execute(QStringLiteral("UPDATE ATT_SD SET RegularADA_Total = 'not a number'")); },
            QStringLiteral("XWQ"),
            "Table ATT_SD, column RegularADA_Total, row of LEA 51-61010-0: the value \"not a number\" does not fit"},
        {"a status row of another period",
            [](auto& f) { f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PERIOD_ID = 1 WHERE FORM_NO = 115")); }},
    };
    const QStringList before = secondState();
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        const QString path = alteredFile(bad.change, bad.password);
        importThroughScreen(path, {}, true);
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text, Refusal);
        if (bad.reason) {
            EXPECT_TRUE(prompter.prompts().back().details.startsWith(QLatin1String(bad.reason)))
                << prompter.prompts().back().details.toStdString();
        }
        EXPECT_EQ(secondState(), before);
    }

    // Damaged bytes.
    QFile file(sealed);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    const char flipped = char(file.peek(1).at(0) ^ 0x20);
    file.write(&flipped, 1);
    file.close();
    importThroughScreen(sealed, {}, true);
    EXPECT_EQ(prompter.prompts().back().text, Refusal);
    EXPECT_EQ(secondState(), before);
    EXPECT_TRUE(shownLogs.isEmpty());
}

// Who may bring in which LEA's rows: each user group's scope refuses the
// files it refuses, with the same reason, and takes the others (the rows of a
// table are looked at one by one only where one query finds a row in doubt).
TEST_F(CertifiedImportTest, EachUserGroupsScopeRefusesTheRowsOutsideItWithItsReason)
{
    struct ScopeCase {
        const char* name;
        qint32 group;
        qint32 county;
        qint32 district;
        qint32 school;
        std::function<void(platform::db::Connection&)> change;
        QString reason; // empty: the file is taken
        bool selpaAu = false;
        QString region = QStringLiteral("5101");
    };
    const auto asItIs = [](platform::db::Connection&) {};
    const QString outside = QStringLiteral("Table %1 holds a row of an LEA outside the user's scope");
    const std::vector<ScopeCase> cases = {
        {"the district itself", 3, 51, 61010, 0, asItIs, {}},
        {"another district", 3, 51, 61020, 0, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"the county office of the county", 2, 51, 10512, 0, asItIs, {}},
        {"the county office of another county", 2, 52, 10520, 0, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"a charter school of the district", 4, 51, 61010, 6101002, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"the county auditor", 7, 51, 10512, 0, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"a SELPA", 5, 51, 61010, 0, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"a user group without a scope", 1, 51, 61010, 0, asItIs, outside.arg(QLatin1String("ATT_SD"))},
        {"a SELPA-administering district and a school of another district", 3, 51, 61020, 0, asItIs,
            outside.arg(QLatin1String("ATT_SD")), true},
        // Ids that are no whole numbers of 32 bits are refused before the scope is asked.
        {"a fractional county id", 3, 51, 61010, 0,
            [](auto& f) { f.execute(QStringLiteral("UPDATE NSS SET COUNTY_ID = 51.5 WHERE SCHOOL_ID = 6101003")); },
            QStringLiteral("Table NSS, column COUNTY_ID, row of LEA 51.5-61010-6101003: the value \"51.5\" does not fit the column")},
        {"a fractional school id", 3, 51, 61010, 0,
            [](auto& f) { f.execute(QStringLiteral("UPDATE NSS SET SCHOOL_ID = 6101002.25 WHERE SCHOOL_ID = 6101002")); },
            QStringLiteral("Table NSS, column SCHOOL_ID, row of LEA 51-61010-6101002.25: the value \"6101002.25\" does not fit "
                           "the column")},
        {"a status row of another district's SELPA form", 2, 51, 10512, 0,
            [](auto& f) { f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET FORM_NO = 100 WHERE FORM_NO = 115")); },
            {}},
        {"a group of another county", 2, 51, 10512, 0,
            [](auto& f) { f.execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET COUNTY_ID = 52 WHERE FORM_GROUP_NAME = 'NSS'")); },
            outside.arg(QLatin1String("EXPORT_FILE_INFO"))},
        {"a status row's district id beyond 32 bits", 3, 51, 61010, 0,
            [](auto& f) {
                f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET SCHOOL_DISTRICT_ID = 4295028306 WHERE FORM_NO = 115"));
            },
            QStringLiteral("Table LEA_FORMS_STATUS, column SCHOOL_DISTRICT_ID, row of LEA 51-4295028306-0: the value "
                           "\"4295028306\" does not fit the column")},
        {"a note of a fractional district id, which the scope would pass over", 3, 51, 61010, 0,
            [](auto& f) { f.execute(QStringLiteral("UPDATE MulvLeaNotes SET School_District_id = 61020.5")); },
            QStringLiteral("Table MulvLeaNotes, column School_District_id, row of LEA 51-61020.5-0: the value \"61020.5\" does "
                           "not fit the column")},
    };
    const core::clsGlobalParam saved = core::gGlobalParam;
    for (const ScopeCase& scope : cases) {
        SCOPED_TRACE(scope.name);
        const QString path = alteredFile(scope.change);
        core::gGlobalParam.LogonUserGroup = scope.group;
        core::gGlobalParam.bSelpaAu = scope.selpaAu;
        core::clsGlobalParam context = *screen_();
        context.CountyID = scope.county;
        context.DistrictID = scope.district;
        context.SchoolId = scope.school;
        context.AURegion = scope.region;
        exchange::CertifiedImport import(context);
        const bool taken = import.bDatabaseValid(path);
        EXPECT_EQ(taken, scope.reason.isEmpty());
        EXPECT_EQ(import.reason(), scope.reason);
    }
    core::gGlobalParam.LogonUserGroup = saved.LogonUserGroup;
    core::gGlobalParam.bSelpaAu = saved.bSelpaAu;
}

// Notes and answers of other periods and LEAs that the file carries beside
// its groups are passed over, never written, and the file is not refused.
TEST_F(CertifiedImportTest, RowsOutsideTheGroupsOfOtherPeriodsOrLeasArePassedOverWithALogLine)
{
    const QString path = alteredFile([](platform::db::Connection& f) {
        f.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 1, 'ATT_SD', 'a P-1 note')"));
        f.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61020, 0, 2017, 2, 'ATT_SD', 'another district')"));
        f.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (52, 61010, 0, 2017, 2, 'ATT_SD', 'another county')"));
        f.execute(QStringLiteral("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, "
                                 "period_id, TYPE, Qn1) VALUES (51, 61020, 0, 2017, 2, 'DISTRICT', 1)"));
    });
    importThroughScreen(path);
    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    EXPECT_EQ(secondDump("ATT_SD", district), firstDump("ATT_SD", district));
    EXPECT_EQ(secondDump("NSS", district), firstDump("NSS", district));
    EXPECT_EQ(secondDump("MULV_FORM_NOTES"), firstDump("MULV_FORM_NOTES")); // the group's note only
    EXPECT_EQ(secondDump("MulvLeaNotes", district), firstDump("MulvLeaNotes", district));
    EXPECT_TRUE(secondDump("MulvLeaNotes", QStringLiteral(" WHERE School_District_id = 61020")).isEmpty());
    ASSERT_EQ(shownLogs.size(), 1);
    const QString log = shownLogs.first();
    EXPECT_TRUE(log.contains(QStringLiteral("1 row(s) of MULV_FORM_NOTES of another year or period were passed over.\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("2 row(s) of MULV_FORM_NOTES of LEAs outside the user's scope were passed over.")));
    EXPECT_TRUE(log.contains(QStringLiteral("1 row(s) of MulvLeaNotes of LEAs outside the user's scope were passed over.")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\nImport Operation Completed.")));
}

// The tax table (no program of the exported file) added to a file as the
// installation has it, after the file's other tables, so that the check
// reaches it last; and its rows: those of district 61040 the check takes
// out of its copy of the file.
class CertifiedFileSchemaTest : public CertifiedImportTest {
protected:
    void addTaxTable(platform::db::Connection& file) { addLocalTable(file, QStringLiteral("Tax")); }
    // A table of the installation, added to the file as the installation has it.
    void addLocalTable(platform::db::Connection& file, const QString& table)
    {
        platform::db::Connection local;
        local.open(installation.databasePath());
        file.execute(local.scalar(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ?"), {table}).toString());
    }
    // Sets a column of a table's rows to a value as stored, without the
    // conversion of the column's type (a whole real stays a real): the
    // column is declared without a type while a connection of its own
    // writes the value (`assignment`: the value and the rows' condition).
    static void storeWithoutAffinity(
        platform::db::Connection& file, const char* table, const char* column, const char* assignment)
    {
        const QString declared
            = file.scalar(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ?"), {QString::fromLatin1(table)}).toString();
        QString untyped = declared;
        untyped.replace(QRegularExpression(QStringLiteral("\\b%1\\s+\\w+").arg(QLatin1String(column))), QLatin1String(column));
        ASSERT_NE(untyped, declared);
        const auto declare = [&](const QString& sql) {
            file.execute(QStringLiteral("PRAGMA writable_schema = ON"));
            file.execute(QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE name = ?"), {sql, QString::fromLatin1(table)});
            file.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        };
        declare(untyped);
        {
            platform::db::Connection writer;
            writer.open(file.path());
            writer.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(QLatin1String(table), QLatin1String(column),
                QLatin1String(assignment)));
        }
        declare(declared);
    }
    // Rewrites the type of a schema row (the connection reads the schema
    // afresh when it next opens).
    static void typeSchemaRow(platform::db::Connection& file, const QString& name, const QString& type)
    {
        file.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        file.execute(QStringLiteral("UPDATE sqlite_schema SET type = ? WHERE name = ?"), {type, name});
        file.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    // Adds the rows of `rows` to the tables and to covering indexes over
    // every column of each table; then deletes them from the tables alone
    // (on a connection that does not see the indexes), so that the indexes
    // keep them; planner statistics favour the indexes.
    static void hideRowsInStaleIndexes(platform::db::Connection& file, const QString& rows,
        std::initializer_list<const char*> tables)
    {
        file.executeScript(rows);
        for (const char* table : tables) {
            QStringList columns;
            platform::db::Statement names(file, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
            names.bindAll({QString::fromLatin1(table)});
            while (names.step())
                columns << names.value(0).toString();
            file.execute(QStringLiteral("CREATE INDEX stale_%1 ON %1 (%2)").arg(QLatin1String(table), columns.join(QStringLiteral(", "))));
        }
        file.execute(QStringLiteral("ANALYZE"));
        file.execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = '1000000 1' WHERE idx LIKE 'stale_%'"));
        file.execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = '1000000 1000000' WHERE idx NOT LIKE 'stale_%'"));
        auto hidden = file.query(QStringLiteral("SELECT type, name, tbl_name, rootpage, sql FROM sqlite_schema WHERE name LIKE 'stale_%'"));
        file.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        file.execute(QStringLiteral("DELETE FROM sqlite_schema WHERE name LIKE 'stale_%'"));
        file.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        platform::db::Connection blind;
        blind.open(file.path());
        QString deletes = rows;
        deletes.replace(QRegularExpression(QStringLiteral("INSERT INTO (\\w+)[^;]*")), QStringLiteral("DELETE FROM \\1 WHERE SCHOOL_DISTRICT_ID = 61040"));
        blind.executeScript(deletes);
        blind.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        for (int i = 1; i <= hidden->recordCount(); ++i) {
            hidden->setAbsolutePosition(i);
            blind.execute(QStringLiteral("INSERT INTO sqlite_schema (type, name, tbl_name, rootpage, sql) VALUES (?, ?, ?, ?, ?)"),
                {hidden->value(0), hidden->value(1), hidden->value(2), hidden->value(3), hidden->value(4)});
        }
        blind.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    // A charter school's attendance group added to the district's file as a
    // county office would send it: its status row, its main row (the date
    // instruction began as the empty date mask), a track row and an
    // allocation row, each track and allocation figure as given.
    void addCharterGroup(platform::db::Connection& file, const QString& trackFigure, const QString& allocationFigure)
    {
        for (const char* table : {"AttCs", "AttCsTrack", "AttCsADAAllocation"})
            addLocalTable(file, QLatin1String(table));
        file.executeScript(QStringLiteral(
            "INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
            "VALUES ('ATTCS', 2017, 2, 51, 61010, 5130041);"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, NUM_RECORD, "
            "LAST_MODIFIED_DATE, PY_FORMS_CORRECTED) VALUES (507, 2017, 2, 51, 61010, 5130041, 1, '2017-12-01T10:00:00', 'No');"
            "INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, IsMulti, "
            "InstructionCommenceDate, RegularADA_GradesTKTO3, CERT_KEY) VALUES (2017, 2, 51, 61010, 5130041, -1, '__/__/____', "
            "12.5, 507);"
            "INSERT INTO AttCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber, "
            "RegularADA_GradesTKTO3_Track, CERT_KEY) VALUES (2017, 2, 51, 61010, 5130041, 1, %1, 508);"
            "INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
            "RES_SCHOOL_DISTRICT_ID, RegularADA_GradesTKTO3, CERT_KEY) VALUES (2017, 2, 51, 61010, 5130041, 51, 61010, %2, 509);")
                               .arg(trackFigure, allocationFigure));
    }
    static void addTaxRow(platform::db::Connection& file, qint32 district, qint32 resDistrict, qint32 resCounty)
    {
        file.execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                    "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType) VALUES (2017, 2, 51, ?, 0, ?, ?, 0)"),
            {district, resCounty, resDistrict});
    }

    struct Amount {
        QString table;
        QString column;
        qsizetype bound;
    };
    // Every amount column of every table a certified file may bring, table
    // by table (a code column is held to its codes instead).
    std::vector<Amount> amountColumns()
    {
        std::vector<Amount> amounts;
        platform::db::Connection local;
        local.open(second.databasePath());
        const platform::db::Catalog catalog(local);
        const QStringList programTables = exchange::catalogueProgramTables(local);
        for (const platform::db::TableInfo& table : catalog.tables()) {
            if (table.kind != platform::db::TableKind::Table
                || !programTables.contains(platform::db::foldedIdentifier(table.name)))
                continue;
            for (const platform::db::ColumnInfo& column : catalog.columns(table.name)) {
                if (core::isAmountColumn(column) && !exchange::codeColumnRange(table.name, column.name))
                    amounts.push_back({table.name, column.name, core::amountWholeCharacters(table.name, column.name)});
            }
        }
        return amounts;
    }
    // Of each table, the first of the amounts of each of its bounds.
    static std::vector<Amount> boundsOfTables(const std::vector<Amount>& amounts)
    {
        std::vector<Amount> bounds;
        std::set<std::pair<QString, qsizetype>> shown;
        for (const Amount& amount : amounts) {
            if (shown.insert({amount.table, amount.bound}).second)
                bounds.push_back(amount);
        }
        return bounds;
    }
    // Gives the table's columns the values: on its rows where the file holds
    // some, else on two rows of another year (given keys, texts and dates).
    void giveAmounts(platform::db::Connection& f, const QString& table,
        const std::function<std::vector<std::pair<QString, Value>>(int row)>& valuesOfRow)
    {
        const QString quoted = platform::db::quoteIdentifier(table);
        if (!platform::db::Catalog(f).hasTable(table))
            addLocalTable(f, table);
        std::vector<Value> rowids;
        for (platform::db::Statement rows(f, QStringLiteral("SELECT rowid FROM ") + quoted); rows.step();)
            rowids.push_back(rows.value(0));
        if (!rowids.empty()) {
            for (size_t row = 0; row < rowids.size(); ++row) {
                for (const auto& [column, value] : valuesOfRow(int(row))) {
                    f.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                  .arg(quoted, platform::db::quoteIdentifier(column)),
                        {value, rowids[row]});
                }
            }
            return;
        }
        for (int row = 0; row < 2; ++row) {
            QStringList names;
            std::vector<Value> values;
            const auto given = valuesOfRow(row);
            for (const platform::db::ColumnInfo& column : platform::db::Catalog(f).columns(table)) {
                Value value = Value::null();
                for (const auto& [name, amount] : given) {
                    if (name == column.name)
                        value = amount;
                }
                const QString upper = column.name.toUpper();
                if (upper == QLatin1String("FISCAL_YEAR"))
                    value = Value(2016);
                else if (const auto codes = exchange::codeColumnRange(table, column.name))
                    value = Value(double(codes->least));
                else if (column.type == platform::db::FieldType::Long || column.type == platform::db::FieldType::Boolean
                    || (value.isNull() && !column.nullable))
                    value = Value(row + 1);
                else if (column.type == platform::db::FieldType::Text)
                    value = Value(QStringLiteral("t%1").arg(row));
                else if (column.type == platform::db::FieldType::Date)
                    value = Value(QStringLiteral("2017-11-01T08:00:00"));
                names << platform::db::quoteIdentifier(column.name);
                values.push_back(value);
            }
            f.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted, names.join(QStringLiteral(", ")),
                              QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                values);
        }
    }
};

// A trigger of the file would run its statements on the check's deletes and
// updates of the file's copy: the file is refused before any of them runs.
TEST_F(CertifiedFileSchemaTest, ATriggerRefusesTheFileBeforeItCanRun)
{
    const QString plantRows = QStringLiteral(
        "INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
        "VALUES ('NSS', 2017, 2, 51, 61040, 0); "
        "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, CERT_KEY) "
        "VALUES (2017, 2, 51, 61040, 0, 1); "
        "INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
        "PY_FORMS_CORRECTED) VALUES (115, 2017, 2, 51, 61040, 0, 'No');");
    const struct {
        const char* name;
        QString trigger;
    } triggers[] = {
        {"plants another district's group when the check deletes",
            QStringLiteral("CREATE TRIGGER plant AFTER DELETE ON Tax BEGIN %1 END").arg(plantRows)},
        {"moves a checked row when the check deletes",
            QStringLiteral("CREATE TRIGGER plant BEFORE DELETE ON Tax BEGIN "
                           "UPDATE NSS SET SCHOOL_DISTRICT_ID = 61040; UPDATE EXPORT_FILE_INFO SET SCHOOL_DISTRICT_ID = 61040; "
                           "UPDATE LEA_FORMS_STATUS SET SCHOOL_DISTRICT_ID = 61040; END")},
        {"removes checked rows when a status row changes",
            QStringLiteral("CREATE TRIGGER plant AFTER UPDATE ON LEA_FORMS_STATUS BEGIN DELETE FROM NSS; END")},
        {"queries when a row is added", QStringLiteral("CREATE TRIGGER plant AFTER INSERT ON NSS BEGIN SELECT 1; END")},
    };
    const QStringList before = secondState();
    // SQLite takes the type of a trigger's schema row in any letter case.
    for (const char* type : {"trigger", "Trigger", "TRIGGER"}) {
        for (const auto& c : triggers) {
            SCOPED_TRACE(std::string(c.name) + ", typed " + type);
            const QString path = alteredFile([&](platform::db::Connection& f) {
                addTaxTable(f);
                addTaxRow(f, 61040, 61040, 0);
                f.executeScript(c.trigger);
                typeSchemaRow(f, QStringLiteral("plant"), QLatin1String(type));
            });
            importThroughScreen(path, {}, true);
            ASSERT_FALSE(prompter.prompts().empty());
            EXPECT_EQ(prompter.prompts().back().text, Refusal);
            EXPECT_EQ(prompter.prompts().back().details, QStringLiteral("The file holds a trigger: \"plant\""));
            EXPECT_EQ(secondState(), before);
        }
    }
}

// A view of the file is refused whatever the letter case of its schema row's type.
TEST_F(CertifiedFileSchemaTest, AViewRefusesTheFileWhateverTheLetterCaseOfItsType)
{
    const QStringList before = secondState();
    for (const char* type : {"view", "View", "VIEW"}) {
        SCOPED_TRACE(type);
        const QString path = alteredFile([&](platform::db::Connection& f) {
            f.execute(QStringLiteral("CREATE VIEW shown AS SELECT * FROM NSS"));
            typeSchemaRow(f, QStringLiteral("shown"), QLatin1String(type));
        });
        importThroughScreen(path, {}, true);
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text, Refusal);
        EXPECT_EQ(prompter.prompts().back().details, QStringLiteral("The file holds a view: \"shown\""));
        EXPECT_EQ(secondState(), before);
    }
}

// Indexes that hold rows their tables do not: covering indexes built while
// rows of district 61040 were there, hidden from the schema while those rows
// were deleted from the tables alone, then put back, with planner statistics
// that favour them. The check reads the tables, the import might read the
// indexes: the file is refused as damaged whatever the stale rows would do
// (plant a group, overwrite a stored row, delete stored rows).
TEST_F(CertifiedFileSchemaTest, IndexesHoldingRowsTheirTablesDoNotRefuseTheFileAsDamaged)
{
    const QString plantedNss = QStringLiteral(
        "INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
        "VALUES ('NSS', 2017, 2, 51, 61040, 0);"
        "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, CERT_KEY) "
        "VALUES (2017, 2, 51, 61040, 0, 999);"
        "INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
        "PY_FORMS_CORRECTED) VALUES (115, 2017, 2, 51, 61040, 0, 'No');");
    const struct {
        const char* name;
        QString stored; // rows of district 61040 in the receiving database
        QString staleRows;
        bool classSizeTable = false; // the file has the class size penalty's (empty) table
    } cases[] = {
        {"plants another district's group", QString(), plantedNss},
        {"overwrites another district's stored row",
            QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, CERT_KEY) "
                           "VALUES (2017, 2, 51, 61040, 0, 5)"),
            plantedNss},
        {"deletes another district's stored class size rows",
            QStringLiteral("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                           "GRADE, full_period, AVG_CLASS_ENROLL_SIZE, FRACTION_IN_SESSION) "
                           "VALUES (61040, 51, 2017, 2, 0, 'K', 1, 20, 0.5), (61040, 51, 2017, 2, 0, 'F', 1, 21, 0.5)"),
            QStringLiteral(
                "INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                "SCHOOL_ID) VALUES ('BRL_SD_CSP_NEW', 2017, 2, 51, 61040, 0);"
                "INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "PY_FORMS_CORRECTED) VALUES (24, 2017, 2, 51, 61040, 0, 'No');"),
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fresh = receivingInstallation(c.stored);
        const auto state = [&] {
            QStringList dump;
            for (const char* table : {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "BRL_SD_CSP_NEW", "MULV_FORM_NOTES"})
                dump << dumpOf(fresh->databasePath(), QLatin1String(table), QString());
            return dump;
        };
        const QStringList before = state();
        const QString path = alteredFile([&](platform::db::Connection& f) {
            if (c.classSizeTable)
                addLocalTable(f, QStringLiteral("BRL_SD_CSP_NEW"));
            hideRowsInStaleIndexes(f, c.staleRows, {"EXPORT_FILE_INFO", "NSS", "LEA_FORMS_STATUS"});
        });
        importThroughScreen(path, {}, true);
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text, Refusal);
        EXPECT_EQ(prompter.prompts().back().details, QStringLiteral("The file is damaged"));
        EXPECT_EQ(state(), before);
    }
}

// Planner statistics that a file brings play no part in reading it: the
// private copy the check and the import read holds none.
TEST_F(CertifiedFileSchemaTest, TheFilesPlannerStatisticsAreGoneBeforeItIsRead)
{
    const QString path = alteredFile([](platform::db::Connection& f) {
        f.execute(QStringLiteral("ANALYZE"));
        f.execute(QStringLiteral("DELETE FROM sqlite_stat1"));
        f.execute(QStringLiteral("INSERT INTO sqlite_stat1 SELECT name, NULL, '1' FROM sqlite_schema WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite%'"));
    });
    core::clsGlobalParam context = *screen_();
    exchange::CertifiedImport import(context);
    ASSERT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
    const QString work = exchange::importWorkFolder(core::programFolder() + QStringLiteral("/Import"));
    QStringList copies;
    for (const QString& folder : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copies << work + QLatin1Char('/') + folder + QStringLiteral("/certified.db");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(dumpOf(copies.first(), QStringLiteral("sqlite_schema"), QStringLiteral(" WHERE name LIKE 'sqlite_stat%'")),
        QStringList());
    QString log;
    import.ImportCertified(log, QStringLiteral("2017-06-30T10:00:00"));
    EXPECT_TRUE(log.contains(QStringLiteral("Import Group: Necessary Small School\r\n\tNumber of Records Copied = 2\r\n")))
        << log.toStdString();
    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    EXPECT_EQ(secondDump("NSS", district), firstDump("NSS", district));
}

// NSS rebuilt with a foreign key on the tax rows: deleting its tax parent (of
// district 61040, outside the scope) would delete the checked NSS row, fail
// emptying its key (NOT NULL, as the local table declares it) or move it to
// district 61040 (the default) after the check passed it. The foreign-key
// actions never run: the import brings what was exported.
TEST_F(CertifiedFileSchemaTest, ForeignKeyActionsOfTheFileRewriteNoRow)
{
    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    for (const char* action : {"CASCADE", "SET NULL", "SET DEFAULT"}) {
        SCOPED_TRACE(action);
        const auto fresh = receivingInstallation();
        const QString path = alteredFile([&](platform::db::Connection& f) {
            f.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); // the rows are put in before their parents
            redeclare(f, QStringLiteral("NSS"),
                {{QStringLiteral("SCHOOL_DISTRICT_ID\\s+INTEGER NOT NULL"),
                     QStringLiteral("SCHOOL_DISTRICT_ID INTEGER NOT NULL DEFAULT 61040")},
                    {QStringLiteral("SCHOOL_ID\\s+INTEGER NOT NULL"), QStringLiteral("SCHOOL_ID INTEGER NOT NULL DEFAULT 0")},
                    {QStringLiteral("\\)\\s*$"),
                        QStringLiteral(", FOREIGN KEY (SCHOOL_DISTRICT_ID, SCHOOL_ID) REFERENCES Tax (RES_SCHOOL_DISTRICT_ID, "
                                       "RES_COUNTY_ID) ON DELETE %1)")
                            .arg(QLatin1String(action))}});
            addTaxTable(f);
            f.execute(QStringLiteral("CREATE UNIQUE INDEX tax_parent ON Tax (RES_SCHOOL_DISTRICT_ID, RES_COUNTY_ID)"));
            addTaxRow(f, 61040, 61010, 6101002); // the parent of an NSS row, outside the scope
            addTaxRow(f, 61010, 61040, 0);       // the parent of the default key, in the scope
        });
        const auto otherDistrict = [&] {
            return dumpOf(fresh->databasePath(), QStringLiteral("LEA_FORMS_STATUS"), QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61040"));
        };
        const QStringList otherBefore = otherDistrict();
        importThroughScreen(path);
        EXPECT_EQ(dumpOf(fresh->databasePath(), QStringLiteral("NSS"), QString()), firstDump("NSS", district));
        EXPECT_EQ(otherDistrict(), otherBefore);
        ASSERT_FALSE(shownLogs.isEmpty());
        EXPECT_TRUE(shownLogs.last().contains(QStringLiteral("1 row(s) of Tax of LEAs outside the user's scope were passed over.")))
            << shownLogs.last().toStdString();
    }
}

// A district that fills its charter schools' basic aid supplement: the
// check rewrites the district id of the file's status rows (the county
// office's form 50 row becomes the district's). NSS rebuilt with a foreign
// key on that status row (its district id and CERT_KEY against the status
// row's NUM_RECORD and district id) and an ON UPDATE action would fail
// emptying the checked NSS row's district (NOT NULL, as locally), move it to
// district 61040 (the default) or rewrite its CERT_KEY once the rewrite ran.
// The action never runs: the import brings the NSS rows the check passed.
TEST_F(CertifiedFileSchemaTest, ForeignKeyUpdateActionsOfTheFileRewriteNoRowOnTheCharterRewrite)
{
    for (const char* action : {"CASCADE", "SET NULL", "SET DEFAULT"}) {
        SCOPED_TRACE(action);
        const auto fresh
            = receivingInstallation(QStringLiteral("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 6101002"));
        QStringList checkedNss;
        const QString path = alteredFile([&](platform::db::Connection& f) {
            f.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = FORM_NO"));
            f.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID, PY_FORMS_CORRECTED, NUM_RECORD) "
                                     "VALUES (50, 2017, 2, 51, 10512, 0, 'No', 61010)"));
            f.execute(QStringLiteral("CREATE UNIQUE INDEX status_parent ON LEA_FORMS_STATUS (NUM_RECORD, SCHOOL_DISTRICT_ID)"));
            redeclare(f, QStringLiteral("NSS"),
                {{QStringLiteral("SCHOOL_DISTRICT_ID\\s+INTEGER NOT NULL"),
                     QStringLiteral("SCHOOL_DISTRICT_ID INTEGER NOT NULL DEFAULT 61040")},
                    {QStringLiteral("\\)\\s*$"),
                        QStringLiteral(", FOREIGN KEY (SCHOOL_DISTRICT_ID, CERT_KEY) REFERENCES LEA_FORMS_STATUS (NUM_RECORD, "
                                       "SCHOOL_DISTRICT_ID) ON UPDATE %1)")
                            .arg(QLatin1String(action))}});
            f.execute(QStringLiteral("UPDATE NSS SET CERT_KEY = 10512 WHERE SCHOOL_ID = 6101002")); // the child of the form 50 row
            checkedNss = dumpOf(f.path(), QStringLiteral("NSS"), QString());
        });
        core::clsGlobalParam context = *screen_();
        exchange::CertifiedImport import(context);
        ASSERT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
        EXPECT_TRUE(import.mbCsBaRewritten);
        QString log;
        import.ImportCertified(log, QStringLiteral("2017-06-30T10:00:00"));
        EXPECT_TRUE(log.contains(QStringLiteral("Import Group: Necessary Small School\r\n\tNumber of Records Copied = 2\r\n")))
            << log.toStdString();
        QStringList imported = dumpOf(fresh->databasePath(), QStringLiteral("NSS"), QString());
        imported.sort();
        checkedNss.sort();
        EXPECT_EQ(imported, checkedNss);
        EXPECT_EQ(imported.size(), 2);
    }
}

// A value that no local save could have stored in its column, though the
// column is declared as the local one, put in a copy of the exported file.
struct UnstorableValue {
    const char* name;
    const char* change;
    const char* table;
    const char* column;
    const char* lea;
    const char* shown;
    bool correctionMode = false;
    // A charter group with these track and allocation figures, when given.
    const char* trackFigure = nullptr;
    const char* allocationFigure = nullptr;
    // A table of the installation added to the file before the change, when given.
    const char* addedTable = nullptr;
};
struct UnstorableValues {
    const char* kind;
    std::vector<UnstorableValue> cases;
};
void PrintTo(const UnstorableValues& values, std::ostream* out)
{
    *out << values.kind;
}

const std::vector<UnstorableValues> unstorableValues = {
    {"BlobsAndBrokenTexts",
        {
            {"a blob 'Yes' status outside a correction mode",
                "UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = CAST('Yes' AS BLOB) WHERE FORM_NO = 21", "LEA_FORMS_STATUS",
                "PY_FORMS_CORRECTED", "51-61010-0", "X'596573'"},
            {"a blob 'No' status in a correction mode",
                "UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = CAST('No' AS BLOB)", "LEA_FORMS_STATUS",
                "PY_FORMS_CORRECTED", "51-61010-0", "X'4E6F'", true},
            {"a blob note name", "UPDATE MULV_FORM_NOTES SET form_name = CAST('ATT_SD' AS BLOB)", "MULV_FORM_NOTES",
                "form_name", "51-61010-0", "X'4154545F5344'"},
            {"a blob group name",
                "UPDATE EXPORT_FILE_INFO SET FORM_GROUP_NAME = CAST('NSS' AS BLOB) WHERE FORM_GROUP_NAME = 'NSS'",
                "EXPORT_FILE_INFO", "FORM_GROUP_NAME", "51-61010-0", "X'4E5353'"},
            {"a blob in a text column", "UPDATE NSS SET EdCodeNSES = CAST('46.01' AS BLOB) WHERE SCHOOL_ID = 6101003",
                "NSS", "EdCodeNSES", "51-61010-6101003", "X'34362E3031'"},
            {"a text with a zero byte", "UPDATE MulvLeaNotes SET Qn1Comments = CAST(X'7361696400796573' AS TEXT)",
                "MulvLeaNotes", "Qn1Comments", "51-61010-0", "said\\x00yes"},
            {"a text with a byte that is not UTF-8", "UPDATE ImportContactInfo SET CONTACT = CAST(X'526F62696EE9' AS TEXT)",
                "ImportContactInfo", "CONTACT", "51-61010-0", "Robin\\xE9"},
        }},
    {"Amounts",
        {
            {"an infinite amount", "UPDATE ATT_SD SET RegularADA_GradesTKTO3 = 9e999", "ATT_SD", "RegularADA_GradesTKTO3",
                "51-61010-0", "Infinity"},
            {"an amount of 1e15", "UPDATE ATT_SD SET RegularADA_GradesTKTO3 = 1e15", "ATT_SD", "RegularADA_GradesTKTO3",
                "51-61010-0", "1E+15"},
            {"an amount of eleven digits", "UPDATE ATT_SD SET RegularADA_GradesTKTO3 = 12345678901.25", "ATT_SD",
                "RegularADA_GradesTKTO3", "51-61010-0", "12345678901.25"},
            {"a negative amount of ten digits", "UPDATE ATT_SD SET RegularADA_Grades4TO6 = -1234567890.5", "ATT_SD",
                "RegularADA_Grades4TO6", "51-61010-0", "-1234567890.5"},
        }},
    {"TrackAndAllocationFigures",
        {
            {"an infinite track figure", "", "AttCsTrack", "RegularADA_GradesTKTO3_Track", "51-61010-5130041", "Infinity",
                false, "9e999", "2.5"},
            {"an infinite allocation figure", "", "AttCsADAAllocation", "RegularADA_GradesTKTO3", "51-61010-5130041",
                "-Infinity", false, "2.5", "-9e999"},
            {"a track figure of 1e300", "", "AttCsTrack", "RegularADA_GradesTKTO3_Track", "51-61010-5130041", "1E+300",
                false, "1e300", "2.5"},
            {"a track figure of nine digits", "", "AttCsTrack", "RegularADA_GradesTKTO3_Track", "51-61010-5130041",
                "123456789.0", false, "123456789", "2.5"},
            {"an allocation figure of eight digits and a sign", "", "AttCsADAAllocation", "RegularADA_GradesTKTO3",
                "51-61010-5130041", "-12345678.5", false, "2.5", "-12345678.5"},
        }},
    {"WholeNumbersAndCodes",
        {
            {"a fraction in a whole-number column", "UPDATE NSS SET CYOrPYFundingNSES = 1.5 WHERE SCHOOL_ID = 6101002",
                "NSS", "CYOrPYFundingNSES", "51-61010-6101002", "1.5"},
            {"a whole number beyond 32 bits",
                "UPDATE NSS SET CYOrPYFundingNSES = 1099511627776 WHERE SCHOOL_ID = 6101003", "NSS", "CYOrPYFundingNSES",
                "51-61010-6101003", "1099511627776"},
            {"a block-grant line kind beyond 32 bits",
                "INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
                "RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO) VALUES (2017, 2, 51, 61010, 5130041, 51, 61010, 9999999999, 45)",
                "ATT_CS_BG_U", "TYPE", "51-61010-5130041", "9999999999", false, nullptr, nullptr, "ATT_CS_BG_U"},
            {"a tax type beyond 16 bits",
                "INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
                "RES_SCHOOL_DISTRICT_ID, TaxType) VALUES (2017, 2, 51, 10512, 0, 51, 61010, 70000)",
                "Tax", "TaxType", "51-10512-0", "70000", false, nullptr, nullptr, "Tax"},
            {"a tax type neither county nor district",
                "INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
                "RES_SCHOOL_DISTRICT_ID, TaxType) VALUES (2017, 2, 51, 10512, 0, 51, 61010, 2)",
                "Tax", "TaxType", "51-10512-0", "2", false, nullptr, nullptr, "Tax"},
            {"a fraction in a yes/no column", "UPDATE NSS SET FundAsNSSYN = -0.5 WHERE SCHOOL_ID = 6101003", "NSS",
                "FundAsNSSYN", "51-61010-6101003", "-0.5"},
        }},
    {"LeaIds",
        {
            {"a fractional school id of an answer", "UPDATE MulvLeaNotes SET SCHOOL_ID = 0.4", "MulvLeaNotes", "SCHOOL_ID",
                "51-61010-0.4", "0.4"},
            {"a fractional district id of a contact", "UPDATE ImportContactInfo SET school_district_id = 61010.4",
                "ImportContactInfo", "school_district_id", "51-61010.4-0", "61010.4"},
            {"a fractional school id of a row the scope passes over",
                "INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE) "
                "VALUES (52, 61010, 0.5, 2016, 1, 'DISTRICT')",
                "MulvLeaNotes", "SCHOOL_ID", "52-61010-0.5", "0.5"},
        }},
    {"Dates",
        {
            {"a date of 'yesterday'", "UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = 'yesterday' WHERE FORM_NO = 115",
                "LEA_FORMS_STATUS", "LAST_MODIFIED_DATE", "51-61010-0", "yesterday"},
            {"a date as a number", "UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = 43069.5 WHERE FORM_NO = 115",
                "LEA_FORMS_STATUS", "LAST_EDIT_CHECK_DATE", "51-61010-0", "43069.5"},
            {"a date as digits", "UPDATE EXPORT_FILE_INFO SET CERTIFIED_DATE = 20171201", "EXPORT_FILE_INFO",
                "CERTIFIED_DATE", "51-61010-0", "20171201"},
            {"a date as a blob", "UPDATE ImportContactInfo SET CERTIFIED_DATE = CAST('2017-12-01T10:00:00' AS BLOB)",
                "ImportContactInfo", "CERTIFIED_DATE", "51-61010-0", "X'323031372D31322D30315431303A30303A3030'"},
        }},
};

class CertifiedFileValueTest : public CertifiedFileSchemaTest, public ::testing::WithParamInterface<UnstorableValues> {};

// A file altered to hold a value that no local save could have stored in
// its column, though the column is declared as the local one (a value of
// another storage class, beyond the column's range or beyond what the text
// import takes), in any table the import writes, also in a row the scope
// test would pass over: refused before anything is written, with the
// reason naming the table, column, LEA and value as the file holds it, for
// a district user and for its county office.
TEST_P(CertifiedFileValueTest, AValueNoLocalSaveCouldStoreIsRefusedWithItsReasonAndChangesNothing)
{
    const core::clsGlobalParam start = core::gGlobalParam;
    for (const UnstorableValue& c : GetParam().cases) {
        const QString path = alteredFile([&](platform::db::Connection& f) {
            if (c.trackFigure)
                addCharterGroup(f, QLatin1String(c.trackFigure), QLatin1String(c.allocationFigure));
            if (c.addedTable)
                addLocalTable(f, QLatin1String(c.addedTable));
            f.executeScript(QLatin1String(c.change));
        });
        const QString reason = QStringLiteral("Table %1, column %2, row of LEA %3: the value \"%4\" does not fit the column")
                                   .arg(QLatin1String(c.table), QLatin1String(c.column), QLatin1String(c.lea),
                                       QString::fromUtf8(c.shown));
        for (const auto& [group, district] : {std::pair{3, 61010}, std::pair{2, 10512}}) {
            SCOPED_TRACE(std::string(c.name) + (group == 2 ? ", for the county office" : ", for the district"));
            const auto fresh = receivingInstallation(
                QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'ATT_SD', 'the local note')"));
            const QStringList before = stateOf(fresh->databasePath());
            core::gGlobalParam.LogonUserGroup = group;
            core::clsGlobalParam context = *screen_();
            context.DistrictID = district;
            exchange::CertifiedImport import(context);
            import.bCorrectionMode = c.correctionMode;
            const bool taken = import.bDatabaseValid(path);
            if (taken) {
                QString log;
                import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
            }
            EXPECT_FALSE(taken);
            EXPECT_EQ(import.reason().toStdString(), reason.toStdString());
            EXPECT_EQ(stateOf(fresh->databasePath()).join(QLatin1Char('\n')).toStdString(),
                before.join(QLatin1Char('\n')).toStdString());
        }
    }
    core::gGlobalParam.LogonUserGroup = start.LogonUserGroup;
}

INSTANTIATE_TEST_SUITE_P(, CertifiedFileValueTest, ::testing::ValuesIn(unstorableValues),
    [](const ::testing::TestParamInfo<UnstorableValues>& info) { return std::string(info.param.kind); });

// Values made to be hard to show: the reason quotes each at a readable
// length, its first characters and then how many it has, with every
// character that would break the details' lines or turn the text after it
// around escaped as a NUL is, and a real as a real; the same goes for a name
// the file holds.
TEST_F(CertifiedFileSchemaTest, ARefusalQuotesTheFileShortAndEscaped)
{
    const QString first = QString(platform::MostQuotedCharacters - 1, QLatin1Char('A')) + QChar(0x2026);
    const QString notes = QStringLiteral("Table MulvLeaNotes, column Qn1Comments, row of LEA 51-61010-0: the value %1 does not "
                                         "fit the column");
    const struct {
        const char* name;
        std::function<void(platform::db::Connection&)> change;
        QString reason;
    } cases[] = {
        {"a text of 1 MB ending in a byte that is not UTF-8",
            [](auto& f) {
                f.execute(QStringLiteral("UPDATE MulvLeaNotes SET Qn1Comments = CAST(printf('%.*c', 1048576, 'A') || X'FF' AS TEXT)"));
            },
            notes.arg(QLatin1Char('"') + first + QStringLiteral("\" (1048577 characters)"))},
        {"line ends, a tab, bell, escape, delete and a NUL",
            [](auto& f) {
                f.execute(QStringLiteral("UPDATE MulvLeaNotes SET Qn1Comments = CAST('one' || char(13, 10) || 'two' || "
                                         "char(9, 7, 27, 127) || X'00' AS TEXT)"));
            },
            notes.arg(QStringLiteral("\"one\\x0D\\x0Atwo\\x09\\x07\\x1B\\x7F\\x00\""))},
        {"a right-to-left override that would turn the text around",
            [](auto& f) {
                f.execute(QStringLiteral("UPDATE MulvLeaNotes SET Qn1Comments = CAST(X'E280AE656C696620656874E280ACFF' AS TEXT)"));
            },
            notes.arg(QStringLiteral("\"\\u202Eelif eht\\u202C\\xFF\""))},
        {"a whole real in an integer column",
            [](auto& f) { storeWithoutAffinity(f, "NSS", "CYOrPYFundingNSES", "12.0 WHERE SCHOOL_ID = 6101002"); },
            QStringLiteral("Table NSS, column CYOrPYFundingNSES, row of LEA 51-61010-6101002: the value \"12.0\" does not fit "
                           "the column")},
        {"a view of a name of 1 MB",
            [](auto& f) {
                f.execute(QStringLiteral("CREATE VIEW \"%1\" AS SELECT 1").arg(QString(1 << 20, QLatin1Char('A'))));
            },
            QStringLiteral("The file holds a view: \"") + first + QStringLiteral("\" (1048576 characters)")},
    };
    const QStringList before = secondState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        importThroughScreen(alteredFile(c.change), {}, true);
        ASSERT_FALSE(prompter.prompts().empty());
        const QString details = prompter.prompts().back().details;
        EXPECT_EQ(details.toStdString(), c.reason.toStdString());
        EXPECT_LE(details.size(), 300);
        EXPECT_EQ(secondState(), before);
    }
}

// Values at the edges of what the program stores import: amounts of ten
// characters before the point (a negative one of nine digits), every form
// of a date the program reads, the empty date mask, names of 100
// characters and longer ones (text sizes are not held), and track and
// allocation figures at the widest their boxes take (seven digits and a
// sign).
TEST_F(CertifiedFileSchemaTest, ValuesAtTheEdgesOfWhatTheProgramStoresImport)
{
    const QString hundred = QStringLiteral("Alder Creek Elementary School District of the Marrowmere Valley, "
                                           "Upper Quarry Hill and Lower Ferns")
                                .leftJustified(100, QLatin1Char('.'));
    ASSERT_EQ(hundred.size(), 100);
    const QString longer = hundred + QStringLiteral(" and Beyond");
    const QString path = alteredFile([&](platform::db::Connection& f) {
        addCharterGroup(f, QStringLiteral("-9999999.5"), QStringLiteral("99999999.5"));
        f.execute(QStringLiteral("UPDATE ATT_SD SET RegularADA_GradesTKTO3 = 9999999999.99, RegularADA_Grades4TO6 = "
                                 "-999999999.99, RegularADA_Grades7TO8 = 1234567890, RegularADA_Grades9TO12 = -0.0"));
        f.execute(QStringLiteral("UPDATE NSS SET CYOrPYFundingNSES = -2147483648, CYOrPYFundingNSHS = 2147483647, "
                                 "FundAsNSSYN = -1"));
        f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2017-12-01T10:00:00', "
                                 "LAST_EDIT_CHECK_DATE = '2017-12-01 10:05:00', LAST_EXPORT_DATE = '2017-12-01', "
                                 "LAST_IMPORT_DATE = '2017-12-01T10:06:00.250' WHERE FORM_NO = 21"));
        f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2017-12-01T10:07', "
                                 "LAST_EXPORT_DATE = '' WHERE FORM_NO = 115"));
        f.execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET CERTIFIED_DATE = '2017-12-01T10:08:00'"));
        f.execute(QStringLiteral("UPDATE ImportContactInfo SET CERTIFIED_DATE = '', SCHOOL_DISTRICT_NAME = ?"), {hundred});
        f.execute(QStringLiteral("UPDATE MulvLeaNotes SET SCHOOL_DISTRICT_NAME = ?, SCHOOL_NAME = ?"), {hundred, longer});
    });
    core::clsGlobalParam context = *screen_();
    exchange::CertifiedImport import(context);
    ASSERT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
    QString log;
    import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
    EXPECT_FALSE(log.contains(QStringLiteral("not imported"))) << log.toStdString();
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT RegularADA_GradesTKTO3 || ' ' || RegularADA_Grades4TO6 || ' ' || "
                                          "RegularADA_Grades7TO8 FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 61010"))
                  .toString(),
        QStringLiteral("9999999999.99 -999999999.99 1234567890.0"));
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT group_concat(CYOrPYFundingNSES || ' ' || CYOrPYFundingNSHS || ' ' || "
                                          "FundAsNSSYN, ', ') FROM NSS WHERE SCHOOL_DISTRICT_ID = 61010"))
                  .toString(),
        QStringLiteral("-2147483648 2147483647 -1, -2147483648 2147483647 -1"));
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT InstructionCommenceDate FROM AttCs WHERE SCHOOL_ID = 5130041")).toString(),
        QStringLiteral("__/__/____"));
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT RegularADA_GradesTKTO3_Track FROM AttCsTrack WHERE SCHOOL_ID = 5130041"))
                  .toDouble(),
        -9999999.5);
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT RegularADA_GradesTKTO3 FROM AttCsADAAllocation WHERE SCHOOL_ID = 5130041"))
                  .toDouble(),
        99999999.5);
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT SCHOOL_DISTRICT_NAME || '|' || SCHOOL_NAME FROM MulvLeaNotes "
                                          "WHERE School_District_id = 61010"))
                  .toString(),
        hundred + QLatin1Char('|') + longer);
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT SCHOOL_DISTRICT_NAME FROM ImportContactInfo WHERE school_district_id = 61010"))
                  .toString(),
        hundred);
}

// Every amount column of every table a certified file may bring takes a
// value as wide as its bound, positive and negative (in one file). Rows of
// the file's own groups are given the values; the other tables are given
// rows of another year, which the check reads before it passes them over.
TEST_F(CertifiedFileSchemaTest, EveryAmountColumnTakesAValueAsWideAsItsBound)
{
    const std::vector<Amount> amounts = amountColumns();
    ASSERT_FALSE(amounts.empty());
    const auto widest = [](qsizetype characters, bool negative) {
        return negative ? -(std::pow(10.0, double(characters - 1)) - 1) : std::pow(10.0, double(characters)) - 1;
    };
    const QString path = alteredFile([&](platform::db::Connection& f) {
        QStringList tables;
        for (const Amount& amount : amounts) {
            if (!tables.contains(amount.table))
                tables << amount.table;
        }
        for (const QString& table : tables) {
            giveAmounts(f, table, [&](int row) {
                std::vector<std::pair<QString, Value>> values;
                for (const Amount& amount : amounts) {
                    if (amount.table == table)
                        values.emplace_back(amount.column, Value(widest(amount.bound, row % 2 == 1)));
                }
                return values;
            });
        }
    });
    core::clsGlobalParam context = *screen_();
    exchange::CertifiedImport import(context);
    EXPECT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
}

// The bounds of amounts of a range of widths, in characters.
struct AmountWidths {
    const char* name;
    qsizetype least;
    qsizetype most;
};
void PrintTo(const AmountWidths& widths, std::ostream* out)
{
    *out << widths.name;
}

class CertifiedFileAmountTest : public CertifiedFileSchemaTest, public ::testing::WithParamInterface<AmountWidths> {};

// Every amount column refuses a value one character wider than its bound,
// each bound of a table shown by one of its columns (a file each, the sign
// taking the character on every other bound of all tables), the bounds of
// each range of widths apart.
TEST_P(CertifiedFileAmountTest, EachAmountColumnRefusesOneCharacterMoreThanItsBound)
{
    const std::vector<Amount> bounds = boundsOfTables(amountColumns());
    core::clsGlobalParam context = *screen_();
    bool anyOfTheWidths = false;
    for (size_t i = 0; i < bounds.size(); ++i) {
        const Amount& amount = bounds[i];
        if (amount.bound < GetParam().least || amount.bound > GetParam().most)
            continue;
        anyOfTheWidths = true;
        const bool negative = i % 2 == 1;
        const double beyond = negative ? -std::pow(10.0, double(amount.bound - 1)) : std::pow(10.0, double(amount.bound));
        const QString shown = Value(beyond).toString();
        SCOPED_TRACE((amount.table + QLatin1Char('.') + amount.column + QLatin1Char(' ') + shown).toStdString());
        ASSERT_EQ(shown.size(), amount.bound + 1);
        const QString path = alteredFile([&](platform::db::Connection& f) {
            giveAmounts(f, amount.table, [&](int row) {
                return row == 0 ? std::vector<std::pair<QString, Value>>{{amount.column, Value(beyond)}}
                                : std::vector<std::pair<QString, Value>>{};
            });
        });
        exchange::CertifiedImport import(context);
        EXPECT_FALSE(import.bDatabaseValid(path));
        EXPECT_TRUE(import.reason().startsWith(QStringLiteral("Table %1, column %2,").arg(amount.table, amount.column)))
            << import.reason().toStdString();
        // A real is shown as one; a decimal column keeps a whole number as an integer.
        EXPECT_TRUE(import.reason().contains(QRegularExpression(QStringLiteral("\"%1(\\.0)?\"").arg(shown))))
            << import.reason().toStdString();
    }
    EXPECT_TRUE(anyOfTheWidths);
}

INSTANTIATE_TEST_SUITE_P(, CertifiedFileAmountTest,
    ::testing::Values(AmountWidths{"UpToNineCharacters", 1, 9}, AmountWidths{"TenCharacters", 10, 10},
        AmountWidths{"ElevenCharacters", 11, 11},
        AmountWidths{"TwelveCharactersOrMore", 12, std::numeric_limits<qsizetype>::max()}),
    [](const ::testing::TestParamInfo<AmountWidths>& info) { return std::string(info.param.name); });

// A group whose table the file lacks imports nothing and the log says where
// the table is missing; the file's other groups come in.
TEST_F(CertifiedImportTest, AGroupWhoseTableTheFileLacksIsNotedAsMissingFromTheFile)
{
    const QString path = alteredFile([](platform::db::Connection& f) { f.execute(QStringLiteral("DROP TABLE NSS")); });
    importThroughScreen(path);
    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    EXPECT_EQ(secondDump("ATT_SD", district), firstDump("ATT_SD", district));
    EXPECT_TRUE(secondDump("NSS", district).isEmpty());
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("The table of NSS is missing from the file; its rows were not imported.")))
        << shownLogs.first().toStdString();
}

// Files as the program exports them, of each kind of sender, pass the check
// of another installation and bring their rows and notes: the district's
// attendance and small schools into its county office, the county office's
// file of the district into the district, a charter school's attendance with
// its tracks and allocations into its district, and a district's ADA
// transfer selection into its county office.
class ExportedFilesTest : public CertifiedImportTest {
protected:
    // Exports the programs of each kind of sender from the installation and
    // imports each file into a fresh installation of its receiver.
    void importFilesOfEachKind()
    {
        struct Lea {
            qint32 district;
            qint32 school = 0;
        };
        struct User {
            qint32 group;
            Lea lea;
        };
        const struct {
            const char* name;
            User sender;
            User receiver;
            const char* forms;
            Lea exported; // the LEA whose programs go
            std::vector<const char*> tables; // given a row of the exported LEA where its district has none
            const char* note; // the program code of the LEA's note
        } cases[] = {
            {"a district into its county office", {3, {61010}}, {2, {10512}}, "(21,115)", {61010}, {"ATT_SD", "NSS"}, "ATT_SD"},
            {"a county office's file of its district into the district", {2, {10512}}, {3, {61010}}, "(21,115)", {61010},
                {"ATT_SD", "NSS"}, "ATT_SD"},
            {"a charter school into its district", {4, {61010, 5130041}}, {3, {61010}}, "(507)", {61010, 5130041},
                {"AttCs", "AttCsTrack", "AttCsADAAllocation"}, "ATTCS"},
            {"a district's ADA transfer selection into its county office", {3, {61010}}, {2, {10512}}, "(110)", {61010},
                {"ADATransfer"}, "ADATRANSFER"},
            {"a district's class size penalties into its county office", {3, {61010}}, {2, {10512}}, "(24)", {61010},
                {"BRL_SD_CSP_NEW"}, "BRL_SD_CSP_NEW"},
        };
        const core::clsGlobalParam start = core::gGlobalParam;
        const auto actAs = [&](const User& user) {
            core::clsGlobalParam& g = core::gGlobalParam;
            g = start;
            g.LogonUserGroup = user.group;
            g.UserGroup = user.group;
            g.DistrictID = user.lea.district;
            g.LogonDistrictID = user.lea.district;
            g.SchoolId = user.lea.school;
            return g;
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = %1").arg(c.exported.district);
            // The sender's rows, status rows and notes.
            {
                platform::db::Connection sender;
                sender.open(installation.databasePath());
                platform::db::Catalog catalog(sender);
                for (const char* table : c.tables) {
                    if (!sender.scalar(QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(table)) + district).isNull())
                        continue;
                    QStringList names;
                    std::vector<Value> values;
                    for (const platform::db::ColumnInfo& column : catalog.columns(QLatin1String(table))) {
                        names << platform::db::quoteIdentifier(column.name);
                        const QString upper = column.name.toUpper();
                        if (upper == QLatin1String("FISCAL_YEAR"))
                            values.emplace_back(2017);
                        else if (upper == QLatin1String("PERIOD_ID"))
                            values.emplace_back(2);
                        else if (upper == QLatin1String("COUNTY_ID") || upper == QLatin1String("SELECTEDCOUNTYID")
                            || upper == QLatin1String("RES_COUNTY_ID"))
                            values.emplace_back(51);
                        else if (upper == QLatin1String("SCHOOL_DISTRICT_ID"))
                            values.emplace_back(c.exported.district);
                        else if (upper == QLatin1String("SCHOOL_ID"))
                            values.emplace_back(c.exported.school);
                        else if (column.type == platform::db::FieldType::Text)
                            values.emplace_back(QStringLiteral("t%1").arg(column.ordinal));
                        else if (column.type == platform::db::FieldType::Date)
                            values.emplace_back(
                                QStringLiteral("2017-11-%1T08:00:00").arg(column.ordinal % 28 + 1, 2, 10, QLatin1Char('0')));
                        else if (column.type == platform::db::FieldType::Boolean)
                            values.emplace_back(-1);
                        else if (column.type == platform::db::FieldType::Double)
                            values.emplace_back(column.ordinal + 100); // as the narrowest box takes (three digits)
                        else
                            values.emplace_back(column.ordinal + 61040);
                    }
                    sender.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(QLatin1String(table), names.join(QStringLiteral(", ")),
                                           QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                        values);
                }
                const QString forms = QString::fromLatin1(c.forms).mid(1).chopped(1);
                for (const QString& form : forms.split(QLatin1Char(','))) {
                    sender.execute(QStringLiteral("INSERT OR IGNORE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                                  "SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, "
                                                  "CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED) "
                                                  "VALUES (?, 51, ?, ?, 2, 2017, 1, 0, 0, 4242, '2017-12-01T10:00:00', "
                                                  "'2017-12-01T10:05:00', 'No')"),
                        {form.toInt(), c.exported.district, c.exported.school});
                }
                sender.execute(QStringLiteral("INSERT OR IGNORE INTO MULV_FORM_NOTES VALUES (51, ?, ?, 2017, 2, ?, 'a note')"),
                    {c.exported.district, c.exported.school, QString::fromLatin1(c.note)});
            }
            *screen = actAs(c.sender);
            host.leas = {leaRow(c.exported.district, c.exported.school)};
            // Each file is taken out of the folder: the next export may come
            // within the same second, whose name the file bears.
            const auto takeOut = [&](const QString& name) {
                const QString taken = scratch.filePath(QStringLiteral("%1-").arg(++altered) + name);
                EXPECT_TRUE(QFile::rename(installation.basePath() + QStringLiteral("/Export/") + name, taken));
                return taken;
            };
            for (const QString& earlier : exportFolderFiles())
                takeOut(earlier);
            ASSERT_EQ(runExport(argumentsFor(QLatin1String(c.forms))), ExportOutcome::Written);
            ASSERT_EQ(exportFolderFiles().size(), 1);
            const QString file = takeOut(exportFolderFiles().first());

            const auto receiving = receivingInstallation();
            core::clsGlobalParam context = actAs(c.receiver);
            exchange::CertifiedImport import(context);
            EXPECT_TRUE(import.bDatabaseValid(file)) << import.reason().toStdString();
            QString log;
            import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
            core::gAdoUtils->ResetMDBFile(installation.databasePath());
            EXPECT_FALSE(log.contains(QStringLiteral("not imported"))) << log.toStdString();
            const auto both = [&](const QString& table, const QString& where) {
                const QStringList sent = dumpOf(installation.databasePath(), table, where);
                EXPECT_FALSE(sent.isEmpty()) << table.toStdString();
                EXPECT_EQ(dumpOf(receiving->databasePath(), table, where).join(QLatin1Char('\n')).toStdString(),
                    sent.join(QLatin1Char('\n')).toStdString());
            };
            for (const char* table : c.tables)
                both(QLatin1String(table), district);
            both(QStringLiteral("MULV_FORM_NOTES"),
                district + QStringLiteral(" AND SCHOOL_ID = %1 AND FORM_NAME = '%2'").arg(c.exported.school).arg(QLatin1String(c.note)));
        }
    }
};

TEST_F(ExportedFilesTest, FilesAsExportedOfEachKindOfSenderImport)
{
    importFilesOfEachKind();
}

// The same from a sender whose database was brought up to date from the
// oldest schema an installation had.
TEST_F(ExportedFilesTest, FilesExportedFromADatabaseUpgradedFromTheOldestSchemaImport)
{
    QFile script(QStringLiteral(VENTRASOL_SOURCE_DIR "/tests/app/upgrade/database-9fa728e.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::remove(installation.databasePath()));
    {
        platform::db::Connection earlier;
        earlier.open(installation.databasePath(), platform::db::OpenMode::CreateIfMissing);
        earlier.executeScript(QString::fromUtf8(script.readAll()));
    }
    app::upgradeSchema(installation.databasePath(), 0);
    importFilesOfEachKind();
}
// The check and the import compare values on the file's tables, and SQLite
// compares a column's values as the table declares the column: a file whose
// columns are declared otherwise than the local ones (collation, type, NOT
// NULL, generated, primary key) would decide by its own rules what the local
// ones decide (the correction mode, the group's note, one row per key). Each
// such file is refused with its reason before anything is written.
TEST_F(CertifiedImportTest, AFilesColumnDeclaredOtherwiseThanTheLocalOneIsRefusedAndChangesNothing)
{
    const struct {
        const char* name;
        const char* table;
        const char* pattern;
        const char* replacement;
        const char* rows; // changes to the file's rows after the new layout
        bool correctionMode = false;
    } cases[] = {
        {"corrections outside a correction mode, told apart by letter case", "LEA_FORMS_STATUS",
            "PY_FORMS_CORRECTED\\s+TEXT\\(3\\) COLLATE NOCASE", "PY_FORMS_CORRECTED TEXT(3)",
            "UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'yes'"},
        {"programs that are not corrections in a correction mode, told apart by letter case", "LEA_FORMS_STATUS",
            "PY_FORMS_CORRECTED\\s+TEXT\\(3\\) COLLATE NOCASE", "PY_FORMS_CORRECTED TEXT(3)",
            "UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'no'", true},
        {"a note's program code matched without its trailing spaces", "MULV_FORM_NOTES",
            "form_name\\s+TEXT\\(50\\) COLLATE NOCASE", "form_name TEXT(50) COLLATE RTRIM",
            "UPDATE MULV_FORM_NOTES SET form_name = 'ATT_SD  ', form_note = 'the file''s note'"},
        {"a note's program code matched by letter case", "MULV_FORM_NOTES", "form_name\\s+TEXT\\(50\\) COLLATE NOCASE",
            "form_name TEXT(50)", "UPDATE MULV_FORM_NOTES SET form_name = 'att_sd', form_note = 'the file''s note'"},
        {"a group's program code matched without its trailing spaces", "EXPORT_FILE_INFO",
            "FORM_GROUP_NAME\\s+TEXT\\(50\\) COLLATE NOCASE", "FORM_GROUP_NAME TEXT(50) COLLATE RTRIM", ""},
        {"a scope column compared without letter case", "NSS", "SCHOOL_DISTRICT_ID\\s+INTEGER NOT NULL",
            "SCHOOL_DISTRICT_ID INTEGER COLLATE NOCASE NOT NULL", ""},
        {"a key column compared without its trailing spaces", "LEA_FORMS_STATUS", "FORM_NO\\s+INTEGER NOT NULL",
            "FORM_NO INTEGER COLLATE RTRIM NOT NULL", ""},
        {"a scope column of another type", "ATT_SD", "COUNTY_ID\\s+INTEGER NOT NULL", "COUNTY_ID NUMERIC NOT NULL", ""},
        {"a scope column of text", "NSS", "SCHOOL_ID\\s+INTEGER NOT NULL", "SCHOOL_ID TEXT NOT NULL", ""},
        {"a key column that may be empty", "LEA_FORMS_STATUS", "SCHOOL_ID\\s+INTEGER NOT NULL", "SCHOOL_ID INTEGER", ""},
        {"a generated column", "NSS", "EdCodeNSHS\\s+TEXT\\(20\\) COLLATE NOCASE",
            "EdCodeNSHS TEXT(20) COLLATE NOCASE GENERATED ALWAYS AS (EdCodeNSES) VIRTUAL", ""},
        {"a group's table without its primary key, two rows for one key", "NSS", ",\\s*PRIMARY KEY \\([^)]*\\)", "",
            "INSERT INTO NSS SELECT * FROM NSS WHERE SCHOOL_ID = 6101002; "
            "UPDATE NSS SET NumberOfFTTeachers = rowid WHERE SCHOOL_ID = 6101002"},
        {"the primary key in another order", "EXPORT_FILE_INFO", "PRIMARY KEY \\(FORM_GROUP_NAME, ",
            "PRIMARY KEY (SCHOOL_ID, FORM_GROUP_NAME, ", ""},
    };
    const core::clsGlobalParam context = *screen_();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = alteredFile([&](platform::db::Connection& f) {
            redeclare(f, QLatin1String(c.table), {{QLatin1String(c.pattern), QLatin1String(c.replacement)}});
            f.executeScript(QLatin1String(c.rows));
        });
        // An installation with a note of its own on the group's program.
        const auto fresh
            = receivingInstallation(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'ATT_SD', 'the local note')"));
        const QStringList before = stateOf(fresh->databasePath());

        core::clsGlobalParam working = context;
        exchange::CertifiedImport import(working);
        import.bCorrectionMode = c.correctionMode;
        const bool taken = import.bDatabaseValid(path);
        if (taken) {
            QString log;
            import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
        }
        EXPECT_FALSE(taken);
        EXPECT_EQ(import.reason().toStdString(),
            QStringLiteral("The columns of table %1 differ from the local table's").arg(QLatin1String(c.table)).toStdString());
        EXPECT_EQ(stateOf(fresh->databasePath()).join(QLatin1Char('\n')).toStdString(),
            before.join(QLatin1Char('\n')).toStdString());
    }
}

// A column of a group's table renamed in the file so that it reads as the
// local one by Unicode letter case rules but not as SQLite matches names
// (SQLite folds ASCII letters only): the long s for an s, the dotless i for
// an i, the Kelvin sign for a K, in a text and in a numeric column. For
// SQLite the file lacks the local column: the file is refused with its
// reason and nothing changes; the column's name is never stored as its
// value. A name that differs in the case of its ASCII letters only is the
// local column, and the file's values come in.
TEST_F(CertifiedImportTest, AColumnRenamedWithALetterSqliteDoesNotFoldIsRefusedNeverStoredAsItsName)
{
    const struct {
        const char* table;
        const char* column;
        const char* renamed;
        bool refused;
    } cases[] = {
        {"NSS", "EdCodeNSES", "EdCodeN\u017FES", true},
        {"NSS", "NumberOfFTTeachers", "NumberOfFTTeacher\u017F", true},
        {"LEA_FORMS_STATUS", "PY_CORRECTION_NOTE", "PY_CORRECT\u0131ON_NOTE", true},
        {"NSS", "CYOrPYFundingNSES", "CYOrPYFund\u0131ngNSES", true},
        {"LEA_FORMS_STATUS", "LAST_EDIT_CHECK_DATE", "LAST_EDIT_CHEC\u212A_DATE", true},
        {"NSS", "ExtYearSpEd_GradesTKTO3", "ExtYearSpEd_GradesT\u212ATO3", true},
        {"NSS", "EdCodeNSES", "edcodenses", false},
        {"NSS", "NumberOfFTTeachers", "NUMBEROFFTTEACHERS", false},
    };
    const QStringList before = secondState();
    bool imported = false; // the rows are stored: the next import asks to overwrite them
    for (const auto& c : cases) {
        const QString table = QLatin1String(c.table);
        const QString column = QLatin1String(c.column);
        SCOPED_TRACE(std::string(c.column) + " as " + c.renamed);
        const QString path = alteredFile([&](platform::db::Connection& f) {
            f.execute(QStringLiteral("UPDATE NSS SET EdCodeNSES = 'E1', NumberOfFTTeachers = 7.5, CYOrPYFundingNSES = 1, "
                                     "ExtYearSpEd_GradesTKTO3 = 2.5"));
            f.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_CORRECTION_NOTE = 'noted'"));
            f.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                          .arg(table, column, platform::db::quoteIdentifier(QString::fromUtf8(c.renamed))));
        });
        importThroughScreen(path, imported && !c.refused ? std::vector<Answer>{Answer::YesToAll} : std::vector<Answer>{},
            c.refused);
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_FALSE(secondDump(table).join(QLatin1Char('\n')).contains(column, Qt::CaseInsensitive));
        if (c.refused) {
            EXPECT_EQ(prompter.prompts().back().text.toStdString(), Refusal.toStdString());
            EXPECT_EQ(prompter.prompts().back().details.toStdString(),
                QStringLiteral("The columns of table %1 differ from the local table's").arg(table).toStdString());
            EXPECT_EQ(secondState().join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
            continue;
        }
        EXPECT_EQ(secondScalar(QStringLiteral("SELECT group_concat(EdCodeNSES || ' ' || NumberOfFTTeachers, ', ') FROM NSS "
                                              "WHERE SCHOOL_DISTRICT_ID = 61010"))
                      .toString(),
            QStringLiteral("E1 7.5, E1 7.5"));
        imported = true;
    }
}

// The connections of the import read no double-quoted name as a text: the
// local database, the file attached to it for the set copy, and the check's
// private copy of the file each refuse a name that is no column's.
TEST_F(CertifiedImportTest, TheImportsConnectionsReadNoDoubleQuotedNameAsAText)
{
    const QString plain = scratch.filePath(QStringLiteral("checked.db"));
    ASSERT_EQ(platform::seal::openFile(sealed, plain, QStringLiteral("XWQ")), platform::seal::OpenResult::Opened);
    platform::db::Connection copy;
    exchange::openCheckedCopy(copy, plain);
    platform::db::Connection& local = entry::sharedConnection();
    exchange::AttachedGroupCopy attached(local, copy);
    ASSERT_TRUE(attached.attached());
    const struct {
        const char* name;
        platform::db::Connection& connection;
        QString table;
    } cases[] = {
        {"a local table", local, QStringLiteral("main.NSS")},
        {"a table of the attached file", local, exchange::AttachedGroupCopy::fileTable(QStringLiteral("NSS"))},
        {"the check's private copy", copy, QStringLiteral("NSS")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.connection.scalar(QStringLiteral("SELECT \"no_such_column\" FROM ") + c.table), platform::db::DbError);
        EXPECT_THROW(c.connection.scalar(QStringLiteral("SELECT 1 FROM ") + c.table + QStringLiteral(" WHERE \"x\" = 'x'")),
            platform::db::DbError);
        EXPECT_NO_THROW(c.connection.scalar(QStringLiteral("SELECT \"EdCodeNSES\" FROM ") + c.table));
    }
}

// A group's note is found as the database compares program codes (letter
// case aside), also when the file's other notes are of other programs.
TEST_F(CertifiedImportTest, AGroupsNoteIsFoundWhateverTheLetterCaseOfItsProgramCode)
{
    const QString path = alteredFile([](platform::db::Connection& f) {
        f.execute(QStringLiteral("UPDATE MULV_FORM_NOTES SET FORM_NAME = 'att_sd' WHERE FORM_NAME = 'ATT_SD'"));
    });
    importThroughScreen(path);
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT FORM_NAME || ': ' || FORM_NOTE FROM MULV_FORM_NOTES WHERE "
                                          "SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0"))
                  .toString(),
              QStringLiteral("ATT_SD: a note, with comma"));
}

// A group whose main table keeps certificate keys only in some schemas (the
// migrant certification) imports without an error box, its status row
// numbered from its rows.
TEST_F(CertifiedImportTest, AMigrantCertificationGroupImportsWithoutAnErrorBox)
{
    const QString path = alteredFile([this](platform::db::Connection& f) {
        f.execute(scalar(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'MigrantCert'")).toString());
        f.execute(QStringLiteral("INSERT INTO MigrantCert VALUES (2017, 2, 51, 61010, 0, 1, 4242)"));
        f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                 "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES ('MIGRANTCERT', 2017, 2, 51, 61010, 0)"));
        f.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                 "SCHOOL_ID, PY_FORMS_CORRECTED) VALUES (500, 2017, 2, 51, 61010, 0, 'No')"));
    });
    platform::errors::ScriptedErrorHandler errors; // an error box fails the test
    importThroughScreen(path);
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(secondDump("MigrantCert"), QStringList{"2017|2|51|61010|0|1|4242"});
    platform::db::Connection local;
    local.open(second.databasePath());
    auto rows = local.query(QStringLiteral("SELECT * FROM MigrantCert"));
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 500")).toLong(),
              entry::modCOE::GetGroupCertKey(*rows, QStringLiteral(" Order by FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                                                   "SCHOOL_DISTRICT_ID, SCHOOL_ID")));
}

// A group that fails to write is rolled back whole; after Ignore the import
// goes on with the next group and the log does not claim completion.
TEST_F(CertifiedImportTest, IgnoreAfterAFailingGroupGoesOnWithTheNextAndTheLogSaysSo)
{
    {
        platform::db::Connection local;
        local.open(second.databasePath());
        local.execute(QStringLiteral("CREATE TRIGGER refuse_attendance_status BEFORE INSERT ON LEA_FORMS_STATUS "
                                     "WHEN NEW.FORM_NO = 21 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    }
    platform::errors::ScriptedErrorHandler errors;
    errors.expect(platform::errors::ErrorAction::Ignore);
    importThroughScreen(sealed);
    ASSERT_EQ(errors.reports().size(), 1u);
    const QString district = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
    EXPECT_TRUE(secondDump("ATT_SD", district).isEmpty()); // the failed group left nothing
    EXPECT_EQ(secondDump("NSS", district), firstDump("NSS", district));
    EXPECT_FALSE(secondScalar(QStringLiteral("SELECT LAST_IMPORT_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115")).isNull());
    EXPECT_EQ(secondDump("MulvLeaNotes", district), firstDump("MulvLeaNotes", district)); // the closing steps ran
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("An error stopped the import of ATT_SD for LEA 51-61010-0; "
                                                          "nothing of it was imported.")))
        << shownLogs.first().toStdString();
    EXPECT_TRUE(shownLogs.first().endsWith(QStringLiteral("\r\nImport Operation Not Completed: a step failed and was passed over.")));
}

// Ends the process at the n-th time the import lets events run: a kill at a
// chosen point inside the writing of the groups.
class KillAtEvent final : public QObject {
public:
    explicit KillAtEvent(int n) : m_left(n) { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (--m_left <= 0)
            ::raise(SIGKILL);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    int m_left;
};

// An import killed at any point, then the next start: every group is all
// (its rows and its status row with the import date) or nothing, and no
// decrypted copy is left.
TEST_F(CertifiedImportTest, AKilledImportLeavesEveryGroupWholeOrAbsent)
{
    const QString work = installation.basePath() + QStringLiteral("/Import/.import-work");
    const auto state = [this](const char* table, qint32 form) {
        const QString where = QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010");
        const bool rows = !secondDump(QLatin1String(table), where).isEmpty();
        const bool stamped = !secondScalar(QStringLiteral("SELECT LAST_IMPORT_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = ? "
                                                          "AND SCHOOL_DISTRICT_ID = 61010"), {form}).isNull();
        return std::pair{rows, stamped};
    };
    bool completed = false;
    int kills = 0;
    for (int n = 1; n < 200 && !completed; ++n) {
        SCOPED_TRACE(n);
        const bool killed = killedInChild([this, n] {
            core::gAdoUtils->ResetMDBFile(second.databasePath());
            exchange::CertifiedImport import(*screen);
            if (!import.bDatabaseValid(sealed))
                ::_exit(2);
            KillAtEvent killer(n);
            QString log;
            import.ImportCertified(log, QStringLiteral("2018-02-01T10:00:00"));
        });
        completed = !killed;
        kills += killed;
        for (const auto& [table, form] : {std::pair{"ATT_SD", 21}, std::pair{"NSS", 115}}) {
            const auto [rows, stamped] = state(table, form);
            EXPECT_EQ(rows, stamped) << table;
        }
        exchange::mainWindowScreens().finishInterruptedRuns();
        EXPECT_TRUE(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // The next kill point starts from an empty installation again.
        platform::db::Connection local;
        local.open(second.databasePath());
        local.execute(QStringLiteral("DELETE FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 61010"));
        local.execute(QStringLiteral("DELETE FROM NSS WHERE SCHOOL_DISTRICT_ID = 61010"));
        local.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE SCHOOL_DISTRICT_ID = 61010 AND FORM_NO IN (21, 115)"));
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(kills, 3);
}

// The overwrite question of a second import of the same file: one answer
// per program (ATT_SD first, then NSS), with the log blocks it leads to.
struct Answers {
    const char* name;
    std::vector<Answer> answers;
    const char* attendance; // counts "copied/overwritten" or "skipped"
    const char* smallSchools;
};

// The merge is one transaction: a step that fails late (here the contacts,
// written last) and ends the program (Abort) leaves every table as it was
// before the import.
TEST_F(CertifiedImportTest, AMergeThatStopsLeavesTheDatabaseAsItWas)
{
    platform::errors::ScriptedErrorHandler errors;
    errors.expect(platform::errors::ErrorAction::Abort);
    {
        platform::db::Connection connection;
        connection.open(second.databasePath());
        connection.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ImportContactInfo "
                                          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    }
    const QStringList before = secondState();
    exchange::CertifiedImport import(*screen_());
    ASSERT_TRUE(import.bDatabaseValid(sealed)) << import.reason().toStdString();
    QString log;
    EXPECT_ANY_THROW(import.ImportCertified(log, QStringLiteral("2017-12-01T10:00:00")));
    EXPECT_EQ(secondState(), before);
}

TEST_F(CertifiedImportTest, TheOverwriteQuestionDecidesPerProgramOrForTheRestOfTheRun)
{
    importThroughScreen(sealed);
    const std::vector<Answers> cases = {
        {"yes, then yes", {Answer::Yes, Answer::Yes}, "0/1", "0/2"},
        {"no, then yes", {Answer::No, Answer::Yes}, "skipped", "0/2"},
        {"yes to all", {Answer::YesToAll}, "0/1", "0/2"},
        {"no to all", {Answer::NoToAll}, "skipped", "skipped"},
    };
    const auto block = [](const QString& name, const QString& counts) {
        QString text = QStringLiteral("Import Group: ") + name + QStringLiteral("\r\n");
        if (counts == QLatin1String("skipped"))
            return text + QStringLiteral("\tProgram Skipped.\r\n\tNumber of Records Copied = 0\r\n"
                                         "\tNumber of Records Overwritten = 0\r\n\r\n");
        const QStringList parts = counts.split(QLatin1Char('/'));
        return text + QStringLiteral("\tNumber of Records Copied = ") + parts[0]
            + QStringLiteral("\r\n\tNumber of Records Overwritten = ") + parts[1] + QStringLiteral("\r\n\r\n");
    };
    for (const Answers& run : cases) {
        SCOPED_TRACE(run.name);
        const std::size_t asked = prompter.prompts().size();
        shownLogs.clear();
        importThroughScreen(sealed, run.answers);
        ASSERT_EQ(prompter.prompts().size(), asked + 1 + run.answers.size());
        const platform::ui::Prompt& question = prompter.prompts()[asked + 1];
        EXPECT_EQ(question.title, QStringLiteral("Import"));
        EXPECT_EQ(question.text, QStringLiteral("Record for Attendance School District already exists, Overwrite?"));
        ASSERT_EQ(shownLogs.size(), 1);
        EXPECT_TRUE(shownLogs.first().contains(block(QStringLiteral("Attendance School District"), QLatin1String(run.attendance))
                                               + block(QStringLiteral("Necessary Small School"), QLatin1String(run.smallSchools))))
            << shownLogs.first().toStdString();
    }
}

TEST_F(CertifiedImportTest, StatusRowsAreTakenOverOrLeftForAnotherEditCheckByTheProgramsKind)
{
    importThroughScreen(sealed);
    const QString status = QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND SCHOOL_DISTRICT_ID = 61010");
    for (qint32 form : {21, 115}) {
        platform::db::Connection local;
        local.open(second.databasePath());
        local.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 5, LAST_EDIT_CHECK_DATE = '2018-01-01T00:00:00' "
                                     "WHERE FORM_NO = ?"),
            {form});
    }
    importThroughScreen(sealed, {Answer::YesToAll});

    // Attendance (its rows decide alone): the file's edit check stands, no errors.
    EXPECT_EQ(secondScalar(status.arg("NUM_ERROR"), {21}).toLong(), 0);
    EXPECT_EQ(secondScalar(status.arg("LAST_EDIT_CHECK_DATE"), {21}).toString(),
              scalar(status.arg("LAST_EDIT_CHECK_DATE"), {21}).toString());
    // Small schools already held rows here: the edit check must run again
    // and the local error count stays.
    EXPECT_EQ(secondScalar(status.arg("NUM_ERROR"), {115}).toLong(), 5);
    EXPECT_TRUE(secondScalar(status.arg("LAST_EDIT_CHECK_DATE"), {115}).isNull());
    EXPECT_EQ(secondScalar(status.arg("NUM_RECORD"), {115}).toLong(), 2);
}

// After the merge, the status row of a form that depends on an imported
// program loses its edit-check date, so that the form is checked again. The
// district's attendance (a group of ATT_SD at school 0) resets the first row
// of the district's small schools (form 115, the group's period) that holds
// records, looked up without a school: the lowest school id, whichever row was
// stored first. The all-charter-district attendance of P-2 (a group of school
// 6101002) resets its school's own form 41 of P-3. A group of the file that
// brings no rows (the charter attendance of school 6101003) resets nothing.
// A reset the database refuses is an error of the step: after Ignore the
// resets before it (in the order of the groups: the district's attendance
// first) stay, the later ones are not made, and the next closing steps run.
TEST_F(CertifiedImportTest, AnImportedProgramSendsTheFirstStatusRowWithRecordsOfEachDependentFormToTheEditCheck)
{
    const QString path = alteredFile([this](platform::db::Connection& f) {
        // The attendance groups only: the file's small schools would bring a status row of form 115.
        f.execute(QStringLiteral("DELETE FROM NSS"));
        f.execute(QStringLiteral("DELETE FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'NSS'"));
        f.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115"));
        for (const char* table : {"AttCsACD", "AttCsACDTrack"})
            f.execute(scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {QString::fromLatin1(table)}).toString());
        f.execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                 "NumberOfSchDayST, CERT_KEY) VALUES (2017, 2, 51, 61010, 6101002, 180, 4242)"));
        for (qint32 school : {6101002, 6101003}) {
            f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES ('ATTCSACD', 2017, 2, 51, 61010, ?)"),
                {school});
        }
        f.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                 "SCHOOL_ID, NUM_RECORD, LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED) "
                                 "VALUES (41, 2017, 2, 51, 61010, 6101002, 1, '2017-11-30T08:00:00', 'No')"));
    });
    struct StatusRow {
        qint32 form;
        qint32 district;
        qint32 school;
        qint32 period;
        Value records;
        bool reset; // loses its edit-check date
    };
    struct ResetCase {
        const char* name;
        std::vector<StatusRow> rows; // stored in this order, each with an edit-check date
        qint32 refused = 0;          // the database refuses the reset of this form
    };
    const std::vector<ResetCase> cases = {
        {"the district's small schools with records", {{115, 61010, 0, 2, 3, true}}},
        {"the district's small schools without records", {{115, 61010, 0, 2, 0, false}}},
        {"the district's small schools without a record count", {{115, 61010, 0, 2, Value::null(), false}}},
        {"a school's small schools with records, the district's without",
            {{115, 61010, 0, 2, 0, false}, {115, 61010, 6101003, 2, 2, true}}},
        {"two schools with records: the lower school id, not the row stored first",
            {{115, 61010, 6101003, 2, 2, false}, {115, 61010, 6101002, 2, 1, true}}},
        {"the district's school and the school's: school 0 first",
            {{115, 61010, 6101002, 2, 1, false}, {115, 61010, 0, 2, 1, true}}},
        {"small schools of another period or district, and another form",
            {{115, 61010, 0, 1, 3, false}, {115, 61010, 0, 3, 3, false}, {115, 61020, 0, 2, 3, false},
                {116, 61010, 0, 2, 3, false}}},
        {"the charter school's form 41 of P-3", {{41, 61010, 6101002, 3, 1, true}}},
        {"the charter school's form 41 of P-3 without records", {{41, 61010, 6101002, 3, 0, false}}},
        {"form 41 of P-3 of a school whose group brought no rows, of the district, and of P-1",
            {{41, 61010, 6101003, 3, 1, false}, {41, 61010, 0, 3, 1, false}, {41, 61010, 6101002, 1, 1, false}}},
        {"no dependent status row", {}},
        {"the small schools' reset refused: the charter's, after it, is not made",
            {{41, 61010, 6101002, 3, 1, false}, {115, 61010, 0, 2, 3, false}}, 115},
        {"the charter's reset refused: the small schools', made before, stays",
            {{41, 61010, 6101002, 3, 1, false}, {115, 61010, 0, 2, 3, true}}, 41},
    };
    for (const ResetCase& resetCase : cases) {
        SCOPED_TRACE(resetCase.name);
        platform::errors::ScriptedErrorHandler errors; // an error box not scripted fails the test
        if (resetCase.refused != 0)
            errors.expect(platform::errors::ErrorAction::Ignore);
        {
            platform::db::Connection local;
            local.open(second.databasePath());
            local.execute(QStringLiteral("DROP TRIGGER IF EXISTS refuse_reset"));
            if (resetCase.refused != 0) {
                local.execute(QStringLiteral("CREATE TRIGGER refuse_reset BEFORE UPDATE OF LAST_EDIT_CHECK_DATE ON "
                                             "LEA_FORMS_STATUS WHEN OLD.FORM_NO = %1 AND NEW.LAST_EDIT_CHECK_DATE IS NULL "
                                             "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                  .arg(resetCase.refused));
            }
            for (const char* table : {"LEA_FORMS_STATUS", "ATT_SD", "AttCsACD", "AttCsACDTrack"})
                local.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
            for (const StatusRow& row : resetCase.rows) {
                local.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                             "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, LAST_EDIT_CHECK_DATE) "
                                             "VALUES (?, 51, ?, ?, ?, 2017, ?, 12345, '2018-01-01T00:00:00')"),
                    {row.form, row.district, row.school, row.period, row.records});
            }
        }
        exchange::CertifiedImport import(*screen_());
        ASSERT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
        QString log;
        import.ImportCertified(log, QStringLiteral("2018-02-01T10:00:00"));
        EXPECT_EQ(import.stepsPassedOver(), resetCase.refused != 0) << log.toStdString();
        EXPECT_EQ(errors.reports().size(), resetCase.refused != 0 ? 1u : 0u);
        // The certification answers, the closing step after the resets.
        EXPECT_EQ(secondDump("MulvLeaNotes", QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010")),
            firstDump("MulvLeaNotes", QStringLiteral(" WHERE SCHOOL_DISTRICT_ID = 61010")));
        // Both attendance groups with rows were imported.
        for (const auto& [form, school] : {std::pair{21, 0}, std::pair{41, 6101002}}) {
            EXPECT_FALSE(secondScalar(QStringLiteral("SELECT LAST_IMPORT_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = ? "
                                                     "AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = ? AND PERIOD_ID = 2"),
                             {form, school})
                             .isNull())
                << form;
        }
        for (const StatusRow& row : resetCase.rows) {
            const Value checked = secondScalar(QStringLiteral("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE "
                                                              "FORM_NO = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                                                              "AND PERIOD_ID = ?"),
                {row.form, row.district, row.school, row.period});
            EXPECT_EQ(checked.isNull(), row.reset)
                << "form " << row.form << " of LEA 51-" << row.district << "-" << row.school << ", period " << row.period;
        }
    }
}

// A file of several groups per program (three schools' attendance, small
// schools asked for by two of them, one attendance row the local database
// refuses) imported twice, the second time over its own rows: groups written
// as sets straight from the file store what writing them row by row stores
// (a trigger on the tables makes the import write them one by one), with the
// same row ids, status rows, counts and notes in the log.
TEST_F(CertifiedImportTest, GroupsWrittenAsSetsStoreWhatWritingThemRowByRowStores)
{
    const QString path = alteredFile([](platform::db::Connection& f) {
        // A yes/no value other than -1 and 0 is stored as -1 (yes).
        f.execute(QStringLiteral("UPDATE NSS SET FundAsNSSYN = 5 WHERE SCHOOL_ID = 6101002"));
        for (qint32 school : {6101002, 6101003}) {
            f.execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                     "RegularADA_Total, CERT_KEY) VALUES (2017, 2, 51, 61010, ?, ?, ?)"),
                {school, school / 1000.0, 4242});
            f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES ('ATT_SD', 2017, 2, 51, 61010, ?)"),
                {school});
            f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES ('NSS', 2017, 2, 51, 61010, ?)"),
                {school});
            f.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID, LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED) "
                                     "VALUES (21, 2017, 2, 51, 61010, ?, '2017-11-30T08:00:00', 'No')"),
                {school});
        }
    });
    // The attendance certificate keys are unique here: the third school's
    // row (the same key as the second's) is refused.
    const auto prepare = [](const QString& database, bool rowByRow) {
        platform::db::Connection local;
        local.open(database);
        local.execute(QStringLiteral("CREATE UNIQUE INDEX attendance_certificate ON ATT_SD (CERT_KEY)"));
        if (rowByRow) {
            for (const char* table : {"ATT_SD", "NSS"})
                local.execute(QStringLiteral("CREATE TRIGGER one_by_one_%1 AFTER INSERT ON %1 WHEN 0 BEGIN SELECT 1; END")
                                  .arg(QLatin1String(table)));
        }
    };
    const auto state = [](const QString& database) {
        return rowsWithIds(database, {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "MULV_FORM_NOTES"});
    };
    const auto importInto = [&](const QString& database) {
        core::gAdoUtils->ResetMDBFile(database);
        QStringList logs;
        for (int run = 0; run < 2; ++run) {
            if (run == 1)
                prompter.expect(PromptKind::YesNoAll, Answer::YesToAll);
            exchange::CertifiedImport import(*screen_());
            EXPECT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
            QString log;
            import.ImportCertified(log, QStringLiteral("2018-02-0%1T10:00:00").arg(run + 1));
            logs << log;
        }
        return logs;
    };

    tests::FreshInstallation third;
    ASSERT_TRUE(third.isValid());
    addSmallSchools(third.databasePath());
    prepare(second.databasePath(), false);
    prepare(third.databasePath(), true);
    const QStringList asSets = importInto(second.databasePath());
    const QStringList rowByRow = importInto(third.databasePath());

    EXPECT_EQ(state(second.databasePath()), state(third.databasePath()));
    EXPECT_EQ(secondScalar(QStringLiteral("SELECT FundAsNSSYN FROM NSS WHERE SCHOOL_ID = 6101002")).toLong(), -1);
    EXPECT_EQ(asSets, rowByRow);
    ASSERT_EQ(asSets.size(), 2);
    // The first run: the district's and the second school's attendance are
    // new, the third school's is refused; the small schools' two rows come
    // new with the first of their groups and are overwritten by the others.
    EXPECT_TRUE(asSets[0].contains(QStringLiteral("Import Group: Attendance School District\r\n"
                                                  "\tA row was refused by the database and not imported: ")))
        << asSets[0].toStdString();
    EXPECT_TRUE(asSets[0].contains(QStringLiteral("\tNumber of Records Copied = 2\r\n\tNumber of Records Overwritten = 0\r\n")))
        << asSets[0].toStdString();
    EXPECT_TRUE(asSets[0].contains(QStringLiteral("Import Group: Necessary Small School\r\n"
                                                  "\tNumber of Records Copied = 2\r\n\tNumber of Records Overwritten = 4\r\n")))
        << asSets[0].toStdString();
    EXPECT_TRUE(asSets[1].contains(QStringLiteral("Import Group: Necessary Small School\r\n"
                                                  "\tNumber of Records Copied = 0\r\n\tNumber of Records Overwritten = 6\r\n")))
        << asSets[1].toStdString();
}

// A district's ATT_SD row and its small school's NSS row in the file, each
// group with its export row and its status row.
void addDistrictGroups(platform::db::Connection& f, qint32 district, qint32 school)
{
    f.execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                             "RegularADA_Total, CERT_KEY) VALUES (2017, 2, 51, ?, 0, ?, ?)"),
        {district, district / 100.0, district % 1000});
    f.execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                             "CERT_KEY) VALUES (2017, 2, 51, ?, ?, ?)"),
        {district, school, district % 997});
    for (const auto& [program, formNo, groupSchool] : {std::tuple{"ATT_SD", 21, 0}, std::tuple{"NSS", 115, school}}) {
        f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                 "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES (?, 2017, 2, 51, ?, ?)"),
            {QString::fromLatin1(program), district, groupSchool});
        f.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                 "SCHOOL_DISTRICT_ID, SCHOOL_ID, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE, "
                                 "PY_FORMS_CORRECTED) VALUES (?, 2017, 2, 51, ?, ?, '2017-11-29T08:00:00', "
                                 "'2017-11-30T08:00:00', 'No')"),
            {formNo, district, groupSchool});
    }
}

// A county office's file of several districts per program: after a
// program's first group the others are written as sets, one statement for
// them all, which store what writing them group by group stores (rows, row
// ids, status rows, notes, the log). A program whose earlier rows an LEA
// had leaves that LEA's edit check to run again; a group without rows in
// the file is passed over. Where a set cannot be written (a group without
// its status row in the file, a row the database refuses) the groups go one
// by one. The second run overwrites everything.
TEST_F(CertifiedImportTest, ProgramsOfManyGroupsWrittenAsSetsStoreWhatGroupByGroupStores)
{
    const std::vector<qint32> districts = {61020, 61030, 61040};
    const auto schoolOf = [](qint32 district) { return district * 100 + 1; };
    const auto manyGroups = [&](platform::db::Connection& f) {
        // The district's small schools: one group for the district's rows.
        f.execute(QStringLiteral("DELETE FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'NSS' AND SCHOOL_ID = 6101003"));
        for (qint32 district : districts) {
            addDistrictGroups(f, district, schoolOf(district));
        }
        f.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61030, 0, 2017, 2, 'att_sd', 'a district note')"));
        f.execute(QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                 "SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES ('ATT_SD', 2017, 2, 51, 61050, 0)"));
    };
    struct Case {
        const char* name;
        std::function<void(platform::db::Connection&)> change;
    };
    const std::vector<Case> cases = {
        {"every further group as a set", manyGroups},
        {"a group without its status row in the file",
            [&](auto& f) {
                manyGroups(f);
                f.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_DISTRICT_ID = 61040"));
            }},
        {"a row the database refuses",
            [&](auto& f) {
                manyGroups(f);
                f.execute(QStringLiteral("UPDATE ATT_SD SET CERT_KEY = 20 WHERE SCHOOL_DISTRICT_ID = 61040"));
            }},
    };
    // The receiving county office: the districts in its directory, one of
    // them with small-school rows and a checked status row of its own.
    const auto prepare = [&](const QString& database, bool rowByRow) {
        platform::db::Connection local;
        local.open(database);
        std::vector<std::pair<qint32, qint32>> leas = {{61010, 6101002}, {61010, 6101003}};
        for (qint32 district : districts)
            leas.insert(leas.end(), {{district, 0}, {district, schoolOf(district)}});
        for (const auto& [district, school] : leas) {
            {
                local.execute(QStringLiteral("INSERT OR IGNORE INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                             "SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) "
                                             "VALUES (2017, 51, ?, ?, 'Marrowmere', ?, ?, ?, 'OPEN')"),
                    {district, school, QStringLiteral("District %1").arg(district),
                        school == 0 ? QString() : QStringLiteral("School %1").arg(school), school == 0 ? 2 : 4});
            }
        }
        local.execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                     "CERT_KEY) VALUES (2017, 2, 51, 61030, 6103009, 9)"));
        local.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                     "SCHOOL_DISTRICT_ID, SCHOOL_ID, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) "
                                     "VALUES (115, 2017, 2, 51, 61030, 6103001, 3, 2, '2017-10-01T08:00:00')"));
        local.execute(QStringLiteral("CREATE UNIQUE INDEX attendance_certificate ON ATT_SD (CERT_KEY)"));
        if (rowByRow) {
            for (const char* table : {"ATT_SD", "NSS"})
                local.execute(QStringLiteral("CREATE TRIGGER one_by_one_%1 AFTER INSERT ON %1 WHEN 0 BEGIN SELECT 1; END")
                                  .arg(QLatin1String(table)));
        }
    };
    const core::clsGlobalParam saved = core::gGlobalParam;
    core::gGlobalParam.LogonUserGroup = 2;
    core::clsGlobalParam county = *screen_();
    county.DistrictID = 10512;
    county.SchoolId = 0;
    const auto importInto = [&](const QString& path, const QString& database) {
        core::gAdoUtils->ResetMDBFile(database);
        QStringList logs;
        for (int run = 0; run < 2; ++run) {
            if (run == 1)
                prompter.expect(PromptKind::YesNoAll, Answer::YesToAll);
            exchange::CertifiedImport import(county);
            EXPECT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
            QString log;
            import.ImportCertified(log, QStringLiteral("2018-02-0%1T10:00:00").arg(run + 1));
            logs << log;
        }
        return logs;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = alteredFile(c.change);
        tests::FreshInstallation asSets;
        tests::FreshInstallation groupByGroup;
        ASSERT_TRUE(asSets.isValid() && groupByGroup.isValid());
        prepare(asSets.databasePath(), false);
        prepare(groupByGroup.databasePath(), true);
        const QStringList setLogs = importInto(path, asSets.databasePath());
        const QStringList groupLogs = importInto(path, groupByGroup.databasePath());
        const auto state = [](const QString& database) {
            return rowsWithIds(database, {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "MULV_FORM_NOTES"});
        };
        EXPECT_EQ(state(asSets.databasePath()), state(groupByGroup.databasePath()));
        EXPECT_EQ(setLogs, groupLogs);
        ASSERT_EQ(setLogs.size(), 2);
        EXPECT_TRUE(setLogs[0].contains(QStringLiteral("Import Group: Necessary Small School\r\n"
                                                       "\tNumber of Records Copied = 5\r\n")))
            << setLogs[0].toStdString();
        platform::db::Connection result;
        result.open(asSets.databasePath());
        // The LEA that had small-school rows before: its edit check runs again, its counts kept.
        EXPECT_EQ(result
                      .scalar(QStringLiteral("SELECT coalesce(LAST_EDIT_CHECK_DATE, 'none') || ' ' || NUM_ERROR || ' ' || "
                                             "NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 "
                                             "AND SCHOOL_DISTRICT_ID = 61030 AND SCHOOL_ID = 6103001"))
                      .toString(),
            QStringLiteral("none 3 2"));
        EXPECT_EQ(result.scalar(QStringLiteral("SELECT FORM_NOTE FROM MULV_FORM_NOTES WHERE SCHOOL_DISTRICT_ID = 61030")).toString(),
            QStringLiteral("a district note"));
        EXPECT_TRUE(result.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE SCHOOL_DISTRICT_ID = 61050")).isNull());
    }
    core::gGlobalParam.LogonUserGroup = saved.LogonUserGroup;
}

// Arms a failing write once the merge has begun: at the first time the
// import lets events run inside the merge's transaction (after the check,
// which writes the file's private copy).
class FailWritesOnceMerging final : public QObject {
public:
    FailWritesOnceMerging(int n, testsupport::FailingWrites::Fault fault, testsupport::FailingWrites::Times times)
        : m_n(n)
        , m_fault(fault)
        , m_times(times)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (entry::sharedConnection().inTransaction())
            testsupport::FailingWrites::instance().failWrite(m_n, m_fault, m_times);
        else
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    int m_n;
    testsupport::FailingWrites::Fault m_fault;
    testsupport::FailingWrites::Times m_times;
};

// A county office's file of many districts, merged through a page cache of a
// few pages so that its pages reach the WAL long before the commit, as a
// large county's do. A write that fails anywhere in the merge (an I/O error
// once, or a disk full from there on), whether the groups go as sets or row
// by row, ends the import there: the database is as before, the log names
// the cause, no error box offers to go on, and the screen says nothing was
// written. Once the disk is sound again, the same file goes in whole, as a
// first import of it does.
TEST_F(CertifiedImportTest, AWriteThatFailsMidwayEndsTheImportWithNothingWrittenAndTheFileThenGoesInWhole)
{
    using testsupport::FailingWrites;
    FailingWrites& disk = FailingWrites::instance(); // before the connections under test open
    struct Healed {
        FailingWrites& disk;
        ~Healed() { disk.heal(); }
    } healed{disk};

    std::vector<qint32> districts;
    for (qint32 district = 63001; district <= 63080; ++district)
        districts.push_back(district);
    const auto schoolOf = [](qint32 district) { return district * 100 + 1; };
    const QString path = alteredFile([&](platform::db::Connection& f) {
        for (qint32 district : districts) {
            addDistrictGroups(f, district, schoolOf(district));
            f.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, ?, 0, 2017, 2, 'ATT_SD', ?)"),
                {district, QStringLiteral("a note of district %1").arg(district)});
            f.execute(QStringLiteral("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, "
                                     "period_id, TYPE, Qn1, Qn1Comments, SCHOOL_DISTRICT_NAME) VALUES (51, ?, 0, 2017, 2, "
                                     "'DISTRICT', 1, ?, ?)"),
                {district, QStringLiteral("certified by %1").arg(district), QStringLiteral("District %1").arg(district)});
            f.execute(QStringLiteral("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR, "
                                     "PERIOD_ID, SCHOOL_DISTRICT_NAME, CONTACT) VALUES (51, ?, 0, 2017, 2, ?, ?)"),
                {district, QStringLiteral("District %1").arg(district), QStringLiteral("Contact of %1").arg(district)});
        }
    });
    // The receiving county office, with the districts in its directory and
    // rows of its own; row by row where a trigger keeps the groups from
    // going as sets.
    const auto prepared = [&](bool rowByRow) {
        QString statements;
        for (qint32 district : districts) {
            for (const qint32 school : {0, schoolOf(district)}) {
                statements += QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                             "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) VALUES "
                                             "(2017, 51, %1, %2, 'Marrowmere', 'District %1', %3, %4, 'OPEN');")
                                  .arg(district)
                                  .arg(school)
                                  .arg(school == 0 ? QStringLiteral("NULL") : QStringLiteral("'School %1'").arg(school))
                                  .arg(school == 0 ? 2 : 4);
            }
        }
        statements += QStringLiteral(
            "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, CERT_KEY) "
            "VALUES (2017, 2, 51, 63002, 6300209, 9);"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES (115, 2017, 2, 51, 63002, 6300201, 3, 2, "
            "'2017-10-01T08:00:00');");
        if (rowByRow) {
            for (const char* table : {"ATT_SD", "NSS"})
                statements += QStringLiteral("CREATE TRIGGER one_by_one_%1 AFTER INSERT ON %1 WHEN 0 BEGIN SELECT 1; END;")
                                  .arg(QLatin1String(table));
        }
        return statements;
    };
    const auto state = [](const QString& database) {
        return rowsWithIds(database,
            {"ATT_SD", "NSS", "LEA_FORMS_STATUS", "MULV_FORM_NOTES", "MulvLeaNotes", "ImportContactInfo", "KIV_LEAS"});
    };
    const auto integrity = [](const QString& database) {
        platform::db::Connection connection;
        connection.open(database);
        return connection.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    };
    const core::clsGlobalParam saved = core::gGlobalParam;
    core::gGlobalParam.LogonUserGroup = 2;
    core::clsGlobalParam county = *screen_();
    county.DistrictID = 10512;
    county.SchoolId = 0;
    // The receiving installation as prepared, its connection writing through
    // a page cache of a few pages.
    const auto receiving = [&](bool rowByRow) {
        std::unique_ptr<tests::FreshInstallation> fresh = receivingInstallation(prepared(rowByRow));
        entry::sharedConnection().execute(QStringLiteral("PRAGMA cache_size = 8"));
        return fresh;
    };
    const QString importDate = QStringLiteral("2018-02-01T10:00:00");
    const auto importWhole = [&](QString& log) {
        exchange::CertifiedImport import(county);
        EXPECT_TRUE(import.bDatabaseValid(path)) << import.reason().toStdString();
        disk.heal();
        import.ImportCertified(log, importDate);
        EXPECT_FALSE(import.failed()) << log.toStdString();
        return disk.writes();
    };

    struct Path {
        const char* name;
        bool rowByRow;
    };
    struct Fault {
        const char* name;
        FailingWrites::Fault fault;
        FailingWrites::Times times;
        const char* cause;
    };
    const Fault faults[] = {
        {"an I/O error", FailingWrites::Fault::IoError, FailingWrites::Times::Once, "a write to the disk failed ("},
        {"a full disk", FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere, "the disk is full ("},
    };
    for (const Path& way : {Path{"as sets", false}, Path{"row by row", true}}) {
        SCOPED_TRACE(way.name);
        // What a first import stores, and the writes it makes.
        QStringList wholeState;
        QString wholeLog;
        int writes = 0;
        {
            const auto reference = receiving(way.rowByRow);
            writes = importWhole(wholeLog);
            wholeState = state(reference->databasePath());
        }
        ASSERT_GT(writes, 40) << "the merge's pages stay in the page cache";
        for (const Fault& fault : faults) {
            for (const int percent : {0, 25, 50, 75}) {
                SCOPED_TRACE(std::string(fault.name) + " at " + std::to_string(percent) + "% of the merge's writes");
                const auto fresh = receiving(way.rowByRow);
                const QStringList before = state(fresh->databasePath());
                shownLogs.clear();
                {
                    platform::errors::ScriptedErrorHandler errors; // an error box fails the test
                    FailWritesOnceMerging failing(1 + writes * percent / 100, fault.fault, fault.times);
                    exchange::frmImport importScreen;
                    importScreen.GlobeParam(county);
                    prompter.expect(PromptKind::OpenFile, Answer::Ok, path);
                    importScreen.cmdfile->click();
                    EXPECT_GT(disk.failures(), 0);
                    EXPECT_TRUE(errors.reports().empty());
                }
                disk.heal();
                EXPECT_EQ(state(fresh->databasePath()), before);
                EXPECT_EQ(integrity(fresh->databasePath()), QStringLiteral("ok"));
                ASSERT_EQ(shownLogs.size(), 1);
                const QString log = shownLogs.first();
                EXPECT_TRUE(log.contains(QStringLiteral("The import stopped: ") + QLatin1String(fault.cause)))
                    << log.toStdString();
                EXPECT_TRUE(log.contains(QStringLiteral("Nothing of the file was imported.\r\n"))) << log.toStdString();
                EXPECT_FALSE(log.contains(QStringLiteral("Number of Records Copied"))) << log.toStdString();
                EXPECT_TRUE(log.endsWith(QStringLiteral("\r\nImport Operation Stopped: nothing was written.")))
                    << log.toStdString();

                // The same file, the disk sound again: no overwrite question, all of it stored.
                QString log2;
                importWhole(log2);
                EXPECT_EQ(log2, wholeLog);
                EXPECT_EQ(state(fresh->databasePath()), wholeState);
            }
        }
    }
    core::gGlobalParam.LogonUserGroup = saved.LogonUserGroup;
}

} // namespace

// Closing the screen while the merge runs (here while the overwrite question
// is open) asks whether to stop. Stopped, nothing of the file is written, the
// log says so and the screen closes after the run; not stopped, the import
// goes on to its end and the screen stays open.
TEST_F(CertifiedImportTest, ClosingTheScreenDuringAnImportAsksWhetherToStopAndAStopWritesNothing)
{
    importThroughScreen(sealed);
    {
        // A local change the second import would overwrite.
        platform::db::Connection local;
        local.open(second.databasePath());
        local.execute(QStringLiteral("UPDATE ATT_SD SET RegularADA_Total = 1 WHERE SCHOOL_DISTRICT_ID = 61010"));
    }
    class ClosingPrompter final : public platform::ui::Prompter {
    public:
        ClosingPrompter(exchange::frmImport& screen, const QString& path, Answer stop)
            : m_screen(screen)
            , m_path(path)
            , m_stop(stop)
        {
        }
        platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
        {
            asked.push_back(prompt.kind);
            if (prompt.kind == PromptKind::OpenFile)
                return {Answer::Ok, m_path};
            if (prompt.kind == PromptKind::YesNoAll && asked.size() == 2)
                m_screen.close();
            if (prompt.kind == PromptKind::YesNo)
                return {m_stop, {}};
            return {Answer::Yes, {}};
        }
        std::vector<PromptKind> asked;

    private:
        exchange::frmImport& m_screen;
        QString m_path;
        Answer m_stop;
    };
    struct Case {
        const char* name;
        Answer stop;
    };
    for (const Case& c : {Case{"stopped", Answer::Yes}, Case{"going on", Answer::No}}) {
        SCOPED_TRACE(c.name);
        const bool stopped = c.stop == Answer::Yes;
        const QStringList before = secondState();
        shownLogs.clear();
        exchange::frmImport screen;
        screen.GlobeParam(*screen_());
        screen.show();
        ClosingPrompter closing(screen, sealed, c.stop);
        platform::ui::setPrompter(&closing);
        screen.cmdfile->click();
        platform::ui::setPrompter(&prompter);

        // The stop question comes within the overwrite question; a stopped
        // run asks nothing more, a run going on asks the next program's.
        std::vector<PromptKind> expected = {PromptKind::OpenFile, PromptKind::YesNoAll, PromptKind::YesNo};
        if (!stopped)
            expected.push_back(PromptKind::YesNoAll);
        EXPECT_EQ(closing.asked, expected);
        ASSERT_EQ(shownLogs.size(), 1);
        const QString log = shownLogs.first();
        EXPECT_EQ(log.contains(QStringLiteral("The import stopped: the user stopped the import. "
                                              "Nothing of the file was imported.\r\n")),
                  stopped)
            << log.toStdString();
        EXPECT_EQ(log.endsWith(QStringLiteral("\r\nImport Operation Stopped: nothing was written.")), stopped)
            << log.toStdString();
        EXPECT_EQ(log.endsWith(QStringLiteral("\r\nImport Operation Completed.")), !stopped) << log.toStdString();
        EXPECT_EQ(secondState() == before, stopped);
        EXPECT_EQ(secondScalar(QStringLiteral("SELECT RegularADA_Total FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 61010")).toDouble(),
                  stopped ? 1.0 : 100.5);
        EXPECT_EQ(screen.isVisible(), !stopped);
    }
}

// An import that runs past one second shows the groups done of the file's in
// the wait window, which goes when the import ends. (The first overwrite
// question is answered after more than a second.)
TEST_F(CertifiedImportTest, AnImportPastOneSecondShowsItsGroupsDoneAndClearsTheWaitWindowAtItsEnd)
{
    importThroughScreen(sealed);
    class SlowAnswers final : public platform::ui::Prompter {
    public:
        explicit SlowAnswers(const QString& path) : m_path(path) {}
        platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
        {
            if (prompt.kind == PromptKind::OpenFile)
                return {Answer::Ok, m_path};
            if (prompt.kind == PromptKind::YesNoAll) {
                shown << app::modMain::waitMessage();
                if (shown.size() == 1) {
                    QElapsedTimer answering;
                    answering.start();
                    while (answering.elapsed() < 1100)
                        QThread::msleep(20);
                }
            }
            return {Answer::Yes, {}};
        }
        QStringList shown; // the wait window's text at each overwrite question

    private:
        QString m_path;
    } slow(sealed);
    shownLogs.clear();
    exchange::frmImport screen;
    screen.GlobeParam(*screen_());
    platform::ui::setPrompter(&slow);
    screen.cmdfile->click();
    platform::ui::setPrompter(&prompter);
    ASSERT_EQ(slow.shown.size(), 2);
    // The window is repainted at most every 50 ms: it may still show the
    // count of the moment the first group's row was written.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Importing certified data: [01] of 2 groups$")).match(slow.shown[1]).hasMatch())
        << slow.shown[1].toStdString();
    EXPECT_TRUE(app::modMain::waitMessage().isEmpty());
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().endsWith(QStringLiteral("\r\nImport Operation Completed.")));
}
