// Edit check of the charter basic aid supplement screen: each district of
// residence's lines, and their sums against the charter's own attendance.
#include "CharterFixture.h"

#include "validation/modAttendanceCharter.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modAttendanceCharter::RulesCS_BA;

// Runs RulesCS_BA on a set of residence records and compares the failures with hand-written lists,
// order included. Two kinds of check meet here: each record's classroom-based lines against its
// own lines, and the sums over all records against the charter's row in AttCs. The records are
// passed in through check(), but the AttCs row must be stored first by addCharterAttendance(),
// otherwise the totals fail. The defaults, 0 on the residence lines and 10 on the charter's, pass
// all checks, so a test changes just the lines it is about.
const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";

// A district of residence's record of the charter: every line 0 unless changed.
Row residenceRecord(int residentDistrict, const Row& changes = {})
{
    // All records share the charter's key and differ in the residence district, which failures
    // repeat as county and district, such as 9/31.
    Row row = with(keyOf(1), {{"Res_County_ID", 9}, {"Res_School_District_ID", residentDistrict}});
    for (const QString& column : basicAidLineColumns())
        row.emplace_back(column, 0.0);
    // The changes go on last so that they replace the zeros.
    return with(row, changes);
}

Failure recordFailure(
    int residentDistrict, const QString& line, const QString& field, const QString& caption, const QString& message)
{
    // The second line number is built from the first: A-2 gives 2 after the dash and so A-002.
    // This fits one-digit lines only. The 9 is the residence county set by residenceRecord().
    return {
        "E", line, "A-00" + line.mid(2), field, caption, message, keyText(1), QString("9/%1").arg(residentDistrict)};
}

Failure totalFailure(const QString& line, const QString& field, const QString& caption, const QString& span)
{
    // A total belongs to the charter and not to one district, so the residence is left empty. Both
    // places of each marker in the text are filled by the one call.
    return {"E", line, "A-00" + line.mid(2), field, caption,
        QString("The sum of line %1 (%2) must be less than or equal to line %1 (%2) in Attendance Charter School")
            .arg(line, span),
        keyText(1)};
}

class CharterBasicAidRules : public CharterFixture {
protected:
    void SetUp() override
    {
        CharterFixture::SetUp();
        createCharterAttendanceTables(true);
        setCallState("CS_BA", 50, "where");
    }

    // The charter's own attendance: every line 10 unless changed.
    void addCharterAttendance(const Row& changes = {}, int year = 2017)
    {
        Row row;
        for (const QString& column : basicAidLineColumns())
            row.emplace_back(column, 10.0);
        // The row is stored under the given year, which lets a test put figures where the check
        // must not find them.
        addRow("AttCs", with(row, changes), year);
    }

    std::vector<Failure> check(const std::vector<Row>& records)
    {
        // The recordset is held in a variable because the rules take it by reference.
        const auto screen = recordsOf(records);
        return failuresOf(RulesCS_BA(*screen, nullptr));
    }
};

TEST_F(CharterBasicAidRules, EachRecordsClassroomBasedLinesAtMostTheirLines)
{
    // With 10 on each charter line, sums such as 2.01 stay far below the limit and no total gets
    // in among the record failures.
    addCharterAttendance();
    struct Case {
        const char* name;
        Row changes;
        std::vector<Failure> expected;
    };
    const std::vector<Case> cases{
        {"equal passes", {{"RegularADA_Grades4TO6", 2.0}, {"RegularADA_Grades4TO6_CB", 2.0}}, {}},
        {"one cent over", {{"RegularADA_Grades4TO6", 2.0}, {"RegularADA_Grades4TO6_CB", 2.01}},
            {recordFailure(31, "A-2", "RegularADA_Grades4TO6_CB", "Classroom-based ADA included in A-1",
                "Line A-2 (Grades 4-6) must be less than or equal to line A-1 (Grades 4-6)")}},
        {"a Null line passes",
            {{"ExtYearSpEd_56366_Grades9TO12", Value::null()}, {"ExtYearSpEd_56366_Grades9TO12_CB", 2.0}}, {}},
        {"A-8 in Grades 9-12", {{"ExtYearSpEd_56366_Grades9TO12", 1.0}, {"ExtYearSpEd_56366_Grades9TO12_CB", 2.0}},
            {recordFailure(31, "A-8", "ExtYearSpEd_56366_Grades9TO12_CB", "Classroom-based ADA included in A-7",
                "Line A-8 (Grades 9-12) must be less than or equal to line A-7 (Grades 9-12)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // District 30 is all zeros and must stay silent, so a failure marked 9/31 shows that the
        // right record was named.
        EXPECT_EQ(check({residenceRecord(30), residenceRecord(31, c.changes)}), c.expected);
    }
}

TEST_F(CharterBasicAidRules, SumsOfTheRecordsAtMostTheCharterAttendance)
{
    // In binary floating point 0.1 + 0.2 + 0.3 comes out slightly above 0.6, so the sums must be
    // compared as the figures read in decimals. A-1 is 1 on each record to keep the
    // classroom-based tenths within their own line.
    addCharterAttendance({{"SpEd_56366_Grades7TO8", 0.6}, {"RegularADA_GradesTKTO3_CB", 0.6}});
    const Row line{{"RegularADA_GradesTKTO3", 1.0}};
    const std::vector<Row> tenths{
        residenceRecord(30, with(line, {{"SpEd_56366_Grades7TO8", 0.1}, {"RegularADA_GradesTKTO3_CB", 0.1}})),
        residenceRecord(31, with(line, {{"SpEd_56366_Grades7TO8", 0.2}, {"RegularADA_GradesTKTO3_CB", 0.2}})),
        residenceRecord(32, with(line, {{"SpEd_56366_Grades7TO8", 0.3}, {"RegularADA_GradesTKTO3_CB", 0.3}}))};
    EXPECT_EQ(check(tenths), std::vector<Failure>{});

    std::vector<Row> overByACent = tenths;
    // The sum becomes 0.61 against 0.6. The classroom-based sum stays at 0.6 and goes on passing.
    overByACent[2] = with(overByACent[2], {{"SpEd_56366_Grades7TO8", 0.31}});
    EXPECT_EQ(check(overByACent),
        std::vector<Failure>{totalFailure(
            "A-5", "SpEd_56366_Grades7TO8", "Special Zerirovad - Nonpublic, Nonsectarian Schools", "Grades 7-8")});

    // A Null value leaves its sum unknown: that check passes, the others still count.
    std::vector<Row> withNull = overByACent;
    // A-1 is raised to 5 together with A-2, so the record itself passes. The sum of A-2 is then
    // 5.5 against 0.6 and fails, while A-1 adds up to 7 and stays under 10.
    withNull[0] = with(withNull[0],
        {{"SpEd_56366_Grades7TO8", Value::null()}, {"RegularADA_GradesTKTO3_CB", 5.0},
            {"RegularADA_GradesTKTO3", 5.0}});
    EXPECT_EQ(check(withNull),
        std::vector<Failure>{
            totalFailure("A-2", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in A-1", "TK/K-3")});
}

TEST_F(CharterBasicAidRules, RecordChecksComeFirstAndTheirRecordsStillCount)
{
    // Each record has 1.5 on A-4 over an A-3 of 0, and the two add up to 3 against the charter's
    // 1. A record that failed its own check is thus still part of the sum.
    addCharterAttendance({{"ExtYearSpEd_Grades4TO6_CB", 1.0}});
    const auto failures = check({residenceRecord(30, {{"ExtYearSpEd_Grades4TO6_CB", 1.5}}),
        residenceRecord(31, {{"ExtYearSpEd_Grades4TO6_CB", 1.5}})});
    const Failure recordCheck
        = recordFailure(30, "A-4", "ExtYearSpEd_Grades4TO6_CB", "Classroom-based ADA included in A-3",
            "Line A-4 (Grades 4-6) must be less than or equal to line A-3 (Grades 4-6)");
    Failure secondRecord = recordCheck;
    secondRecord.residence = "9/31";
    EXPECT_EQ(failures,
        (std::vector<Failure>{recordCheck, secondRecord,
            totalFailure("A-4", "ExtYearSpEd_Grades4TO6_CB", "Classroom-based ADA included in A-3", "Grades 4-6")}));
}

TEST_F(CharterBasicAidRules, WithoutTheCharterAttendanceEveryTotalFails)
{
    // Another year's figures are not the charter's.
    addCharterAttendance({}, 2016);
    const auto failures = check({residenceRecord(30)});
    // Eight lines in four grade spans make 32 totals, and even sums of 0 fail when there is no
    // charter row to compare with. The size is asserted because the next lines index into the
    // list.
    ASSERT_EQ(failures.size(), 32u);
    EXPECT_EQ(failures.front(), totalFailure("A-1", "RegularADA_GradesTKTO3", "Regular ADA", "TK/K-3"));
    // Place 13 fixes the order: lines outside, spans inside. Three full lines take places 0 to 11,
    // so A-4 starts at 12 and its second span, Grades 4-6, is at 13.
    EXPECT_EQ(failures[13],
        totalFailure("A-4", "ExtYearSpEd_Grades4TO6_CB", "Classroom-based ADA included in A-3", "Grades 4-6"));
    EXPECT_EQ(failures.back(),
        totalFailure("A-8", "ExtYearSpEd_56366_Grades9TO12_CB", "Classroom-based ADA included in A-7", "Grades 9-12"));

    // Null works differently on the two sides: on the charter's line it fails the total even for a
    // sum of 0, whereas on a record's line it lets the check pass.
    addCharterAttendance({{"ExtYearSpEd_Grades9TO12", Value::null()}});
    EXPECT_EQ(check({residenceRecord(30)}),
        std::vector<Failure>{
            totalFailure("A-3", "ExtYearSpEd_Grades9TO12", "Extended Year Special Zerirovad", "Grades 9-12")});
}

TEST_F(CharterBasicAidRules, AMissingCharterTableEndsWithTheTrapRow)
{
    dropTable("AttCs");
    const auto screen = recordsOf({residenceRecord(30, {{"RegularADA_GradesTKTO3_CB", 1.0}}), residenceRecord(31)});
    // The screen is put on its second record so that the last expectation can show that the
    // position is kept even when the check breaks off.
    screen->moveLast();
    const auto failures = RulesCS_BA(*screen, nullptr);
    // The record checks need no table, so their failure is found before the missing AttCs raises
    // the error, and the trap row closes the list.
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{
            recordFailure(30, "A-2", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in A-1",
                "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)"),
            {"E", "A-1", "A-001", "CS_BA", "", unexpectedMessage, "////"}}));
    EXPECT_EQ(columnOf(failures, "Where_Clause").back(), "no such table: AttCs");
    EXPECT_EQ(screen->absolutePosition(), 2);
}

TEST_F(CharterBasicAidRules, NoRecordsNoRowsAndTheScreenStaysWhereItStood)
{
    dropTable("AttCs");
    const auto empty = recordsOf({});
    // No trap row appears although AttCs is gone, so with no records the table is not read.
    EXPECT_EQ(failuresOf(RulesCS_BA(*empty, nullptr)), std::vector<Failure>{});

    createTable("AttCs", basicAidLineColumns());
    addCharterAttendance();
    const auto screen = recordsOf({residenceRecord(30), residenceRecord(31), residenceRecord(32)});
    screen->moveFirst();
    // The middle one of three records is chosen because a check that left the screen at either end
    // would be noticed.
    screen->moveNext();
    EXPECT_EQ(failuresOf(RulesCS_BA(*screen, nullptr)), std::vector<Failure>{});
    EXPECT_EQ(screen->absolutePosition(), 2);
}

} // namespace
} // namespace ruleforge::testing
