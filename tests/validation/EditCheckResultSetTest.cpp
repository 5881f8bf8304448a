// The failure recordset and the routines that write its rows.
#include "RuleTestSupport.h"

#include "validation/EditCheckResultSet.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modGeneralRoutines;
using platform::db::FieldType;

TEST(EditCheckResultSet, HasTheTwentyFieldsInOrderWithTheirTypes)
{
    const std::shared_ptr<Recordset> failures = CreateErrorRecordset();
    const std::vector<std::tuple<QString, FieldType, int>> expected{{"FiscalYear", FieldType::Long, 0},
        {"PeriodID", FieldType::Long, 0}, {"CountyID", FieldType::Long, 0}, {"SchoolDistrictID", FieldType::Long, 0},
        {"School_ID", FieldType::Long, 0}, {"Table_Name", FieldType::Text, 30}, {"FieldName", FieldType::Text, 255},
        {"Where_Clause", FieldType::Text, 255}, {"Error_Check", FieldType::Text, 70}, {"Form_No", FieldType::Long, 0},
        {"Line_Name", FieldType::Text, 50}, {"Error_Msg", FieldType::Text, 255}, {"Error_Type", FieldType::Text, 10},
        {"Where_Clause_Description", FieldType::Text, 255}, {"Res_County_ID", FieldType::Long, 0},
        {"Res_School_District_ID", FieldType::Long, 0}, {"Line_Name2", FieldType::Text, 50},
        {"Caption", FieldType::Text, 512}, {"Column_No", FieldType::Text, 10}, {"Caption2", FieldType::Text, 255}};
    ASSERT_EQ(failures->fieldCount(), EditCheckFieldCount);
    for (int i = 0; i < failures->fieldCount(); ++i) {
        const auto& [name, type, size] = expected[std::size_t(i)];
        EXPECT_EQ(failures->fieldDefinition(i).name, name);
        EXPECT_EQ(failures->fieldDefinition(i).type, type) << name.toStdString();
        EXPECT_EQ(failures->fieldDefinition(i).definedSize, size) << name.toStdString();
    }
    EXPECT_EQ(failures->recordCount(), 0);
    EXPECT_TRUE(failures->bof() && failures->eof());
}

struct LineNameCase {
    const char* letter;
    const char* number;
    const char* lineName;
    const char* lineName2;
};

void PrintTo(const LineNameCase& c, std::ostream* os)
{
    *os << '"' << c.letter << "\" \"" << c.number << '"';
}

class AddErrorLineNames : public ::testing::TestWithParam<LineNameCase> { };

// Line_Name trims both parts; Line_Name2 pads the untrimmed number to three
// characters and keeps only the last three.
TEST_P(AddErrorLineNames, FormsBothLineNames)
{
    const LineNameCase& c = GetParam();
    const std::shared_ptr<Recordset> failures = CreateErrorRecordset();
    AddError(*failures, c.letter, c.number, "", "E", "Field", "Caption");
    EXPECT_EQ(failures->value("Line_Name").toString(), QString(c.lineName));
    EXPECT_EQ(failures->value("Line_Name2").toString(), QString(c.lineName2));
}

INSTANTIATE_TEST_SUITE_P(OddInputs, AddErrorLineNames,
    ::testing::Values(LineNameCase{"A", "10", "A-10", "A-010"}, LineNameCase{"B", "1", "B-1", "B-001"},
        LineNameCase{"C", "123", "C-123", "C-123"}, LineNameCase{"A", "1234", "A-1234", "A-234"},
        LineNameCase{" A ", " 7", "A-7", "A-0 7"}, LineNameCase{"Rate", "1", "Rate-1", "Rate-001"},
        LineNameCase{"B", "1, B-2", "B-1, B-2", "B-B-2"}, LineNameCase{"A", "", "A-", "A-00"}));

TEST(AddError, FillsTheCallStateAndLeavesTheRestNull)
{
    setCallState("secostpool", 100, "Fiscal_Year = 2017 AND Period_ID = 2");
    const std::shared_ptr<Recordset> failures = CreateErrorRecordset();
    AddError(*failures, "A", "8", "A", "W", "StudentPlacementDate", "Student Placement Date");

    ASSERT_EQ(failures->recordCount(), 1);
    EXPECT_EQ(failures->value("Table_Name"), Value("secostpool"));
    EXPECT_EQ(failures->value("Form_No"), Value(100));
    EXPECT_EQ(failures->value("Where_Clause"), Value("Fiscal_Year = 2017 AND Period_ID = 2"));
    EXPECT_EQ(failures->value("Where_Clause_Description"), Value("Fiscal_Year = 2017 AND Period_ID = 2"));
    EXPECT_EQ(failures->value("Error_Check"), Value("."));
    EXPECT_EQ(failures->value("Error_Type"), Value("W"));
    EXPECT_EQ(failures->value("Column_No"), Value("A"));
    EXPECT_EQ(failures->value("FieldName"), Value("StudentPlacementDate"));
    EXPECT_EQ(failures->value("Caption"), Value("Student Placement Date"));
    for (const char* untouched : {"FiscalYear", "PeriodID", "CountyID", "SchoolDistrictID", "School_ID", "Error_Msg",
             "Res_County_ID", "Res_School_District_ID", "Caption2"})
        EXPECT_TRUE(failures->value(untouched).isNull()) << untouched;
}

TEST(AddError, AppendsEachRowAfterTheLastAndLeavesItCurrent)
{
    setCallState("ATT_SD", 21, "where");
    const std::shared_ptr<Recordset> failures = CreateErrorRecordset();
    AddError(*failures, "B", "5", "", "E", "First", "");
    failures->setValue("Error_Msg", "first message");
    AddError(*failures, "B", "6", "", "E", "Second", "");
    EXPECT_EQ(failures->value("FieldName"), Value("Second"));
    EXPECT_EQ(columnOf(failures, "Error_Msg"), (std::vector<QString>{"first message", ""}));
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"B-5", "B-6"}));
}

TEST(AddError, CutsLongTextsToTheirFieldsAndKeepsTheRow)
{
    const auto failures = CreateErrorRecordset();
    setCallState(QString(40, u'T'), 0, QString(300, u'W'));
    AddError(*failures, "A", "1", "", "E", QString(256, u'F'), QString(513, u'C'));
    SetErrorText(*failures, "Error_Msg", QString(254, u'M') + "xyz");
    failures->update();
    ASSERT_EQ(failures->recordCount(), 1);
    EXPECT_EQ(failures->value("Caption").toString(), QString(512, u'C'));
    EXPECT_EQ(failures->value("FieldName").toString(), QString(255, u'F'));
    EXPECT_EQ(failures->value("Table_Name").toString(), QString(30, u'T'));
    EXPECT_EQ(failures->value("Where_Clause_Description").toString(), QString(255, u'W'));
    EXPECT_EQ(failures->value("Error_Msg").toString(), QString(254, u'M') + "x");
    setCallState("", 0, "");
}

TEST(CopyErrorKeys, CopiesTheCurrentRecordsKeyAndFailsWithoutOne)
{
    const auto records = recordsOf({keyOf(1), keyOf(2, 3)});
    const std::shared_ptr<Recordset> failures = CreateErrorRecordset();
    records->moveNext();
    AddError(*failures, "A", "1", "", "E", "F", "");
    CopyErrorKeys(*records, *failures);
    EXPECT_EQ(failuresOf(failures)[0].key, keyText(2, 3));

    records->moveNext(); // EOF
    const std::shared_ptr<Recordset> more = CreateErrorRecordset();
    AddError(*more, "A", "1", "", "E", "F", "");
    EXPECT_ANY_THROW(CopyErrorKeys(*records, *more));
}

} // namespace
} // namespace ruleforge::testing
