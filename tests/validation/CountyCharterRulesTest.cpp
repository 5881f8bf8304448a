// Edit check of the county-operated charter attendance screen: elementary and
// high-school members of the record's lines, the track totals, and each
// track's lines, whose failures point at the track row.
#include "CharterFixture.h"

#include "validation/modAttendanceCharter.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modAttendanceCharter::RulesATTCOECS;

// Text of the row that a rule set adds when a run-time error ends it.
// ARunTimeErrorEndsWithTheTrapRow expects it as the last row, after the failures already found.
const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";

// Fills in the parts that the error rows of this screen share: type E and the key keyText(1). The
// two line texts are given separately, as in A-2 and A-002. QString comparison is case-sensitive,
// so the field name must be spelled as the rule reports it: HIGH_CB in the record rules, high_CB
// in the track totals.
Failure error(
    const QString& line, const QString& line2, const QString& field, const QString& caption, const QString& message)
{
    return {"E", line, line2, field, caption, message, keyText(1)};
}

// Only the message varies between the site type warnings. The rule has no numbered line, so the
// line texts are a bare dash and -00 where other rows have A-2 and A-002.
Failure siteTypeWarning(const QString& message)
{
    return {"W", "-", "-00", "SiteType", "What is the site type of the charter school?", message, keyText(1)};
}

// The record names just the columns that matter to the case, and check() supplies the rest. The
// expected rows are compared as a vector, so their order counts as well as their content. An empty
// list means the record passes.
struct Case {
    const char* name;
    Row record;
    std::vector<Row> tracks;
    std::vector<Failure> expected;
};

class CountyCharterRules : public CharterFixture {
protected:
    // This override replaces the base SetUp, so it has to call it itself before creating the
    // tables. The call state is set by hand because the tests call the rule set directly; its code
    // and where text come back in the rows.
    void SetUp() override
    {
        CharterFixture::SetUp();
        createCountyCharterTables();
        setCallState("ATTCOECS", 0, "where");
    }

    // Returns the recordset itself and not a list of Failure, because some tests also read columns
    // such as Where_Clause that a Failure does not hold.
    std::shared_ptr<Recordset> check(const Row& record)
    {
        // The case's values are laid over a blank row that has the screen's columns, so a rule
        // finds a column even where the case does not mention it.
        const auto records = recordsOf({with(blankRow(countyCharterRecordColumns()), record)});
        return RulesATTCOECS(*records, nullptr);
    }

    // Runs the cases one after the other in a single test. EXPECT_EQ lets the loop go on after a
    // mismatch, and the trace adds the case name to its output.
    void expectCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Tracks of the previous case would otherwise count in this one's sums: 0.1 and 0.2
            // inserted twice would add up to 0.6.
            db.execute("DELETE FROM AttCoeCsTrack");
            for (const Row& track : c.tracks)
                addRow("AttCoeCsTrack", track);
            EXPECT_EQ(failuresOf(check(c.record)), c.expected);
        }
    }
};

// The cases insert no tracks, so the rows come from the record's own lines. A limit is inclusive:
// 1.0 against 1.0 passes and 1.01 gives a row. A Null on either side of the comparison gives none,
// as with 2.5 against a missing bound. For a site-based program a classroom-based total of zero
// warns, but one Null part leaves the total unknown and silences the warning.
TEST_F(CountyCharterRules, RecordLines)
{
    expectCases({
        {"all Null", {}, {}, {}},
        {"equal values pass",
            {{"ProbationHigh", 1.0}, {"ProbationHigh_CB", 1.0}, {"ADAForTransKElem", 2.0}, {"TotalADAElementary", 2.0}},
            {}, {}},
        {"A-2 high one cent over",
            {{"CountyGroupHomeInstitutionPupilsHigh", 1.0}, {"CountyGroupHomeInstitutionPupilsHigh_CB", 1.01}}, {},
            {error("A-2", "A-002", "CountyGroupHomeInstitutionPupilsHIGH_CB", "Classroom-based ADA included in A-1",
                "Line A-2 (HIGH) must be less than or equal to line A-1 (HIGH)")}},
        {"A-4 elementary", {{"JuvenileHallsHomesCampsElementary", 1.0}, {"JuvenileHallsHomesCampsElementary_CB", 2.0}},
            {},
            {error("A-4", "A-004", "JuvenileHallsHomesCampsElementary_CB", "Classroom-based ADA included in A-3",
                "Line A-4 (ELEMENTARY) must be less than or equal to line A-3 (ELEMENTARY)")}},
        {"B-1 over the elementary total", {{"ADAForTransKElem", 2.5}, {"TotalADAElementary", 2.0}}, {},
            {error("B-1", "B-001", "ADAForTransKElem", "ADA for Students in Transitional Kindergarten",
                "Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, and A-5 "
                "(ELEMENTARY)")}},
        {"B-3 high over A-9", {{"CourseBasedIndStudyHigh", 2.5}, {"TotalADAHigh_NCB", 2.0}}, {},
            {error("B-3", "B-003", "CourseBasedIndStudyHigh", "Course Based Independent Study ADA",
                "Line B-3 (HIGH) must be less than or equal to line A-9 (HIGH)")}},
        {"B-4 elementary over B-2", {{"CourseBasedIndStudyNotEligElem", 2.5}, {"NCBAdaElem", 2.0}}, {},
            {error("B-4", "B-004", "CourseBasedIndStudyNotEligElem",
                "Course Based Independent Study ADA not eligible for funding",
                "Line B-4 (ELEMENTARY) must be less than or equal to line B-2 (ELEMENTARY)")}},
        {"a Null bound", {{"CourseBasedIndStudyNotEligHigh", 2.5}}, {}, {}},
        {"site-based without classroom-based ADA",
            {{"SiteType", "Site-based"}, {"TotalADAElementary", 12.5}, {"TotalADAElementary_CB", 0.0},
                {"TotalADAHigh", 0.0}, {"TotalADAHigh_CB", 0.0}},
            {},
            {siteTypeWarning("The charter is a site-based program and is not reporting Classroom-based ADA Totals "
                             "(Line A-8). ")}},
        {"site-based, classroom-based Null",
            {{"SiteType", "Site-based"}, {"TotalADAElementary", 12.5}, {"TotalADAHigh", 0.0}, {"TotalADAHigh_CB", 0.0}},
            {}, {}},
        {"independent study", {{"SiteType", "Independent Study"}, {"TotalADAHigh", 3.0}, {"TotalADAHigh_CB", 1.0}}, {},
            {siteTypeWarning("The charter is an Independent Study program and is reporting Classroom-based ADA "
                             "Totals (Line A-8). ")}},
        {"combination", {{"SiteType", "Combination"}, {"TotalADAHigh", 3.0}, {"TotalADAHigh_CB", 1.0}}, {}, {}},
    });
}

// Track sums must equal the record's line to the cent. 0.1 + 0.2 has to match 0.3, which a plain
// comparison of doubles would refuse, while 0.31 gives a row. A record without tracks is not
// compared at all. In the last case the 9.0 values keep each track's own limit satisfied (2.0 is
// under 9.0), so just the two sums of 2.0 against 1.0 fail.
TEST_F(CountyCharterRules, TrackTotals)
{
    expectCases({
        {"no tracks", {{"CountyGroupHomeInstitutionPupilsElementary", 3.0}}, {}, {}},
        {"tracks add up", {{"ProbationHigh", 0.3}},
            {{{"TrackNumber", 1}, {"CommSchlProbationH", 0.1}}, {{"TrackNumber", 2}, {"CommSchlProbationH", 0.2}}}, {}},
        {"tracks short of the record", {{"ProbationHigh", 0.31}},
            {{{"TrackNumber", 1}, {"CommSchlProbationH", 0.1}}, {{"TrackNumber", 2}, {"CommSchlProbationH", 0.2}}},
            {error("C-7", "C-007", "Probationhigh", "Probation Referred, On Probation or Parole, Expelled",
                "The sum of ADA reported in line C-7 (HIGH) for all Tracks must equal the ADA in line A-5 (HIGH)")}},
        {"classroom-based lines",
            {{"CountyGroupHomeInstitutionPupilsHigh_CB", 1.0}, {"JuvenileHallsHomesCampsElementary_CB", 1.0}},
            {{{"TrackNumber", 1}, {"ClassCtyGrpHomeH", 2.0}, {"ClassJuvHallsHomesE", 2.0}, {"CtyGrpHomeH", 9.0},
                {"JuvHallsHomesE", 9.0}}},
            {error("C-4", "C-004", "CountyGroupHomeInstitutionPupilshigh_CB", "Classroom-based ADA included in C-3",
                 "The sum of ADA reported in line C-4 (HIGH) for all Tracks must equal the ADA in line A-2 (HIGH)"),
                error("C-6", "C-006", "JuvenileHallsHomesCampsElementary_CB", "Classroom-based ADA included in C-5",
                    "The sum of ADA reported in line C-6 (ELEMENTARY) for all Tracks must equal the ADA in line A-4 "
                    "(ELEMENTARY)")}},
    });
}

TEST_F(CountyCharterRules, TrackFailuresPointAtTheTrackRow)
{
    // Track rows of the record's period of another fiscal year are not the record's.
    addRow("AttCoeCsTrack", {{"TrackNumber", 1}, {"JuvHallsHomesH", 1.0}, {"ClassJuvHallsHomesH", 2.0}}, 2016);
    // Each row breaks its own limit, 2.0 over 1.0. The numbers are out of order to show that
    // failures follow the order of insertion and not the track number.
    for (int track : {2, 0, 3, 4, 5, 1})
        addRow("AttCoeCsTrack", {{"TrackNumber", track}, {"JuvHallsHomesH", 1.0}, {"ClassJuvHallsHomesH", 2.0}});
    // With an empty record the track totals have nothing to be compared with, so the rows found
    // come from the tracks alone.
    const auto failures = check({});
    std::vector<Failure> expected;
    // Number 2 becomes Track B, and number 0 has no label, so its texts begin with the dash. The
    // expected list holds five rows; track 1, inserted last, has none.
    for (const char* label : {"Track B", "", "Track C", "Track D", "Track E"}) {
        expected.push_back(
            error("C-6", "C-006", "ClassJuvHallsHomesH", QString(label) + " - Classroom-based ADA included in C-5",
                QString(label) + " - Line C-6 (HIGH) must be less than or equal to line C-5 (HIGH)"));
    }
    EXPECT_EQ(failuresOf(failures), expected);
    std::vector<QString> messages;
    for (const Failure& failure : expected)
        messages.push_back(failure.message);
    EXPECT_EQ(columnOf(failures, "Where_Clause"), messages);
    EXPECT_EQ(columnOf(failures, "Where_Clause_Description").front(), "where");
}

TEST_F(CountyCharterRules, ARunTimeErrorEndsWithTheTrapRow)
{
    // The new table lacks most of the columns, so reading the tracks fails while the rule set is
    // running.
    dropTable("AttCoeCsTrack");
    createTable("AttCoeCsTrack", {"TrackNumber", "CtyGrpHomeE"});
    // 2.0 over 1.0 breaks line A-6 before the tracks are read, which shows that rows found before
    // the error are kept.
    const auto failures = check({{"ProbationHigh", 1.0}, {"ProbationHigh_CB", 2.0}});
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{error("A-6", "A-006", "ProbationHIGH_CB", "Classroom-based ADA included in A-5",
                                  "Line A-6 (HIGH) must be less than or equal to line A-5 (HIGH)"),
            {"E", "A-1", "A-001", "ATTCOECS", "", unexpectedMessage, "////"}}));
    // The trap row carries the database's own error text in Where_Clause, where a normal row
    // carries its message.
    EXPECT_EQ(columnOf(failures, "Where_Clause").back(), "no such column: CtyGrpHomeh");
}

} // namespace
} // namespace ruleforge::testing
