#pragma once

#include "entry/FieldGridControl.h"

namespace screens::district {

// The prior-year adjustment page of the district attendance screen: lines C-1
// to C-12 in four groups of three (prior-year ADA of pupils moving between
// the district's charter and non-charter schools, of district-resident pupils
// in non-charter schools, and the gain or loss through a reorganization).
// The first two lines of a group are typed by grade span; their Totals and
// the third line are computed on save and stay disabled. Gains and losses
// (C-10 to C-12) may be negative. The properties and their change notices
// spell the field names in capitals.
class ctlATT_SD_3 : public entry::FieldGridControl {
public:
    explicit ctlATT_SD_3(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::district
