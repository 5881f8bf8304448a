#pragma once

#include "screens/dialogs/ListCopyDialog.h"

namespace screens::dialogs {

// "District List": copies the county office's P-1 property tax rows into P-2
// for the districts of residence the user moves into the right list. The
// left list shows each district of residence with P-1 tax rows in the county
// (its id, five spaces and its name, the id kept as the item's data). A copy
// replaces the P-2 row of the same residence and tax type, adds the others,
// restamps the certificate keys of all the LEA's P-2 rows and records the
// screen's status row as checked, all in one transaction: a failure leaves
// P-2 as it was and is reported. Afterwards gTaxCopyStatus is true.
class frmTaxCopy : public ListCopyDialog {
    Q_OBJECT

public:
    explicit frmTaxCopy(QWidget* parent = nullptr);

    void cmdCancel_Click() override;
    void FillLists() override;

private:
    bool copy() override;
};

} // namespace screens::dialogs
