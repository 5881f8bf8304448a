/*
 * Logs on as contacts of different groups and checks what the main window makes of each: its title
 * and status bar, its menus, its two grids, and what closing, logout and exit leave behind. The
 * tests work the window through its menu handlers and the fixture's mouse helpers, and read the
 * results from the widgets, the globals in core and the installation's database. Loops log on anew
 * in each pass and use the window reference that logOnAs returns for it. After a logout, close or
 * exit, flushDeletedWindows() runs before anything is checked.
 */
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Connection.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QLabel>

namespace {

using app::frmMain;

// Needs nothing beyond the fixture, which has already brought the program to its logon screen; the
// class gives these tests their group name.
class MainWindowStart : public tests::MainWindowFixture {};

TEST_F(MainWindowStart, TitleAndStatusBarNameTheFiscalYearPeriodAndCorrectionMode)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    EXPECT_EQ(window.statusPanelText(1), "Allotrix Gatherix  -  Version  17.00");
    EXPECT_EQ(window.statusPanelText(2), "Marcus Ocampo");
    EXPECT_EQ(window.statusPanelText(4), "Certification");

    // The steps run in this order in one window, so each also checks the change away from the step
    // before. Going from corrected Annual to Annual shows that the "Correction" ending disappears
    // again.
    const struct {
        const char* step;
        // The menu handler that leads to the step; null for the logon, where the state the window
        // opened in is checked.
        void (frmMain::*choose)();
        const char* title;
        const char* panel3;
        const char* checkedItem;
    } cases[] = {
        {"logon", nullptr, "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ P-2", "FY 2017-18  P-2", "mnuPeriod_P2"},
        {"P-1", &frmMain::mnuPeriod_P1_Click, "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ P-1", "FY 2017-18  P-1",
            "mnuPeriod_P1"},
        {"corrected P-2", &frmMain::mnu_PY_P2_Click, "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ P-2 Correction",
            "FY 2017-18  P-2 Correction", "mnu_PY_P2"},
        {"corrected Annual", &frmMain::mnu_PY_Annual_Click,
            "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ Annual Correction", "FY 2017-18  Annual Correction",
            "mnu_PY_Annual"},
        {"Annual", &frmMain::mnuPeriod_Annual_Click, "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ Annual",
            "FY 2017-18  Annual", "mnuPeriod_Annual"},
        {"P-2", &frmMain::mnuPeriod_P2_Click, "Allotrix Gatherix MAIN MENU \\ FY 2017-18 \\ P-2", "FY 2017-18  P-2",
            "mnuPeriod_P2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        if (c.choose)
            (window.*c.choose)();
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_EQ(window.statusPanelText(3), c.panel3);
        // Changing the period must leave the user's name in its panel.
        EXPECT_EQ(window.statusPanelText(2), "Marcus Ocampo");
        // Exactly one of the five period items carries the mark.
        QStringList checked;
        // All the period items are collected, not just the expected one, so a mark left behind by
        // the previous step makes the lists differ.
        for (QAction* item : {window.menus.mnuPeriod_P1, window.menus.mnuPeriod_P2, window.menus.mnuPeriod_Annual,
                 window.menus.mnu_PY_P2, window.menus.mnu_PY_Annual}) {
            if (item->isChecked())
                checked.append(item->objectName());
        }
        EXPECT_EQ(checked, QStringList{c.checkedItem});
    }
}

// What the user of each group sees of the LEA, Tools and Certification
// Exception menus once the window has opened.
TEST_F(MainWindowStart, MenusFollowTheLoggedOnGroup)
{
    const struct {
        const char* contact;
        const char* leaItems;     // visible LEA items, "*" after a checked one, "-" after a disabled one
        const char* toolItems;    // visible Tools items
        const char* exceptions;   // visible Certification Exception items
        const char* printExtras;  // visible of COE Certification, LEA Status Report, its SELPA item
    } cases[] = {
        {"Dana Whitfield", "mnuLEA_COE* mnuLEA_SD mnuLEA_Charter mnuLEA_COE_Auditor mnuSELPA",
            "mnuTools_UserInfo mnuTools_ContactInfo mnusepForeca mnuUploadCertifiedData",
            "mnuCertCounty mnuCertDistrict mnuCertCharter mnuCertTax mnuCertSELPA",
            "mnu_Coe_Certification mnuStatus mnuSelpaStatus"},
        {"Tomas Lindqvist", "mnuLEA_COE_Auditor*", "mnuTools_UserInfo", "mnuCertTax", "mnuSelpaStatus"},
        {"Marcus Ocampo", "mnuLEA_SD* mnuLEA_Charter mnuSELPA", "mnuTools_UserInfo mnuTools_ContactInfo",
            "mnuCertDistrict mnuCertCharter mnuCertSELPA", "mnuStatus"},
        {"Priya Raman", "mnuLEA_Charter*", "mnuTools_UserInfo mnuTools_ContactInfo", "mnuCertCharter",
            "mnuSelpaStatus"},
        {"Helen Stroud", "mnuSELPA*", "mnuTools_UserInfo mnuTools_ContactInfo mnusepForeca mnuUploadCertifiedData",
            "mnuCertSELPA", "mnuSelpaStatus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        frmMain& window = logOnAs(c.contact);
        const app::MainMenus& m = window.menus;
        // Joins the object names of the visible items in the order they are passed, so the
        // expected texts must keep that order. Only the LEA menu is read with marks; there, an
        // item both checked and disabled would read "name*-".
        const auto visible = [](std::initializer_list<QAction*> items, bool marks) {
            QStringList names;
            for (QAction* item : items) {
                // For a QAction this is the item's own setting, so it can be read without opening
                // the menu.
                if (!item->isVisible())
                    continue;
                QString name = item->objectName();
                if (marks && item->isChecked())
                    name += '*';
                if (marks && !item->isEnabled())
                    name += '-';
                names.append(name);
            }
            return names.join(' ');
        };
        EXPECT_EQ(visible({m.mnuLEA_COE, m.mnuLEA_SD, m.mnuLEA_Charter, m.mnuLEA_COE_Auditor, m.mnuSELPA}, true),
            c.leaItems);
        // The first separator, mnusepRecon and mnuReconciliation are passed too but stand in none
        // of the expected texts, so they must be hidden for every contact listed.
        EXPECT_EQ(visible({m.mnuTools_Sep1, m.mnuTools_UserInfo, m.mnuTools_ContactInfo, m.mnusepRecon,
                              m.mnuReconciliation, m.mnusepForeca, m.mnuUploadCertifiedData},
                      false),
            c.toolItems);
        EXPECT_EQ(visible({m.mnuCertCounty, m.mnuCertDistrict, m.mnuCertCharter, m.mnuCertTax, m.mnuCertSELPA}, false),
            c.exceptions);
        EXPECT_EQ(visible({m.mnu_Coe_Certification, m.mnuStatus, m.mnuSelpaStatus}, false), c.printExtras);
        // Nothing checks a LEA kind but its own.
        int checkedKinds = 0;
        for (QAction* item : {m.mnuLEA_COE, m.mnuLEA_SD, m.mnuLEA_Charter, m.mnuLEA_COE_Auditor, m.mnuSELPA})
            checkedKinds += item->isChecked() ? 1 : 0;
        // Exactly one, counted over visible and hidden items alike, since the text above would not
        // show a mark on a hidden one.
        EXPECT_EQ(checkedKinds, 1);
        // Besides being hidden, the command must be disabled.
        EXPECT_FALSE(m.mnuReconciliation->isEnabled());
    }
}

TEST_F(MainWindowStart, TheWindowOpensWithTheEntryScreensLockedUntilAnLeaIsChosen)
{
    frmMain& window = logOnAs("Dana Whitfield");
    EXPECT_EQ(window.lblLeaList->text(), "County Offices of Zerirovad");
    EXPECT_EQ(column(window.dgLEA, "DISTRICT_NAME"), QStringList{"Marrowmere County Office of Zerirovad"});
    EXPECT_FALSE(window.dgForms->isEnabled());
    // These two buttons belong to the entry screens and are locked along with their grid; choosing
    // an LEA below unlocks the grid and the first button.
    EXPECT_FALSE(window.cmdSelection[0]->isEnabled());
    EXPECT_FALSE(window.cmdSelection[1]->isEnabled());
    // A list of one LEA has its selection buttons enabled but hidden.
    EXPECT_TRUE(window.cmdSelection[2]->isEnabled());
    EXPECT_FALSE(window.cmdSelection[2]->isVisible());
    EXPECT_FALSE(window.cmdSelection[3]->isVisible());
    EXPECT_EQ(window.cmdSelection[0]->text(), "Select All");
    EXPECT_EQ(window.cmdSelection[1]->text(), "Deselect All");

    // Clicks the row selector of the only LEA, which is what opens the entry screens to the mouse.
    activateLea("Marrowmere County Office of Zerirovad");
    EXPECT_TRUE(window.dgForms->isEnabled());
    EXPECT_TRUE(window.cmdSelection[0]->isEnabled());
    // The saved position counts from 1: the LEA is in row 0 of the grid and at position 1 here.
    EXPECT_EQ(core::gSavedLEAPosition, 1);
    EXPECT_FALSE(window.dgForms->recordsetModel()->rowCount() == 0);
    EXPECT_TRUE(prompter.prompts().empty());
}

// Closing resets SELECTED of every KIV_LEAS row carrying the user's own code,
// in every fiscal year, and of every catalogue row.
TEST_F(MainWindowStart, ClosingClearsTheUsersOwnSelectionMarks)
{
    // Adds the district in an earlier fiscal year, so that clearing across years can be seen:
    // 2016/51/61040/0 is missing from the marks that survive Marcus Ocampo's closing.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, "
            "LEA_TYPE, STAT_TYPE) VALUES (2016, 51, 61040, 0, 'Quarry Hill Unified School District', 3, 'OPEN')");
    const struct {
        const char* contact;
        // For Marcus Ocampo every marked row of district 61040 is cleared, its schools included;
        // for Priya Raman only school 5130031; for Dana Whitfield all of county 51. For Helen
        // Stroud none of the marked rows is cleared, so her list names them all.
        const char* stillSelected; // the rows whose mark survives, as "year/county/district/school"
    } cases[] = {
        {"Marcus Ocampo", "2016/51/61010/0 2017/51/10512/0 2017/51/61010/0 2017/52/62030/0 2017/52/62030/5299001"},
        {"Priya Raman",
            "2016/51/61010/0 2016/51/61040/0 2017/51/10512/0 2017/51/61010/0 2017/51/61040/0 2017/51/61040/5199001 "
            "2017/52/62030/0 2017/52/62030/5299001"},
        {"Dana Whitfield", "2017/52/62030/0 2017/52/62030/5299001"},
        {"Helen Stroud",
            "2016/51/61010/0 2016/51/61040/0 2017/51/10512/0 2017/51/61010/0 2017/51/61040/0 2017/51/61040/5130031 "
            "2017/51/61040/5199001 2017/52/62030/0 2017/52/62030/5299001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        // Marks the rows again in each pass, because the closing in the pass before cleared some
        // of them.
        execute("UPDATE KIV_LEAS SET SELECTED = 'Yes' WHERE SCHOOL_DISTRICT_ID IN (61010, 61040, 10512, 62030) "
                "AND SCHOOL_ID IN (0, 5130031, 5199001, 5299001)");
        execute("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes'");
        frmMain& window = logOnAs(c.contact);
        core::gLogOut = "LogOut";
        window.close();
        flushDeletedWindows();

        QStringList selected;
        // Reads through a connection of its own, so the result is what the closing stored in the
        // database file, not what the program holds in memory.
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        // The fixed order lets the rows be compared as one text with the expected list.
        const auto rows = connection.query("SELECT FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID FROM KIV_LEAS "
                                           "WHERE SELECTED = 'Yes' ORDER BY 1, 2, 3, 4");
        for (; !rows->eof(); rows->moveNext()) {
            selected.append(QStringLiteral("%1/%2/%3/%4")
                                .arg(rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
                                    rows->value(3).toString()));
        }
        EXPECT_EQ(selected.join(' '), c.stillSelected);
        // Unlike the LEA rows, the catalogue is cleared completely, whoever was logged on.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OZR_MULV_FORMS WHERE SELECTED <> 'No'").toLong(), 0);
    }
}

TEST_F(MainWindowStart, LogoutReturnsToTheLogonScreenKeepingConnectionAndLock)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    // Put up first, so that the logout has a message to take down; the check comes further below.
    app::modMain::ShowWaitMsg("Please wait...");
    window.mnuNew_Logout_Click();
    flushDeletedWindows();
    EXPECT_EQ(frmMain::instance(), nullptr);
    EXPECT_EQ(visibleWindow<app::frmMain>(), nullptr);
    app::frmLogon* logon = visibleWindow<app::frmLogon>();
    ASSERT_NE(logon, nullptr);
    // At the program's start the logon screen is application modal; after a logout it must not be.
    EXPECT_FALSE(logon->isModal());
    EXPECT_TRUE(core::gLogOut.isEmpty());
    // The connection and the lock outlive the logout, which is why the next logon works without
    // another start().
    ASSERT_NE(core::gAdoUtils, nullptr);
    EXPECT_TRUE(core::gAdoUtils->Conn().isOpen());
    EXPECT_NE(core::Utilities::appInstance(), nullptr);
    EXPECT_TRUE(app::modMain::waitMessage().isEmpty());

    // The next logon loads a new main window.
    frmMain& again = logOnAs("Priya Raman");
    // The new window must carry the new user's name and list, with nothing kept from the district
    // user before.
    EXPECT_EQ(again.GParam.Username, "Priya Raman");
    EXPECT_EQ(again.lblLeaList->text(), "Charter School(s)");
}

TEST_F(MainWindowStart, ExitReleasesConnectionAndLockAndClosesEveryWindow)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    // Leaves a wait message up, so that the exit is tested with work apparently still going on.
    app::modMain::ShowWaitMsg("Still busy");
    window.mnuNew_Exit_Click();
    flushDeletedWindows();
    EXPECT_TRUE(visibleWindows().empty());
    // Here, in contrast to a logout, both the connection and the lock are given up.
    EXPECT_EQ(core::gAdoUtils, nullptr);
    EXPECT_EQ(core::Utilities::appInstance(), nullptr);
    // The start stored the process ID here; the exit sets it back to 0.
    EXPECT_EQ(core::gProcessID, 0);
    // The exit must go through without asking the user anything.
    EXPECT_TRUE(prompter.prompts().empty());
}

} // namespace
