#pragma once

#include <QtGlobal>

namespace app {

class frmMain;

// The Period menu of the main window: the ordinary periods P-1, P-2 and
// Annual and the corrected P-2 and Annual modes. A switch sets the period
// mode everywhere it lives (the menu's check marks, gPeriodMode with the
// working context's period, the stored ReportPeriod row), rebuilds both lists
// and re-reads the component names configured for the new period.
class PeriodSwitcher {
public:
    explicit PeriodSwitcher(frmMain& window);

    // Period 1, 2 or 3 with the mode word "1", "2" or "3".
    void switchToPeriod(qint32 period);
    // Corrected P-2 (refused while the SELPA or County Auditor kind is
    // checked: "Corrections not applicable for this Period").
    void switchToCorrectedP2();
    // Corrected Annual.
    void switchToCorrectedAnnual();

private:
    void switchToCorrected(qint32 period);

    frmMain& m_window;
};

} // namespace app
