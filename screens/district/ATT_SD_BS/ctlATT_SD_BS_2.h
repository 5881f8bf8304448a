#pragma once

#include "screens/district/CorrectionalFacilityPage.h"

namespace screens::district {

// The correctional-facility attendance page on the columns of the basic aid
// choice attendance table ATT_SD_BS, with line C-1 of transitional
// kindergarten ADA. No screen hosts it.
class ctlATT_SD_BS_2 : public CorrectionalFacilityPage {
    Q_OBJECT

public:
    explicit ctlATT_SD_BS_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Make the whole page inert and live again; each box keeps its own state.
    void ctlATT_SD_BS_22_Disable();
    void ctlATT_SD_BS_22_Enable();
};

} // namespace screens::district
