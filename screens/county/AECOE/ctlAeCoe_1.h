#pragma once

#include "entry/ResidencePage.h"

namespace screens::county {

// The adult education page: under the heading of the record's county and
// district of residence (ids and names), line A-1, the county office's adult
// education ADA for that district. No box depends on the LEA's level or
// grade span; the screen switches the whole page off while it has no record.
// Showing the residence leaves the shared gResCountyID / gResSchoolDistrictID
// as they were.
class ctlAeCoe_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlAeCoe_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The whole page inert and live again; each box keeps its own state.
    void ctlAeCoe_11_Disable();
    void ctlAeCoe_11_Enable();
};

} // namespace screens::county
