#pragma once

#include "entry/FieldGridControl.h"

namespace screens::charter {

// The block-grant resident ADA page (resident or non-resident lines): lines
// in four sections of ten, in an Elementary and a High School
// column, the totals A-41 and A-42 (shown only) and the grade 1-12
// enrollment A-43. Every "txt" box is the column of its name; the grey
// fillers are never copied. SetLEAType opens the Tag "1" boxes for a resident
// or non-resident line (gBlockGrantType 1 or 11), closes them for any other
// type, and leaves them for 0. No screen shows the page yet.
class ctlATT_CS_BG_U_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlATT_CS_BG_U_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The whole page takes input, or none; each box keeps its own state.
    void ctlATT_CS_BG_U_11_Disable();
    void ctlATT_CS_BG_U_11_Enable();
};

} // namespace screens::charter
