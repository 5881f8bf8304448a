/*
 * Builds a recordset from a list of field declarations, with no connection or query behind it, and
 * checks it as a plain store of rows. Rows come in through addNew and setValue, and a Field handle
 * taken while the recordset is still empty then reads and writes whichever row is current. The
 * last test sorts such rows by several fields and reads the order back through the handle. Each
 * test builds its own recordset, so no state is shared.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace platform::db::test {

namespace {

// The failure recordset of the validation rules: 20 declared fields.
std::unique_ptr<Recordset> editCheckResultSet()
{
    const FieldType L = FieldType::Long;
    const FieldType T = FieldType::Text;
    return Recordset::createInMemory({
        {"FiscalYear", L}, {"PeriodID", L}, {"CountyID", L}, {"SchoolDistrictID", L}, {"School_ID", L},
        {"Table_Name", T, 30}, {"FieldName", T, 255}, {"Where_Clause", T, 255}, {"Error_Check", T, 70},
        {"Form_No", L}, {"Line_Name", T, 50}, {"Error_Msg", T, 255}, {"Error_Type", T, 10},
        {"Where_Clause_Description", T, 255}, {"Res_County_ID", L}, {"Res_School_District_ID", L},
        {"Line_Name2", T, 50}, {"Caption", T, 512}, {"Column_No", T, 10}, {"Caption2", T, 255},
    });
}

void addFailure(Recordset& rs, Field& message, const QString& where, const Value& resCounty, const QString& line,
                const QString& text)
{
    // No update() follows: the next addNew completes this row, and the last one added stays
    // pending. The handle must belong to the same recordset, as it writes into the row addNew has
    // just made current.
    rs.addNew();
    rs.setValue(QStringLiteral("Where_Clause"), Value(where));
    rs.setValue(QStringLiteral("Res_County_ID"), resCounty);
    rs.setValue(QStringLiteral("Line_Name2"), Value(line));
    message.setValue(Value(text));
}

} // namespace

TEST(InMemoryRecordsetTest, DeclaredFieldsAndUnsetValuesStayNull)
{
    auto rs = editCheckResultSet();
    EXPECT_EQ(rs->fieldCount(), 20);
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->field(QStringLiteral("table_name")).definedSize(), 30);
    EXPECT_EQ(rs->field(QStringLiteral("Form_No")).type(), FieldType::Long);
    EXPECT_FALSE(rs->isLive());

    rs->addNew();
    // The field is a Long, so the text is converted on the way in and reads back as the number 45.
    rs->setValue(QStringLiteral("Form_No"), Value("45"));
    rs->setValue(QStringLiteral("Error_Check"), Value("."));
    rs->update();
    EXPECT_EQ(rs->value(QStringLiteral("Form_No")), Value(45));
    EXPECT_TRUE(rs->value(QStringLiteral("Caption2")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("Res_County_ID")).isNull());
    EXPECT_THROW(rs->setValue(QStringLiteral("Form_No"), Value("forty")), DbError);
}

TEST(InMemoryRecordsetTest, FieldTakenOnceWritesIntoTheRowJustAdded)
{
    auto rs = editCheckResultSet();
    Field message = rs->field(QStringLiteral("Error_Msg"));
    addFailure(*rs, message, QStringLiteral("w1"), Value(1), QStringLiteral("A-001"), QStringLiteral("one"));
    addFailure(*rs, message, QStringLiteral("w1"), Value(1), QStringLiteral("A-002"), QStringLiteral("two"));
    EXPECT_EQ(rs->recordCount(), 2);
    rs->moveFirst();
    EXPECT_EQ(message.value(), Value("one"));
    rs->moveNext();
    EXPECT_EQ(message.value(), Value("two"));
}

TEST(InMemoryRecordsetTest, SortsByTheReportOrder)
{
    auto rs = editCheckResultSet();
    Field message = rs->field(QStringLiteral("Error_Msg"));
    addFailure(*rs, message, QStringLiteral("b"), Value(2), QStringLiteral("B-001"), QStringLiteral("m1"));
    addFailure(*rs, message, QStringLiteral("A"), Value(7), QStringLiteral("A-010"), QStringLiteral("m2"));
    addFailure(*rs, message, QStringLiteral("a"), Value::null(), QStringLiteral("A-002"), QStringLiteral("m3"));
    addFailure(*rs, message, QStringLiteral("B"), Value(2), QStringLiteral("A-001"), QStringLiteral("m4"));

    // Stray spaces around the names are part of the test. "A" and "a" tie without case, so the
    // null county (m3) goes before 7 (m2); "b" and "B" tie on county 2 and on the unset district
    // too, so line A-001 (m4) goes before B-001 (m1).
    rs->setSort(QStringLiteral("Where_Clause, Res_County_ID, Res_School_District_ID,Line_Name2,Column_No "));
    QStringList order;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        order << message.value().toString();
    EXPECT_EQ(order, QStringList({"m3", "m2", "m4", "m1"}));
}

} // namespace platform::db::test
