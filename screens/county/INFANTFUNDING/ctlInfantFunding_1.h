#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// The units page of the infant funding screen ("Infant Funding"): the units
// available or allocated to the SELPA and the units it operates for special
// day classes with one or two aides, resource specialist programs and
// designated instruction and services, with their totals, the split of the
// operated special day class units into severe and non-severe, and its
// designated instruction and services staff. The allocated column and the
// three operated sums are closed: the screen fills them (from the region's
// units, by the calculation). Tab circles through the eight entry boxes.
class ctlInfantFunding_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlInfantFunding_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
