#pragma once

#include "entry/ResidencePage.h"

namespace screens::charter {

// The page of the charter school physical location screen: the county (line
// A-1) and the school district (line A-2) of the location on screen, each as
// its id and its name in the working year's LEA directory. Nothing on it is
// typed: a location is chosen through Add New and never changes.
class ctlCharterPhysicalLocation_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlCharterPhysicalLocation_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
    // The names of the four labels that show the location.
    static const entry::ResidenceLabelNames& locationLabels();

    void ctlCharterPhysicalLocation_11_Disable() { setEnabled(false); }
    void ctlCharterPhysicalLocation_11_Enable() { setEnabled(true); }
};

} // namespace screens::charter
