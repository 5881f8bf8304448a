#pragma once

#include "entry/ResidencePage.h"

namespace screens::charter {

// The page of the charter basic aid supplement screen: under the county and
// district of residence of the record shown, lines by grade span
// (TK/K-3, 4-6, 7-8, 9-12) and Total, each second line the classroom-based
// part of the line above it. The Total boxes and lines only show
// what the last save computed and never take input; at Annual the regular ADA
// lines are closed as well.
class ctlCS_BA_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlCS_BA_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
    // The names of the heading's four residence labels.
    static entry::ResidenceLabelNames residenceLabels();

    // Make the whole page inert and live again; each box keeps its own state.
    void ctlCS_BA_11_Disable();
    void ctlCS_BA_11_Enable();
};

} // namespace screens::charter
