/*
 * Checks getSchoolList, which takes the name of a form table and gives the id and name of the
 * district's schools that have rows in it. A name that is not a single table of the database is
 * reported as an error, and after Ignore the result is null, so callers have to test the pointer.
 */
#include "entry/SchoolList.h"
#include "platform/db/Recordset.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QStringList>

#include <gtest/gtest.h>

using entry::modCOE::getSchoolList;

namespace {

// Two small schools of the district with rows in the form table, one school
// of another district, and the directory of two fiscal years.
class SchoolList : public entry_test::EntryTestDatabase {
protected:
    // School 1996016 has directory rows for two years and form rows for two periods, so a lookup
    // that mixed years could list it as 'Old Pine'. School 1996040 has a form row too, but under
    // district 64725.
    QString schema() const override
    {
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, LEA_TYPE)"
            " VALUES (2017, 19, 64733, 1996016, 'Pine Elementary', 4), (2016, 19, 64733, 1996016, 'Old Pine', 4),"
            " (2017, 19, 64733, 1996032, 'Cedar High', 4), (2017, 19, 64725, 1996040, 'Elm', 4);"
            "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)"
            " VALUES (2017, 2, 19, 64733, 1996016), (2017, 2, 19, 64733, 1996032), (2017, 1, 19, 64733, 1996016),"
            " (2017, 2, 19, 64725, 1996040);");
    }
};

TEST_F(SchoolList, SchoolsOfTheDistrictWithRowsInTheFormTable)
{
    auto schools = getSchoolList("NSS");
    ASSERT_NE(schools, nullptr);
    QStringList found;
    for (schools->moveFirst(); !schools->eof(); schools->moveNext())
        found << schools->value("school_id").toString() + " " + schools->value("school_name").toString();
    // Sorting here keeps the test independent of the order in which the schools are returned.
    found.sort();
    EXPECT_EQ(found, QStringList({"1996016 Pine Elementary", "1996032 Cedar High"}));
}

TEST_F(SchoolList, OnlyATableOfTheDatabaseIsQueried)
{
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);
    EXPECT_EQ(getSchoolList("NSS b, KIV_LEAS"), nullptr);
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].procedure, "getSchoolList");
}

} // namespace
