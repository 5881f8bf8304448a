#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::selpa_tax {

// The only page of the SELPA ADA allocation screen: the SELPA of the record
// in hand (its district id and SELPA name), the county office's two ADA
// figures (A-1, A-2, shown only), the two parts of them allocated to the
// SELPA (A-3, A-4, typed) and their total (A-5, set by the screen's save).
// Nothing on the page opens or closes by the LEA's grade span.
class ctlSelpaADAAlloc_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSelpaADAAlloc_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The SELPA of the record: its district id with at least two digits and
    // the SELPA name of its open SELPA row of any year for the school id
    // gNewRecResSchoolID; empty text blanks both.
    void setRES_SCHOOL_DISTRICT_ID(const QString& id);
};

} // namespace screens::selpa_tax
