#pragma once

#include "screens/charter/common/CharterQuestionPage.h"

namespace screens::charter {

// The single-track page of the county-operated charter attendance screen:
// the six charter status questions at the top, then the county program ADA
// by level (Elementary, High School, Total) on lines and B-1 to
// B-4. Every box is named by its AttCoeCs column and copied to and from the
// row by that name; the page computes nothing.
//
// The answers, the date and the days only show what the host loads from the
// charter status: created closed, nothing on the page opens them (the date
// and the days are corrected on the charter status screen). Every Total,
// lines and B-1's High School box show what the host's save
// computed and are display-only. At P-1 DisableCSControls closes the input
// boxes of B-2 and B-4.
class ctlAttCoeCs_1 : public CharterQuestionPage {
    Q_OBJECT

public:
    explicit ctlAttCoeCs_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The 39 line columns in line order (A-1 to B-4, each Elementary, High
    // School, Total), as the AttCoeCs row holds them.
    static const QStringList& lineColumns();
};

} // namespace screens::charter
