#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace screens::dialogs {

class TwoListMover;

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
class frmSelpaCopy : public QDialog {
    Q_OBJECT

public:
    explicit frmSelpaCopy(QWidget* parent = nullptr);
    ~frmSelpaCopy() override;

    // Copies the working context and fills the lists; false when they could
    // not be read (reported).
    bool Form_Load();

    void cmdAddNew_Click();
    void cmdCancel_Click();
    // Fills the left list anew and empties the right one.
    void FillLists();

    core::clsGlobalParam GParam;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstSchools = nullptr;
    QListWidget* lstSelected = nullptr;
    QPushButton* cmdRightAll = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdLeftAll = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;
    TwoListMover* mover = nullptr;

public slots:
    void reject() override;

private:
    // The copy; false when it failed (reported, nothing written).
    bool copy();
};

} // namespace screens::dialogs
