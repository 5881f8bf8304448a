/*
 * Runs an export from a working database that holds more than the file may carry, then compares
 * the tables and rows of the written file with what should remain. Each test creates and fills
 * screen tables, adds status rows, lists the LEAs on the host and calls runExport().
 * exportedFile() then opens the single result, and rows() and hasTable() query it through a
 * connection separate from the working database. Tests that change the logged-on user edit the
 * global parameters and copy them to the screen before the run.
 */
#include "core/Globals.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/exchange/ExportFixture.h"

#include <QFile>

namespace {

using exchange::ExportOutcome;
using platform::Value;

// Tables of screens that later issues bring, in the shape every screen table has.
constexpr const char* ScreenTableColumns =
    "(FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, COUNTY_ID INTEGER NOT NULL, "
    "SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, LINE INTEGER NOT NULL DEFAULT 0, "
    "FIGURE DOUBLE, CERT_KEY INTEGER, PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LINE))";

class ExportPruningTest : public tests::ExportFixture {
protected:
    // Drops a table of this name first, so the test gets the shape above even if the fixture's
    // database already has one. The name is joined into the SQL because an identifier cannot be
    // bound as a parameter.
    void createScreenTable(const QString& name)
    {
        execute(QStringLiteral("DROP TABLE IF EXISTS ") + name);
        execute(QStringLiteral("CREATE TABLE ") + name + QString::fromLatin1(ScreenTableColumns));
    }
    void addRow(const QString& table, qint32 district, qint32 school, qint32 line = 0, qint32 period = 2)
    {
        execute(QStringLiteral("INSERT INTO ") + table
                    + QStringLiteral(" (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LINE, FIGURE) "
                                     "VALUES (2017, ?, 51, ?, ?, ?, 1.5)"),
                {period, district, school, line});
    }
    // Returns null after recording a failure, so callers must assert on the result before using
    // it. EXPECT is used because the ASSERT macros of GoogleTest only work in functions returning
    // void.
    std::unique_ptr<platform::db::Connection> exportedFile()
    {
        const QStringList files = exportFolderFiles();
        EXPECT_EQ(files.size(), 1);
        // With no file first() has nothing to return, and with several it could pick the wrong
        // one.
        if (files.size() != 1)
            return nullptr;
        return openCertified(installation.basePath() + QStringLiteral("/Export/") + files.first());
    }
    // Reads only the first column. Tests that need several columns join them in SQL with ':'
    // between.
    static QStringList rows(platform::db::Connection& db, const QString& sql)
    {
        QStringList values;
        auto result = db.query(sql);
        // An empty result skips moveFirst() and ends the loop before eof() is asked. The void()
        // only gives both branches of the conditional the same type.
        for (result->recordCount() > 0 ? result->moveFirst() : void(); result->recordCount() > 0 && !result->eof();
             result->moveNext())
            values << result->value(0).toString();
        return values;
    }
    static bool hasTable(platform::db::Connection& db, const char* name)
    {
        return platform::db::Catalog(db).hasTable(QString::fromLatin1(name));
    }
};

// Only ATTCS and NSS belong to selected programs. ATTCSTRACK and ATTCSADAALLOCATION must travel
// with ATTCS, while ATTCSACDTRACK must go although it starts with the same letters, so a match on
// the prefix would fail here.
TEST_F(ExportPruningTest, ExportedTablesKeepTheirKeysCompanionsFollowAndEverythingElseGoes)
{
    for (const char* table : {"ATTCS", "ATTCSTRACK", "ATTCSADAALLOCATION", "ATTCSACDTRACK", "SCRATCH_LIST"})
        createScreenTable(QString::fromLatin1(table));
    execute(QStringLiteral("CREATE VIEW CharterView AS SELECT * FROM ATTCS"));
    for (const char* table : {"ATTCS", "ATTCSTRACK", "ATTCSADAALLOCATION", "ATTCSACDTRACK"}) {
        addRow(QString::fromLatin1(table), 61010, 5130041);
        addRow(QString::fromLatin1(table), 61010, 5130041, 0, 1); // another period
        addRow(QString::fromLatin1(table), 61040, 5130031);       // another district's charter school
    }
    addRow(QStringLiteral("ATTCSTRACK"), 61010, 5130041, 1);
    // The small schools are kept by district: every school row of an exported district.
    execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES "
                           "(2017, 2, 51, 61010, 5130101), (2017, 2, 51, 61010, 5130102), (2017, 2, 51, 61020, 5130201)"));
    addStatus({507, 61010, 5130041});
    addStatus({507, 61040, 5130031});
    // Form 51 is neither in the argument (115,507) nor in host.programs, which gives the status
    // check below a row to leave out.
    addStatus({51, 61010, 5130041});
    addStatus({115, 61010});
    // The district row serves the small schools and the charter school row serves ATTCS. 61040 is
    // missing from the list, so its rows must go even though it has a status row.
    host.leas = {leaRow(61010), leaRow(61010, 5130041)};
    host.programs = exchange::TextRows{{"Necessary Small School", "115", "NSS", "No", "3"},
                                       {"Attendance Charter School", "507", "ATTCS", "No", "4"}};
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(115,507)"))), ExportOutcome::Written);

    auto file = exportedFile();
    ASSERT_NE(file, nullptr);
    // Each of these tables had three rows; period 1 and school 5130031 drop out, leaving
    // "2:5130041".
    for (const char* table : {"ATTCS", "ATTCSADAALLOCATION"})
        EXPECT_EQ(rows(*file, QStringLiteral("SELECT PERIOD_ID || ':' || SCHOOL_ID FROM ") + table), QStringList{"2:5130041"}) << table;
    EXPECT_EQ(rows(*file, "SELECT LINE FROM ATTCSTRACK ORDER BY LINE"), (QStringList{"0", "1"}));
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_ID FROM NSS ORDER BY SCHOOL_ID"), (QStringList{"5130101", "5130102"}));
    for (const char* gone : {"ATTCSACDTRACK", "SCRATCH_LIST", "CharterView", "KIV_LEAS", "OZR_MULV_FORMS", "ATT_SD"})
        EXPECT_FALSE(hasTable(*file, gone)) << gone;
    // Charter Status was not a selected program: its status row stays out.
    EXPECT_EQ(rows(*file, "SELECT FORM_NO || ':' || SCHOOL_ID FROM LEA_FORMS_STATUS ORDER BY FORM_NO"),
              (QStringList{"115:0", "507:5130041"}));
    // One row for each exported program; the companion tables get none of their own.
    EXPECT_EQ(rows(*file, "SELECT FORM_GROUP_NAME FROM EXPORT_FILE_INFO ORDER BY FORM_GROUP_NAME"),
              (QStringList{"ATTCS", "NSS"}));
}

// Both charter schools have a status row and are listed, but 5130031 carries the fill-by-district
// flag. The log still reports its 3 records, while the status, ATTCS and file info tables hold
// only 5130041.
TEST_F(ExportPruningTest, ACountyOfficeLeavesOutCharterSchoolsWhoseDistrictFillsTheirSupplement)
{
    // This is a reference to the global, so the edits stay in force after this block. The copy to
    // the screen has to follow the last of them.
    auto& g = core::gGlobalParam;
    g.LogonUserGroup = 2;
    g.UserGroup = 2;
    g.DistrictID = 10512;
    g.LogonDistrictID = 10512;
    *screen = g;
    execute(QStringLiteral("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 5130031"));
    createScreenTable(QStringLiteral("ATTCS"));
    addRow(QStringLiteral("ATTCS"), 61040, 5130031);
    addRow(QStringLiteral("ATTCS"), 61010, 5130041);
    addStatus({507, 61040, 5130031});
    addStatus({507, 61010, 5130041});
    host.leas = {leaRow(61040, 5130031), leaRow(61010, 5130041)};
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(507)"))), ExportOutcome::Written);

    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("\t\tLEA: 61040-5130031\t-- Number of Records Exported = 3\r\n")));
    auto file = exportedFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_ID FROM LEA_FORMS_STATUS"), QStringList{"5130041"});
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_ID FROM ATTCS"), QStringList{"5130041"});
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_ID FROM EXPORT_FILE_INFO"), QStringList{"5130041"});
}

// The district's own key 61010 becomes the county office's 10512 in the status, CS_BA and file
// info tables of the file. The school number stays the same.
TEST_F(ExportPruningTest, ADistrictMovesTheSupplementOfItsCharterSchoolToTheCountyOffice)
{
    execute(QStringLiteral("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 5130041"));
    createScreenTable(QStringLiteral("CS_BA"));
    addRow(QStringLiteral("CS_BA"), 61010, 5130041);
    addStatus({50, 61010, 5130041});
    host.leas = {leaRow(61010, 5130041)};
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(50)"))), ExportOutcome::Written);

    auto file = exportedFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM LEA_FORMS_STATUS"), QStringList{"10512:5130041"});
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM CS_BA"), QStringList{"10512:5130041"});
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_DISTRICT_ID FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'CS_BA'"), QStringList{"10512"});
    // The working database keeps its own keys.
    EXPECT_EQ(scalar("SELECT SCHOOL_DISTRICT_ID FROM EXPORT_FILE_INFO").toLong(), 61010);
}

TEST_F(ExportPruningTest, ACountyAuditorFileHoldsOnlyItsOwnTaxNotesAndNoContactRow)
{
    auto& g = core::gGlobalParam;
    g.LogonUserGroup = 7;
    g.UserGroup = 2;
    g.DistrictID = 10512;
    g.LogonDistrictID = 10512;
    *screen = g;
    createScreenTable(QStringLiteral("TAX"));
    addRow(QStringLiteral("TAX"), 10512, 0);
    addStatus({29, 10512});
    // Of the four notes below, the first should travel. Each of the others differs from it in one
    // column only, type, year or district, so dropping any one of these conditions lets an extra
    // row through.
    const char* notes = "INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE) "
                        "VALUES (51, ?, 0, ?, 2, ?)";
    execute(QString::fromLatin1(notes), {10512, 2017, "TAX"});
    execute(QString::fromLatin1(notes), {10512, 2017, "COUNTY"});
    execute(QString::fromLatin1(notes), {10512, 2016, "TAX"});
    execute(QString::fromLatin1(notes), {61010, 2017, "TAX"});
    execute(QStringLiteral("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR, PERIOD_ID, "
                           "CONTACT) VALUES (51, 10512, 0, 2017, 2, 'Someone')"));
    host.leas = {leaRow(10512)};
    exchange::ExportArguments arguments = argumentsFor(QStringLiteral("(29)"));
    arguments.intProgramExportType = 2;
    ASSERT_EQ(runExport(arguments), ExportOutcome::Written);

    auto file = exportedFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(rows(*file, "SELECT School_District_id || ':' || Fiscal_Year || ':' || TYPE FROM MulvLeaNotes"),
              QStringList{"10512:2017:TAX"});
    // A count is read rather than a row, because the table itself stays in the file and is just
    // empty.
    EXPECT_EQ(rows(*file, "SELECT COUNT(*) FROM ImportContactInfo"), QStringList{"0"});
    EXPECT_EQ(rows(*file, "SELECT SCHOOL_DISTRICT_ID FROM TAX"), QStringList{"10512"});
}


// Exporting everything keeps "2:61010:0" and also "2:61020:5130201", a school row of a district
// without a status row. Exporting a selection keeps only the first. The district row of 61020 and
// the row of period 1 go in both cases.
TEST_F(ExportPruningTest, ACountyOfficeExportingEverythingKeepsTheCountysSchoolRowsOfGate)
{
    auto& g = core::gGlobalParam;
    g.LogonUserGroup = 2;
    g.UserGroup = 3;
    g.DistrictID = 10512;
    g.LogonDistrictID = 10512;
    *screen = g;
    // A catalogue row of the fixture: the GATE screen comes with a later issue.
    execute(QStringLiteral("INSERT INTO OZR_MULV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, CATEGORY, REPORTING_PERIOD, "
                           "OrderNo, program_type, SCHD) VALUES (600, 'GATE', 'Gifted Programs', 'A', 'P-2', 999, '3', 'Y')"));
    createScreenTable(QStringLiteral("GATE"));
    addRow(QStringLiteral("GATE"), 61010, 0);
    addRow(QStringLiteral("GATE"), 61020, 0);       // another district's own row
    addRow(QStringLiteral("GATE"), 61020, 5130201); // a school of the county
    addRow(QStringLiteral("GATE"), 61020, 5130201, 0, 1);
    addStatus({600, 61010});
    host.leas = {leaRow(61010), leaRow(61020)};

    for (const bool everything : {true, false}) {
        SCOPED_TRACE(everything);
        exchange::ExportArguments arguments = argumentsFor(QStringLiteral("(600)"));
        arguments.bExportSelected = !everything;
        ASSERT_EQ(runExport(arguments), ExportOutcome::Written);
        auto file = exportedFile();
        ASSERT_NE(file, nullptr);
        const QStringList expected = everything ? QStringList{"2:61010:0", "2:61020:5130201"} : QStringList{"2:61010:0"};
        EXPECT_EQ(rows(*file, "SELECT PERIOD_ID || ':' || SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM GATE "
                              "ORDER BY SCHOOL_DISTRICT_ID, SCHOOL_ID"),
                  expected);
        // The connection is closed before its file is deleted, since some platforms refuse to
        // remove an open file. The folder must be empty for the next pass, as exportedFile()
        // accepts exactly one file.
        file.reset();
        for (const QString& name : exportFolderFiles())
            QFile::remove(installation.basePath() + QStringLiteral("/Export/") + name);
    }
}

} // namespace
