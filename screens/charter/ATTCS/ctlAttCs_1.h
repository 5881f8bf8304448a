#pragma once

#include "screens/charter/common/CharterQuestionPage.h"

namespace screens::charter {

// The single-track page of the charter attendance screen: the six charter
// status questions at the top (ceased operation, first year, the date
// instruction commenced, multiple tracks, single-track days, site type) and
// the school's ADA by grade span on lines and B-1 to B-4. Every
// box is copied to and from the AttCs row by its name; the Total column, lines
// and three boxes of B-1 show what the host's save computed and
// are display-only.
//
// The first-year "Yes" opens the date box again and SetControlEnable the
// days box; at P-1 DisableCSControls closes the span boxes of B-2 and B-4.
class ctlAttCs_1 : public CharterQuestionPage {
    Q_OBJECT

public:
    explicit ctlAttCs_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::charter
