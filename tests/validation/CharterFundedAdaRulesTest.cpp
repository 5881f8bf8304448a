// Edit check of the charter funded ADA screen: the record's lines, its
// tracks, and the allocations by district of residence.
#include "CharterFixture.h"

#include "validation/modAttendanceCharter.h"

#include "platform/db/Catalog.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modAttendanceCharter::RulesATTCSFUNDADA;

// Text of the trap row that closes the result when the check meets a run-time error.
const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";
// Shared by the record's line A-9 and the allocations' line D-9; the track line C-11 has a shorter
// caption of its own.
const QString otherCaption = "Other County Operated Programs ADA (Divisor 70/135/175)";

// Expected failure of severity E for school 1, the school whose key the fixture's rows carry. The
// line is given twice, as shown and zero-padded, for example A-9 and A-009.
Failure error(
    const QString& line, const QString& line2, const QString& field, const QString& caption, const QString& message)
{
    return {"E", line, line2, field, caption, message, keyText(1)};
}

// Expected failure of severity W. The site type belongs to no numbered line, hence the dashes in
// place of line names.
Failure siteTypeWarning(const QString& message)
{
    return {"W", "-", "-00", "SiteType", "What is the site type of the charter school?", message, keyText(1)};
}

// One run of the check: the record's values, the stored track and allocation rows it is checked
// against, and the failures it should return. The expected list is compared as a whole, so the
// order of failures counts as well as their text.
struct Case {
    const char* name;
    // Only the values that matter to the case; check() fills the other columns with Null.
    Row record;
    std::vector<Row> tracks;
    std::vector<Row> allocations;
    std::vector<Failure> expected;
};

// Runs the funded ADA check on a record held in memory against track and allocation rows stored in
// the database. SetUp leaves both tables empty and a directory row of charter type 1 in place, so
// a test adds only the rows it is about.
class CharterFundedAdaRules : public CharterFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below already use the database. The record
        // table is not created, since the record is handed to the check directly.
        CharterFixture::SetUp();
        createFundedAdaTables();
        addDirectoryRow(1);
        setCallState("ATTCSFUNDADA", 0, "where");
    }

    // Lays the given values over a blank record, so check({}) runs on a record whose figures are
    // all Null. Stored rows have to be added before the call.
    std::shared_ptr<Recordset> check(const Row& record)
    {
        const auto records = recordsOf({with(blankRow(fundedAdaRecordColumns()), record)});
        return RulesATTCSFUNDADA(*records, nullptr);
    }

    // Runs the cases in turn on the same database. A mismatch does not stop the loop, and the
    // trace names the case that failed.
    void expectCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Rows of the previous case would otherwise add to this one's track and allocation
            // sums. The directory row is left alone, so each case sees the same charter type.
            db.execute("DELETE FROM AttCsFundADATrack");
            db.execute("DELETE FROM AttCsFundADAAllocation");
            for (const Row& track : c.tracks)
                addRow("AttCsFundADATrack", track);
            for (const Row& allocation : c.allocations)
                addRow("AttCsFundADAAllocation", allocation);
            EXPECT_EQ(failuresOf(check(c.record)), c.expected);
        }
    }
};

// Covers checks within the record itself, so no case stores tracks or allocations. Several records
// hold figures and still expect no failure, which also shows that sums are not compared when there
// are no rows to add up.
TEST_F(CharterFundedAdaRules, RecordLines)
{
    const Failure programBoxes = error("A-9", "A-009", "Other_Total", otherCaption,
        "If data entered on Line A-9, you must check the box(s) for program(s) that are applicable to the ADA "
        "reported on Line A-9.");
    // A-9 holds 12.0 and both boxes are 0, the state that calls for the program box error. The
    // cases change one value at a time: a box set to 1, a box set to Null or a total of 0.0 each
    // makes the error go away.
    const Row noBoxes{{"Other_Total", 12.0}, {"Other_Opportunity", 0}, {"Other_SpecializedSecondarySchools", 0}};
    // Limits are inclusive: 2.0 against 2.0 passes, while 2.5 against 2.0 and 1.01 against 1.0
    // fail. B-1 is held against the stored total ADATotal_GradesTKTO3, not a fresh sum: 5.0 fails
    // against 4.0 although line A-1 alone holds 9.0. The site-based warning needs a
    // classroom-based total of 0.0; a Null total gives none.
    expectCases({
        {"all Null", {}, {}, {}, {}},
        {"A-2 equal to A-1",
            {{"CountyCommunitySchools_GradesTKTO3", 2.0}, {"CountyCommunitySchools_GradesTKTO3_CB", 2.0}}, {}, {}, {}},
        {"A-10 half over A-9", {{"Other_Grades9TO12", 2.0}, {"Other_Grades9TO12_CB", 2.5}}, {}, {},
            {error("A-10", "A-010", "Other_Grades9TO12_CB", "Classroom-based ADA included in A-9",
                "Line A-10 (Grades 9-12) must be less than or equal to line A-9 (Grades 9-12)")}},
        {"A-9 without a program box", noBoxes, {}, {}, {programBoxes}},
        {"A-9 with a program box", with(noBoxes, {{"Other_SpecializedSecondarySchools", 1}}), {}, {}, {}},
        {"A-9 with a Null box", with(noBoxes, {{"Other_Opportunity", Value::null()}}), {}, {}, {}},
        {"A-9 without ADA", with(noBoxes, {{"Other_Total", 0.0}}), {}, {}, {}},
        {"B-1 over the stored A-11 total",
            {{"ADA_TransK_GradesTKTO3", 5.0}, {"ADATotal_GradesTKTO3", 4.0},
                {"CountyCommunitySchools_GradesTKTO3", 9.0}},
            {}, {},
            {error("B-1", "B-001", "ADA_TransK_GradesTKTO3",
                "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, "
                "A-3, A-5, A-7 and A-9, TK/K-3 Column, First Year Only)",
                "Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, A-7, and A-9 "
                "(TK/K-3)")}},
        {"B-3 over A-13", {{"CourseBasedIndStudy_Grades4TO6", 1.01}, {"ADATotal_Grades4TO6_NCB", 1.0}}, {}, {},
            {error("B-3", "B-003", "CourseBasedIndStudy_Grades4TO6",
                "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13",
                "Line B-3 (Grades 4-6) must be less than or equal to line A-13 (Grades 4-6)")}},
        {"B-4 over B-2", {{"CourseBasedIndStudyNotElig_GradesTKTO3", 1.01}, {"NCBAdaTKTO3", 1.0}}, {}, {},
            {error("B-4", "B-004", "CourseBasedIndStudyNotElig_GradesTKTO3",
                "Course Based Independent Study ADA not eligible for funding",
                "Line B-4 (TK/K-3) must be less than or equal to line B-2 (TK/K-3)")}},
        {"site-based", {{"SiteType", "Site-based"}, {"ADATotal_Grades4TO6", 3.0}, {"ADATotal_Grades4TO6_CB", 0.0}}, {},
            {},
            {siteTypeWarning("The charter is a site-based program and is not reporting Classroom-based ADA Totals "
                             "(Line A-12). ")}},
        {"site-based, classroom-based total Null", {{"SiteType", "Site-based"}, {"ADATotal_Grades4TO6", 3.0}}, {}, {},
            {}},
        {"independent study",
            {{"SiteType", "Independent Study"}, {"ADATotal_Grades7TO8", 3.0}, {"ADATotal_Grades7TO8_CB", 1.0}}, {}, {},
            {siteTypeWarning("The charter is an Independent Study program and is reporting Classroom-based ADA "
                             "Totals (Line A-12). ")}},
    });
}

// Covers two kinds of check: the tracks' sum against the record, whose messages name no track, and
// limits within one track row, whose messages start with the track's label.
TEST_F(CharterFundedAdaRules, Tracks)
{
    // Breaks two rules at once: classroom-based ADA of 1.5 exceeds 1.0, and Other_Total is 5.0
    // with both boxes 0. TrackNumber 2 is labelled Track B.
    const Row failingTrack{{"TrackNumber", 2}, {"CountyCommunitySchools_Grades4TO6", 1.0},
        {"CountyCommunitySchools_Grades4TO6_CB", 1.5}, {"Other_Total", 5.0}, {"Other_Opportunity", 0},
        {"Other_SpecializedSecondarySchools", 0}};
    // The label stands before both caption and message. A Null track number gives an empty label,
    // and the texts then begin with the bare separator.
    const auto classroomBased = [](const QString& label) {
        return error("C-4", "C-004", "CountyCommunitySchools_Grades4TO6_CB",
            label + " - Classroom-based ADA included in C-3",
            label + " - Line C-4 (Grades 4-6) must be less than or equal to line C-3 (Grades 4-6)");
    };
    const auto programBoxes = [](const QString& label) {
        return error("C-11", "C-011", "Other_Total", label + " - Other County Operated Programs",
            label
                + " - If data entered on Line C-11, you must check the box(s) for program(s) that are applicable "
                  "to the ADA reported on Line C-11.");
    };
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the first case passes only if the
    // comparison absorbs rounding; 0.31 is a real difference and fails. In the fourth case the two
    // tracks add up to 2.0 on a line the record leaves Null, and no sum error is expected. Its
    // failures come row by row, lines before program boxes.
    expectCases({
        {"tracks add up", {{"Other_Grades7TO8_CB", 0.3}},
            {{{"TrackNumber", 1}, {"Other_Grades7TO8_CB", 0.1}}, {{"TrackNumber", 2}, {"Other_Grades7TO8_CB", 0.2}}},
            {}, {}},
        {"tracks short of the record", {{"Other_Grades7TO8_CB", 0.31}},
            {{{"TrackNumber", 1}, {"Other_Grades7TO8_CB", 0.1}}, {{"TrackNumber", 2}, {"Other_Grades7TO8_CB", 0.2}}},
            {},
            {error("C-12", "C-012", "Other_Grades7TO8_CB", "Classroom-based ADA included in C-11",
                "The sum of ADA reported in line C-12 (Grades 7-8) for all Tracks must equal the ADA in line A-10 "
                "(Grades 7-8)")}},
        {"first track line", {{"CountyCommunitySchools_GradesTKTO3", 1.0}},
            {{{"TrackNumber", 1}, {"CountyCommunitySchools_GradesTKTO3", 2.0}}}, {},
            {error("C-3", "C-003", "CountyCommunitySchools_GradesTKTO3",
                "County Community Schools (Divisor 70/135/175)",
                "The sum of ADA reported in line C-3 (TK/K-3) for all Tracks must equal the ADA in line A-1 "
                "(TK/K-3)")}},
        {"each track row, its lines then its program boxes", {},
            {failingTrack, with(failingTrack, {{"TrackNumber", Value::null()}})}, {},
            {classroomBased("Track B"), programBoxes("Track B"), classroomBased(""), programBoxes("")}},
        {"a track with a program box", {}, {with(failingTrack, {{"Other_Opportunity", 1}})}, {},
            {classroomBased("Track B")}},
    });
}

// District of residence used by both allocation tests; it appears in messages as Birch - Alder.
const Row birchAlder{{"ResCountyName", "Birch"}, {"ResSchoolDistName", "Alder"}};

TEST_F(CharterFundedAdaRules, AllocationTotalsAndLines)
{
    const QString label = " for Birch - Alder";
    // Classroom-based ADA of 2.0 exceeds 1.0 in each of the four spans, because the place of the
    // label depends on the span: at the end of the message for TK/K-3 and 4-6, at the end of the
    // caption for 7-8 and 9-12. For the program boxes it goes before the closing full stop.
    const Row overAllocated = with(birchAlder,
        {{"SpEd_SpecialDayClass_GradesTKTO3", 1.0}, {"SpEd_SpecialDayClass_GradesTKTO3_CB", 2.0},
            {"SpEd_SpecialDayClass_Grades4TO6", 1.0}, {"SpEd_SpecialDayClass_Grades4TO6_CB", 2.0},
            {"SpEd_SpecialDayClass_Grades7TO8", 1.0}, {"SpEd_SpecialDayClass_Grades7TO8_CB", 2.0},
            {"SpEd_SpecialDayClass_Grades9TO12", 1.0}, {"SpEd_SpecialDayClass_Grades9TO12_CB", 2.0},
            {"Other_Total", 4.5}, {"Other_Opportunity", 0}, {"Other_SpecializedSecondarySchools", 0}});
    const QString caption = "Classroom-based ADA included in D-3";
    // Without allocation rows the record's 3.0 is not compared with anything. Rows of 0.1 and 0.2
    // match 0.3 despite rounding but not 0.29. Null names count as empty text, so the label
    // shrinks to its fixed parts, with two spaces between for and the dash.
    expectCases({
        {"no allocation rows", {{"SpEd_56366_Grades9TO12", 3.0}}, {}, {}, {}},
        {"allocations add up", {{"SpEd_56366_Grades9TO12", 0.3}}, {},
            {{{"SpEd_56366_Grades9TO12", 0.1}}, {{"SpEd_56366_Grades9TO12", 0.2}}}, {}},
        {"allocations over the record", {{"SpEd_56366_Grades9TO12", 0.29}}, {},
            {{{"SpEd_56366_Grades9TO12", 0.1}}, {{"SpEd_56366_Grades9TO12", 0.2}}},
            {error("D-5", "D-005", "SpEd_56366_Grades9TO12",
                "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
                "Schools - Licensed Children's Institutions",
                "The sum of ADA allocated on line D-5 (Grades 9-12) must equal the ADA in line A-5 (Grades 9-12)")}},
        {"the label after the message, the caption or the full stop", {}, {}, {overAllocated},
            {error("D-4", "D-004", "SpEd_SpecialDayClass_GradesTKTO3_CB", caption,
                 "Line D-4 (TK/K-3) must be less than or equal to line D-3 (TK/K-3)" + label),
                error("D-4", "D-004", "SpEd_SpecialDayClass_Grades4TO6_CB", caption,
                    "Line D-4(Grades 4-6) must be less than or equal to line D-3 (Grades 4-6)" + label),
                error("D-4", "D-004", "SpEd_SpecialDayClass_Grades7TO8_CB", caption + label,
                    "Line D-4 (Grades 7-8) must be less than or equal to line D-3 (Grades 7-8)"),
                error("D-4", "D-004", "SpEd_SpecialDayClass_Grades9TO12_CB", caption + label,
                    "Line D-4 (Grades 9-12) must be less than or equal to line D-3 (Grades 9-12)"),
                error("D-9", "D-009", "Other_Total", otherCaption,
                    "If data entered on Line D-9, you must check the box(s) for program(s) that are applicable to the "
                    "ADA reported on Line D-9"
                        + label + ".")}},
        {"Null names", {}, {},
            {{{"Other_Grades4TO6", 1.0}, {"Other_Grades4TO6_CB", 1.01}},
                {{"Other_Total", 1.0}, {"Other_Opportunity", 0}, {"Other_SpecializedSecondarySchools", 0}}},
            {error("D-10", "D-010", "Other_Grades4TO6_CB", "Classroom-based ADA included in D-9",
                 "Line D-10 (Grades 4-6) must be less than or equal to line D-9 (Grades 4-6) for  - "),
                error("D-9", "D-009", "Other_Total", otherCaption,
                    "If data entered on Line D-9, you must check the box(s) for program(s) that are applicable to the "
                    "ADA reported on Line D-9 for  - .")}},
    });
}

// Repeats one mismatch, 1.0 allocated against 2.0 on the record, for three charter types and
// expects the same single error each time.
TEST_F(CharterFundedAdaRules, AllocationsAreCheckedForEveryCharterType)
{
    const Row record{{"CountyCommunitySchools_GradesTKTO3", 2.0}};
    const Failure total
        = error("D-1", "D-001", "CountyCommunitySchools_GradesTKTO3", "County Community Schools (Divisor 70/135/175)",
            "The sum of ADA allocated on line D-1 (TK/K-3) must equal the ADA in line A-1 (TK/K-3)");
    for (int type : {1, 5, 7}) {
        SCOPED_TRACE(type);
        // The row from SetUp or the previous round goes first, so the directory holds just the
        // type under test.
        db.execute("DELETE FROM KIV_LEAS");
        addDirectoryRow(type);
        // The previous round left its allocation row behind; with it still there, the check just
        // below would report the sum error instead of nothing.
        db.execute("DELETE FROM AttCsFundADAAllocation");
        EXPECT_EQ(failuresOf(check(record)), std::vector<Failure>{});
        addRow("AttCsFundADAAllocation", with(birchAlder, {{"CountyCommunitySchools_GradesTKTO3", 1.0}}));
        EXPECT_EQ(failuresOf(check(record)), std::vector<Failure>{total});
    }
}

// The message is cut to 255 characters, while a caption of 343 characters comes through whole.
TEST_F(CharterFundedAdaRules, NamesTooLongForTheMessageAreCutToTheField)
{
    const QString county(150, u'c');
    const QString district(150, u'd');
    // The spans are chosen for where the label goes: TK/K-3 puts the names in the message, 7-8 and
    // 9-12 put them in the caption.
    addRow("AttCsFundADAAllocation",
        {{"ResCountyName", county}, {"ResSchoolDistName", district}, {"SpEd_SpecialDayClass_Grades7TO8", 1.0},
            {"SpEd_SpecialDayClass_Grades7TO8_CB", 2.0}, {"SpEd_SpecialDayClass_Grades9TO12", 1.0},
            {"SpEd_SpecialDayClass_Grades9TO12_CB", 2.0}, {"CountyCommunitySchools_GradesTKTO3", 1.0},
            {"CountyCommunitySchools_GradesTKTO3_CB", 2.0}});
    const auto failures = check({});
    const QString message
        = "Line D-2 (TK/K-3) must be less than or equal to line D-1 (TK/K-3) for " + county + " - " + district;
    // The fixed text takes 70 characters, so the full message has 70 + 150 + 3 + 150 = 373. The
    // cut at 255 keeps the whole county name and the first 32 characters of the district name.
    EXPECT_EQ(columnOf(failures, "Error_Msg").front(), message.left(255));
    const QString caption = "Classroom-based ADA included in D-3 for " + county + " - " + district;
    // The last failure is the 9-12 one. Its caption has 40 + 150 + 3 + 150 = 343 characters.
    EXPECT_EQ(columnOf(failures, "Caption").back(), caption);
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"D-2", "D-4", "D-4"}));
}

// An error part way through does not discard what was found before it: the track failure stays in
// the result and the trap row follows. The two blocks depend on their order, as the second drops a
// table the first still has.
TEST_F(CharterFundedAdaRules, ARunTimeErrorEndsWithTheTrapRow)
{
    // The trap row carries the screen's name as its field, an empty caption and a key text without
    // any key values.
    const Failure trap{"E", "A-1", "A-001", "ATTCSFUNDADA", "", unexpectedMessage, "////"};
    // Classroom-based ADA of 2.0 exceeds 1.0, which gives one failure before the error is reached.
    const Row track{{"TrackNumber", 1}, {"Other_Grades4TO6", 1.0}, {"Other_Grades4TO6_CB", 2.0}};
    const Failure trackFailure
        = error("C-12", "C-012", "Other_Grades4TO6_CB", "Track A - Classroom-based ADA included in C-11",
            "Track A - Line C-12 (Grades 4-6) must be less than or equal to line C-11 (Grades 4-6)");
    addRow("AttCsFundADATrack", track);
    {
        SCOPED_TRACE("no directory row of the year");
        db.execute("DELETE FROM KIV_LEAS");
        // The track row is stored for 2017, so a directory row of 2016 alone does not serve the
        // record's year.
        addDirectoryRow(1, 2016);
        EXPECT_EQ(failuresOf(check({})), (std::vector<Failure>{trackFailure, trap}));
    }
    {
        SCOPED_TRACE("no allocation table");
        // Restores the 2017 directory row, leaving the dropped table as the only cause of the
        // error.
        addDirectoryRow(1);
        dropTable("AttCsFundADAAllocation");
        EXPECT_EQ(failuresOf(check({})), (std::vector<Failure>{trackFailure, trap}));
    }
}

} // namespace
} // namespace ruleforge::testing

namespace ruleforge::testing {
namespace {

// The installation's own tables hold every column the rules read, each
// figure as a number and the site type and residence names as text, with
// CERT_KEY last.
TEST_F(InstallationFixture, TheInstallationsFundedAdaTablesHoldEveryColumnTheRulesRead)
{
    // Runs on InstallationFixture because CharterFixture's create methods would replace the
    // installed tables with the fixture's own, and the test would then only compare the lists with
    // themselves.
    const platform::db::Catalog catalog(db);
    // These are the lists the fixture tables are built from, so a name the fixture has but the
    // installation lacks shows up here.
    const struct {
        const char* table;
        QStringList columns;
    } tables[] = {
        {"AttCsFundADA", fundedAdaRecordColumns()},
        {"AttCsFundADATrack", fundedAdaLineColumns() + fundedAdaBoxColumns() + QStringList{"TrackNumber"}},
        {"AttCsFundADAAllocation",
            fundedAdaLineColumns() + fundedAdaBoxColumns() + QStringList{"ResCountyName", "ResSchoolDistName"}},
    };
    for (const auto& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        for (const QString& column : t.columns + QStringList{"Fiscal_Year", "Period_ID", "County_ID",
                 "School_District_ID", "School_ID"}) {
            const auto info = catalog.column(table, column);
            // ASSERT ends the test here, because info is dereferenced below and must hold a value.
            ASSERT_TRUE(info.has_value()) << t.table << "." << column.toStdString();
            // Among the listed names only ResCountyName and ResSchoolDistName begin with Res. The
            // comparison works both ways: a figure declared as text fails just as a name declared
            // as a number does.
            const bool text = column == "SiteType" || column.startsWith("Res");
            EXPECT_EQ(info->declaredType.startsWith("TEXT"), text)
                << t.table << "." << column.toStdString();
        }
        EXPECT_EQ(catalog.columns(table).back().name, "CERT_KEY") << t.table;
    }
}

} // namespace
} // namespace ruleforge::testing
