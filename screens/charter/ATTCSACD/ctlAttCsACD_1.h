#pragma once

#include "screens/charter/common/CharterQuestionPage.h"

namespace screens::charter {

// The single-track page of the all-charter-district attendance screen: the
// six charter status questions at the top, then the resident ADA by grade
// span on lines, the non-resident ADA on B-1 to B-13 and the
// lines "Other" C-1 to C-4. Every box is copied to and from the AttCsACD row
// by its name; the page computes nothing.
//
// The option buttons and lists only show what the host loads; the date box
// and the days box are open until an answer's rule closes them. Every Total,
// lines and B-11 to B-13 and three boxes of C-1 show what the
// host's save computed and are display-only. The first-year "Yes" leaves the
// date box as it is, and SetControlEnable changes nothing: a closed box stays
// closed while the page lives.
class ctlAttCsACD_1 : public CharterQuestionPage {
    Q_OBJECT

public:
    explicit ctlAttCsACD_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::charter
