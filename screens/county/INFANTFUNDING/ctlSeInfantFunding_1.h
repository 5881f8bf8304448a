#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// The special-education infant funding page: units allocated and operated for
// SDC1, SDC2, RSP and DIS, with severe and non-severe columns for the two
// special day class kinds. The four allocated boxes and the two special day
// class operated boxes are built closed; for an elementary district the
// level-word rule closes every box. No screen hosts the page: a host copies
// its twelve fields by name through Controls.
class ctlSeInfantFunding_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSeInfantFunding_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
