// Edit check of the charter attendance screen: the record's lines, its
// tracks, and for charters that allocate their ADA its districts of residence.
#include "CharterFixture.h"

#include "validation/modAttendanceCharter.h"

#include "platform/db/Catalog.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modAttendanceCharter::RulesATTCS;

// Runs RulesATTCS on one attendance record and compares the failure rows it returns, order
// included, with lists written out by hand. The record is passed in by check(), while tracks,
// allocations and the charter's directory row come from tables, so a test has to fill those before
// it calls check(). Table-driven tests go through expectCases(), which empties the track and
// allocation tables before each case but leaves the directory row alone; that row is therefore set
// once per test or by the fixture. The closing test runs no rules: it looks at the columns of the
// installation's own tables.
const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";

// Builds an expected row of type E under the key of keyText(1). Warnings and the trap row differ
// in type or key, so their tests spell them out instead.
Failure error(
    const QString& line, const QString& line2, const QString& field, const QString& caption, const QString& message)
{
    return {"E", line, line2, field, caption, message, keyText(1)};
}

// The record names just the columns that differ from a blank row. The expected rows stand in the
// order in which the rules report them, and an empty list means no row at all, not even a warning.
struct Case {
    const char* name;
    Row record;
    std::vector<Row> tracks;
    std::vector<Row> allocations;
    std::vector<Failure> expected;
};

class CharterAttendanceRules : public CharterFixture {
protected:
    void SetUp() override
    {
        CharterFixture::SetUp();
        createCharterAttendanceTables();
        // The name set here comes back as the field of the trap row when the check breaks off on
        // an error.
        setCallState("ATTCS", 0, "where");
    }

    // Checks a recordset of exactly one record. The changes are laid over a blank row of all
    // record columns, so a column that a case leaves out is there but Null, which many rules treat
    // differently from 0.
    std::shared_ptr<Recordset> check(const Row& record)
    {
        const auto records = recordsOf({with(blankRow(charterAttendanceRecordColumns()), record)});
        return RulesATTCS(*records, nullptr);
    }

    void expectCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Tracks and allocations are summed, so rows left from one case would change the
            // totals of the next. This also wipes rows that a test added itself before calling
            // expectCases().
            db.execute("DELETE FROM AttCsTrack");
            db.execute("DELETE FROM AttCsADAAllocation");
            for (const Row& track : c.tracks)
                addRow("AttCsTrack", track);
            for (const Row& allocation : c.allocations)
                addRow("AttCsADAAllocation", allocation);
            // The lists must match in full, so a surplus row fails a case as much as a missing
            // one. A failed case does not stop those after it.
            EXPECT_EQ(failuresOf(check(c.record)), c.expected);
        }
    }
};

// A charter that allocates its ADA by district of residence.
class AllocatingCharterRules : public CharterAttendanceRules {
protected:
    void SetUp() override
    {
        CharterAttendanceRules::SetUp();
        // Type 7 turns the allocation checks on. Without a directory row the check would end with
        // the trap row.
        addDirectoryRow(7);
    }
};

TEST_F(CharterAttendanceRules, RecordLines)
{
    // Type 1 keeps the allocation checks out of this test, yet the row itself is needed: with no
    // directory row each case would end with the trap row.
    addDirectoryRow(1);
    // Type W marks a warning. It concerns the record as a whole, so it carries a dash in place of
    // a line number, and the trailing space belongs to the text compared.
    const Failure siteBased = {"W", "-", "-00", "SiteType", "What is the site type of the charter school?",
        "The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line A-10). ",
        keyText(1)};
    const Failure independent = {"W", "-", "-00", "SiteType", "What is the site type of the charter school?",
        "The charter is an Independent Study program and is reporting Classroom-based ADA Totals (Line A-10). ",
        keyText(1)};
    // These three lines add up to 9.99, which leaves the fourth, A-7, to decide the B-1 cases:
    // 0.01 brings the sum to 10.00 and B-1 of 10 passes, 0 leaves it a cent short. With A-7 Null
    // the sum is unknown, and even 100 passes.
    const Row transK{
        {"RegularADA_GradesTKTO3", 4.33}, {"ExtYearSpEd_GradesTKTO3", 2.33}, {"SpEd_56366_GradesTKTO3", 3.33}};
    // A comparison with a Null side passes throughout. The site type cases depend on this: a
    // site-based charter with 5 in TK/K-3 and a Null classroom-based total gets no warning, and it
    // is the 3 against 0 in Grades 4-6 that raises one. An independent study charter is warned for
    // 0.5 classroom-based out of 5, but not when the span's total is 0. B-4 over B-2 in two grade
    // spans gives two rows, one for each span.
    expectCases({
        {"all Null", {}, {}, {}, {}},
        {"A-2 equal to A-1", {{"RegularADA_GradesTKTO3", 5.0}, {"RegularADA_GradesTKTO3_CB", 5.0}}, {}, {}, {}},
        {"A-2 one cent over A-1", {{"RegularADA_GradesTKTO3", 5.0}, {"RegularADA_GradesTKTO3_CB", 5.01}}, {}, {},
            {error("A-2", "A-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in A-1",
                "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)")}},
        {"A-8 over A-7 in Grades 9-12",
            {{"ExtYearSpEd_56366_Grades9TO12", 1.0}, {"ExtYearSpEd_56366_Grades9TO12_CB", 2.0}}, {}, {},
            {error("A-8", "A-008", "ExtYearSpEd_56366_Grades9TO12_CB", "Classroom-based ADA included in A-7",
                "Line A-8 (Grades 9-12) must be less than or equal to line A-7 (Grades 9-12)")}},
        {"B-1 equal to the sum",
            with(transK, {{"ExtYearSpEd_56366_GradesTKTO3", 0.01}, {"ADA_TransK_GradesTKTO3", 10.0}}), {}, {}, {}},
        {"B-1 over the sum", with(transK, {{"ExtYearSpEd_56366_GradesTKTO3", 0.0}, {"ADA_TransK_GradesTKTO3", 10.0}}),
            {}, {},
            {error("B-1", "B-001", "ADA_TransK_GradesTKTO3", "ADA for Students in Transitional Kindergarten",
                "Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, and A-7 "
                "(TK/K-3)")}},
        {"B-1 against a Null line", with(transK, {{"ADA_TransK_GradesTKTO3", 100.0}}), {}, {}, {}},
        {"B-3 over A-11", {{"CourseBasedIndStudy_Grades7TO8", 2.0}, {"ADATotal_Grades7TO8_NCB", 1.0}}, {}, {},
            {error("B-3", "B-003", "CourseBasedIndStudy_Grades7TO8", "Course Based Independent Study ADA",
                "Line B-3 (Grades 7-8) must be less than or equal to line A-11 (Grades 7-8)")}},
        {"B-4 over B-2",
            {{"CourseBasedIndStudyNotElig_GradesTKTO3", 2.0}, {"NCBAdaTKTO3", 1.0},
                {"CourseBasedIndStudyNotElig_Grades4TO6", 2.0}, {"NCBAdaGrades4TO6", 1.0}},
            {}, {},
            {error("B-4", "B-004", "CourseBasedIndStudyNotElig_GradesTKTO3",
                 "Course Based Independent Study ADA not eligible for funding",
                 "Line B-4 (TK/K-3) must be less than or equal to line B-2 (TK/K-3)"),
                error("B-4", "B-004", "CourseBasedIndStudyNotElig_Grades4TO6",
                    "Course Based Independent Study ADA not eligible for funding",
                    "Line B-4 (Grades 4-6) must be less than or equal to line B-2 (Grades 4-6)")}},
        {"site-based without classroom-based totals",
            {{"SiteType", "Site-based"}, {"ADATotal_GradesTKTO3", 5.0}, {"ADATotal_Grades4TO6", 3.0},
                {"ADATotal_Grades4TO6_CB", 0.0}},
            {}, {}, {siteBased}},
        {"site-based, the only such span Null", {{"SiteType", "Site-based"}, {"ADATotal_GradesTKTO3", 5.0}}, {}, {},
            {}},
        {"independent study with classroom-based totals",
            {{"SiteType", "Independent Study"}, {"ADATotal_Grades9TO12", 5.0}, {"ADATotal_Grades9TO12_CB", 0.5}}, {},
            {}, {independent}},
        {"independent study, classroom-based total without ADA",
            {{"SiteType", "Independent Study"}, {"ADATotal_Grades9TO12", 0.0}, {"ADATotal_Grades9TO12_CB", 0.5}}, {},
            {}, {}},
    });
}

TEST_F(CharterAttendanceRules, TracksAddUpToTheRecordAndKeepTheirOwnLines)
{
    addDirectoryRow(1);
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so a plain comparison of
    // doubles would reject the first of these sums. The Null of the third track is skipped and
    // does not make the sum unknown: the record's 0.31 is still reported against 0.30.
    const std::vector<Row> threeTracks{{{"TrackNumber", 1}, {"RegularADA_GradesTKTO3_Track", 0.1}},
        {{"TrackNumber", 2}, {"RegularADA_GradesTKTO3_Track", 0.2}},
        {{"TrackNumber", 0}, {"RegularADA_GradesTKTO3_Track", Value::null()}}};
    // Track totals are reported under the record's column name, whereas a track's own lines carry
    // the name ending in _Track.
    const Failure regularAda = error("C-3", "C-003", "RegularADA_GradesTKTO3", "Regular ADA",
        "The sum of ADA reported in line C-3 (TK/K-3) for all Tracks must equal the ADA in line A-1 (TK/K-3)");
    // Two checks are told apart here. Totals are compared only when tracks exist and the record's
    // line is not Null, so the cases with an empty record show the tracks' own lines alone. Track
    // number 2 is labelled Track B, while number 0 has no label and leaves its text starting with
    // the bare dash. The row of track 2 precedes that of track 0, so the expected order follows
    // neither track number nor line number.
    expectCases({
        {"no tracks", {{"RegularADA_GradesTKTO3", 1.0}}, {}, {}, {}},
        {"tracks add up as the user sees it", {{"RegularADA_GradesTKTO3", 0.3}}, threeTracks, {}, {}},
        {"one cent over", {{"RegularADA_GradesTKTO3", 0.31}}, threeTracks, {}, {regularAda}},
        {"classroom-based line of a track total", {{"ExtYearSpEd_56366_Grades4TO6_CB", 1.0}},
            {{{"TrackNumber", 1}, {"ExtYearSpEd_56366_Grades4TO6_CB_Track", 2.0}}}, {},
            {error("C-10", "C-010", "ExtYearSpEd_56366_Grades4TO6_CB", "Classroom-based ADA included in C-9",
                "The sum of ADA reported in line C-10 (Grades 4-6) for all Tracks must equal the ADA in line A-8 "
                "(Grades 4-6)")}},
        {"a track's classroom-based line over its line", {},
            {{{"TrackNumber", 2}, {"ExtYearSpEd_Grades4TO6_Track", 1.0}, {"ExtYearSpEd_Grades4TO6_CB_Track", 1.5}},
                {{"TrackNumber", 0}, {"RegularADA_GradesTKTO3_Track", 1.0}, {"RegularADA_GradesTKTO3_CB_Track", 1.01}}},
            {},
            {error("C-6", "C-006", "ExtYearSpEd_Grades4TO6_CB_Track", "Track B - Classroom-based ADA included in C-5",
                 "Track B - Line C-6 (Grades 4-6) must be less than or equal to line C-5 (Grades 4-6)"),
                error("C-4", "C-004", "RegularADA_GradesTKTO3_CB_Track", " - Classroom-based ADA included in C-3",
                    " - Line C-4 (TK/K-3) must be less than or equal to line C-3 (TK/K-3)")}},
        {"equal track lines pass", {},
            {{{"TrackNumber", 5}, {"SpEd_56366_Grades7TO8_Track", 1.0}, {"SpEd_56366_Grades7TO8_CB_Track", 1.0}}}, {},
            {}},
    });
}

TEST_F(CharterAttendanceRules, SixTracksCheckFive)
{
    addDirectoryRow(1);
    for (int track = 1; track <= 6; ++track) {
        // Each track breaks the same rule, with 2 on C-8 against 1 on C-7, so the number of rows
        // returned shows how many tracks were looked at.
        addRow("AttCsTrack",
            {{"TrackNumber", track}, {"SpEd_56366_Grades9TO12_Track", 1.0}, {"SpEd_56366_Grades9TO12_CB_Track", 2.0}});
    }
    // The list ends at Track E: the sixth track gives no row, though its figures are over in the
    // same way.
    std::vector<Failure> expected;
    for (const char* label : {"Track A", "Track B", "Track C", "Track D", "Track E"}) {
        expected.push_back(error("C-8", "C-008", "SpEd_56366_Grades9TO12_CB_Track",
            QString(label) + " - Classroom-based ADA included in C-7",
            QString(label) + " - Line C-8 (Grades 9-12) must be less than or equal to line C-7 (Grades 9-12)"));
    }
    // The empty record leaves A-5 and A-6 Null, which keeps the track totals out of the result.
    EXPECT_EQ(failuresOf(check({})), expected);
}

// An allocation row whose classroom-based regular ADA exceeds its line.
const Row overAllocatedRow{{"Res_County_Name", "Birch"}, {"Res_School_District_Name", "Alder"},
    {"RegularADA_GradesTKTO3", 1.0}, {"RegularADA_GradesTKTO3_CB", 2.0}};

TEST_F(CharterAttendanceRules, OnlyCharterTypesSevenAndFiveCheckTheirAllocations)
{
    // With an empty record the allocation totals have nothing to be compared with, so this row,
    // naming the county and district of the allocation, is the one sign that allocations were
    // checked.
    const Failure perAllocation
        = error("D-2", "D-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in D-1",
            "Line D-2 (TK/K-3) must be less than or equal to line D-1 (TK/K-3) for Birch - Alder");
    struct TypeCase {
        Value charterType;
        bool checked;
    };
    // A Null type counts as a charter that does not allocate, not as an error: the expected list
    // is empty, without a trap row.
    for (const TypeCase& c :
        std::vector<TypeCase>{{7, true}, {5, true}, {1, false}, {4, false}, {Value::null(), false}}) {
        SCOPED_TRACE(c.charterType.keyText().toStdString());
        // The directory row is replaced for each type, so that one row alone decides the case.
        db.execute("DELETE FROM KIV_LEAS");
        addDirectoryRow(c.charterType);
        db.execute("DELETE FROM AttCsADAAllocation");
        addRow("AttCsADAAllocation", overAllocatedRow);
        EXPECT_EQ(failuresOf(check({})), c.checked ? std::vector<Failure>{perAllocation} : std::vector<Failure>{});
    }
    {
        SCOPED_TRACE("the directory row of another year");
        db.execute("DELETE FROM KIV_LEAS");
        addDirectoryRow(1);
        // The allocation row of the last loop pass is still in its table. If the lookup ignored
        // the year and took this type 7 row, the D-2 failure would appear.
        addDirectoryRow(7, 2016);
        EXPECT_EQ(failuresOf(check({})), std::vector<Failure>{});
    }
}

TEST_F(AllocatingCharterRules, AllocationTotalsAndLines)
{
    const Failure regularAda = error("D-1", "D-001", "RegularADA_GradesTKTO3", "Regular ADA",
        "The sum of ADA allocated on line D-1 (TK/K-3) must equal the ADA in line A-1 (TK/K-3)");
    // Together the two rows give 15 on D-1, so a record with 15 agrees and one with 16 does not.
    const std::vector<Row> tenAndFive{{{"RegularADA_GradesTKTO3", 10.0}}, {{"RegularADA_GradesTKTO3", 5.0}}};
    // As with tracks, a charter without allocation rows or with a Null record line has no total to
    // fail. The checks on totals and on single rows are independent: a record of 1 and 2 equals
    // its one allocation row, so no total is reported, yet A-2 and D-2 both fail because 2 exceeds
    // 1. A Null county leaves an empty place before the dash, hence the two spaces in front of
    // Cedar's. The row with 1 on both lines passes.
    expectCases({
        {"no allocation rows", {{"RegularADA_GradesTKTO3", 15.0}, {"SpEd_56366_Grades7TO8_CB", 1.0}}, {}, {}, {}},
        {"allocations add up", {{"RegularADA_GradesTKTO3", 15.0}}, {}, tenAndFive, {}},
        {"allocations short of the record", {{"RegularADA_GradesTKTO3", 16.0}}, {}, tenAndFive, {regularAda}},
        {"a Null record line", {}, {}, tenAndFive, {}},
        {"classroom-based line in Grades 7-8", {{"SpEd_56366_Grades7TO8_CB", 1.1}}, {},
            {{{"SpEd_56366_Grades7TO8_CB", 1.0}}},
            {error("D-6", "D-006", "SpEd_56366_Grades7TO8_CB", "Classroom-based ADA included in D-5",
                "The sum of ADA allocated on line D-6 (Grades 7-8) must equal the ADA in line A-6 (Grades 7-8)")}},
        {"a row over its line while the totals agree",
            {{"RegularADA_GradesTKTO3", 1.0}, {"RegularADA_GradesTKTO3_CB", 2.0}}, {}, {overAllocatedRow},
            {error("A-2", "A-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in A-1",
                 "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)"),
                error("D-2", "D-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in D-1",
                    "Line D-2 (TK/K-3) must be less than or equal to line D-1 (TK/K-3) for Birch - Alder")}},
        {"every row is checked, Null names add nothing", {}, {},
            {overAllocatedRow,
                {{"Res_School_District_Name", "Cedar"}, {"ExtYearSpEd_56366_Grades9TO12", 1.0},
                    {"ExtYearSpEd_56366_Grades9TO12_CB", 1.5}},
                {{"ExtYearSpEd_Grades4TO6", 1.0}, {"ExtYearSpEd_Grades4TO6_CB", 1.0}}},
            {
                error("D-2", "D-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in D-1",
                    "Line D-2 (TK/K-3) must be less than or equal to line D-1 (TK/K-3) for Birch - Alder"),
                error("D-8", "D-008", "ExtYearSpEd_56366_Grades9TO12_CB", "Classroom-based ADA included in D-7",
                    "Line D-8 (Grades 9-12) must be less than or equal to line D-7 (Grades 9-12) for  - Cedar"),
            }},
    });
}

// The figures make each phase report something. The record has 2 and 3 on A-1 and A-2, the track 1
// and 3, the allocation 1 and 2.
TEST_F(AllocatingCharterRules, FailuresComeInPhaseOrder)
{
    addRow("AttCsTrack",
        {{"TrackNumber", 1}, {"RegularADA_GradesTKTO3_Track", 1.0}, {"RegularADA_GradesTKTO3_CB_Track", 3.0}});
    addRow("AttCsADAAllocation", overAllocatedRow);
    const auto failures = check({{"RegularADA_GradesTKTO3_CB", 3.0}, {"RegularADA_GradesTKTO3", 2.0}});
    // A-2 is the record's own 3 over 2. C-3 is a total, 1 against 2; C-4 comes from the track's
    // own lines, since its total of 3 agrees. D-1 and one D-2 are totals, 1 against 2 and 2
    // against 3, and the other D-2 is the allocation row's 2 over 1.
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"A-2", "C-3", "C-4", "D-1", "D-2", "D-2"}));
}

TEST_F(CharterAttendanceRules, ARunTimeErrorEndsWithTheTrapRow)
{
    // The four slashes separate five empty key parts: the trap row belongs to no record.
    const Failure trap{"E", "C-1", "C-001", "ATTCS", "", unexpectedMessage, "////"};
    const Failure track
        = error("C-4", "C-004", "RegularADA_GradesTKTO3_CB_Track", "Track A - Classroom-based ADA included in C-3",
            "Track A - Line C-4 (TK/K-3) must be less than or equal to line C-3 (TK/K-3)");
    // This track stays in place for all three blocks, which build on each other in order. It shows
    // that failures found before the error are kept and that the trap row comes after them.
    addRow("AttCsTrack",
        {{"TrackNumber", 1}, {"RegularADA_GradesTKTO3_Track", 1.0}, {"RegularADA_GradesTKTO3_CB_Track", 3.0}});
    {
        SCOPED_TRACE("no directory row");
        EXPECT_EQ(failuresOf(check({})), (std::vector<Failure>{track, trap}));
    }
    {
        SCOPED_TRACE("no allocation table");
        // Type 5 makes the check go on to the allocations. With a type that does not allocate, the
        // dropped table would not serve this case.
        addDirectoryRow(5);
        dropTable("AttCsADAAllocation");
        const auto failures = check({});
        EXPECT_EQ(failuresOf(failures), (std::vector<Failure>{track, trap}));
        // The trap row hands on the database's own error text in its Where_Clause column.
        EXPECT_EQ(columnOf(failures, "Where_Clause").back(), "no such table: AttCsADAAllocation");
    }
    {
        SCOPED_TRACE("a Null period");
        const auto failures = check(
            {{"Period_ID", Value::null()}, {"RegularADA_GradesTKTO3", 1.0}, {"RegularADA_GradesTKTO3_CB", 1.5}});
        Failure recordLine = error("A-2", "A-002", "RegularADA_GradesTKTO3_CB", "Classroom-based ADA included in A-1",
            "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)");
        // The second part of the key is the period, left empty for Null. The record's A-2 failure
        // is kept, while the track's failure no longer appears.
        recordLine.key = "2017//7/12345/1";
        EXPECT_EQ(failuresOf(failures), (std::vector<Failure>{recordLine, trap}));
    }
}

} // namespace
} // namespace ruleforge::testing

namespace ruleforge::testing {
namespace {

// The installation's own tables hold every column the rules read, each
// figure as a number and the site type as text.
TEST_F(InstallationFixture, TheInstallationsCharterAttendanceTablesHoldEveryColumnTheRulesRead)
{
    const platform::db::Catalog catalog(db);
    const struct {
        const char* table;
        QStringList columns;
    } tables[] = {
        {"AttCs", charterAttendanceRecordColumns()},
        {"AttCsTrack", charterAttendanceTrackColumns()},
        {"AttCsADAAllocation", charterAllocationColumns() + QStringList{"Res_County_Name", "Res_School_District_Name"}},
    };
    for (const auto& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        // The key columns are added to each table's list because they tie tracks and allocations
        // to their record.
        for (const QString& column : t.columns + QStringList{"Fiscal_Year", "Period_ID", "County_ID",
                 "School_District_ID", "School_ID"}) {
            const auto info = catalog.column(table, column);
            // A missing column has to end the test here, as the next lines read through info.
            ASSERT_TRUE(info.has_value()) << t.table << "." << column.toStdString();
            const bool text = column == "SiteType" || column.startsWith("Res_");
            // Compared in both directions: a figure or key column declared as text fails just as a
            // site type or residence name declared as a number does.
            EXPECT_EQ(info->declaredType.startsWith("TEXT"), text) << t.table << "." << column.toStdString();
        }
        // CERT_KEY has to stay the last column, so a column appended behind it fails here.
        EXPECT_EQ(catalog.columns(table).back().name, "CERT_KEY") << t.table;
    }
}

} // namespace
} // namespace ruleforge::testing
