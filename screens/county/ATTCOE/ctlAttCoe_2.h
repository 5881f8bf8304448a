#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// The second page of the county office attendance screen, "Adults and
// Other": lines B-1 to B-7 (adults in correctional facilities, handicapped
// adults, independent study and its part not eligible for funding,
// course-based independent study and its part not eligible, transitional
// kindergarten) by elementary and high school with their totals. Adults in
// correctional facilities are open only to the county offices of counties 7,
// 21 and 33, handicapped adults only to those of 11, 14 and 44; in P-1 the
// lines not eligible for funding are closed.
class ctlAttCoe_2 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCoe_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
