/*
 * Runs the database helper against the fixture's small Sample table: building and sharing the
 * connection string, opening on first use, reopening, recordsets, schema lists, field classes and
 * single-value lookups. Conn is the way in for the connection tests; it opens when needed, so a
 * failed or closed connection is tried again at the next read. Failures that the helper reports
 * itself are caught by a scripted handler, which must be told beforehand how to answer each
 * report.
 */
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"

#include "tests/core/CoreTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QStringList>

#include <gtest/gtest.h>

using platform::errors::ErrorAction;
using platform::errors::ScriptedErrorHandler;

namespace {

// Turns a list into plain texts so that order and case can be compared at once. Items count from
// 1, hence the loop up to and including Count.
QStringList textsOf(const core::clsMyCollection& list)
{
    QStringList texts;
    for (int i = 1; i <= list.Count(); ++i)
        texts << list.Item(i).toString();
    return texts;
}

using clsMyAdoUtils = core_test::CoreTestDatabase;

TEST_F(clsMyAdoUtils, CreationBuildsTheConnectionStringAndSharesIt)
{
    // A leftover value shows that construction overwrites the global string rather than filling it
    // only when empty.
    core::gConnectionString = "stale";
    core::clsMyAdoUtils utils;
    EXPECT_EQ(utils.ConnectionString,
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path() + ";Persist Security Info=False");
    EXPECT_EQ(core::gConnectionString, utils.ConnectionString);
    EXPECT_EQ(platform::db::dataSourceOf(utils.ConnectionString), path());
    // Creation opens nothing; the first Conn read does.
    EXPECT_TRUE(utils.Conn().isOpen());
}

TEST_F(clsMyAdoUtils, ConnReopensAfterCloseConn)
{
    core::clsMyAdoUtils utils;
    // The reference is used again after CloseConn: closing leaves the Connection object in place
    // and only ends its session.
    platform::db::Connection& first = utils.Conn();
    utils.CloseConn();
    EXPECT_FALSE(first.isOpen());
    utils.CloseConn(); // closing a closed connection does nothing
    EXPECT_TRUE(utils.Conn().isOpen());
    EXPECT_EQ(utils.Conn().scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);
}

TEST_F(clsMyAdoUtils, OpenConnReplacesAnOpenConnection)
{
    core::clsMyAdoUtils utils;
    utils.Conn().execute("BEGIN");
    // No COMMIT follows, so the row exists only inside this transaction. A count of 4 below would
    // mean that the old session had survived or been committed.
    utils.Conn().execute("INSERT INTO Sample (A, C) VALUES (9, 'pending')");
    utils.OpenConn(); // the old connection is closed: its open transaction is rolled back
    EXPECT_EQ(utils.Conn().scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);
}

TEST_F(clsMyAdoUtils, FailedOpenIsReportedAndTriedAgainLater)
{
    core::clsMyAdoUtils utils;
    // A path given here replaces the configured database for this object. The call without an
    // argument further down goes back to the configured one.
    utils.ResetMDBFile(path() + ".missing");
    {
        // The block ends the handler's life before the path is put right, so the final open runs
        // without a scripted answer.
        ScriptedErrorHandler handler;
        handler.expect(ErrorAction::Ignore);
        EXPECT_FALSE(utils.Conn().isOpen());
        ASSERT_EQ(handler.reports().size(), 1u);
        EXPECT_EQ(handler.reports()[0].module, "clsMyAdoUtils");
        EXPECT_EQ(handler.reports()[0].procedure, "OpenConn");
    }
    utils.ResetMDBFile();
    EXPECT_TRUE(utils.Conn().isOpen());
}

TEST_F(clsMyAdoUtils, RecordsetsOnTheSharedConnectionWriteAtOnce)
{
    core::clsMyAdoUtils utils;
    auto recordset = utils.getNewRecordSet("SELECT * FROM Sample WHERE A = ?", {2});
    ASSERT_EQ(recordset->recordCount(), 1);
    recordset->setValue("c", "changed");
    recordset->update();
    EXPECT_EQ(scalar("SELECT C FROM Sample WHERE A = 2").toString(), "changed");
    EXPECT_THROW(utils.getNewRecordSet("SELECT * FROM Nowhere"), platform::db::DbError);
}

TEST_F(clsMyAdoUtils, SchemaLists)
{
    core::clsMyAdoUtils utils;
    EXPECT_TRUE(utils.getTables().ContainData("Sample"));
    EXPECT_TRUE(utils.getTables().ContainData("SampleView"));
    // The expected order is not alphabetical, so a sorted list would fail here.
    EXPECT_EQ(textsOf(utils.getFields("Sample")), QStringList({"A", "C", "B", "Flag", "Stamp"}));
    EXPECT_EQ(textsOf(utils.getPKFields("Sample")), QStringList({"A"}));
}

TEST_F(clsMyAdoUtils, FieldTypeClasses)
{
    core::clsMyAdoUtils utils;
    // An empty table or field name gives "NA" without a report. A named field that does not exist
    // is different: it is reported and gives an empty text, as the end of the test shows.
    const struct {
        const char* table;
        const char* field;
        const char* typeClass;
    } cases[] = {
        {"Sample", "A", "NUMBER"}, {"Sample", "B", "NUMBER"},   {"Sample", "C", "STRING"},
        {"Sample", "Flag", "OTHER"}, {"Sample", "Stamp", "DATE"}, {"", "A", "NA"},
        {"Sample", "", "NA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utils.getFieldDataType(c.table, c.field), c.typeClass) << c.table << "." << c.field;

    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Ignore);
    EXPECT_EQ(utils.getFieldDataType("Sample", "Missing"), "");
    EXPECT_EQ(handler.reports().size(), 1u);
}

TEST_F(clsMyAdoUtils, FieldTypeOfARecordsetField)
{
    core::clsMyAdoUtils utils;
    auto recordset = utils.getNewRecordSet("SELECT A, B, C FROM Sample ORDER BY A");
    recordset->moveLast(); // B is Null here
    // B is a NUMBER column by its table, yet a Null in it gives "NA": this variant judges the
    // value in the current row, not the declared type.
    EXPECT_EQ(core::clsMyAdoUtils::getFieldDataTypeNew(recordset->field("B")), "NA");
    EXPECT_EQ(core::clsMyAdoUtils::getFieldDataTypeNew(recordset->field("C")), "STRING");
    EXPECT_EQ(core::clsMyAdoUtils::getFieldDataTypeNew(recordset->field("A")), "NUMBER");
}

TEST_F(clsMyAdoUtils, DlookupBindsValuesAndChecksNames)
{
    core::clsMyAdoUtils utils;
    EXPECT_EQ(utils.Dlookup("C", "Sample", {{"A", 2}}).toString(), "two");
    // Several conditions must all hold. The Null one needs its own form of test, since in SQL a
    // comparison "B = NULL" is never true.
    EXPECT_EQ(utils.Dlookup("A", "Sample", {{"C", "THREE"}, {"B", platform::Value::null()}}).toLong(), 3);
    EXPECT_TRUE(utils.Dlookup("C", "Sample", {{"A", 99}}).isNull());
    // A value that reads like SQL is only a value.
    EXPECT_TRUE(utils.Dlookup("C", "Sample", {{"C", "x' OR '1'='1"}}).isNull());

    ScriptedErrorHandler handler;
    // One answer for each of the three bad names below: in the table, in the result field and in a
    // condition. Each lookup is reported and gives Null.
    handler.expect(ErrorAction::Ignore).expect(ErrorAction::Ignore).expect(ErrorAction::Ignore);
    EXPECT_TRUE(utils.Dlookup("C", "Sample; DROP TABLE Sample", {}).isNull());
    EXPECT_TRUE(utils.Dlookup("C, (SELECT 1)", "Sample", {}).isNull());
    EXPECT_TRUE(utils.Dlookup("C", "Sample", {{"A = A OR 1", 1}}).isNull());
    EXPECT_EQ(handler.reports().size(), 3u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);
}

} // namespace
