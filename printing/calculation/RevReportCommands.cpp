/*
 * Passes a family number from each command to OpenRevReport through one helper, so the commands
 * that open the chooser share one error guard and differ in the number and the reported name. The
 * charter command shows a message instead.
 */
#include "printing/calculation/RevReportCommands.h"

#include "core/AppTitle.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/RevReportChooser.h"

#include <QCoreApplication>

namespace printing::calculation {

namespace {

// The family must be a value in the table behind revReportFamily; 5, for example, has the
// catalogue numbers 671 to 679.
void open(app::frmMain& window, const char* command, qint16 family)
{
    platform::errors::guardSlot(QStringLiteral("frmMain"), QLatin1String(command),
        [&window, family] { OpenRevReport(window, family); });
}

} // namespace

void mnu_CtyLimits_Click(app::frmMain& window) { open(window, "mnu_CtyLimits_Click", 1); }
void mnu_DstLimits_Click(app::frmMain& window) { open(window, "mnu_DstLimits_Click", 2); }
void mnuAB602Report_Click(app::frmMain& window) { open(window, "mnuAB602Report_Click", 3); }
void mnuInfantEntitlementReport_click(app::frmMain& window) { open(window, "mnuInfantEntitlementReport_click", 5); }
void mnuECPrep_Click(app::frmMain& window) { open(window, "mnuECPrep_Click", 501); }

void mnu_ROCP_Click(app::frmMain& window)
{
    // Events already queued get up to three passes to be handled before the chooser opens.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    open(window, "mnu_ROCP_Click", 22);
}

void mnu_CharterLmt_Click(app::frmMain&)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle),
        QStringLiteral("Charter Revenue Limit Reports are not available"), platform::ui::PromptIcon::None);
}

} // namespace printing::calculation
