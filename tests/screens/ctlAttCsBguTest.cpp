/*
 * Tests the charter block grant page: its number boxes, the date that depends on the first-year
 * answer, the cease answer that is read only at annual, and the keyboard path through both
 * columns. One fixture holds a bare page with spies on its signals, for rules that need no window.
 * The other shows the page in an active window with the date open, for focus, caret and scrolling.
 * The rule running through the first group is that PropChanged stands for a user's edit of a box,
 * so values and answers written by code must not raise it.
 */
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/PageWalk.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using screens::charter::ctlAttCsBgu;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The cast is unchecked, so it holds only as long as the control named Dater is a mask text box.
platform::ui::GTMaskText* dateBox(const ctlAttCsBgu& page)
{
    return static_cast<platform::ui::GTMaskText*>(page.control("Dater"));
}

// Gives a context in which only the report period is set; the tests here use 1 to 3, and 3 is the
// annual one.
core::clsGlobalParam period(qint32 reportPeriod)
{
    core::clsGlobalParam context;
    context.ReportPeriod = reportPeriod;
    return context;
}

// The page with its events counted.
class BlockGrantPage : public ::testing::Test {
protected:
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCsBgu page;
    // The spies take the page's address, so they must stay declared below it: members are built in
    // the order they are declared and destroyed in reverse.
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
    QSignalSpy notices{&page, &FieldGridControl::propertyChanged};
    QSignalSpy firstYearYes{&page, &ctlAttCsBgu::OptionFirstYearYes};
    QSignalSpy firstYearNo{&page, &ctlAttCsBgu::OptionFirstYearNo};
    QSignalSpy ceasedYes{&page, &ctlAttCsBgu::OptionDayYes};
    QSignalSpy ceasedNo{&page, &ctlAttCsBgu::OptionDayNo};
};

TEST_F(BlockGrantPage, BoxesShowTheirLinesFormatsAndFillers)
{
    struct Case {
        const char* field;
        double value;
        const char* shown;
    };
    // Lines keep a blank before a negative figure.
    const Case cases[] = {
        {"Kinder1", -12.5, " (12.50)"},
        {"ClassG9to121", 1234.5, "1,234.50"},
        {"RES_ELEM_ADA_TOT", -3.0, " (3.00)"},
        {"Kinder2", -12.5, "(12.50)"},
        {"ClassAda9to12SpEdNpsExLci", -0.25, "(0.25)"},
        {"ClassTotHigh", -1.0, "(1.00)"},
        {"ADAForTransKElementary", 7.0, "7.00"},
    };
    for (const Case& c : cases) {
        page.setValue(c.field, c.value);
        EXPECT_EQ(page.box(c.field)->text(), c.shown) << c.field;
        EXPECT_EQ(page.value(c.field), c.value) << c.field;
    }
    // Fillers are looked up by object name among the page's children, because they are not bound
    // as fields. A bound box bears its field name with "txt" in front, so the lookup of
    // txtGTMaskNum1 further down must find nothing.
    for (const char* filler : {"GTMaskNum1", "GTMaskNum27", "Unused11", "Unused40", "GTMaskNum14", "GTMaskNum30"}) {
        platform::ui::GTMaskNum* box = page.findChild<platform::ui::GTMaskNum*>(filler);
        ASSERT_NE(box, nullptr) << filler;
        EXPECT_EQ(box->text(), "0.00") << filler;
        EXPECT_FALSE(box->isEnabled()) << filler;
    }
    EXPECT_EQ(page.findChild<QWidget*>("txtGTMaskNum1"), nullptr) << "no filler is bound";
    for (const char* display : {"RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT", "ClassTotElem", "ClassTotHigh",
             "ADAForTransKHigh"}) {
        // Being disabled and having click focus are two separate guards: the focus policy keeps
        // the box out of the Tab order by itself.
        EXPECT_FALSE(page.box(display)->isEnabled()) << display;
        EXPECT_EQ(page.box(display)->focusPolicy(), Qt::ClickFocus) << display;
    }
    EXPECT_EQ(page.box("Kinder1")->objectName(), "txtKinder1");
    EXPECT_EQ(page.box("Kinder1")->toolTip(), "Total Kindergarten:");
    EXPECT_EQ(page.caption("lblFields", 27), "Total Grades 7 and 8");
    EXPECT_EQ(page.caption("lblFields1", 62), "A-62");
}

TEST_F(BlockGrantPage, PropertiesBearThePagesNamesAndEditsCountOnce)
{
    // A box can be reached by its field name or by a property name, and both must lead to the same
    // value: 3.5 written as KindergartenElementary is read back as Kinder1. The next lines check
    // this in both directions.
    page.setValue("KindergartenElementary", 3.5);
    EXPECT_EQ(page.value("Kinder1"), 3.5);
    page.setGrades1to3Elementary(4.25);
    EXPECT_EQ(page.value("G1to31"), 4.25);
    EXPECT_EQ(page.Grades1to3Elementary(), 4.25);
    page.setValue("G1to31", 6.0);
    EXPECT_EQ(page.Grades1to3Elementary(), 6.0);
    page.setValue("ADATotalshigh", 9.0);
    EXPECT_EQ(page.value("RES_HIGH_ADA_TOT"), 9.0);
    EXPECT_EQ(propChanged.count(), 0) << "writes by code are no edits";
    EXPECT_EQ(page.value("ClassKinder4"), 0.0) << "an empty box reads 0";

    // Only the notices are cleared, since the writes above may have raised some. PropChanged has
    // just been shown to stand at 0 and needs no reset.
    notices.clear();
    QTest::keyClicks(page.box("Kinder1"), "7");
    QTest::keyClicks(page.box("G1to31"), "8");
    QTest::keyClicks(page.box("RES_ELEM_SP_ED_KINDER"), "9");
    EXPECT_EQ(propChanged.count(), 3);
    ASSERT_EQ(notices.count(), 3);
    // The notice carries the property name for Kinder1, but the field name for G1to31 even though
    // that box also answers to Grades1to3Elementary. Code listening for the notice has to compare
    // with these exact names.
    EXPECT_EQ(notices[0][0].toString(), "KindergartenElementary");
    EXPECT_EQ(notices[1][0].toString(), "G1to31") << "one notice name for A-3's two properties";
    EXPECT_EQ(notices[2][0].toString(), "RES_ELEM_SP_ED_KINDER");
}

TEST_F(BlockGrantPage, EveryFieldIsWrittenAndReadBackAsANumber)
{
    int fields = 0;
    for (const entry::FieldDescription& field : page.description().fields) {
        // The date and the answers are no numbers and are passed over, as is a field without a
        // property.
        if (field.kind != entry::FieldKind::Number || !field.hasProperty)
            continue;
        ++fields;
        page.setValue(field.name, -12.5);
        EXPECT_EQ(page.value(field.name), -12.5) << field.name.toStdString();
        // Only part of the text is compared, because some lines put a blank before the bracket and
        // others do not.
        EXPECT_TRUE(page.box(field.name)->text().contains("(12.50)")) << field.name.toStdString();
        if (!field.propertyName.isEmpty()) {
            EXPECT_EQ(page.value(field.propertyName), -12.5) << field.propertyName.toStdString();
        }
    }
    // A-0 to A-60 are 61 lines, and 61 plus the four totals is 65. The count also keeps the loop
    // from passing with nothing tested.
    EXPECT_EQ(fields, 65) << "lines A-0 to A-60 and the four totals";
    EXPECT_EQ(propChanged.count(), 0);
}

// Runs the three first-year answers through the three periods. The date opens on a Yes alone,
// whatever the period, while the period alone decides which cease button is shown: at 3 the usual
// pair is disabled and the annual button takes the place of its Yes.
TEST_F(BlockGrantPage, SetLEATypeOpensTheDateByTheFirstYearAndShowsTheCeaseAnswerReadOnlyAtAnnual)
{
    enum Answer { Yes, No, None };
    struct Case {
        Answer firstYear;
        qint32 period;
        bool dateOpen;
    };
    const Case cases[] = {
        {Yes, 1, true}, {Yes, 2, true}, {Yes, 3, true},
        {No, 1, false}, {No, 2, false}, {No, 3, false},
        {None, 1, false}, {None, 2, false}, {None, 3, false},
    };
    for (const Case& c : cases) {
        // A new page for each case keeps the answer and the enabling of one case from leaking into
        // the next.
        ctlAttCsBgu fresh;
        fresh.setOptionFirstYearYes(c.firstYear == Yes);
        fresh.setOptionFirstYearNo(c.firstYear == No);
        core::clsGlobalParam context = period(c.period);
        fresh.SetLEAType(context);
        const std::string name = std::to_string(c.firstYear) + " at " + std::to_string(c.period);
        EXPECT_EQ(fresh.control("Dater")->isEnabled(), c.dateOpen) << name;
        QRadioButton* yes = fresh.option("OpDayYes");
        QRadioButton* annualYes = fresh.option("OptYesforAnnual");
        const bool annual = c.period == 3;
        // The page is never shown here, so isVisible would be false throughout; isVisibleTo tells
        // whether the button would show once its page does.
        EXPECT_EQ(yes->isVisibleTo(&fresh), !annual) << name;
        EXPECT_EQ(yes->isEnabled(), !annual) << name;
        EXPECT_EQ(fresh.option("OpDayNo")->isEnabled(), !annual) << name;
        EXPECT_EQ(annualYes->isVisibleTo(&fresh), annual) << name;
        EXPECT_FALSE(annualYes->isEnabled()) << name;
        if (annual) {
            EXPECT_EQ(annualYes->geometry(), yes->geometry()) << name;
        }
    }
}

TEST_F(BlockGrantPage, FirstYearNoEmptiesAndClosesTheDateAndYesReopensItBlank)
{
    page.option("OptFirstYearYes")->click();
    EXPECT_EQ(firstYearYes.count(), 1);
    EXPECT_TRUE(page.control("Dater")->isEnabled());
    page.setDater("09/01/2016");
    EXPECT_EQ(page.Dater(), "09/01/2016");
    EXPECT_EQ(propChanged.count(), 0) << "a date written by code is no edit";

    // The user's No empties the date: an edit, then the event.
    QList<QString> order;
    // Both handlers are connected after the first Yes and the date are set, so the list holds only
    // what the click on No raises, in the order it is raised.
    QObject::connect(&page, &FieldGridControl::PropChanged, &page, [&] { order << "PropChanged"; });
    QObject::connect(&page, &ctlAttCsBgu::OptionFirstYearNo, &page, [&] { order << "OptionFirstYearNo"; });
    page.option("OptFirstYearNo")->click();
    EXPECT_EQ(page.Dater(), "__/__/____");
    EXPECT_FALSE(page.control("Dater")->isEnabled());
    EXPECT_EQ(order, (QList<QString>{"PropChanged", "OptionFirstYearNo"}));
    EXPECT_FALSE(page.optionFirstYearYes());
    EXPECT_TRUE(page.optionFirstYearNo());

    page.option("OptFirstYearYes")->click();
    EXPECT_TRUE(page.control("Dater")->isEnabled());
    // Going back to Yes opens the box but does not bring the old date back: No has discarded it.
    EXPECT_EQ(page.Dater(), "__/__/____");
    EXPECT_EQ(firstYearYes.count(), 2);
}

// Answers set from code go through the same events as clicks, once per real change. They also
// empty the date on a No, but unlike the user's click this counts as no edit.
TEST_F(BlockGrantPage, AnswersWrittenByCodeRaiseTheirEventOncePerChangeAndNoEdit)
{
    page.setDater("09/01/2016");
    page.setOptionFirstYearYes(true);
    page.setOptionFirstYearYes(true);
    EXPECT_EQ(firstYearYes.count(), 1) << "choosing the chosen answer again raises nothing";
    page.setOptionFirstYearNo(true);
    EXPECT_EQ(firstYearNo.count(), 1);
    EXPECT_FALSE(page.optionFirstYearYes()) << "one answer clears the other";
    EXPECT_EQ(page.Dater(), "__/__/____");
    page.setOptionFirstYearNo(false);
    EXPECT_FALSE(page.optionFirstYearNo());
    EXPECT_EQ(firstYearNo.count(), 1) << "clearing raises nothing";

    // Yes is chosen twice, once by code and once by click, with No in between, which gives two Yes
    // events and one No. Clearing Yes then raises nothing and does not bring No back, so neither
    // answer is left chosen.
    page.setOptionDayYes(true);
    page.setOptionDayNo(true);
    page.option("OpDayYes")->click();
    page.setOptionDayYes(false);
    EXPECT_EQ(ceasedYes.count(), 2);
    EXPECT_EQ(ceasedNo.count(), 1);
    EXPECT_FALSE(page.optionDayYes());
    EXPECT_FALSE(page.optionDayNo());
    EXPECT_EQ(propChanged.count(), 0) << "an answer is no edit of a box";

    // The set-by-code flag lasts for a write only: the next keystroke counts.
    QTest::keyClicks(page.box("Kinder3"), "1");
    EXPECT_EQ(propChanged.count(), 1);
}

// The page in an active window, entered as its screen enters it.
class ShownBlockGrantPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The answer must be set before SetLEAType, which opens the date by it, and both before
        // the page is shown. Otherwise the date would be closed when the page is entered and could
        // not be the first box to take the focus.
        host.page->setOptionFirstYearYes(true);
        core::clsGlobalParam context = period(2);
        host.page->SetLEAType(context);
        ASSERT_TRUE(host.show());
    }

    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlAttCsBgu> host{{900, 480}};
};

TEST_F(ShownBlockGrantPage, TabAndEnterRunFromTheDateThroughBothColumnsToTheEnd)
{
    ASSERT_EQ(focusedName(), "txtDater");
    // The expected path comes from the page's field description, so the walk checks that the live
    // focus order agrees with it. The fixed size guards against both being short in the same way.
    const QStringList expected = screens_test::tabStopsFromData(*host.page);
    ASSERT_EQ(expected.size(), 62) << "the date and lines A-0 to A-60";
    EXPECT_EQ(expected.indexOf("txtG9to121"), expected.indexOf("txtClassAda7to8SpEdNpsExLci") + 1)
        << "after A-58 comes the High School column at A-9";
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Tab), expected);
    EXPECT_EQ(host.reachEndCount, 1);

    // The first walk has left the last box, so the focus is put back on the date before Enter is
    // tried. The end count is checked before this, while only one walk has been made.
    host.page->control("Dater")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Return), expected) << "Enter moves on as Tab";
}

TEST_F(ShownBlockGrantPage, ShiftTabAtTheFirstBoxComesBackToIt)
{
    ASSERT_EQ(focusedName(), "txtDater");
    // Entering the page for show has already counted, so the test compares with the count at this
    // point. The rise by one proves the page was left and entered anew, not that the focus simply
    // stayed put.
    const int entered = host.enterCount;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(host.enterCount, entered + 1);
    EXPECT_EQ(focusedName(), "txtDater");
}

TEST_F(ShownBlockGrantPage, TheDateSlashMovesToTheNextPartAndTypesNothing)
{
    platform::ui::GTMaskText* date = dateBox(*host.page);
    date->setFocus(Qt::OtherFocusReason);
    // In the mask __/__/____ the parts start at 0, 3 and 6. A slash typed at 1 moves to 3, the
    // next to 6, and in the year there is no further part, so the caret stays at 6.
    date->setCursorPosition(1);
    QTest::keyClick(date, '/');
    EXPECT_EQ(date->cursorPosition(), 3);
    QTest::keyClick(date, '/');
    EXPECT_EQ(date->cursorPosition(), 6);
    QTest::keyClick(date, '/');
    EXPECT_EQ(date->cursorPosition(), 6);
    EXPECT_EQ(host.page->Dater(), "__/__/____");
}

TEST_F(ShownBlockGrantPage, LineA1TheDateAndLineA9ShowTheTopOfThePage)
{
    QScrollBar* bar = host.page->verticalBar();
    for (const char* field : {"Kinder1", "Dater", "G9to121"}) {
        // Focusing a box far down scrolls the page first. The assertion that the bar has moved is
        // needed, or the final check for 0 would pass on a page that never scrolled.
        host.page->box("ClassAda9to12SpEdNpsExLci")->setFocus(Qt::OtherFocusReason);
        ASSERT_GT(bar->value(), 0);
        host.page->control(field)->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(bar->value(), 0) << field;
    }
}

} // namespace
