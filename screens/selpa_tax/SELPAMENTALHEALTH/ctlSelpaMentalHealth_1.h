#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::selpa_tax {

// The one page of the SELPA mental health screen: the twelve numbered lines
// of one student's record, A-1 to A-5 the provider (texts), A-6 and A-7 the
// student's birth and placement dates (masked date boxes, "/" moving on to
// the next part), A-8 the student's id, A-9 to A-11 the three costs and
// A-12 their total, filled by the calculation and never typed into. Each
// box is "txt" + its column.
class ctlSelpaMentalHealth_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSelpaMentalHealth_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The checked boxes in the order a save tests them: provider name,
    // address, city, state and zip code, birth date, placement date, id.
    static const QStringList& checkedFields();
};

} // namespace screens::selpa_tax
