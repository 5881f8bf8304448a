#pragma once

#include "entry/FieldGridControl.h"

namespace screens::charter {

// The page of the charter school's TOLVERN enrollment adjustments: line A-1,
// the Information Day enrollment of the students who meet the eligibility
// criteria, and line A-2, how many of them are unduplicated pupils. Both
// boxes take whole numbers and are open for every charter school.
class ctlCharterTOLVERNDataAdj_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlCharterTOLVERNDataAdj_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    void ctlCharterTOLVERNDataAdj_11_Disable() { setEnabled(false); }
    void ctlCharterTOLVERNDataAdj_11_Enable() { setEnabled(true); }
};

} // namespace screens::charter
