#pragma once

#include "screens/dialogs/ListCopyDialog.h"

namespace screens::dialogs {

// "Copy Tax Allocation Percentages": copies the LEA's special education tax
// allocation rows of the previous period (P-1 into P-2, P-2 into Annual) for
// the SELPA units the user moves into the right list. The left list shows
// each open SELPA unit with a previous-period row in the county (its
// district id, name and percentage; the school id kept as the item's data).
// A unit is copied by its district and school id together: its current row
// is replaced, every current row of the LEA gets its certificate key again
// and the status row takes the count and number with no errors, keeping its
// edit-check date; all in one transaction, so a failure changes nothing and
// is reported. Afterwards gSpEdTaxAllocCopyStatus is true.
class frmSelpaCopy : public ListCopyDialog {
    Q_OBJECT

public:
    explicit frmSelpaCopy(QWidget* parent = nullptr);

    // As the shared load; with nothing to choose only Close is left.
    bool Form_Load();

    void cmdCancel_Click() override;
    void FillLists() override;

private:
    bool copy() override;
};

} // namespace screens::dialogs
