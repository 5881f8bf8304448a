#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace screens::dialogs {

class TwoListMover;

// "District List": copies the county office's P-1 property tax rows into P-2
// for the districts of residence the user moves into the right list. The
// left list shows each district of residence with P-1 tax rows in the county
// (its id, five spaces and its name, the id kept as the item's data). A copy
// replaces the P-2 row of the same residence and tax type, adds the others,
// restamps the certificate keys of all the LEA's P-2 rows and records the
// screen's status row as checked, all in one transaction: a failure leaves
// P-2 as it was and is reported. Afterwards gTaxCopyStatus is true.
class frmTaxCopy : public QDialog {
    Q_OBJECT

public:
    explicit frmTaxCopy(QWidget* parent = nullptr);
    ~frmTaxCopy() override;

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
