/*
 * Drives the section switcher with real mouse and key events on a small form and checks which page
 * shows, where the focus ends and how often TabClick is raised. The switcher has two faces for the
 * same list of sections, a tab strip and a combo box, with a button to change from one to the
 * other. Choosing a section shows its page and raises TabClick, to which the host replies by
 * focusing the switcher; in tab mode the focus then passes on to the page. Several loops reuse one
 * switcher, so mode and sections carry over unless reset.
 */
#include "core/ctlTabCombo.h"

#include "tests/core/CoreTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>

using core::ctlTabCombo;

namespace {

// An entry screen in miniature: the switcher above three pages, each with one
// field. Like every host it registers its pages, shows the first itself and
// answers TabClick by focusing the switcher.
class ctlTabComboTest : public ::testing::Test {
protected:
    // Builds the form and waits until its window is active, since focus checks mean nothing in an
    // inactive window. The form owns every widget made here, so the raw pointers need no deletion.
    // No section is registered yet; each test does that itself.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        switcher = new ctlTabCombo(&form);
        switcher->setObjectName("ctlTabCombo1");
        layout->addWidget(switcher);
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QWidget(&form);
            // The name matters: sections are registered by page name, and the switcher finds the
            // widget on the form by it.
            pages[i]->setObjectName(QString("ctlPage%1").arg(i + 1));
            auto* field = new QLineEdit(pages[i]);
            field->setObjectName(QString("txtField%1").arg(i + 1));
            layout->addWidget(pages[i]);
        }
        // A button of the host after the pages, from which Tab goes round to the switcher.
        cmdClose = new QPushButton(QStringLiteral("Clos&e"), &form);
        cmdClose->setObjectName("cmdClose");
        layout->addWidget(cmdClose);
        QObject::connect(switcher, &ctlTabCombo::TabClick, &form, [this] { switcher->setFocus(); });
        form.resize(600, 400);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Gives the switcher its form, adds the first count sections and shows page 1. The pages after
    // the first are hidden whatever count is, so an unregistered page does not stay in view and
    // upset shownPage.
    void registerPages(int count = 3)
    {
        switcher->setParentForm(&form);
        for (int i = 0; i < count; ++i)
            switcher->AddItem(QString("Section %1").arg(i + 1), pages[i]->objectName());
        for (int i = 1; i < 3; ++i)
            pages[i]->hide();
        pages[0]->show();
    }

    QTabBar* tabs() const { return switcher->findChild<QTabBar*>("tabCtl"); }
    QComboBox* combo() const { return switcher->findChild<QComboBox*>("cboCtl"); }
    QToolButton* button(const char* name) const { return switcher->findChild<QToolButton*>(name); }

    void clickTab(int index) { QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center()); }

    // The one page on show (1-based), 0 when none or several are.
    int shownPage() const
    {
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (pages[i]->isVisible()) {
                // A second visible page gives 0 at once, so a test that expects one page also
                // fails when two are shown together.
                if (shown != 0)
                    return 0;
                shown = i + 1;
            }
        }
        return shown;
    }

    // Takes a 1-based page number. Focus on the page itself or on any widget inside it counts.
    bool focusIsOn(int page) const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == pages[page - 1] || pages[page - 1]->isAncestorOf(focused));
    }

    QWidget form;
    ctlTabCombo* switcher = nullptr;
    std::array<QWidget*, 3> pages{};
    QPushButton* cmdClose = nullptr;
};

TEST_F(ctlTabComboTest, StartsInTabModeWithTheFirstSection)
{
    registerPages();
    EXPECT_EQ(switcher->mode(), "Tab");
    EXPECT_EQ(switcher->CurrentIndex(), 1);
    EXPECT_EQ(switcher->TabNumber(), 1);
    EXPECT_EQ(tabs()->count(), 3);
    // Both lists are filled at registration, although only the tab strip is on show.
    EXPECT_EQ(combo()->count(), 3);
    EXPECT_TRUE(tabs()->isVisible());
    EXPECT_TRUE(button("cmdCombo")->isVisible());
    EXPECT_FALSE(combo()->isVisible());
    EXPECT_FALSE(button("cmdTab")->isVisible());
    EXPECT_EQ(shownPage(), 1) << "registering shows nothing by itself";
}

TEST_F(ctlTabComboTest, ClickingATabShowsItsPageAndRaisesTabClick)
{
    registerPages();
    QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
    clickTab(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(switcher->CurrentIndex(), 2);
    EXPECT_EQ(switcher->TabNumber(), 2);
    EXPECT_TRUE(focusIsOn(2)) << "the focus ends on the page, not on the switcher";
}

// With one section, tab mode leaves the section on show as it is; combo mode
// shows its page again.
TEST_F(ctlTabComboTest, NextControlWrapsInBothModes)
{
    // From section 1 of 3, one step gives 2, two give 3 and three come round to 1, with one
    // TabClick for each step. With a single section only combo mode raises a click.
    registerPages();
    const struct {
        bool comboMode;
        int sections;
        int steps;
        int expected;
        int clicks;
    } cases[] = {
        {false, 3, 1, 2, 1}, {false, 3, 2, 3, 2}, {false, 3, 3, 1, 3}, {false, 1, 1, 1, 0},
        {true, 3, 1, 2, 1},  {true, 3, 2, 3, 2},  {true, 3, 3, 1, 3},  {true, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // Empties the switcher first; otherwise the sections of the last case would still be there
        // and the wrap would come later.
        switcher->DelItem();
        registerPages(c.sections);
        if (c.comboMode)
            QTest::mouseClick(button("cmdCombo"), Qt::LeftButton);
        else if (switcher->mode() != "Tab")
            QTest::mouseClick(button("cmdTab"), Qt::LeftButton);
        // Made after the mode change, so that only the steps below are counted.
        QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
        // NextControl tells whether it chose a section, which for these cases is the same as
        // whether any click is expected.
        for (int i = 0; i < c.steps; ++i)
            EXPECT_EQ(switcher->NextControl(), c.clicks > 0);
        const std::string label = (c.comboMode ? "combo, " : "tab, ") + std::to_string(c.sections) + " sections, "
            + std::to_string(c.steps) + " steps";
        EXPECT_EQ(switcher->CurrentIndex(), c.expected) << label;
        EXPECT_EQ(shownPage(), c.expected) << label;
        EXPECT_EQ(clicks.count(), c.clicks) << label;
        // Nothing was chosen, so the focus was not moved and there is nothing to check about it.
        if (c.clicks == 0)
            continue;
        if (c.comboMode)
            EXPECT_TRUE(combo()->hasFocus()) << label << ": the host's focus stays on the combo";
        else
            EXPECT_TRUE(focusIsOn(c.expected)) << label;
    }
}

// A page whose every box is closed would hand on the focus it is given: the
// switcher passes over its section, and chooses none when no other section
// has an open box (nor the one on show again in combo mode).
TEST_F(ctlTabComboTest, NextControlPassesOverSectionsWithoutAnOpenBox)
{
    // The search starts after section 1. With {open, closed, open} it passes 2 and takes 3. With
    // only page 1 open it comes round to where it began: combo mode chooses 1 again, tab mode
    // chooses nothing.
    const struct {
        const char* name;
        bool comboMode;
        std::array<bool, 3> open;
        int expected; // 0: none chosen
    } cases[] = {
        {"tab, second closed", false, {true, false, true}, 3},
        {"combo, second closed", true, {true, false, true}, 3},
        {"tab, only the one on show open", false, {true, false, false}, 0},
        {"combo, only the one on show open", true, {true, false, false}, 1},
        {"tab, every one closed", false, {false, false, false}, 0},
        {"combo, every one closed", true, {false, false, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switcher->DelItem();
        registerPages();
        if (c.comboMode)
            QTest::mouseClick(button("cmdCombo"), Qt::LeftButton);
        else if (switcher->mode() != "Tab")
            QTest::mouseClick(button("cmdTab"), Qt::LeftButton);
        // Sets all three boxes in each case, which also undoes what the last case disabled.
        for (int i = 0; i < 3; ++i)
            pages[i]->findChild<QLineEdit*>()->setEnabled(c.open[i]);
        QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
        EXPECT_EQ(switcher->NextControl(), c.expected != 0);
        EXPECT_EQ(clicks.count(), c.expected != 0 ? 1 : 0);
        // When no section is chosen, page 1 stays on show, as registerPages left it.
        EXPECT_EQ(shownPage(), c.expected != 0 ? c.expected : 1);
        EXPECT_EQ(switcher->CurrentIndex(), c.expected != 0 ? c.expected : 1);
    }
}

// The host says what an open box is.
TEST_F(ctlTabComboTest, TheHostsTestSaysWhichPagesHaveAnOpenBox)
{
    registerPages();
    // All three fields are enabled, yet only page 3 passes this test, so it replaces the
    // switcher's own idea of an open box. The second NextControl starts on page 3, finds 1 and 2
    // closed and returns false.
    switcher->setOpenBoxTest([this](const QWidget& page) { return &page == pages[2]; });
    EXPECT_TRUE(switcher->NextControl());
    EXPECT_EQ(shownPage(), 3);
    EXPECT_FALSE(switcher->NextControl());
    EXPECT_EQ(shownPage(), 3);
}

TEST_F(ctlTabComboTest, TabIntoTheSwitcherGoesOnToThePageOnShowInTabModeAndStaysOnTheCombo)
{
    registerPages();
    clickTab(1);
    ASSERT_EQ(shownPage(), 2);
    // Tab mode has to come first: the click on cmdCombo below changes the mode for good, and no
    // step changes it back.
    for (const bool comboMode : {false, true}) {
        SCOPED_TRACE(comboMode ? "combo mode" : "tab mode");
        if (comboMode)
            QTest::mouseClick(button("cmdCombo"), Qt::LeftButton);
        // The button is last in the tab order, so the Tab key sent to it wraps round to the
        // switcher.
        cmdClose->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
        QTest::keyClick(cmdClose, Qt::Key_Tab);
        if (comboMode)
            EXPECT_TRUE(combo()->hasFocus()) << "the user chooses the section in the list";
        else
            EXPECT_TRUE(focusIsOn(2)) << "the tab strip keeps no focus";
        EXPECT_EQ(shownPage(), 2);
        EXPECT_EQ(switcher->CurrentIndex(), 2);
        EXPECT_EQ(clicks.count(), 0) << "no section is chosen";
    }
}

TEST_F(ctlTabComboTest, ComboModeShowsTheChosenEntry)
{
    registerPages();
    clickTab(1);
    QTest::mouseClick(button("cmdCombo"), Qt::LeftButton);
    EXPECT_EQ(switcher->mode(), "Combo");
    EXPECT_TRUE(combo()->isVisible());
    EXPECT_TRUE(button("cmdTab")->isVisible());
    EXPECT_FALSE(tabs()->isVisible());
    EXPECT_EQ(switcher->cbotext(), "Section 2");
    EXPECT_EQ(shownPage(), 2) << "switching mode keeps the page";

    QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
    combo()->setFocus();
    // The combo took over section 2 from the tab strip, so one step down chooses section 3.
    QTest::keyClick(combo(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(switcher->CurrentIndex(), 3);
    // CurrentIndex follows the control in use, while TabNumber reads the tab strip alone. In combo
    // mode the two may differ, here 3 and 2.
    EXPECT_EQ(switcher->TabNumber(), 2) << "the tab strip's selection does not follow the combo";
}

TEST_F(ctlTabComboTest, BackToTabModeSelectsTheComboEntry)
{
    registerPages();
    QTest::mouseClick(button("cmdCombo"), Qt::LeftButton);
    combo()->setFocus();
    // Two steps down, from section 1 over 2 to 3, while the tab strip stays where it was.
    QTest::keyClick(combo(), Qt::Key_Down);
    QTest::keyClick(combo(), Qt::Key_Down);
    ASSERT_EQ(shownPage(), 3);

    QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
    QTest::mouseClick(button("cmdTab"), Qt::LeftButton);
    EXPECT_EQ(switcher->mode(), "Tab");
    EXPECT_TRUE(tabs()->isVisible());
    EXPECT_FALSE(combo()->isVisible());
    // The strip catches up with the combo on the way back. It does so without raising TabClick, or
    // hosts would react to a choice nobody made.
    EXPECT_EQ(switcher->TabNumber(), 3);
    EXPECT_EQ(switcher->CurrentIndex(), 3);
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(clicks.count(), 0) << "the mode buttons do not change the section";
}

TEST_F(ctlTabComboTest, DisabledSwitcherTakesNoChoice)
{
    registerPages();
    // Despite its name the call blocks both ways of choosing: the tab strip ignores the click
    // below as well as the combo its key.
    switcher->cboCTL_Disable();
    QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
    clickTab(2);
    QTest::keyClick(combo(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(switcher->TabNumber(), 1);

    switcher->cboCTL_Enable();
    // The same click as before now works, so the earlier one failed only because the switcher was
    // disabled.
    clickTab(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownPage(), 3);
}

TEST_F(ctlTabComboTest, EnableCtlReachesEveryPage)
{
    registerPages();
    // Disables the pages themselves, not the switcher. Pages that are hidden at the time are
    // reached too, as the loop over all three shows.
    switcher->EnableCtl(false);
    for (QWidget* page : pages)
        EXPECT_FALSE(page->isEnabled());
    switcher->EnableCtl(true);
    for (QWidget* page : pages)
        EXPECT_TRUE(page->isEnabled());
}

TEST_F(ctlTabComboTest, APageMissingFromTheFormIsReported)
{
    // Two sections have a real page and the third names a widget the form lacks. Choosing section
    // 2 still meets that third name, because the pages that are not chosen have to be hidden.
    registerPages(2);
    switcher->AddItem("Missing", "ctlNoSuchPage");
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);
    clickTab(1);
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "ctlTabCombo");
    EXPECT_EQ(handler.reports()[0].procedure, "VisibleCtl");
    // After Ignore the chosen page is shown all the same; one bad name does not stop the others.
    EXPECT_EQ(shownPage(), 2);
}

TEST_F(ctlTabComboTest, EmptySwitcherDoesNothing)
{
    switcher->setParentForm(&form);
    EXPECT_EQ(switcher->TabNumber(), 0);
    // CurrentIndex is 1 even without sections, so it cannot tell whether the switcher is empty.
    // TabNumber gives 0.
    EXPECT_EQ(switcher->CurrentIndex(), 1);
    QSignalSpy clicks(switcher, &ctlTabCombo::TabClick);
    switcher->NextControl();
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
