#pragma once

#include "entry/FieldGridControl.h"

namespace screens::district {

// The regular ADA page of the district attendance screen: lines
// by grade span. The twenty boxes of lines in the four grade-span
// columns take the district's figures; the Total column and line A-6 show the
// totals of the last save and stay disabled ("disabled" Tag) for every
// district.
class ctlATT_SD_1 : public entry::FieldGridControl {
public:
    explicit ctlATT_SD_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::district
