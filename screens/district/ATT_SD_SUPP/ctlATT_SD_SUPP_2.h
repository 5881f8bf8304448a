#pragma once

#include "screens/district/CorrectionalFacilityPage.h"

namespace screens::district {

// The correctional-facility attendance page on the columns of the
// supplement attendance table ATT_SD_SUPP. No screen hosts it.
class ctlATT_SD_SUPP_2 : public CorrectionalFacilityPage {
    Q_OBJECT

public:
    explicit ctlATT_SD_SUPP_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Make the whole page inert and live again; each box keeps its own state.
    void ctlATT_SD_SUPP_22_Disable();
    void ctlATT_SD_SUPP_22_Enable();
};

} // namespace screens::district
