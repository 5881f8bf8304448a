/*
 * Sets up the main window's menus, caption and status bar from the working context and the
 * logged-on group. ToggleMenu turns the group into a column number and applies that column of each
 * layout table, while the other methods switch small sets of entries at once. PrepareLEATypeChange
 * chains several of them and leaves the window disabled, so the busy state has to be ended
 * afterwards with EnableMouse(true). Nothing is kept here: the state lives in the window's actions
 * and in gGlobalParam.
 */
#include "app/mainwindow/MenuState.h"

#include "app/frmMain.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"

#include <QAction>
#include <QPushButton>

#include <optional>

namespace app {

namespace {

// What one row of the layout tables does to an entry; nothing leaves it as it is.
struct EntryState {
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<bool> checked;
};

void apply(QAction* action, const EntryState& state)
{
    if (state.enabled)
        action->setEnabled(*state.enabled);
    if (state.visible)
        action->setVisible(*state.visible);
    if (state.checked)
        action->setChecked(*state.checked);
}

constexpr std::optional<bool> Keep = std::nullopt;
const EntryState Untouched{};
const EntryState Shown{true, Keep, Keep};
const EntryState Hidden{false, Keep, Keep};
const EntryState Enabled{Keep, true, Keep};
const EntryState Disabled{Keep, false, Keep};
const EntryState DisabledHidden{false, false, Keep};
// The fields stand in the order visible, enabled, checked. Visible is left empty here, so this
// state does not bring back an action that was hidden before.
const EntryState EnabledChecked{Keep, true, true};

// The columns of the first layout table.
int groupColumn(qint32 logonUserGroup)
{
    // Group 7 takes column 1, ahead of group 3, so the column numbers do not follow the group
    // numbers. The default, 5, is the last of the six entries in each layout table, so the index
    // fits whatever the group is.
    switch (logonUserGroup) {
    case 2:
        return 0;
    case 7:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 5;
    }
}

} // namespace

QString mainWindowTitle(const QString& fiscalYearText, const QString& periodText, bool correction)
{
    QString title = QStringLiteral("Allotrix Gatherix") + QStringLiteral(" MAIN MENU \\ ") + fiscalYearText
        + QStringLiteral(" \\ ") + periodText;
    if (correction)
        title += QStringLiteral(" Correction");
    return title;
}

MenuState::MenuState(frmMain& window)
    : m_window(window)
{
}

void MenuState::RefreshTitle()
{
    const core::clsGlobalParam& context = core::gGlobalParam;
    const bool correction = m_window.correctionMode();
    m_window.setWindowTitle(mainWindowTitle(context.FiscalYearText, context.PeriodText, correction));
    m_window.setStatusPanelText(4, QStringLiteral("Certification"));
    m_window.setStatusPanelText(
        3, context.FiscalYearText + QStringLiteral("  ") + context.PeriodText + (correction ? QStringLiteral(" Correction") : QString()));
    m_window.setStatusPanelText(2, context.Username);
}

void MenuState::ToggleMenu()
{
    MainMenus& m = m_window.menus;
    const int g = groupColumn(core::gGlobalParam.LogonUserGroup);
    const EntryState SelpaUnchecked{false, false, false};
    const EntryState HiddenUnchecked{false, Keep, false};
    const EntryState ShownChecked{true, Keep, true};

    // Columns: county office, county auditor, school district, charter school, SELPA, any other group.
    const EntryState coe[] = {Enabled, Hidden, DisabledHidden, DisabledHidden, DisabledHidden, Disabled};
    // For group 5 the column is 4: this entry is hidden, disabled and unchecked, the charter entry
    // hidden and unchecked, the SELPA entry shown and checked. The columns of groups 2 and 7 set
    // no check mark in these tables, so their marks stay as they were.
    const EntryState sd[] = {Enabled, Hidden, EnabledChecked, DisabledHidden, SelpaUnchecked, EnabledChecked};
    const EntryState charter[] = {Enabled, Hidden, Enabled, EnabledChecked, HiddenUnchecked, Enabled};
    const EntryState auditor[] = {Shown, Shown, Hidden, Hidden, Hidden, Untouched};
    const EntryState selpa[] = {Untouched, Hidden, Untouched, Hidden, ShownChecked, Untouched};
    const EntryState toolsSep[] = {Hidden, Hidden, Hidden, Hidden, Untouched, Untouched};
    const EntryState sepRecon[] = {Untouched, Hidden, Hidden, Hidden, Untouched, Untouched};
    const EntryState sepForeca[] = {Untouched, Hidden, Hidden, Hidden, Untouched, Untouched};
    const EntryState upload[] = {Untouched, Hidden, Hidden, Hidden, Untouched, Untouched};
    const EntryState contactInfo[] = {Untouched, Hidden, Untouched, Untouched, Untouched, Untouched};
    apply(m.mnuLEA_COE, coe[g]);
    apply(m.mnuLEA_SD, sd[g]);
    apply(m.mnuLEA_Charter, charter[g]);
    apply(m.mnuLEA_COE_Auditor, auditor[g]);
    apply(m.mnuSELPA, selpa[g]);
    apply(m.mnuTools_Sep1, toolsSep[g]);
    apply(m.mnusepRecon, sepRecon[g]);
    apply(m.mnusepForeca, sepForeca[g]);
    apply(m.mnuUploadCertifiedData, upload[g]);
    apply(m.mnuTools_ContactInfo, contactInfo[g]);

    // The certification-exception entries, by the same group.
    struct Exceptions {
        qint32 group;
        bool charter, county, district, selpaEntry, tax;
    };
    static const Exceptions exceptions[] = {
        {2, true, true, true, true, true},
        {3, true, false, true, true, false},
        {4, true, false, false, false, false},
        {5, false, false, false, true, false},
        {7, false, false, false, false, true},
    };
    for (const Exceptions& e : exceptions) {
        // A group without a row, such as 6, matches nothing, and the five entries keep the
        // visibility they had.
        if (e.group != core::gGlobalParam.LogonUserGroup)
            continue;
        m.mnuCertCharter->setVisible(e.charter);
        m.mnuCertCounty->setVisible(e.county);
        m.mnuCertDistrict->setVisible(e.district);
        m.mnuCertSELPA->setVisible(e.selpaEntry);
        m.mnuCertTax->setVisible(e.tax);
    }
}

void MenuState::MenuUnCheck()
{
    MainMenus& m = m_window.menus;
    for (QAction* item : {m.mnuLEA_Charter, m.mnuLEA_SD, m.mnuLEA_COE, m.mnuLEA_COE_Auditor, m.mnuSELPA})
        item->setChecked(false);
}

void MenuState::EnableDisableMenu()
{
    MainMenus& m = m_window.menus;
    const platform::db::Recordset* list = m_window.rsDist();
    // A list that does not exist yet counts as an empty one, so the entries are disabled for it
    // too.
    const bool hasRows = list && list->recordCount() > 0;
    for (QAction* item : {m.mnuPeriod, m.mnuNew_Import, m.mnuNew_Export, m.mnuNew_Print, m.mnuTools_ContactInfo})
        item->setEnabled(hasRows);
}

void MenuState::EnableMouse(bool enable)
{
    // The calls do not nest: one call with true ends the busy state, however many calls with false
    // came before it.
    if (enable)
        m_window.unsetCursor();
    else
        m_window.setCursor(Qt::WaitCursor);
    m_window.setEnabled(enable);
}

void MenuState::PrepareLEATypeChange()
{
    // The grid and both buttons are disabled in their own right. Enabling the window again does
    // not enable them; each needs its own call.
    m_window.dgForms->setEnabled(false);
    m_window.cmdSelection[0]->setEnabled(false);
    m_window.cmdSelection[1]->setEnabled(false);
    modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
    EnableMouse(false);
    RefreshTitle();
    // From here no LEA kind is checked until the new one is marked, so code that reads the marks
    // must not run in between.
    MenuUnCheck();
    EnableDisableMenu();
}

void MenuState::CountyTaxOnlyMenu()
{
    MainMenus& m = m_window.menus;
    // Only visibility changes here. A ToggleMenu run afterwards for group 2 would show the three
    // certification entries again, so this call has to come later than that one.
    for (QAction* item : {m.mnuCertDistrict, m.mnuCertCharter, m.mnuCertSELPA, m.mnuStatus, m.mnuLEA_COE, m.mnuLEA_SD,
             m.mnuLEA_Charter, m.mnuSELPA, m.mnuNew_Sep1s, m.mnuNew_Sep1})
        item->setVisible(false);
}

} // namespace app
