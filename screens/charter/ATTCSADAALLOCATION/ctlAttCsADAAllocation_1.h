#pragma once

#include "entry/ResidencePage.h"

#include <QString>

namespace screens::charter {

// The page of the charter ADA allocation screen: one district of residence
// of the charter school (county and district, code and name) and its ADA on
// lines D-1 to D-10 by grade span. The user types the four spans of lines D-1
// to D-8; the Total column and the total lines D-9 and D-10 show what the
// host's save computed and never take the focus. Every box is copied to and
// from the AttCsADAAllocation row by its name. The residence heading shows
// the county (at least two digits) and district of residence with their
// names; showing them leaves the shared gResCountyID / gResSchoolDistrictID
// as they were.
class ctlAttCsADAAllocation_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlAttCsADAAllocation_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Makes the whole page inert (every value stays on show), and live again
    // with each box in its own state.
    void ctlAttCsADAAllocation_11_Disable();
    void ctlAttCsADAAllocation_11_Enable();
};

} // namespace screens::charter
