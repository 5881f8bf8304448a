/*
 * Drives the district attendance pages with simulated keys and focus changes, then checks where
 * the focus lands and what text a box keeps. ShownPage sets the program's period, enables the
 * page, shows it in a PageHost and clears the entry count, in that order, before a test starts.
 * The tests then compare the focused widget's name and the host's counts of entering the page and
 * reaching its end. The typing tests at the end need no window and work on pages whose boxes have
 * not been through SetLEAType.
 */
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_2.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include "tests/screens/PageTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using screens::district::ctlATT_SD_1;
using screens::district::ctlATT_SD_2;
using screens::district::ctlATT_SD_3;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// Covers grades 0 to 12 and leaves the period untouched; the fixture puts the period into
// core::gGlobalParam instead.
core::clsGlobalParam unifiedDistrict()
{
    core::clsGlobalParam context;
    context.GradeEditLow = 0;
    context.GradeEditHigh = 12;
    return context;
}

// A page shown in an active window, laid out and enabled for a unified
// district as the screen prepares it, at the program's period.
template <typename Page>
class ShownPage : public ::testing::Test {
protected:
    // Every test starts at P-2. One that needs another period calls prepare again, which replaces
    // the host and its page.
    void SetUp() override { prepare(2); }
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    void prepare(qint32 period)
    {
        // Has to come before SetLEAType, because ctlATT_SD_2 takes the period from the global when
        // it decides which boxes to open.
        core::gGlobalParam.ReportPeriod = period;
        host = std::make_unique<PageHost<Page>>();
        core::clsGlobalParam context = unifiedDistrict();
        host->page->SetLEAType(context);
        // When this fails during SetUp, GoogleTest does not run the test body, so no keys are sent
        // to a window without focus.
        ASSERT_TRUE(host->show());
        // Showing the window gives the focus to the first stop of the chain,
        // the start sentinel: the page is entered once.
        focusOnShow = focusedName();
        // Kept aside before the counter goes back to 0, so that a test expecting one entry counts
        // only the entry it caused itself.
        enteredOnShow = host->enterCount;
        host->enterCount = 0;
    }

    // Takes the bare field name, while focusedName gives the widget's name with txt in front:
    // focusing RegularADA_Grades4TO6 is read back as txtRegularADA_Grades4TO6.
    void focus(const QString& field) { host->box(field)->setFocus(Qt::OtherFocusReason); }
    // The key goes to whichever widget holds the focus at that moment, so calls can be chained to
    // walk along the page. Without an active window there would be no such widget.
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // Qt reports Shift+Tab as the separate key Key_Backtab, so both the key and the modifier are
    // given.
    static void backTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }

    std::unique_ptr<PageHost<Page>> host;
    QString focusOnShow;
    int enteredOnShow = 0;
};

using RegularAdaPage = ShownPage<ctlATT_SD_1>;
using OtherProgramsPage = ShownPage<ctlATT_SD_2>;
using PriorYearPage = ShownPage<ctlATT_SD_3>;

TEST_F(RegularAdaPage, EnteringThroughTheStartSentinelLandsOnTheFirstFieldWithItsTextSelected)
{
    EXPECT_EQ(enteredOnShow, 1);
    EXPECT_EQ(focusOnShow, "txtRegularADA_GradesTKTO3");

    host->box("RegularADA_GradesTKTO3")->setValue(12.5);
    // The first field already has the focus after showing. Moving away first makes the return
    // through the sentinel a real change of focus.
    focus("RegularADA_Grades4TO6");
    host->page->startSentinel()->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(host->enterCount, 1);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3");
    EXPECT_EQ(host->box("RegularADA_GradesTKTO3")->selectedText(), "12.5") << "the plain value, all of it";
}

TEST_F(RegularAdaPage, TabSkipsTheDisabledTotalsAndReachesTheEndSentinel)
{
    focus("RegularADA_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtExtYearSpEd_GradesTKTO3") << "A-1 Total is skipped";

    focus("CommDaySchool_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd") << "A-5 Total and line A-6 are skipped";
    // The count also covers the earlier Tab: had leaving line A-1 touched the end sentinel, it
    // would be 2.
    EXPECT_EQ(host->reachEndCount, 1);
}

TEST_F(RegularAdaPage, BackTabFromTheFirstFieldReentersThroughTheStartSentinel)
{
    focus("RegularADA_GradesTKTO3");
    backTab();
    // The focus ends on the field it started from, so this count is what shows that it went
    // through the sentinel and did not just stay put.
    EXPECT_EQ(host->enterCount, 1);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3");
}

TEST_F(RegularAdaPage, EnterMovesOnAsTabAndOtherKeysAreTyped)
{
    focus("RegularADA_GradesTKTO3");
    QTest::keyClicks(host->box("RegularADA_GradesTKTO3"), "5");
    // Qt has separate codes for the main Return key and the keypad's Enter, so each is pressed
    // once, on neighbouring boxes.
    QTest::keyClick(host->box("RegularADA_GradesTKTO3"), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtRegularADA_Grades4TO6");
    EXPECT_EQ(host->box("RegularADA_GradesTKTO3")->valueText(), "5") << "Enter types nothing";

    QTest::keyClick(host->box("RegularADA_Grades4TO6"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focusedName(), "txtRegularADA_Grades7TO8") << "the keypad's Enter too";

    focus("CommDaySchool_Grades9TO12");
    QTest::keyClick(host->box("CommDaySchool_Grades9TO12"), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");
    EXPECT_EQ(host->reachEndCount, 1);
}

TEST_F(OtherProgramsPage, TabFromTheLastEnabledBoxReachesTheEndSentinel)
{
    // Despite its name this box is typed into and is the last stop before the end sentinel; it is
    // not one of the closed totals.
    focus("ADA_Opportunity_Total");
    tab();
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");
    EXPECT_EQ(host->reachEndCount, 1);

    focus("ADA_IndStudy_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtADA_NEIndStudy_GradesTKTO3") << "B-2 is open at P-2";
    focus("ADA_TransK_GradesTKTO3");
    tab();
    EXPECT_EQ(focusedName(), "txtADA_Continuation_Grades9TO12") << "the stored cells never take the focus";
}

TEST_F(OtherProgramsPage, AtP1TabGoesFromB1ToB3)
{
    // Replaces the P-2 page that SetUp built. At P-1 line B-2 is closed, so one Tab leads from the
    // last box of B-1 to the first of B-3.
    prepare(1);
    focus("ADA_IndStudy_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtCourseBasedIndStudy_GradesTKTO3");
    tab();
    tab();
    tab();
    // Three Tabs walk through the other grade spans of B-3, and this fourth one leaves the line.
    tab();
    EXPECT_EQ(focusedName(), "txtADA_TransK_GradesTKTO3") << "B-3 Total and B-4 are skipped";
}

TEST_F(PriorYearPage, TabSkipsEveryTotalAndEndsAfterC11)
{
    // No reset is needed: SetUp left the focus on the page, and this enters it again from the
    // front.
    host->page->startSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedName(), "txtPY_AttCharterSchool_RegularADA_GradesTKTO3");

    focus("PY_AttCharterSchool_ExtYearSpEd_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtPY_AttNonCharterSchool_RegularADA_GradesTKTO3") << "C-2 Total and C-3 are skipped";

    focus("GainLoss_ExtYearSpEd_Grades9TO12");
    tab();
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");
    EXPECT_EQ(host->reachEndCount, 1);
}

// --- what a box takes from the keyboard ------------------------------------------

struct TypingCase {
    const char* name;
    // A function that makes the page, not the page itself: GoogleTest copies the cases, which a
    // unique_ptr member would prevent, and each test gets a fresh page.
    std::function<std::unique_ptr<entry::FieldGridControl>()> page;
    const char* field;
    const char* typed;
    const char* valueText;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

// Returns the page as its base type, so that one table can list makers of different page classes.
template <typename Page>
std::unique_ptr<entry::FieldGridControl> make()
{
    return std::make_unique<Page>();
}

class Typing : public ::testing::TestWithParam<TypingCase> {};

// The boxes are typed into before SetLEAType, while the total boxes are
// still enabled as designed, so their own limits show.
TEST_P(Typing, ABoxTakesOnlyWhatItsDigitsDecimalsAndSignAllow)
{
    const TypingCase& c = GetParam();
    const auto page = c.page();
    platform::ui::GTMaskNum* box = page->box(QString::fromLatin1(c.field));
    ASSERT_TRUE(box);
    // The keys arrive one at a time, and a refused character is dropped without stopping the rest:
    // 1.239 leaves 1.23, and -5 leaves 5 where no minus is taken.
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->valueText(), QString::fromLatin1(c.valueText));
}

// Entry boxes and stored cells drop the eighth digit, total boxes the eleventh. The same keys -5
// appear for all three pages and keep their sign only in the GainLoss_ box.
INSTANTIATE_TEST_SUITE_P(Boxes, Typing,
    ::testing::Values(TypingCase{"entry_box_takes_seven_digits", make<ctlATT_SD_1>, "RegularADA_GradesTKTO3",
                          "12345678", "1234567"},
        TypingCase{"total_box_takes_ten_digits", make<ctlATT_SD_1>, "ADATotal_Total", "12345678901", "1234567890"},
        TypingCase{"two_decimals", make<ctlATT_SD_1>, "RegularADA_Grades4TO6", "1.239", "1.23"},
        TypingCase{"regular_ada_takes_no_minus", make<ctlATT_SD_1>, "RegularADA_GradesTKTO3", "-5", "5"},
        TypingCase{"other_programs_take_no_minus", make<ctlATT_SD_2>, "ADA_Opportunity_Total", "-5", "5"},
        TypingCase{"other_programs_totals_take_ten_digits", make<ctlATT_SD_2>, "ADA_TransK_Total", "12345678901",
            "1234567890"},
        TypingCase{"stored_cells_take_seven_digits", make<ctlATT_SD_2>, "ADA_TransK_Grades4TO6", "12345678",
            "1234567"},
        TypingCase{"prior_year_typed_box_takes_seven_digits", make<ctlATT_SD_3>,
            "PY_AttCharterSchool_RegularADA_GradesTKTO3", "12345678", "1234567"},
        TypingCase{"a_loss_is_typed_with_a_minus", make<ctlATT_SD_3>, "GainLoss_RegularADA_GradesTKTO3", "-5", "-5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriorYearNegatives, OnlyTheBoxesOfC10ToC12TakeAMinus)
{
    ctlATT_SD_3 page;
    int negatives = 0;
    for (const entry::FieldDescription& field : page.description().fields) {
        // SetLEAType has not been called, so the total boxes take keys as well and the loop covers
        // every field of the page.
        QTest::keyClicks(page.box(field.name), "-1");
        const bool gainOrLoss = field.name.startsWith(QLatin1String("GainLoss_"));
        EXPECT_EQ(page.box(field.name)->value(), gainOrLoss ? -1.0 : 1.0) << field.name.toStdString();
        negatives += page.box(field.name)->value() < 0 ? 1 : 0;
    }
    // Guards the prefix test above: if the fields were renamed and none began with GainLoss_, the
    // loop could still pass, but this count would not.
    EXPECT_EQ(negatives, 15);
}

} // namespace
