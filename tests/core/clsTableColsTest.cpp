/*
 * Checks that column and key lists are read from the database in their defined order, for tables
 * and views, and that unknown names give empty lists while an unreadable database is reported. The
 * fixture's schema is laid out so that alphabetical order, column order and key order all differ.
 */
#include "core/clsTableCols.h"

#include "tests/core/CoreTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList textsOf(const core::clsMyCollection& list)
{
    QStringList texts;
    for (int i = 1; i <= list.Count(); ++i)
        texts << list.Item(i).toString();
    return texts;
}

class clsTableCols : public core_test::CoreTestDatabase {
protected:
    QString schema() const override
    {
        // Defined order differs from alphabetical order, and the key order
        // differs from the column order.
        return QStringLiteral(
            "CREATE TABLE Ordered (A INTEGER, C TEXT, B DOUBLE);"
            "CREATE TABLE Keyed ("
            "  Amount DOUBLE, SCHOOL_ID INTEGER, PERIOD_ID INTEGER, FISCAL_YEAR INTEGER,"
            "  COUNTY_ID INTEGER, SCHOOL_DISTRICT_ID INTEGER,"
            "  PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));"
            "CREATE VIEW OrderedView AS SELECT B, A FROM Ordered;");
    }
};

TEST_F(clsTableCols, ColumnsComeInDefinedOrder)
{
    EXPECT_EQ(textsOf(core::clsTableCols().getCols("Ordered")), QStringList({"A", "C", "B"}));
    // Names are matched without regard to case, as the database does.
    EXPECT_EQ(textsOf(core::clsTableCols().getCols("ordered")), QStringList({"A", "C", "B"}));
    // The view lists its columns the other way round from its table, so its own definition must be
    // what is read.
    EXPECT_EQ(textsOf(core::clsTableCols().getCols("OrderedView")), QStringList({"B", "A"}));
}

TEST_F(clsTableCols, KeysComeInKeyOrder)
{
    EXPECT_EQ(textsOf(core::clsTableCols().getPKeys("Keyed")),
        QStringList({"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"}));
    // A table without a primary key gives an empty list, the same answer as an unknown table gets
    // below.
    EXPECT_EQ(core::clsTableCols().getPKeys("Ordered").Count(), 0);
}

TEST_F(clsTableCols, UnknownTableGivesEmptyLists)
{
    EXPECT_EQ(core::clsTableCols().getCols("NoSuchTable").Count(), 0);
    EXPECT_EQ(core::clsTableCols().getPKeys("NoSuchTable").Count(), 0);
    // A name that could change the SQL finds nothing either.
    EXPECT_EQ(core::clsTableCols().getCols("Ordered; DROP TABLE Keyed").Count(), 0);
    // All six columns are still there, so the DROP in the name above was not run.
    EXPECT_EQ(core::clsTableCols().getCols("Keyed").Count(), 6);
}

TEST_F(clsTableCols, UnreadableDatabaseIsReported)
{
    // Points the stored setting at a file that does not exist, so the objects created below cannot
    // read their schema.
    platform::saveSetting("OZR-KIV", "Setting", "Database", path() + ".missing");
    platform::errors::ScriptedErrorHandler handler;
    // Retry makes getCols read again, which fails again and brings the second report. Ignore then
    // ends the attempt with an empty list.
    handler.expect(platform::errors::ErrorAction::Retry).expect(platform::errors::ErrorAction::Ignore);
    EXPECT_EQ(core::clsTableCols().getCols("Ordered").Count(), 0);
    ASSERT_EQ(handler.reports().size(), 2u);
    EXPECT_EQ(handler.reports()[0].module, "clsTableCols");
    EXPECT_EQ(handler.reports()[0].procedure, "getCols");
}

} // namespace
