#pragma once

#include "entry/ResidencePage.h"

#include <QString>

namespace screens::district {

// The page of the basic aid open enrollment attendance screen, below its
// residence heading: lines of ADA by grade span with their totals
// and line A-6 of span totals under "Regular ADA", and the single figures
// B-1 (transitional kindergarten), B-2 (continuation) and B-3 (opportunity
// classes) under "Other".
//
// Every entry box is gated by one answer, kept in the hidden check box
// txtOptYes (column OptYes, 1 yes, 0 no): whether the record's pupils are in
// at least their second consecutive year of enrollment. SetLEAType opens an
// entry box only while the answer is yes and the grade span of the working
// context holds a grade (every entry box lists all thirteen grade codes);
// the question box itself ends enabled exactly when it is ticked. The Totals
// and line A-6 never open. The page starts with every tagged control closed.
class ctlATT_SD_BAOE_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlATT_SD_BAOE_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The answer as text: "1" ticked, "0" not. A write of "1" or "0" sets it
    // without a change notice; any other text leaves it as it was.
    QString OptYes() const;
    void setOptYes(const QString& newOptYes);

    // The question box alone enabled or disabled; the next SetLEAType
    // decides its state again from its value.
    void EnableDisableYesNo(bool blnEnableTrueOrFalse);
    // Closes every control with a Tag.
    void DisableControls();
};

} // namespace screens::district
