/*
 * Ties the correctional-facility page to the BasicAidChoice table, once for the static description
 * and once for the widget, so the two agree; the Disable and Enable pair switch the whole widget.
 */
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_2.h"

namespace screens::district {

const entry::PageDescription& ctlATT_SD_BS_2::pageDescription()
{
    return CorrectionalFacilityPage::pageDescription(CorrectionalTable::BasicAidChoice);
}

ctlATT_SD_BS_2::ctlATT_SD_BS_2(QWidget* parent)
    : CorrectionalFacilityPage(CorrectionalTable::BasicAidChoice, parent)
{
}

void ctlATT_SD_BS_2::ctlATT_SD_BS_22_Disable() { setEnabled(false); }

void ctlATT_SD_BS_2::ctlATT_SD_BS_22_Enable() { setEnabled(true); }

} // namespace screens::district
