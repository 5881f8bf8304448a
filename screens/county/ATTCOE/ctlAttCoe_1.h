#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// The first page of the county office attendance screen, "Elementary and High
// School": lines A-1 to A-3 of the alternative education grant ADA by
// elementary and high school with their totals, and the A-4 totals. The
// totals only show what the calculation stored; an elementary district's
// county office has the high school column closed, a high school district's
// the elementary column.
class ctlAttCoe_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCoe_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
