/*
 * Drives two block-grant entry pages as a user and their caller would: it sets the row type and
 * period, calls SetLEAType, then looks at which boxes are open, what they show and where the focus
 * goes. The row type reaches a page through the global gBlockGrantType and the period through the
 * context argument, so both must be set before SetLEAType. The fixture puts the globals back after
 * each test. The keyboard tests need a shown host with its boxes already opened, since a disabled
 * widget takes no focus.
 */
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_1.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_2.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/PageWalk.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using entry::FieldGridControl;
using screens::charter::ctlATT_CS_BG_U_1;
using screens::charter::ctlATT_CS_BG_U_2;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The page's boxes of one Tag, and how many of them are open.
int openBoxes(const FieldGridControl& page, const QString& tag, int* count = nullptr)
{
    // Only numeric boxes count, so option buttons and the masked date are left out even if they
    // carry the same tag. The return value is the open boxes; count, if given, receives the open
    // and closed ones together.
    int open = 0;
    int all = 0;
    for (QWidget* control : page.Controls()) {
        if (control->property("tag").toString() != tag || !qobject_cast<platform::ui::GTMaskNum*>(control))
            continue;
        ++all;
        open += control->isEnabled() ? 1 : 0;
    }
    if (count)
        *count = all;
    return open;
}

class LegacyPage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The globals outlive a test, so a type left at 2 would change what SetLEAType does in the
        // next one.
        core::gBlockGrantType = 0;
        core::gGlobalParam = core::clsGlobalParam();
    }

    platform::errors::ScriptedErrorHandler errors;
    core::clsGlobalParam context;
};

TEST_F(LegacyPage, ResidentAdaOpensItsEntryBoxesForResidentAndNonResidentLinesOnly)
{
    ctlATT_CS_BG_U_1 page;
    int entries = 0;
    int closed = 0;
    // Checked before the first SetLEAType call: a new page starts with its entry boxes open.
    ASSERT_EQ(openBoxes(page, "1", &entries), 42);
    EXPECT_EQ(entries, 42) << "lines A-1 to A-40 and the enrollment";
    EXPECT_EQ(openBoxes(page, "W", &closed), 0);
    EXPECT_EQ(closed, 44) << "forty fillers and the four totals";

    struct Case {
        qint16 type;
        int open;
    };
    // Each call starts from what the one before left.
    const Case cases[] = {{2, 0}, {0, 0}, {1, 42}, {0, 42}, {7, 0}, {11, 42}};
    // One page serves the whole table, so the order of the cases matters. Type 0 leaves the boxes
    // as they were: after 2 they stay closed, after 1 they stay open with 42. Types 1 and 11 open
    // them, 2 and 7 close them.
    for (const Case& c : cases) {
        core::gBlockGrantType = c.type;
        page.SetLEAType(context);
        EXPECT_EQ(openBoxes(page, "1"), c.open) << c.type;
        EXPECT_EQ(openBoxes(page, "W"), 0) << c.type;
    }
    EXPECT_EQ(page.box("RES_HIGH_GRADE1TO12_ENROLL")->backColor(), Qt::white);

    page.ctlATT_CS_BG_U_11_Disable();
    EXPECT_FALSE(page.box("Kinder1")->isEnabled()) << "the page takes no input";
    page.ctlATT_CS_BG_U_11_Enable();
    EXPECT_TRUE(page.box("Kinder1")->isEnabled());
}

TEST_F(LegacyPage, ResidentAdaShowsItsLinesAndCountsEdits)
{
    ctlATT_CS_BG_U_1 page;
    QSignalSpy propChanged(&page, &FieldGridControl::PropChanged);
    page.setValue("ClassTotHigh", 1234.5);
    page.setValue("RES_ELEM_GRADE1TO12_ENROLL", -12);
    page.setValue("G4to63", -12.5);
    // Each box formats with its own number of decimals and puts a negative in parentheses: -12
    // shows as (12) in the enrollment, -12.5 as (12.50) in an attendance line.
    EXPECT_EQ(page.box("ClassTotHigh")->text(), "1,234.50");
    EXPECT_EQ(page.box("RES_ELEM_GRADE1TO12_ENROLL")->text(), "(12)");
    EXPECT_EQ(page.box("G4to63")->text(), "(12.50)");
    EXPECT_EQ(page.value("ClassG1to33"), 0.0);
    // Values set by code don't count as edits; the single keystroke below raises the signal once.
    EXPECT_EQ(propChanged.count(), 0);
    QTest::keyClicks(page.box("G1to33"), "5");
    EXPECT_EQ(propChanged.count(), 1);
    EXPECT_EQ(page.box("ClassG1to34")->toolTip(), "Classroom-based ADA included in line A-33:");
    // The two spaces after "Classroom-based" belong to the expected caption, as the comparison is
    // exact.
    EXPECT_EQ(page.caption("lblFields", 22), "Classroom-based  ADA included in line A-21");
    EXPECT_EQ(page.findChild<platform::ui::GTMaskNum*>("Unused40")->text(), "0.00");
}

TEST_F(LegacyPage, ResidentAdaTabsDownTheElementaryThenTheHighSchoolColumn)
{
    // Type 1 opens the 42 boxes before the walk; closed ones would drop out of the tab order.
    core::gBlockGrantType = 1;
    PageHost<ctlATT_CS_BG_U_1> host({900, 480});
    host.page->SetLEAType(context);
    ASSERT_TRUE(host.show());
    ASSERT_EQ(focusedName(), "txtKinder1");
    const QStringList expected = screens_test::tabStopsFromData(*host.page);
    ASSERT_EQ(expected.size(), 42);
    EXPECT_EQ(expected.at(4), "txtG4to61") << "A-5 follows A-4";
    EXPECT_EQ(expected.at(32), "txtRES_ELEM_GRADE1TO12_ENROLL");
    // Stops 0 to 32 are the elementary column, 33 boxes with its enrollment last; the high school
    // column takes the other 9.
    EXPECT_EQ(expected.at(33), "txtG9to121");
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Tab), expected);
    EXPECT_EQ(host.reachEndCount, 1);
    // The Tab walk has left the focus at its end, so it goes back to the first box before Return
    // is tried over the same path.
    host.box("Kinder1")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Return), expected);
}

TEST_F(LegacyPage, SupplementalHoursOpensForTheSupplementalLineWithTheCeaseAnswerClosedAtAnnual)
{
    struct Case {
        qint16 type;
        qint32 period;
        bool open;
        bool ceaseOpen;
    };
    // Type 2 alone opens the page. The cease answers need type 2 as well and close at period 3,
    // while the hours, the date and the first-year answers stay open there.
    const Case cases[] = {{0, 1, false, false}, {1, 1, false, false}, {11, 3, false, false}, {2, 1, true, true},
        {2, 2, true, true}, {2, 3, true, false}};
    for (const Case& c : cases) {
        // A new page for each case, so no result leans on the case before it.
        ctlATT_CS_BG_U_2 page;
        core::gBlockGrantType = c.type;
        context.ReportPeriod = c.period;
        page.SetLEAType(context);
        const std::string name = std::to_string(c.type) + " at " + std::to_string(c.period);
        EXPECT_EQ(openBoxes(page, "2"), c.open ? 8 : 0) << name;
        EXPECT_EQ(page.control("Dater")->isEnabled(), c.open) << name;
        EXPECT_EQ(page.option("Opt1")->isEnabled(), c.open) << name;
        EXPECT_EQ(page.option("Opt2")->isEnabled(), c.open) << name;
        EXPECT_EQ(page.option("OpDayYes")->isEnabled(), c.ceaseOpen) << name;
        EXPECT_EQ(page.option("OpDayNo")->isEnabled(), c.ceaseOpen) << name;
        EXPECT_EQ(openBoxes(page, "W"), 0) << "totals and fillers stay closed, " << name;
    }
}

TEST_F(LegacyPage, SupplementalHoursFirstYearAnswersSteerTheDate)
{
    ctlATT_CS_BG_U_2 page;
    core::gBlockGrantType = 2;
    page.SetLEAType(context);
    // The spies start after SetLEAType, so the counts below cover only the answers given in this
    // test.
    QSignalSpy propChanged(&page, &FieldGridControl::PropChanged);
    QSignalSpy no(&page, &ctlATT_CS_BG_U_2::OptionNo);
    QSignalSpy yes(&page, &ctlATT_CS_BG_U_2::OptionYes);
    QSignalSpy ceased(&page, &ctlATT_CS_BG_U_2::OptionDayYes);
    page.setDater("09/01/2016");
    // Answering No also wipes the date entered above, leaving the empty mask, and closes its box.
    page.setOptionNo(true);
    EXPECT_EQ(page.Dater(), "__/__/____");
    EXPECT_FALSE(page.control("Dater")->isEnabled());
    // Type 2 would open the date on a new page; a second call must not override the No already
    // given.
    page.SetLEAType(context);
    EXPECT_FALSE(page.control("Dater")->isEnabled()) << "No keeps the date closed";
    page.option("Opt1")->click();
    EXPECT_TRUE(page.control("Dater")->isEnabled());
    page.setOptionDayYes(true);
    // An answer set by code raises its signal just as the click on Opt1 does, and none of the
    // answers counts as an edit through PropChanged.
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(yes.count(), 1);
    EXPECT_EQ(ceased.count(), 1);
    EXPECT_EQ(propChanged.count(), 0);
    page.setValue("ELEM_SUMMERSCHL_GRADE7TO12", 1234);
    // Hours show as whole numbers, unlike the two decimals of the attendance lines.
    EXPECT_EQ(page.box("ELEM_SUMMERSCHL_GRADE7TO12")->text(), "1,234");
    EXPECT_EQ(page.findChild<platform::ui::GTMaskNum*>("unused1")->text(), "0");
    EXPECT_EQ(page.value("ELEM_SUPPL_INS_HR_TOT"), 0.0) << "nothing adds the total up";
}

TEST_F(LegacyPage, SupplementalHoursKeysMoveOnAndTheDateSlashMovesItsCaret)
{
    core::gBlockGrantType = 2;
    PageHost<ctlATT_CS_BG_U_2> host({900, 480});
    host.page->SetLEAType(context);
    ASSERT_TRUE(host.show());
    ASSERT_EQ(focusedName(), "txtDater");
    auto* date = static_cast<platform::ui::GTMaskText*>(host.page->control("Dater"));
    date->setCursorPosition(0);
    QTest::keyClick(date, '/');
    // In the mask "__/__/____" the first slash stands at position 2, so typing a slash at 0 jumps
    // to 3, the first digit of the day, and leaves the text as it was.
    EXPECT_EQ(date->cursorPosition(), 3);
    EXPECT_EQ(host.page->Dater(), "__/__/____");

    const QStringList expected = screens_test::tabStopsFromData(*host.page);
    ASSERT_EQ(expected.size(), 9) << "the date and eight boxes of hours";
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Return), expected);
    EXPECT_EQ(host.reachEndCount, 1);
    date->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Tab), expected);

    // Goes to the first box of hours, though the date comes first in the tab order.
    host.page->MoveToFirstTextBox();
    EXPECT_EQ(focusedName(), "txtELEM_SUMMERSCHL_GRADEK12_CORE");
    core::gBlockGrantType = 1;
    host.page->SetLEAType(context);
    // Type 1 has closed the date too. Qt ignores setFocus on a disabled widget and takes the focus
    // from one that gets disabled, so the check below only says where the focus must not be.
    date->setFocus(Qt::OtherFocusReason);
    host.page->MoveToFirstTextBox();
    EXPECT_NE(focusedName(), "txtELEM_SUMMERSCHL_GRADEK12_CORE") << "a closed box takes no focus";
}

} // namespace
