/*
 * Checks the grade defaults, the table key, the correction flag and the open-name lookup against a
 * directory table created for each test. The base fixture runs the script from schema() in its
 * SetUp, so the rows are stored before a test body starts. A test that needs a connection opens
 * its own on path() and passes it to the function under test, then reads the table back or
 * compares the result. The grade test needs no database and runs without the fixture.
 */
#include "core/LeaDirectory.h"
#include "core/clsTableCols.h"
#include "platform/db/Connection.h"

#include "tests/core/CoreTestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

namespace LeaDirectory = core::LeaDirectory;

namespace {

// The directory table as the installation defines it, with two fiscal years
// of one county: its office, a district with two schools, another district
// and a SELPA.
class LeaDirectoryTest : public core_test::CoreTestDatabase {
protected:
    QString schema() const override
    {
        QFile file(QStringLiteral(VENTRASOL_SOURCE_DIR "/schema/010-core.sql"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(file.readAll());
        // Each pass adds seven rows. The one arg() call fills every %1 in the text, so all seven
        // get the same year and the two years differ in nothing else.
        for (int year : {2016, 2017}) {
            script += QStringLiteral(
                "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, SELECTED)"
                " VALUES (%1, 7, 10007, 0, 2, 'Yes'), (%1, 7, 61234, 0, 3, 'Yes'), (%1, 7, 61234, 611, 4, 'Yes'),"
                " (%1, 7, 61234, 612, 4, 'Yes'), (%1, 7, 61240, 0, 3, 'Yes'), (%1, 7, 61234, 9, 5, 'Yes'),"
                " (%1, 8, 61234, 0, 3, 'Yes');")
                          .arg(year);
        }
        return script;
    }
};

TEST(LeaDirectory, NullGradesGiveTheFullSpan)
{
    EXPECT_EQ(LeaDirectory::lowestGrade(platform::Value::null()), 0);
    EXPECT_EQ(LeaDirectory::highestGrade(platform::Value::null()), 12);
    EXPECT_EQ(LeaDirectory::lowestGrade(3), 3);
    EXPECT_EQ(LeaDirectory::highestGrade(8), 8);
    EXPECT_EQ(LeaDirectory::lowestGrade(0), 0);
}

TEST_F(LeaDirectoryTest, KeyOfTheTable)
{
    // Join keeps the order of the collection, so this checks the sequence of the key columns as
    // well as their names.
    const core::clsMyCollection keys = core::clsTableCols().getPKeys("KIV_LEAS");
    EXPECT_EQ(keys.Join(","), "FISCAL_YEAR,COUNTY_ID,SCHOOL_DISTRICT_ID,SCHOOL_ID");
}

TEST_F(LeaDirectoryTest, CorrectionFlagOfOneLea)
{
    platform::db::Connection connection;
    connection.open(path());
    // School 611 has a row in 2016 too. If the year were left out of the condition, both rows
    // would be flagged and the query below would return "611,611".
    LeaDirectory::setPyLeaCorrected(connection, {2017, 7, 61234, 611}, true);
    EXPECT_EQ(connection.scalar("SELECT group_concat(SCHOOL_ID) FROM KIV_LEAS WHERE PY_LEA_CORRECTED = 'Yes'")
                  .toString(),
        "611");
    LeaDirectory::setPyLeaCorrected(connection, {2017, 7, 61234, 611}, false);
    EXPECT_EQ(connection.scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE PY_LEA_CORRECTED = 'Yes'").toLong(), 0);
}

TEST_F(LeaDirectoryTest, OpenLeaNameTakesTheWorkingYearsRowElseTheFirstOpenRowOfAnyYear)
{
    platform::db::Connection connection;
    connection.open(path());
    connection.executeScript(QStringLiteral(
        "UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = 'Birch ' || FISCAL_YEAR WHERE SCHOOL_DISTRICT_ID = 61234;"
        // Open only in years other than the working one, named differently.
        "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, STAT_TYPE,"
        " SCHOOL_DISTRICT_NAME) VALUES (2015, 7, 61250, 0, 3, 'OPEN', 'Cedar 2015'),"
        " (2014, 7, 61250, 0, 3, 'OPEN', 'Cedar 2014'),"
        // Open in another year, closed in the working year.
        " (2016, 7, 61260, 0, 3, 'OPEN', 'Dogwood open'), (2017, 7, 61260, 0, 3, 'CLOSED', 'Dogwood closed'),"
        // Closed in every year.
        " (2017, 7, 61270, 0, 3, 'CLOSED', 'Elm');"
        "UPDATE KIV_LEAS SET STAT_TYPE = 'OPEN' WHERE SCHOOL_DISTRICT_ID = 61234;"));
    // Both Cedar rows are open, and 2015 is expected over 2014, so taking the lowest year would
    // fail. District 61270 has only a closed row and 69999 has no row; both give an empty name.
    const struct {
        qint32 district;
        const char* name;
    } cases[] = {
        {61234, "Birch 2017"},
        {61250, "Cedar 2015"},
        {61260, "Dogwood open"},
        {61270, ""},
        {69999, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeaDirectory::openLeaName(connection, 2017, QStringLiteral("SCHOOL_DISTRICT_NAME"),
                      QStringLiteral("LEA_TYPE = 3 AND SCHOOL_DISTRICT_ID = ?"), {c.district}),
            QString::fromLatin1(c.name))
            << c.district;
    }
    // The conditions choose among the rows: the SELPA's row is not a district's.
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = 'SELPA' WHERE LEA_TYPE = 5"));
    // The SELPA row is open because the script's last UPDATE covered all of district 61234. The
    // two values fill the question marks in order: district 61234, then school 9.
    EXPECT_EQ(LeaDirectory::openLeaName(connection, 2016, QStringLiteral("SCHOOL_DISTRICT_NAME"),
                  QStringLiteral("LEA_TYPE = 5 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"), {61234, 9}),
        QStringLiteral("SELPA"));
}

} // namespace
