// Edit check of the all-charter-district attendance screen: the record's
// lines, the track totals and each track's lines.
#include "CharterFixture.h"

#include "validation/modAttendanceCharter.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modAttendanceCharter::RulesATTCSACD;

const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";
const QString siteTypeCaption = "What is the site type of the charter school?";

// Both forms of the line are passed in full, such as A-8 and A-008. The key is the record's, also
// for a failure found in a track row.
Failure error(
    const QString& line, const QString& line2, const QString& field, const QString& caption, const QString& message)
{
    return {"E", line, line2, field, caption, message, keyText(1)};
}

Failure siteTypeWarning(const QString& message)
{
    return {"W", "-", "-00", "SiteType", siteTypeCaption, message, keyText(1)};
}

// One run of the rules. The record and the tracks name only the fields that matter to the case; an
// empty expected list means that nothing may be reported.
struct Case {
    const char* name;
    Row record;
    std::vector<Row> tracks;
    std::vector<Failure> expected;
};

// Runs the rules on one record passed in as a recordset, while the track rows are read from the
// AttCsACDTrack table. A test therefore has to store its tracks before it calls check.
class AllCharterDistrictRules : public CharterFixture {
protected:
    void SetUp() override
    {
        CharterFixture::SetUp();
        createAllCharterDistrictTables();
        // The last text comes back in the Where_Clause_Description column of a trap row, where the
        // run-time error test looks for it.
        setCallState("ATTCSACD", 0, "where");
    }

    // Lays the given fields over a blank row with the record's columns, so figures left out are
    // Null and not missing; a missing column is an error, tested further down.
    std::shared_ptr<Recordset> check(const Row& record)
    {
        const auto records = recordsOf({with(blankRow(allCharterDistrictRecordColumns()), record)});
        return RulesATTCSACD(*records, nullptr);
    }

    void expectCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Track rows stay in the table between the cases of one test, so without this a case
            // would also see those of the cases before it.
            db.execute("DELETE FROM AttCsACDTrack");
            for (const Row& track : c.tracks)
                addRow("AttCsACDTrack", track);
            // Whole lists are compared, so an extra row or a changed order fails too.
            EXPECT_EQ(failuresOf(check(c.record)), c.expected);
        }
    }
};

// The field with CB in its name is held against the one without it, span by span. Only a greater
// part fails: 5.0 against 5.0 passes, 5.01 against 5.0 is reported, and a Null on either side
// leaves the pair unchecked.
TEST_F(AllCharterDistrictRules, ClassroomBasedPartsAtMostTheirLines)
{
    expectCases({
        {"all Null", {}, {}, {}},
        {"equal values pass", {{"ExtYearSpEd_56366_Grades7TO8_Res", 5.0}, {"ExtYearSpEd_56366_Grades7TO8_CB_Res", 5.0}},
            {}, {}},
        {"A-8 over A-7 in Grades 7-8",
            {{"ExtYearSpEd_56366_Grades7TO8_Res", 5.0}, {"ExtYearSpEd_56366_Grades7TO8_CB_Res", 5.01}}, {},
            {error("A-8", "A-008", "ExtYearSpEd_56366_Grades7TO8_CB_Res", "Classroom-based ADA included in A-7",
                "Line A-8 (Grades 7-8) must be less than or equal to line A-7 (Grades 7-8)")}},
        {"a Null line passes", {{"RegularADA_GradesTKTO3_CB_Res", 5.0}}, {}, {}},
        {"a Null classroom-based part passes", {{"RegularADA_GradesTKTO3_Res", 5.0}}, {}, {}},
        {"community day school, non-resident", {{"Cds4TO6_NRes", 2.0}, {"Cds4TO6_CB_NRes", 3.0}}, {},
            {error("B-10", "B-010", "Cds4TO6_CB_NRes", "Classroom-based ADA included in B-9",
                "Line B-10 (Grades 4-6) must be less than or equal to line B-9 (Grades 4-6)")}},
        {"B-2 over B-1 in TK/K-3", {{"RegularADA_GradesTKTO3_NRes", 1.0}, {"RegularADA_GradesTKTO3_CB_NRes", 2.0}}, {},
            {error("B-2", "B-002", "RegularADA_GradesTKTO3_CB_NRes", "Classroom-based ADA included in B-1",
                "Line B-2 (TK/K-3) must be less than or equal to line B-1 (TK/K-3)")}},
    });
}

// The ten odd lines of sections A and B in TK/K-3, each 0.1: their sum is 1
// as the user sees it, but not in binary doubles.
Row tenthsOfTheOddLines()
{
    // Five stems times two residences give ten fields, from RegularADA_GradesTKTO3_Res to
    // CdsTKTO3_NRes. The stems carry the word Grades themselves, as the Cds fields go without it.
    Row row;
    for (const char* residence : {"_Res", "_NRes"}) {
        for (const char* stem :
            {"RegularADA_Grades", "ExtYearSpEd_Grades", "SpEd_56366_Grades", "ExtYearSpEd_56366_Grades", "Cds"}) {
            row.emplace_back(QString(stem) + "TKTO3" + residence, 0.1);
        }
    }
    return row;
}

// A Null term in a sum switches its check off and does not count as zero: C-3 at 50.0 is not
// reported while B-13 is Null, although A-13 is only 3.0.
TEST_F(AllCharterDistrictRules, TransitionalKindergartenAndIndependentStudyLines)
{
    const Failure transK
        = error("C-1", "C-001", "ADA_TransK_GradesTKTO3", "ADA for Students in Transitional Kindergarten",
            "Line C-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, A-7, A-9, B-1, B-3, "
            "B-5, B-7 and B-9 (TK/K-3)");
    // Added one by one in doubles, ten times 0.1 gives 0.9999999999999999, so a plain comparison
    // would call a C-1 of 1.0 too large; the first case requires that it passes. In the last case
    // 2.0 against 1.0 and 2.0 against 1.5 give a row each, while Grades 4-6 with 2.0 on both sides
    // stays silent.
    expectCases({
        {"C-1 equal to the sum", with(tenthsOfTheOddLines(), {{"ADA_TransK_GradesTKTO3", 1.0}}), {}, {}},
        {"C-1 one cent over", with(tenthsOfTheOddLines(), {{"ADA_TransK_GradesTKTO3", 1.01}}), {}, {transK}},
        {"C-1 against a Null term",
            with(tenthsOfTheOddLines(), {{"ADA_TransK_GradesTKTO3", 9.0}, {"CdsTKTO3_NRes", Value::null()}}), {}, {}},
        {"C-3 equal to A-13 plus B-13",
            {{"CourseBasedIndStudy_Grades9TO12", 5.0}, {"ADATotal_Grades9TO12_NCB_Res", 3.0},
                {"ADATotal_Grades9TO12_NCB_NRes", 2.0}},
            {}, {}},
        {"C-3 over A-13 plus B-13",
            {{"CourseBasedIndStudy_Grades9TO12", 5.01}, {"ADATotal_Grades9TO12_NCB_Res", 3.0},
                {"ADATotal_Grades9TO12_NCB_NRes", 2.0}},
            {},
            {error("C-3", "C-003", "CourseBasedIndStudy_Grades9TO12", "Course Based Independent Study ADA",
                "Line C-3 (Grades 9-12) must be less than or equal to the sum of lines A-13 and B-13 (Grades 9-12)")}},
        {"C-3 against a Null B-13", {{"CourseBasedIndStudy_Grades9TO12", 50.0}, {"ADATotal_Grades9TO12_NCB_Res", 3.0}},
            {}, {}},
        {"C-4 over C-2 in TK/K-3 and Grades 9-12",
            {{"CourseBasedIndStudyNotElig_GradesTKTO3", 2.0}, {"NCBAdaTKTO3", 1.0},
                {"CourseBasedIndStudyNotElig_Grades9TO12", 2.0}, {"NCBAdaGrades9TO12", 1.5},
                {"CourseBasedIndStudyNotElig_Grades4TO6", 2.0}, {"NCBAdaGrades4TO6", 2.0}},
            {},
            {error("C-4", "C-004", "CourseBasedIndStudyNotElig_GradesTKTO3",
                 "Course Based Independent Study ADA not eligible for funding",
                 "Line C-4 (TK/K-3) must be less than or equal to line C-2 (TK/K-3)"),
                error("C-4", "C-004", "CourseBasedIndStudyNotElig_Grades9TO12",
                    "Course Based Independent Study ADA not eligible for funding",
                    "Line C-4 (Grades 9-12) must be less than or equal to line C-2 (Grades 9-12)")}},
    });
}

// A site-based charter is warned when a span has ADA but a classroom-based total of 0, an
// independent study charter when a span has ADA and a classroom-based total above 0. Each of the
// sections A and B gives at most one row, however many spans qualify. The site type must match in
// case.
TEST_F(AllCharterDistrictRules, SiteTypeWarnings)
{
    // The blank at the end belongs to the message, and trimming it would make the comparison fail.
    const Failure siteBasedA = siteTypeWarning(
        "The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line A-12). ");
    const Failure siteBasedB = siteTypeWarning(
        "The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line B-12). ");
    const Failure independentB = siteTypeWarning(
        "The charter is an Independent Study program and is reporting Classroom-based ADA Totals (Line B-12). ");
    const Row siteBasedWithoutClassroomBased{
        {"SiteType", "Site-based"}, {"ADATotal_Grades9TO12_Res", 20.0}, {"ADATotal_Grades9TO12_CB_Res", 0.0}};
    // In the second case TK/K-3 lacks the classroom-based figure and Grades 4-6 the total, so both
    // are passed over and Grades 9-12 still warns. With both sections, A qualifies in TK/K-3 and
    // in Grades 9-12, yet its warning is expected once.
    expectCases({
        {"site-based, no classroom-based total in Grades 9-12", siteBasedWithoutClassroomBased, {}, {siteBasedA}},
        {"a Null span does not stop another",
            with(siteBasedWithoutClassroomBased,
                {{"ADATotal_GradesTKTO3_Res", 5.0}, {"ADATotal_Grades4TO6_CB_Res", 0.0}}),
            {}, {siteBasedA}},
        {"a Null classroom-based total",
            with(siteBasedWithoutClassroomBased, {{"ADATotal_Grades9TO12_CB_Res", Value::null()}}), {}, {}},
        {"lower-case site type", with(siteBasedWithoutClassroomBased, {{"SiteType", "site-based"}}), {}, {}},
        {"combination", with(siteBasedWithoutClassroomBased, {{"SiteType", "Combination"}}), {}, {}},
        {"Null site type", with(siteBasedWithoutClassroomBased, {{"SiteType", Value::null()}}), {}, {}},
        {"both sections, one row each",
            with(siteBasedWithoutClassroomBased,
                {{"ADATotal_GradesTKTO3_Res", 1.0}, {"ADATotal_GradesTKTO3_CB_Res", 0.0},
                    {"ADATotal_Grades7TO8_NRes", 1.0}, {"ADATotal_Grades7TO8_CB_NRes", 0.0}}),
            {}, {siteBasedA, siteBasedB}},
        {"independent study reporting classroom-based ADA",
            {{"SiteType", "Independent Study"}, {"ADATotal_Grades4TO6_NRes", 3.0},
                {"ADATotal_Grades4TO6_CB_NRes", 1.0}},
            {}, {independentB}},
        {"independent study without ADA in that span",
            {{"SiteType", "Independent Study"}, {"ADATotal_Grades4TO6_NRes", 0.0},
                {"ADATotal_Grades4TO6_CB_NRes", 1.0}},
            {}, {}},
        {"errors come before warnings",
            with(siteBasedWithoutClassroomBased,
                {{"RegularADA_GradesTKTO3_Res", 1.0}, {"RegularADA_GradesTKTO3_CB_Res", 2.0}}),
            {},
            {error("A-2", "A-002", "RegularADA_GradesTKTO3_CB_Res", "Classroom-based ADA included in A-1",
                 "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)"),
                siteBasedA}},
    });
}

// The tracks' sum may be neither below nor above the record's line. Nothing is compared when there
// are no track rows or the record's line is Null, while a Null in one track is just not added.
TEST_F(AllCharterDistrictRules, TrackTotalsEqualTheRecord)
{
    const Failure regularAda912 = error("D-3", "D-003", "RegularADA_Grades9TO12_Res", "Regular ADA",
        "The sum of ADA reported in line D-3 (Grades 9-12) for all Tracks must equal the ADA in line A-1 Grades 9-12");
    const std::vector<Row> twoTracks{{{"TrackNumber", 1}, {"RegularADA_Grades9TO12_Res", 10.1}},
        {{"TrackNumber", 2}, {"RegularADA_Grades9TO12_Res", 20.2}}};
    // In the case of every track number, track 0 adds its 1.0 to 10.1, which makes 11.1 against a
    // record of 10.1, so a number outside 1 to 5 still counts in the sum.
    expectCases({
        {"no track rows", {{"RegularADA_Grades9TO12_Res", 30.3}, {"Cds9TO12_NRes", 1.0}}, {}, {}},
        {"tracks add up exactly", {{"RegularADA_Grades9TO12_Res", 30.3}}, twoTracks, {}},
        {"one cent over", {{"RegularADA_Grades9TO12_Res", 30.31}}, twoTracks, {regularAda912}},
        {"a Null record line", {}, twoTracks, {}},
        {"a track with a Null value is left out of the sum", {{"RegularADA_Grades9TO12_Res", 10.1}},
            {{{"TrackNumber", 1}, {"RegularADA_Grades9TO12_Res", 10.1}}, {{"TrackNumber", 0}}}, {}},
        {"tracks of every number count", {{"RegularADA_Grades9TO12_Res", 10.1}},
            {{{"TrackNumber", 1}, {"RegularADA_Grades9TO12_Res", 10.1}},
                {{"TrackNumber", 0}, {"RegularADA_Grades9TO12_Res", 1.0}}},
            {regularAda912}},
        {"classroom-based, non-resident", {{"RegularADA_Grades4TO6_CB_NRes", 3.0}},
            {{{"TrackNumber", 1}, {"RegularADA_Grades4TO6_CB_NRes", 1.0}}},
            {error("D-14", "D-014", "RegularADA_Grades4TO6_CB_NRes", "Classroom-based ADA included in D-13",
                "The sum of ADA reported in line D-14 (Grades 4-6) for all Tracks must equal the ADA in line B-2 "
                "(Grades 4-6)")}},
        {"community day school, non-resident", {{"Cds9TO12_NRes", 3.0}}, {{{"TrackNumber", 1}, {"Cds9TO12_NRes", 4.0}}},
            {error("D-21", "D-021", "Cds9TO12_NRes", "Community Day School [EC 48664]",
                "The sum of ADA reported in line D-21 (Grades 9-12) for all Tracks must equal the ADA in line B-9 "
                "(Grades 9-12)")}},
    });
}

// The 2016 row would show either way: summed, it brings the tracks to 5.0 against the record's
// 4.0, and checked by itself, its classroom-based 9.0 is over its 1.0.
TEST_F(AllCharterDistrictRules, RowsOfAnotherFiscalYearAreNeitherSummedNorChecked)
{
    addRow("AttCsACDTrack", {{"TrackNumber", 1}, {"RegularADA_GradesTKTO3_Res", 4.0}});
    addRow("AttCsACDTrack",
        {{"TrackNumber", 2}, {"RegularADA_GradesTKTO3_Res", 1.0}, {"RegularADA_GradesTKTO3_CB_Res", 9.0}}, 2016);
    EXPECT_EQ(failuresOf(check({{"RegularADA_GradesTKTO3_Res", 4.0}})), std::vector<Failure>{});
}

// The label stands before both the caption and the message. When it is empty the dash and its
// blanks remain, so both texts begin with them.
Failure trackFailure(const QString& label)
{
    return error("D-14", "D-014", "RegularADA_Grades7TO8_CB_NRes", label + " - Classroom-based ADA included in D-13",
        label + " - Line D-14 (Grades 7-8) must be less than or equal to line D-13 (Grades 7-8)");
}

// Breaks the track's own limit by one hundredth. With a blank record it is the only failure, since
// track totals are not compared with a Null line.
Row failingTrack(const Value& trackNumber)
{
    return {{"TrackNumber", trackNumber}, {"RegularADA_Grades7TO8_NRes", 5.0}, {"RegularADA_Grades7TO8_CB_NRes", 5.01}};
}

// Track numbers 1 to 5 become the labels Track A to Track E. With 0, 6 or Null the label is empty,
// but the track is still checked and reported.
TEST_F(AllCharterDistrictRules, EachTrackChecksItsOwnLines)
{
    struct LabelCase {
        Value trackNumber;
        QString label;
    };
    const std::vector<LabelCase> labels{{1, "Track A"}, {2, "Track B"}, {3, "Track C"}, {4, "Track D"}, {5, "Track E"},
        {0, ""}, {6, ""}, {Value::null(), ""}};
    for (const LabelCase& c : labels) {
        SCOPED_TRACE(c.trackNumber.keyText().toStdString());
        db.execute("DELETE FROM AttCsACDTrack");
        addRow("AttCsACDTrack", failingTrack(c.trackNumber));
        EXPECT_EQ(failuresOf(check({})), std::vector<Failure>{trackFailure(c.label)});
    }
    expectCases({
        {"equal values pass", {}, {{{"TrackNumber", 1}, {"Cds9TO12_Res", 2.0}, {"Cds9TO12_CB_Res", 2.0}}}, {}},
        {"a Null line passes", {}, {{{"TrackNumber", 1}, {"Cds9TO12_CB_Res", 2.0}}}, {}},
        {"resident community day school", {}, {{{"TrackNumber", 3}, {"Cds9TO12_Res", 2.0}, {"Cds9TO12_CB_Res", 2.5}}},
            {error("D-12", "D-012", "Cds9TO12_CB_Res", "Track C - Classroom-based ADA included in D-11",
                "Track C - Line D-12 (Grades 9-12) must be less than or equal to line D-11 (Grades 9-12)")}},
    });
}

// Six failing tracks are stored and five reported, in the order they went in and not by number.
// Track 0 is absent because it comes sixth: the test above shows that it is reported when it
// stands alone.
TEST_F(AllCharterDistrictRules, AtMostFiveTracksAreCheckedInTheOrderStored)
{
    for (int track : {3, 1, 2, 5, 4, 0})
        addRow("AttCsACDTrack", failingTrack(track));
    EXPECT_EQ(failuresOf(check({})),
        (std::vector<Failure>{trackFailure("Track C"), trackFailure("Track A"), trackFailure("Track B"),
            trackFailure("Track E"), trackFailure("Track D")}));
}

TEST_F(AllCharterDistrictRules, PhasesComeInOrder)
{
    addRow("AttCsACDTrack", failingTrack(1));
    const Row record{{"RegularADA_Grades7TO8_CB_NRes", 1.0}, {"RegularADA_Grades7TO8_NRes", 0.5}};
    EXPECT_EQ(failuresOf(check(record)),
        (std::vector<Failure>{
            error("B-2", "B-002", "RegularADA_Grades7TO8_CB_NRes", "Classroom-based ADA included in B-1",
                "Line B-2 (Grades 7-8) must be less than or equal to line B-1 (Grades 7-8)"),
            error("D-13", "D-013", "RegularADA_Grades7TO8_NRes", "Regular ADA",
                "The sum of ADA reported in line D-13 (Grades 7-8) for all Tracks must equal the ADA in line B-1 "
                "(Grades 7-8)"),
            error("D-14", "D-014", "RegularADA_Grades7TO8_CB_NRes", "Classroom-based ADA included in D-13",
                "The sum of ADA reported in line D-14 (Grades 7-8) for all Tracks must equal the ADA in line B-2 "
                "(Grades 7-8)"),
            trackFailure("Track A")}));
}

// An error while the rules run reaches the caller as a row and not as an exception. The rows found
// before it stay, and the trap row is added after them.
TEST_F(AllCharterDistrictRules, ARunTimeErrorEndsWithTheTrapRow)
{
    // The form code stands in the place of the field, and the key is only the four separators
    // between five empty parts.
    const Failure trap{"E", "A-1", "A-001", "ATTCSACD", "", unexpectedMessage, "////"};
    const Row failingRecord{{"RegularADA_GradesTKTO3_Res", 1.0}, {"RegularADA_GradesTKTO3_CB_Res", 2.0}};
    const Failure recordFailure = error("A-2", "A-002", "RegularADA_GradesTKTO3_CB_Res",
        "Classroom-based ADA included in A-1", "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)");

    {
        SCOPED_TRACE("a Null key value");
        Failure nullKeyFailure = recordFailure;
        nullKeyFailure.key = "2017/2/7/12345/";
        const auto failures = check(with(failingRecord, {{"School_ID", Value::null()}}));
        EXPECT_EQ(failuresOf(failures), (std::vector<Failure>{nullKeyFailure, trap}));
        EXPECT_EQ(columnOf(failures, "Where_Clause").back(), "Invalid use of Null");
        EXPECT_EQ(columnOf(failures, "Where_Clause_Description").back(), "where");
    }
    {
        SCOPED_TRACE("a column missing from the record");
        // Built by hand because check would put the missing column back as Null, which is no
        // error. The A-2 row is expected first, so the lines are compared before the site type is
        // read.
        Row record = blankRow(allCharterDistrictRecordColumns());
        std::erase_if(record, [](const auto& field) { return field.first == "SiteType"; });
        const auto records = recordsOf({with(record, failingRecord)});
        EXPECT_EQ(failuresOf(RulesATTCSACD(*records, nullptr)), (std::vector<Failure>{recordFailure, trap}));
    }
    {
        SCOPED_TRACE("no track table");
        // The record's lines are checked before the track table is read, so the A-2 row is already
        // there when SQLite's message ends up in Where_Clause.
        dropTable("AttCsACDTrack");
        const auto failures = check(failingRecord);
        EXPECT_EQ(failuresOf(failures), (std::vector<Failure>{recordFailure, trap}));
        EXPECT_EQ(columnOf(failures, "Where_Clause").back(), "no such table: AttCsACDTrack");
    }
}

TEST_F(AllCharterDistrictRules, AnEmptyScreenGivesNoRows)
{
    // With the table gone, a read of the tracks would add a trap row, so a count of 0 shows that
    // the rules stop earlier when there is no record.
    dropTable("AttCsACDTrack");
    const auto records = recordsOf({});
    const auto failures = RulesATTCSACD(*records, nullptr);
    // The result must be an empty recordset, not a null pointer; the assertion ends the test
    // before the next line could dereference one.
    ASSERT_NE(failures, nullptr);
    EXPECT_EQ(failures->recordCount(), 0);
}

} // namespace
} // namespace ruleforge::testing
