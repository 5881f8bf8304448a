/*
 * Checks how entry::writeWideRow stores one recordset row through several slices of columns, and
 * how many slices it reports. The fixture's schema makes two tables, screenRow fills a row with
 * known values, and stored reads back what reached the table. One test writes the same row twice
 * and expects a change in place; the other has the last slice fail inside a transaction and
 * expects an empty table.
 */
#include "entry/WideRowWriter.h"

#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "tests/entry/EntryTestDatabase.h"

#include <QStringList>

namespace entry_test {

namespace {

using platform::Value;

// Two tables whose rows are written in slices: W60 with 60 data columns after
// its key, W61 with 61, the last one refusing negative values.
QString wideTable(const QString& name, int dataColumns)
{
    QStringList columns{QStringLiteral("FISCAL_YEAR INTEGER NOT NULL"), QStringLiteral("PERIOD_ID INTEGER NOT NULL"),
        QStringLiteral("COUNTY_ID INTEGER NOT NULL"), QStringLiteral("SCHOOL_DISTRICT_ID INTEGER NOT NULL"),
        QStringLiteral("SCHOOL_ID INTEGER NOT NULL")};
    for (int i = 1; i <= dataColumns; ++i)
        columns << QStringLiteral("C%1 DOUBLE").arg(i);
    // The check has to be added while the last data column still ends the list, before the primary
    // key clause follows. It sits on the column written last, so W61 refuses a row only after two
    // slices have gone in.
    columns.last() += QStringLiteral(" CHECK (C%1 >= 0)").arg(dataColumns);
    columns << QStringLiteral("PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)");
    return QStringLiteral("CREATE TABLE %1 (%2);").arg(name, columns.join(QStringLiteral(", ")));
}

class WideRowWriterTest : public EntryTestDatabase {
protected:
    QString schema() const override
    {
        return wideTable(QStringLiteral("W60"), 60) + wideTable(QStringLiteral("W61"), 61);
    }

    // The same five columns as the tables' primary key, by which a second write finds the row of
    // the first.
    entry::RowKeyValues key{{QStringLiteral("FISCAL_YEAR"), Value(Year)}, {QStringLiteral("PERIOD_ID"), Value(Period)},
        {QStringLiteral("COUNTY_ID"), Value(County)}, {QStringLiteral("SCHOOL_DISTRICT_ID"), Value(District)},
        {QStringLiteral("SCHOOL_ID"), Value(0)}};

    // The screen's row as it holds it: the key and value i in column Ci.
    std::unique_ptr<platform::db::Recordset> screenRow(const QString& table, double last)
    {
        auto rs = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM %1").arg(table));
        rs->addNew();
        for (const auto& [column, value] : key)
            rs->setValue(column, value);
        // Fields 0 to 4 are the key, so field i is column C(i-4): field 5 gets 1.0 and field 34,
        // C30, gets 30.0. The last field is then overwritten with `last`.
        for (int i = 5; i < rs->fieldCount(); ++i)
            rs->setValue(i, Value(double(i - 4)));
        rs->setValue(rs->fieldCount() - 1, Value(last));
        rs->update();
        return rs;
    }

    // There is no WHERE clause: a column's value is that of the one row a test stores in the
    // table.
    Value stored(const QString& table, const QString& column)
    {
        return core::gAdoUtils->Conn().scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
    }
};

} // namespace

TEST_F(WideRowWriterTest, WritesThirtyColumnsASliceAndNeverAnEmptySlice)
{
    // 60 data columns make 30 + 30, two slices; 61 make 30 + 30 + 1, three.
    const struct {
        const char* table;
        int slices;
        const char* lastColumn;
    } cases[] = {{"W60", 2, "C60"}, {"W61", 3, "C61"}};
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        auto row = screenRow(table, 7.5);
        EXPECT_EQ(entry::writeWideRow(core::gAdoUtils->Conn(), table, *row, key), c.slices) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("COUNT(*)")).toLong(), 1) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("C1")).toDouble(), 1.0) << c.table;
        // C30 ends the first slice and C31 begins the second, so a boundary off by one column
        // shows here.
        EXPECT_EQ(stored(table, QStringLiteral("C30")).toDouble(), 30.0) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("C31")).toDouble(), 31.0) << c.table;
        EXPECT_EQ(stored(table, QString::fromLatin1(c.lastColumn)).toDouble(), 7.5) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("SCHOOL_DISTRICT_ID")).toLong(), District) << c.table;

        // Written again, the slices find the row and change it in place.
        row->setValue(QStringLiteral("C45"), Value(450.0));
        row->update();
        EXPECT_EQ(entry::writeWideRow(core::gAdoUtils->Conn(), table, *row, key), c.slices) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("COUNT(*)")).toLong(), 1) << c.table;
        EXPECT_EQ(stored(table, QStringLiteral("C45")).toDouble(), 450.0) << c.table;
    }
}

TEST_F(WideRowWriterTest, ASliceThatFailsInsideTheCallersTransactionLeavesNoPartOfTheRow)
{
    // The first two slices are accepted; the third, C61 negative, is refused.
    auto row = screenRow(QStringLiteral("W61"), -1.0);
    {
        // Nothing commits this transaction, so the end of the block has to take back the slices
        // already accepted; the count is read after it.
        platform::db::TransactionGuard transaction(core::gAdoUtils->Conn());
        EXPECT_THROW(
            entry::writeWideRow(core::gAdoUtils->Conn(), QStringLiteral("W61"), *row, key), platform::db::DbError);
    }
    EXPECT_EQ(stored(QStringLiteral("W61"), QStringLiteral("COUNT(*)")).toLong(), 0);
}

} // namespace entry_test
