#pragma once

#include "entry/ResidencePage.h"

#include <QString>

namespace screens::charter {

// The page of the charter funded ADA allocation screen: one district of
// residence of the charter school (county and district, code and name) and
// the funded county-program ADA allocated to it on lines D-1 to D-12 by grade
// span, with two check boxes telling which programs the ADA of line D-9
// includes. The user types the four spans of lines D-1 to D-10; the Total
// column and the total lines D-11 and D-12 show what the host's save computed
// and never take the focus. Every box and both check boxes are copied to and
// from the AttCsFundADAAllocation row by their names (a check box is stored 1
// ticked, 0 not, and shows ticked only for a stored 1). The check boxes lie
// behind the page's end in the tab order: Tab walks the entry boxes only. The
// residence heading shows the county (at least two digits) and district of
// residence with their names; showing them leaves the
// shared gResCountyID / gResSchoolDistrictID (which RES_COUNTY_ID and
// RES_SCHOOL_DISTRICT_ID read) as the new-record dialog set them.
class ctlAttCsFundADAAllocation_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlAttCsFundADAAllocation_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The check boxes of line D-9 as the text of their state: "1" ticked,
    // "0" not. A write of "1" ticks, of another whole number clears, and a
    // text that is no whole number changes nothing; no write marks the page
    // changed.
    QString Other_Opportunity() const;
    void setOther_Opportunity(const QString& newOther_Opportunity);
    QString Other_SpecializedSecondarySchools() const;
    void setOther_SpecializedSecondarySchools(const QString& newOther_SpecializedSecondarySchools);

    // Makes the whole page inert (every value stays on show), and live again
    // with each box in its own state.
    void ctlAttCsFundADAAllocation_11_Enable();
    void ctlAttCsFundADAAllocation_11_Disable();
};

} // namespace screens::charter
