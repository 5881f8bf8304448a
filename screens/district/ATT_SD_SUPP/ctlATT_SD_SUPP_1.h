#pragma once

#include "entry/ResidencePage.h"

namespace screens::district {

// The page of the supplemental attendance screen, below its residence
// heading: lines of ADA by grade span with their totals and line
// A-6 of span totals under "Regular ADA", and the two single figures B-1
// (continuation) and B-2 (opportunity classes) under "Other". A span box is
// open when its column meets the grade span of the record's district; the
// totals only show what the last save computed; B-1 and B-2 follow only the
// page as a whole.
class ctlATT_SD_SUPP_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlATT_SD_SUPP_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::district
