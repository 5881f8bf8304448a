/*
 * Runs the main window's period and LEA-kind menu handlers against a logged-on program and checks
 * where each choice leaves its traces: global parameters, the window's own copy, the database, the
 * settings and the lists. Most tests walk a table of steps in which each row starts from the state
 * the previous row left, so the order of rows is part of the test. Prompts are counted as well,
 * because a switch that goes through must be silent while a refused one must show one message and
 * change nothing else. The kind tests also check which controls and menus are locked when no LEA
 * is chosen or the list is empty.
 */
#include "app/modMainDialogs.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "platform/settings/Settings.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QLabel>

namespace {

using app::frmMain;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

// Periods and corrections share one set of menu items, and the two helpers here read the outcome
// from the database and from those items instead of from the globals.
class PeriodSwitch : public tests::MainWindowFixture {
protected:
    QString storedPeriod() { return scalar("SELECT PeriodID FROM ReportPeriod").toString(); }

    // Joins the object names of all checked items with spaces. Comparing the result with a single
    // name therefore proves two things at once: that item is checked and the other four are not.
    // No checked item gives an empty text, two give both names.
    QString checkedPeriodItem()
    {
        QStringList checked;
        const app::MainMenus& m = main().menus;
        for (QAction* item : {m.mnuPeriod_P1, m.mnuPeriod_P2, m.mnuPeriod_Annual, m.mnu_PY_P2, m.mnu_PY_Annual}) {
            if (item->isChecked())
                checked.append(item->objectName());
        }
        return checked.join(' ');
    }
};

// The district is highlighted at position 3 before the first switch, so that every later check for
// position 3 and district 61030 shows the highlight survived a rebuild rather than falling back to
// the first row.
TEST_F(PeriodSwitch, EverySwitchSetsTheModeEverywhereItLivesAndRebuildsTheLists)
{
    logOnAs("Dana Whitfield");
    main().mnuLEA_SD_Click();
    activateLea("Marrowmere Joint Union High School District");
    ASSERT_EQ(main().rsDist()->absolutePosition(), 3);

    const struct {
        const char* step;
        void (frmMain::*choose)();
        const char* mode;
        qint32 period;
        const char* periodText;
        const char* checkedItem;
        // Only the first five names are compared. The first four are the same in every period and
        // the fifth tells them apart: ADATRANSFER in P-1, BRL_SD_CSP_NEW in P-2 and NSS in Annual.
        // A correction shows the same five as its plain period.
        const char* firstForms; // the entry-screen list of the highlighted district
    } cases[] = {
        {"P-1", &frmMain::mnuPeriod_P1_Click, "1", 1, "P-1", "mnuPeriod_P1", "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE ADATRANSFER"},
        {"corrected P-2", &frmMain::mnu_PY_P2_Click, "PY_P2", 2, "P-2", "mnu_PY_P2",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE BRL_SD_CSP_NEW"},
        {"P-2 from corrected P-2", &frmMain::mnuPeriod_P2_Click, "2", 2, "P-2", "mnuPeriod_P2",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE BRL_SD_CSP_NEW"},
        {"corrected Annual", &frmMain::mnu_PY_Annual_Click, "PY_ANNUAL", 3, "Annual", "mnu_PY_Annual",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE NSS"},
        {"Annual", &frmMain::mnuPeriod_Annual_Click, "3", 3, "Annual", "mnuPeriod_Annual",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE NSS"},
        {"Annual again", &frmMain::mnuPeriod_Annual_Click, "3", 3, "Annual", "mnuPeriod_Annual",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE NSS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Spoils the stored folder before each switch. The later comparison with the
        // installation's path can then succeed only if this very switch wrote the setting again.
        platform::saveSetting("OZR-KIV", "Setting", "BasePath", "somewhere else");
        (main().*c.choose)();
        EXPECT_EQ(core::gPeriodMode, c.mode);
        EXPECT_EQ(checkedPeriodItem(), c.checkedItem);
        // A correction shares the number and text of its plain period, so PY_P2 gives 2 and "P-2"
        // just as mode 2 does. Only gPeriodMode and the checked item keep the two apart. The
        // values are tested both in the global parameters and in the window's GParam, which must
        // not drift apart.
        EXPECT_EQ(core::gGlobalParam.ReportPeriod, c.period);
        EXPECT_EQ(core::gGlobalParam.PeriodText, c.periodText);
        EXPECT_EQ(main().GParam.ReportPeriod, c.period);
        EXPECT_EQ(main().GParam.PeriodText, c.periodText);
        // Stored for the next start: the mode word of a correction, else the period.
        EXPECT_EQ(storedPeriod(), QString(c.mode));
        EXPECT_EQ(platform::getSetting("OZR-KIV", "Setting", "BasePath"), installation.basePath());
        // The window ends enabled, the wait window closed, the same district highlighted.
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(app::modMain::waitMessage().isEmpty());
        EXPECT_EQ(core::gSavedLEAPosition, 3);
        EXPECT_EQ(main().rsDist()->absolutePosition(), 3);
        EXPECT_EQ(core::gGlobalParam.DistrictID, 61030);
        EXPECT_EQ(column(main().dgForms, "FORM_NAME").mid(0, 5).join(' '), c.firstForms);
    }
    // Prompts add up over the whole loop, so one check at the end covers all six switches.
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(PeriodSwitch, TheComponentNamesOfTheNewPeriodAreReadAgain)
{
    // Only the row of period 1 gets the wrong name. The logon in P-2 is not affected, and the name
    // comes to light when P-1 is chosen.
    execute("UPDATE ComponentConfiguration SET ComponentName = 'Nothing' WHERE Period_ID = 1 AND ComponentTypeID = 1");
    logOnAs("Marcus Ocampo");
    // The expected prompt has to be registered before the click, since the handler shows it while
    // it runs.
    prompter.expect(PromptKind::Message);
    main().mnuPeriod_P1_Click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Nothing not present\r");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(app::modValidationCalculation::ValidateClassName(), "Nothing.clsValidate");
    // The switch stays and the window is usable.
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 1);
    EXPECT_TRUE(main().isEnabled());

    // Corrected P-2 uses period 2, whose component row was left alone. The class name must change
    // back, and the prompt count staying at 1 shows that no second warning came up.
    main().mnu_PY_P2_Click();
    EXPECT_EQ(app::modValidationCalculation::ValidateClassName(), "Ruleforge.clsValidate");
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

// The exclusion works from both sides: corrected P-2 is refused while the auditor or SELPA kind is
// active, and those kinds are refused while corrected P-2 is active. Corrected Annual accepts both
// kinds. The rows depend on each other; the COE row, for example, must come before corrected P-2
// is accepted.
TEST_F(PeriodSwitch, CorrectedP2AndTheSelpaOrAuditorKindExcludeEachOther)
{
    logOnAs("Dana Whitfield");
    const struct {
        const char* step;
        void (frmMain::*choose)();
        bool refused;
        const char* checkedItem;
    } cases[] = {
        {"auditor kind", &frmMain::mnuLEA_COE_Auditor_Click, false, "mnuPeriod_P2"},
        {"corrected P-2 with the auditor", &frmMain::mnu_PY_P2_Click, true, "mnuPeriod_P2"},
        {"corrected Annual with the auditor", &frmMain::mnu_PY_Annual_Click, false, "mnu_PY_Annual"},
        {"SELPA kind in corrected Annual", &frmMain::mnuSelpa_Click, false, "mnu_PY_Annual"},
        {"corrected P-2 with SELPA", &frmMain::mnu_PY_P2_Click, true, "mnu_PY_Annual"},
        {"COE kind", &frmMain::mnuLEA_COE_Click, false, "mnu_PY_Annual"},
        {"corrected P-2", &frmMain::mnu_PY_P2_Click, false, "mnu_PY_P2"},
        {"auditor kind in corrected P-2", &frmMain::mnuLEA_COE_Auditor_Click, true, "mnu_PY_P2"},
        {"SELPA kind in corrected P-2", &frmMain::mnuSelpa_Click, true, "mnu_PY_P2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Mode, kind and stored period are noted before the step, because a refusal is proved by
        // all three being the same afterwards.
        const QString mode = core::gPeriodMode;
        const qint32 kind = core::gGlobalParam.UserGroup;
        const QString stored = storedPeriod();
        const std::size_t before = prompter.prompts().size();
        // Only refused steps announce a message, so the prompt count must grow by one for them and
        // stay put for the others.
        if (c.refused)
            prompter.expect(PromptKind::Message);
        (main().*c.choose)();
        EXPECT_EQ(checkedPeriodItem(), c.checkedItem);
        if (c.refused) {
            ASSERT_EQ(prompter.prompts().size(), before + 1);
            EXPECT_EQ(prompter.prompts().back().text, "Corrections not applicable for this Period");
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
            EXPECT_EQ(core::gPeriodMode, mode);
            EXPECT_EQ(core::gGlobalParam.UserGroup, kind);
            EXPECT_EQ(storedPeriod(), stored);
        } else {
            EXPECT_EQ(prompter.prompts().size(), before);
        }
        EXPECT_TRUE(main().isEnabled());
    }
    // The last two steps were refused, so what remains is kind 2 from the COE step and PY_P2 from
    // the step after it.
    EXPECT_EQ(core::gGlobalParam.UserGroup, 2);
    EXPECT_EQ(storedPeriod(), "PY_P2");
    EXPECT_TRUE(main().windowTitle().endsWith(" \\ P-2 Correction"));
}

class LeaKindSwitch : public tests::MainWindowFixture {};

// The entry screens are enabled by activating an LEA first and this is asserted; otherwise finding
// them disabled after the switch would prove nothing. The second row chooses the same kind again,
// which must leave one item checked and the list filled.
TEST_F(LeaKindSwitch, ReloadsTheListsAndLocksTheEntryScreensUntilAnLeaIsChosen)
{
    logOnAs("Dana Whitfield");
    activateLea("Marrowmere County Office of Zerirovad");
    ASSERT_TRUE(main().dgForms->isEnabled());
    const struct {
        void (frmMain::*choose)();
        qint32 kind;
        const char* checked;
        const char* caption;
        const char* firstLea;
    } cases[] = {
        {&frmMain::mnuLEA_SD_Click, 3, "mnuLEA_SD", "District(s)", "Alder Creek Elementary School District"},
        {&frmMain::mnuLEA_SD_Click, 3, "mnuLEA_SD", "District(s)", "Alder Creek Elementary School District"},
        {&frmMain::mnuLEA_Charter_Click, 4, "mnuLEA_Charter", "Charter School(s)", "Alder Creek Elementary School District"},
        {&frmMain::mnuSelpa_Click, 5, "mnuSELPA", "SELPA LEA(s)", nullptr}, // ordered by region only
        {&frmMain::mnuLEA_COE_Auditor_Click, 7, "mnuLEA_COE_Auditor", "County Auditor",
            "Marrowmere County Office of Zerirovad"},
        {&frmMain::mnuLEA_COE_Click, 2, "mnuLEA_COE", "County Offices of Zerirovad",
            "Marrowmere County Office of Zerirovad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checked);
        (main().*c.choose)();
        const app::MainMenus& m = main().menus;
        QStringList checked;
        for (QAction* item : {m.mnuLEA_COE, m.mnuLEA_SD, m.mnuLEA_Charter, m.mnuLEA_COE_Auditor, m.mnuSELPA}) {
            if (item->isChecked())
                checked.append(item->objectName());
        }
        EXPECT_EQ(checked, QStringList{c.checked});
        EXPECT_EQ(core::gGlobalParam.UserGroup, c.kind);
        EXPECT_EQ(main().lblLeaList->text(), c.caption);
        EXPECT_FALSE(main().dgForms->isEnabled());
        EXPECT_FALSE(main().cmdSelection[0]->isEnabled());
        EXPECT_FALSE(main().cmdSelection[1]->isEnabled());
        EXPECT_EQ(main().dgLEA->currentVisibleRow(), 0);
        // Stops the test on an empty list, because first() below needs at least one element.
        ASSERT_FALSE(column(main().dgLEA, "DISTRICT_NAME").isEmpty());
        if (c.firstLea) {
            EXPECT_EQ(column(main().dgLEA, "DISTRICT_NAME").first(), c.firstLea);
        }
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(m.mnuPeriod->isEnabled());
    }
    EXPECT_TRUE(prompter.prompts().empty());
}

// Choosing a kind with entries afterwards must enable the same five menu items again, so the lock
// follows the list and does not stick.
TEST_F(LeaKindSwitch, AnEmptyListDisablesTheMenusThatNeedAnLea)
{
    logOnAs("Owen Marchetti"); // a county without charter schools
    main().mnuLEA_Charter_Click();
    EXPECT_EQ(main().dgLEA->recordsetModel()->rowCount(), 0);
    const app::MainMenus& m = main().menus;
    for (QAction* item : {m.mnuPeriod, m.mnuNew_Import, m.mnuNew_Export, m.mnuNew_Print, m.mnuTools_ContactInfo})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_EQ(main().rsForm(), nullptr);
    // Visibility and enabled state are separate in Qt, and a hidden button can still be enabled,
    // so both are checked.
    EXPECT_FALSE(main().cmdSelection[2]->isVisible());
    EXPECT_FALSE(main().cmdSelection[2]->isEnabled());

    main().mnuLEA_COE_Click();
    for (QAction* item : {m.mnuPeriod, m.mnuNew_Import, m.mnuNew_Export, m.mnuNew_Print, m.mnuTools_ContactInfo})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

} // namespace
