#pragma once

namespace app {
class frmMain;
}

// The main window's commands of the calculation report chooser. No menu item
// runs them in this build. Each opens the chooser for its report family (see
// OpenRevReport); without a printer it only says so.
namespace printing::calculation {

void mnu_CtyLimits_Click(app::frmMain& window);
void mnu_DstLimits_Click(app::frmMain& window);
void mnuAB602Report_Click(app::frmMain& window);
void mnuInfantEntitlementReport_click(app::frmMain& window);
void mnuECPrep_Click(app::frmMain& window);
void mnu_ROCP_Click(app::frmMain& window);
// Says "Charter Revenue Limit Reports are not available".
void mnu_CharterLmt_Click(app::frmMain& window);

} // namespace printing::calculation
