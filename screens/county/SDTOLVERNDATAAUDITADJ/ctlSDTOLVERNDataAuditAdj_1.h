#pragma once

#include "entry/FieldGridControl.h"

namespace screens::county {

// The page of the school district's TOLVERN audit adjustments: line A-1, the
// net change of the district's enrollment count and of its unduplicated pupil
// count found by audit. Both boxes take input for every district.
class ctlSDTOLVERNDataAuditAdj_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSDTOLVERNDataAuditAdj_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::county
