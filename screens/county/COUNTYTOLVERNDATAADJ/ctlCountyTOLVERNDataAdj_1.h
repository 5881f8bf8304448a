#pragma once

#include "entry/ResidencePage.h"

namespace screens::county {

// The page of the county office's TOLVERN enrollment adjustments: below the
// county and district of residence of the record shown, line A-1 (Information
// Day enrollment of students who do not meet the county eligibility
// criteria) and line A-2 (how many of them are unduplicated pupils). Its boxes
// open and close only all together, with the page. Showing the residence
// leaves the shared gResCountyID / gResSchoolDistrictID as they were.
class ctlCountyTOLVERNDataAdj_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlCountyTOLVERNDataAdj_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    void ctlCountyTOLVERNDataAdj_11_Disable() { setEnabled(false); }
    void ctlCountyTOLVERNDataAdj_11_Enable() { setEnabled(true); }
};

} // namespace screens::county
