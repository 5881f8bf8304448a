/*
 * Ties the correctional-facility page to the Supplement table, once for the static description and
 * once for the widget, so the two agree; the Disable and Enable pair switch the whole widget.
 */
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_2.h"

namespace screens::district {

const entry::PageDescription& ctlATT_SD_SUPP_2::pageDescription()
{
    return CorrectionalFacilityPage::pageDescription(CorrectionalTable::Supplement);
}

ctlATT_SD_SUPP_2::ctlATT_SD_SUPP_2(QWidget* parent)
    : CorrectionalFacilityPage(CorrectionalTable::Supplement, parent)
{
}

void ctlATT_SD_SUPP_2::ctlATT_SD_SUPP_22_Disable() { setEnabled(false); }

void ctlATT_SD_SUPP_2::ctlATT_SD_SUPP_22_Enable() { setEnabled(true); }

} // namespace screens::district
