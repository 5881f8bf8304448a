#pragma once

#include "entry/ResidencePage.h"

namespace screens::district {

// The page of the basic aid choice attendance screen, below its residence
// heading: lines of ADA by grade span with their totals and line
// A-6 of span totals under "Regular ADA", and the three single figures B-1
// (transitional kindergarten), B-2 (continuation) and B-3 (opportunity
// classes) under "Other". Unlike the supplemental page, the span boxes carry
// no grade codes: they stay open whatever grade span the district of
// residence teaches; only the totals stay closed.
class ctlATT_SD_BS_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlATT_SD_BS_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::district
