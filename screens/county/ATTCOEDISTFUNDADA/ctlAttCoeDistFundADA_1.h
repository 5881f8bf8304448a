#pragma once

#include "entry/ResidencePage.h"

namespace screens::county {

// The page of the district-funded county programs screen, below its
// residence heading: the two per-ADA transfer rates by grade span, lines A-1
// to A-6 of ADA by grade span with their totals and their Rate 1 and Rate 2
// boxes (and the two program boxes of A-5), the A-7 totals, the independent
// study lines B-1 to B-4 and the transitional kindergarten line B-5. The
// totals, A-7 and B-5's upper spans only show what is stored; the check boxes
// are no tab stops. In P-1 the span boxes of B-2 and B-4 are closed. Showing
// the residence leaves the shared gResCountyID / gResSchoolDistrictID as they
// were.
class ctlAttCoeDistFundADA_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlAttCoeDistFundADA_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
