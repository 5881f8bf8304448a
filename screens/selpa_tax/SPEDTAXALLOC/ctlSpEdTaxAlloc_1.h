#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::selpa_tax {

// The only page of the special education tax allocation screen: the SELPA
// administrative unit of the record in hand (its district id and SELPA
// name) and line A-1, the percentage of the county's special education tax
// allocated to it, with up to three digits and nine decimals. Nothing on the
// page opens or closes by the LEA's grade span.
class ctlSpEdTaxAlloc_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlSpEdTaxAlloc_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The unit of the record: its district id with at least two digits ("7"
    // shows "07") and the SELPA name of the open SELPA row (LEA type 5 with a
    // SELPA region) of that district and of the school id gNewRecResSchoolID
    // in the working fiscal year; empty text blanks both. Writes no shared
    // value and reports nothing: a failed lookup keeps the name shown.
    void setRES_SCHOOL_DISTRICT_ID(const QString& id);
};

} // namespace screens::selpa_tax
