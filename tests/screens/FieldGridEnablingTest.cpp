/*
 * Checks which boxes of a FieldGridControl page are enabled after SetLEAType, first for the text
 * the grade codes form, then for one tagged box, then for three real district pages. SetLEAType
 * gets a clsGlobalParam carrying the grade range, and the expected lists come from the tags in the
 * page description rather than from the widgets. One page also depends on the report period in
 * core::gGlobalParam, which the tests of this program share, so the tests that set it finish by
 * assigning a default-built object.
 */
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldGridControl.h"
#include "entry/GradeCodeRule.h"
#include "platform/ui/ControlEnabling.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_2.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include "tests/screens/PageTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

using entry::FieldGridControl;
using screens_test::enabledFields;
using screens_test::fieldNames;

namespace {

// Fills only a local context. The period given here does not reach core::gGlobalParam, so a test
// of a rule that follows the program's period has to set that one too.
core::clsGlobalParam gradeRange(int low, int high, qint32 period = 2)
{
    core::clsGlobalParam context;
    context.GradeEditLow = static_cast<qint16>(low);
    context.GradeEditHigh = static_cast<qint16>(high);
    context.ReportPeriod = period;
    return context;
}

// Both ends belong to the range: 9 to 12 covers the four codes 9, A, B and C. A low end above the
// high end is a range without grades.
struct GradeRange {
    int low;
    int high;
};

// Elementary, high school, unified, and a range whose low end lies above its high end.
constexpr GradeRange everyKindOfDistrict[] = {{0, 8}, {9, 12}, {0, 12}, {5, 3}};

TEST(GradeCodeText, RunsTheCodesTogether)
{
    // Grades 0, 1 and 2 are written K, O and T, 3 to 9 as their digits, and 10 to 12 as A, B and
    // C. Tags are compared with this text, so its spelling decides which boxes open.
    EXPECT_EQ(entry::gradeCodeText(0, 12), "KOT3456789ABC");
    EXPECT_EQ(entry::gradeCodeText(0, 8), "KOT345678");
    EXPECT_EQ(entry::gradeCodeText(9, 12), "9ABC");
    // Grade 12 gives C and grade 13, which has no code, gives the two characters 13, hence C13.
    EXPECT_EQ(entry::gradeCodeText(12, 13), "C13") << "grades beyond the codes give their decimal text";
    EXPECT_EQ(entry::gradeCodeText(5, 3), "");
}

// --- the grade-code rule on one tagged box ----------------------------------------

struct TagCase {
    const char* name;
    const char* tag;
    int low;
    int high;
    bool enabled;
};

// GoogleTest finds this overload through the namespace of TagCase and prints the case's name in
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* out) { *out << c.name; }

class GradeCodeRule : public ::testing::TestWithParam<TagCase> {
protected:
    static entry::PageDescription pageWithOneBox(const QString& tag)
    {
        entry::PageDescription page;
        page.moduleName = QStringLiteral("ctlTest");
        page.fields.push_back(
            {.name = QStringLiteral("Amount"), .tag = tag, .tabIndex = 1, .rect = {600, 600, 1380, 300}});
        return page;
    }
};

TEST_P(GradeCodeRule, EnablesABoxWhenOneOfItsCodesIsTaught)
{
    const TagCase& c = GetParam();
    const entry::PageDescription description = pageWithOneBox(QString::fromLatin1(c.tag));
    FieldGridControl page(description);
    core::clsGlobalParam context = gradeRange(c.low, c.high);
    // Set before SetLEAType so that the check below shows the rule changes the enabled state and
    // the colour but leaves the designed tip in place.
    page.box("Amount")->setToolTip("design tip");

    page.SetLEAType(context);

    EXPECT_EQ(page.box("Amount")->isEnabled(), c.enabled);
    EXPECT_EQ(page.box("Amount")->backColor(),
        c.enabled ? platform::ui::windowBackColor() : platform::ui::disabledBackColor());
    EXPECT_EQ(page.box("Amount")->toolTip(), "design tip");

    // A second call with the opposite range state starts again from disabled.
    core::clsGlobalParam noGrades = gradeRange(1, 0);
    // From 1 down to 0 there is no grade, so a box the first call opened has to close again. With
    // tag 7;8 and grades 0 to 8 the box goes from open to closed.
    page.SetLEAType(noGrades);
    EXPECT_FALSE(page.box("Amount")->isEnabled());
}

// A tag is split at the semicolons and each part is looked for as a whole in the range's text. AM
// stays closed for 0 to 12 although A is in KOT3456789ABC, and " 9" is not found in 9ABC because
// the blank counts. In "9;" the part after the separator is empty: with KOT3 it opens the box
// although 9 is absent, while the empty text of 5 to 3 opens nothing.
INSTANTIATE_TEST_SUITE_P(Tags, GradeCodeRule,
    ::testing::Values(TagCase{"high_school_codes_closed_for_K_to_8", "9;A;B;C", 0, 8, false},
        TagCase{"high_school_codes_open_for_K_to_12", "9;A;B;C", 0, 12, true},
        TagCase{"middle_grades_open_for_K_to_8", "7;8", 0, 8, true},
        TagCase{"primary_codes_closed_for_9_to_12", "K;O;T;3", 9, 12, false},
        TagCase{"a_later_part_enables", "3;4", 4, 4, true},
        TagCase{"disabled_is_no_grade_code", "disabled", 0, 12, false},
        TagCase{"another_word_is_no_grade_code", "AM", 0, 12, false},
        TagCase{"codes_are_case_sensitive", "k;o;t", 0, 12, false},
        TagCase{"grade_one_is_O_not_1", "1", 0, 12, false},
        TagCase{"a_grade_beyond_the_codes_by_its_number", "13", 13, 13, true},
        TagCase{"blanks_only_end_disabled", "   ", 0, 12, false},
        TagCase{"a_blank_inside_a_part_counts", " 9", 9, 12, false},
        TagCase{"a_trailing_separator_matches_any_grade", "9;", 0, 3, true},
        TagCase{"a_trailing_separator_needs_a_grade", "9;", 5, 3, false},
        TagCase{"an_empty_range_enables_nothing", "K;O;T;3", 5, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The range 0 to 12 has every grade code, so a box that stays closed here was passed over by the
// rule. An empty tag thus differs from a tag of blanks, which ends disabled.
TEST(GradeCodeRuleUntagged, LeavesAControlWithAnEmptyTagAsItIs)
{
    entry::PageDescription description;
    description.moduleName = QStringLiteral("ctlTest");
    description.fields.push_back({.name = QStringLiteral("Open"), .tabIndex = 1, .rect = {600, 600, 1380, 300}});
    description.fields.push_back({.name = QStringLiteral("Closed"), .tabIndex = 2, .rect = {600, 1200, 1380, 300}});
    FieldGridControl page(description);
    page.box("Closed")->setEnabled(false);
    core::clsGlobalParam context = gradeRange(0, 12);

    page.SetLEAType(context);

    EXPECT_TRUE(page.box("Open")->isEnabled());
    EXPECT_FALSE(page.box("Closed")->isEnabled());
}

// --- the district attendance pages --------------------------------------------------

// The field names whose boxes carry the "disabled" Tag.
QStringList taggedDisabled(const FieldGridControl& page)
{
    // Reads the page's description, not its widgets, so the list is the same before and after
    // SetLEAType and can serve as the expected value. The tag has to match the whole word exactly.
    QStringList names;
    for (const entry::FieldDescription& field : page.description().fields)
        if (field.tag == QLatin1String("disabled"))
            names.append(field.name);
    return names;
}

// Takes the list by value, so the caller's copy stays whole. The remaining names keep their order,
// which matters because comparing two QStringLists compares positions too. A name that is not in
// the list is ignored.
QStringList without(QStringList all, const QStringList& removed)
{
    for (const QString& name : removed)
        all.removeAll(name);
    return all;
}

TEST(ctlATT_SD_1Enabling, TotalsClosedAndEntryBoxesOpenForEveryDistrict)
{
    screens::district::ctlATT_SD_1 page;
    const QStringList totals = taggedDisabled(page);
    ASSERT_EQ(totals.size(), 10);
    // The count alone would accept ten wrong boxes, so two totals and one entry box are looked up
    // by name.
    EXPECT_TRUE(totals.contains("RegularADA_Total"));
    EXPECT_TRUE(totals.contains("ADATotal_GradesTKTO3"));
    EXPECT_FALSE(totals.contains("RegularADA_Grades9TO12"));
    const QStringList entries = without(fieldNames(page), totals);

    // One page goes through the four ranges in turn, so state left by the previous range would
    // show. The entry boxes are expected open even for 5 to 3, so their state on this page does
    // not follow the grades.
    for (const GradeRange range : everyKindOfDistrict) {
        core::clsGlobalParam context = gradeRange(range.low, range.high);
        page.SetLEAType(context);
        EXPECT_EQ(enabledFields(page), entries) << range.low << "-" << range.high;
        for (const QString& total : totals)
            EXPECT_EQ(page.box(total)->backColor(), platform::ui::disabledBackColor()) << total.toStdString();
    }
}

TEST(ctlATT_SD_3Enabling, TotalsClosedAndTypedBoxesOpenForEveryDistrictAndPeriod)
{
    screens::district::ctlATT_SD_3 page;
    const QStringList totals = taggedDisabled(page);
    ASSERT_EQ(totals.size(), 28);
    const QStringList typed = without(fieldNames(page), totals);
    // The two lists split the page's 60 boxes into 28 closed and 32 typed ones.
    ASSERT_EQ(typed.size(), 32);
    page.box("GainLoss_RegularADA_GradesTKTO3")->setToolTip("loss as a negative number");

    for (const qint32 period : {1, 2, 3}) {
        // The program's period and the context's are set alike here, so the outcome cannot hinge
        // on which of the two the page reads.
        core::gGlobalParam.ReportPeriod = period;
        for (const GradeRange range : everyKindOfDistrict) {
            core::clsGlobalParam context = gradeRange(range.low, range.high, period);
            page.SetLEAType(context);
            // The repeated call shows that the result does not toggle or build up.
            page.SetLEAType(context);
            EXPECT_EQ(enabledFields(page), typed) << "P" << period << " " << range.low << "-" << range.high;
        }
    }
    EXPECT_EQ(page.box("GainLoss_RegularADA_GradesTKTO3")->toolTip(), "loss as a negative number");
    // The assertions that could leave this test early stand before the first change of the global,
    // so this line is reached once the period has been set.
    core::gGlobalParam = core::clsGlobalParam();
}

// The period rule of the other programs page: the span boxes of the lines
// not eligible for general funding (B-2, B-4) close at P-1. The period is the
// program's, whatever the screen's copy says.
struct PeriodCase {
    // Goes into core::gGlobalParam, while screenPeriod goes into the context passed to SetLEAType.
    // The cases where the two differ tell which one decides.
    qint32 programPeriod;
    qint32 screenPeriod;
    int open;
};

class ctlATT_SD_2Enabling : public ::testing::TestWithParam<PeriodCase> {
protected:
    // Runs even when an ASSERT leaves the test body early, so a period set by one case does not
    // reach the next.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }
};

TEST_P(ctlATT_SD_2Enabling, OpensElevenBoxesAtP1AndNineteenOtherwise)
{
    const PeriodCase& c = GetParam();
    screens::district::ctlATT_SD_2 page;
    const QStringList displayOnly = taggedDisabled(page);
    ASSERT_EQ(displayOnly.size(), 16);
    const QStringList closedAtP1{"ADA_NEIndStudy_GradesTKTO3", "ADA_NEIndStudy_Grades4TO6",
        "ADA_NEIndStudy_Grades7TO8", "ADA_NEIndStudy_Grades9TO12", "CourseBasedIndStudyNotElig_GradesTKTO3",
        "CourseBasedIndStudyNotElig_Grades4TO6", "CourseBasedIndStudyNotElig_Grades7TO8",
        "CourseBasedIndStudyNotElig_Grades9TO12"};
    const QStringList entries = without(fieldNames(page), displayOnly);
    const QStringList expected = c.open == 11 ? without(entries, closedAtP1) : entries;
    // The page has 19 entry boxes, and taking away the eight of B-2 and B-4 leaves 11. A misspelt
    // name in closedAtP1 would remove nothing and be caught here instead of in the loop.
    ASSERT_EQ(expected.size(), c.open);

    core::gGlobalParam.ReportPeriod = c.programPeriod;
    for (const GradeRange range : everyKindOfDistrict) {
        core::clsGlobalParam context = gradeRange(range.low, range.high, c.screenPeriod);
        page.SetLEAType(context);
        EXPECT_EQ(enabledFields(page), expected) << range.low << "-" << range.high;
        for (const QString& name : displayOnly)
            EXPECT_EQ(page.box(name)->backColor(), platform::ui::disabledBackColor()) << name.toStdString();
    }
}

// The pairs 1, 2 and 2, 1 set the two periods against each other: 11 boxes are open in the first
// and 19 in the second, as the program's period demands.
INSTANTIATE_TEST_SUITE_P(Periods, ctlATT_SD_2Enabling,
    ::testing::Values(PeriodCase{1, 1, 11}, PeriodCase{2, 2, 19}, PeriodCase{3, 3, 19}, PeriodCase{1, 2, 11},
        PeriodCase{2, 1, 19}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite, so both periods go in, as in program_P1_screen_P2.
        return "program_P" + std::to_string(info.param.programPeriod) + "_screen_P"
            + std::to_string(info.param.screenPeriod);
    });

TEST(ctlATT_SD_2EnablingPeriodChange, ASecondCallAfterThePeriodChangedReopensTheLines)
{
    screens::district::ctlATT_SD_2 page;
    core::clsGlobalParam context = gradeRange(0, 12);
    core::gGlobalParam.ReportPeriod = 1;
    page.SetLEAType(context);
    ASSERT_FALSE(page.box("ADA_NEIndStudy_GradesTKTO3")->isEnabled());
    // The context keeps its own period of 2 throughout, so only the change of the global can
    // reopen the line. The page picks it up at the next SetLEAType call.
    core::gGlobalParam.ReportPeriod = 2;
    page.SetLEAType(context);
    EXPECT_TRUE(page.box("ADA_NEIndStudy_GradesTKTO3")->isEnabled());
    EXPECT_EQ(page.box("ADA_NEIndStudy_GradesTKTO3")->backColor(), platform::ui::windowBackColor());
    core::gGlobalParam = core::clsGlobalParam();
}

} // namespace
