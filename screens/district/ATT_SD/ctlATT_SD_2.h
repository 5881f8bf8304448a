#pragma once

#include "entry/FieldGridControl.h"

namespace screens::district {

// The other programs page of the district attendance screen: lines B-1 to
// B-7 by grade span (independent study, course-based independent study,
// transitional kindergarten, continuation and opportunity ADA). Sixteen boxes
// are display-only ("disabled" Tag): the sums of B-1 to B-4, the copies in
// the B-5 and B-6 Totals and the stored cells of B-5 to B-7. The lines not
// eligible for general funding, B-2 and B-4, are closed at P-1.
class ctlATT_SD_2 : public entry::FieldGridControl {
public:
    explicit ctlATT_SD_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::district
