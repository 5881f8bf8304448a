/*
 * Switches the main window to another reporting period, ordinary or corrected, as a fixed chain of
 * separately trapped steps. The window is disabled first, then the mode word, check marks and both
 * copies of the context are set, and only then are the title and lists rebuilt from them. Settings
 * are saved after that, the window is enabled again, and the component status is read last. The
 * ordinary and corrected chains differ in the mode word and in when the forms are refreshed.
 */
#include "app/mainwindow/PeriodSwitcher.h"

#include "app/frmMain.h"
#include "app/modMain.h"
#include "app/modMainDialogs.h"
#include "app/modValidationCalculation.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QAction>

#include <functional>

namespace app {

namespace {

// Without a list the result is PositionUnknown, so the saved position then says that no row was
// current.
qint16 positionOf(const platform::db::Recordset* list)
{
    return qint16(list ? list->absolutePosition() : platform::db::Recordset::PositionUnknown);
}

// Each step of a switch reports its failure to the central error handler on
// its own, so that after Ignore the switch goes on and the window ends enabled.
auto stepsOf(const QString& procedure)
{
    // The procedure name is captured by value because the returned function is used after this
    // call has ended.
    return [procedure](const std::function<void()>& step) { platform::errors::trap(QStringLiteral("frmMain"), procedure, step); };
}

} // namespace

PeriodSwitcher::PeriodSwitcher(frmMain& window)
    : m_window(window)
{
}

void PeriodSwitcher::switchToPeriod(qint32 period)
{
    MainMenus& m = m_window.menus;
    // Every period other than 1 and 2 takes the Annual branch, here and for the check mark below,
    // so callers must pass 1, 2 or 3.
    const auto step = stepsOf(period == 1 ? QStringLiteral("mnuPeriod_P1_Click")
            : period == 2                 ? QStringLiteral("mnuPeriod_P2_Click")
                                          : QStringLiteral("mnuPeriod_Annual_Click"));
    core::clsGlobalParam& context = core::gGlobalParam;
    step([&] { m_window.setEnabled(false); });
    step([] { modMain::ShowWaitMsg(QStringLiteral("Please wait...")); });
    step([period] { core::gPeriodMode = QString::number(period); });
    step([&] {
        QAction* chosen = period == 1 ? m.mnuPeriod_P1 : period == 2 ? m.mnuPeriod_P2 : m.mnuPeriod_Annual;
        // Comparing with the chosen item sets one mark and clears the other four in one pass,
        // including the marks of the corrected modes.
        for (QAction* item : {m.mnuPeriod_P1, m.mnuPeriod_P2, m.mnuPeriod_Annual, m.mnu_PY_P2, m.mnu_PY_Annual})
            item->setChecked(item == chosen);
    });
    step([&] {
        context.ReportPeriod = period;
        context.PeriodText = modMain::periodText(period);
        // The window holds its own copy of the context; both copies must change together, or
        // readers of the two would work on different periods.
        m_window.GParam.ReportPeriod = period;
        m_window.GParam.PeriodText = context.PeriodText;
    });
    // P-1 and P-2 leave the county auditor's list alone here; the refresh below rebuilds it.
    step([&] {
        // With the auditor item checked, period 1 gives false or false and skips the refresh,
        // while period 3 refreshes whatever is checked.
        if (period == 3 || !m.mnuLEA_COE_Auditor->isChecked())
            m_window.Refresh_Forms_By_Category();
    });
    step([&] { m_window.RefreshTitle(); });
    // The position has to be taken before the grids are refreshed, while the list still stands on
    // the user's row.
    step([&] { core::gSavedLEAPosition = positionOf(m_window.rsDist()); });
    step([&] { m_window.RefreshTopandBottomGrid(false); });
    step([] { modMain::SaveSettings(); });
    step([] { modMain::ShowWaitMsg(QString()); });
    step([&] {
        m_window.setEnabled(true);
        m_window.setFocus();
    });
    step([&] { modValidationCalculation::ComponentStatus(context.ReportYear, context.ReportPeriod); });
}

void PeriodSwitcher::switchToCorrectedP2()
{
    const MainMenus& m = m_window.menus;
    // The refusal comes before any step has run, so the period, marks and lists in force stay as
    // they are.
    if (m.mnuSELPA->isChecked() || m.mnuLEA_COE_Auditor->isChecked()) {
        platform::ui::prompter().message(QLatin1String(core::kAppTitle),
            QStringLiteral("Corrections not applicable for this Period"), platform::ui::PromptIcon::Information);
        return;
    }
    switchToCorrected(2);
}

void PeriodSwitcher::switchToCorrectedAnnual()
{
    switchToCorrected(3);
}

void PeriodSwitcher::switchToCorrected(qint32 period)
{
    MainMenus& m = m_window.menus;
    const auto step = stepsOf(period == 2 ? QStringLiteral("mnu_PY_P2_Click") : QStringLiteral("mnu_PY_Annual_Click"));
    core::clsGlobalParam& context = core::gGlobalParam;
    step([&] {
        m_window.setEnabled(false);
        modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
        core::Utilities::ScreenMouseEnabled(false);
    });
    step([&] {
        QAction* chosen = period == 2 ? m.mnu_PY_P2 : m.mnu_PY_Annual;
        for (QAction* item : {m.mnuPeriod_P1, m.mnuPeriod_P2, m.mnuPeriod_Annual, m.mnu_PY_P2, m.mnu_PY_Annual})
            item->setChecked(item == chosen);
    });
    step([&] {
        // The period number is the same as in the ordinary mode, for example 2 for both kinds of
        // P-2. The word "PY_P2" instead of "2" is what tells the modes apart.
        core::gPeriodMode = period == 2 ? QStringLiteral("PY_P2") : QStringLiteral("PY_ANNUAL");
        context.ReportPeriod = period;
        context.PeriodText = modMain::periodText(period);
        m_window.GParam.ReportPeriod = period;
        m_window.GParam.PeriodText = context.PeriodText;
    });
    step([&] {
        // The auditor item stops this refresh for both corrected modes, Annual included, unlike in
        // switchToPeriod.
        if (!m.mnuLEA_COE_Auditor->isChecked())
            m_window.Refresh_Forms_By_Category();
    });
    step([&] { m_window.RefreshTitle(); });
    step([&] {
        core::gSavedLEAPosition = positionOf(m_window.rsDist());
        m_window.RefreshTopandBottomGrid(false);
    });
    step([] { modMain::SaveSettings(); });
    // This is a step of its own, so it still runs when an earlier step failed and the user chose
    // to go on.
    step([&] {
        modMain::ShowWaitMsg(QString());
        core::Utilities::ScreenMouseEnabled(true);
        m_window.setEnabled(true);
        m_window.setFocus();
    });
    step([&] { modValidationCalculation::ComponentStatus(context.ReportYear, context.ReportPeriod); });
}

} // namespace app
