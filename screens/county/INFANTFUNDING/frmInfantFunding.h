#pragma once

#include "entry/EntryForm.h"

#include <QString>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace screens::county {

class ctlInfantFunding_1;
class ctlInfantFunding_2;
class ctlInfantFunding_3;
class ctlInfantFunding_4;

// The infant funding screen of a SELPA (form 102): on "Infant Funding" its
// allocated and operated units (one InfantFunding row, together with the
// "Programmatic Justification" page), on "Allocation" one row per member
// district (InfantFundingAllocation), on "Transfer" one row per transfer in
// or out (InfantFundingTransfer). While no InfantFunding row is stored the
// units page shows the allocated units of the SELPA's region and the tab
// strip stays locked; it locks again while any page holds unsaved edits.
//
// Every save is one transaction on the shared connection: the row, the
// reset of the later periods' edit checks, the calculation of the main row,
// the certificate number over the three tables and the status row. A main
// row whose allocated and operated units agree keeps no justification; a
// Save from the units page reminds the user of a missing one.
//
// The first button bar serves pages 1 and 4, the second (picFormheader2)
// pages 2 and 3 with its own record counter and moves.
class frmInfantFunding : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmInfantFunding(QWidget* parent = nullptr);
    ~frmInfantFunding() override;

    // Makes and loads the screen as the main window opens it; null when its
    // rows could not be read (the error was reported).
    static std::unique_ptr<frmInfantFunding> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    bool Form_Load() override;

    ctlInfantFunding_1* page1() const;
    ctlInfantFunding_2* page2() const;
    ctlInfantFunding_3* page3() const;
    ctlInfantFunding_4* page4() const;

    // The commands of the first bar; the File menu's Save and Check/Save run
    // the second bar's on pages 2 and 3.
    void cmdRecalculate_Click() override;
    void cmdEditCheck_Click() override;
    void cmdCancel_Click() override;
    // On the justification page, deletes the justification; on the units
    // page, everything the screen holds for the LEA (with its note and the
    // status row's reset), after which the page is pre-filled again.
    void cmdDelete_Click() override;
    // The second bar: Add New (through the new-record dialog), Cancel,
    // Delete, Save and Check/Save of the allocation or transfer row shown,
    // and the moves; the transfer type of page 3.
    void cmdAddNew2_Click();
    void cmdCancel2_Click();
    void cmdDelete2_Click();
    void cboTranType_Click();
    void cmdRecalculate2_Click();
    void cmdEditCheck2_Click();
    void cmdMoveFirst2_Click();
    void cmdMovePrevious2_Click();
    void cmdMoveNext2_Click();
    void cmdMoveLast2_Click();

    // The rows of the three tables as last loaded or saved.
    platform::db::Recordset* allocations() const { return rsAllocation.get(); }
    platform::db::Recordset* transfers() const { return rsTransfer.get(); }
    // Some allocated units of the saved main row differ from its operated units.
    bool justificationRequired() const { return bJustificationRequired; }
    // "Add New" of page 2 or 3 chose a partner whose row is not stored yet.
    bool bNewRecordPending = false;

    // The allocation and transfer rows of the screen's LEA, year and period
    // stored in the database.
    qint32 getAllocationTranferRecCount() const;
    // The certificate number over the three tables; sets GParam.NumRecord to
    // the allocation and transfer rows plus one.
    qint32 getInfantFundingGroupCertKey();
    // Resets the edit-check results of the screen's status rows of the later
    // periods of the year that record a save.
    void ClearECNextPeriod();
    // The record counter and the second bar's commands for the page shown.
    void ShowRecordPosition2();
    void EnableNavigation2(bool flag);

    // The second button bar and the transfer type frame.
    QWidget* picFormheader2 = nullptr;
    QWidget* Picture2 = nullptr;
    QPushButton* cmdClose2 = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdRecalculate2 = nullptr;
    QPushButton* cmdEditCheck2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdMoveFirst2 = nullptr;
    QPushButton* cmdMovePrevious2 = nullptr;
    QPushButton* cmdMoveNext2 = nullptr;
    QPushButton* cmdMoveLast2 = nullptr;
    QPushButton* cmdAddNew2 = nullptr;
    QPushButton* cmdDelete2 = nullptr;
    QGroupBox* FrameTransfer = nullptr;
    QLabel* lblCaption = nullptr;
    QComboBox* cboTranType = nullptr;

protected:
    bool Form_QueryUnload() override;
    void recordSaved() override;
    void showAfterDelete() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class ChildTable { Allocation, Transfer };

    void buildSecondBar();
    void placeSecondBar();
    void connectPageEvents();
    // Pages 1 and 4 from rsEntry, or the region's units while it has no row;
    // decides the tab strip and the justification flag.
    void loadPageOne();
    void preFillFromRegion();
    QString selpaRegion() const;
    // Shows the bars, pages and commands of the tab chosen.
    void ctlTabCombo1_TabClick();
    // Shows the current row of page 2 or 3, or blanks and locks the page.
    void showChildRow(ChildTable table);
    // Saves the row shown on page 2 or 3 with its status row; false when
    // nothing was saved (the edits stay).
    bool saveChildRow(ChildTable table);
    bool bSaveRecord2() { return saveChildRow(ChildTable::Allocation); }
    bool bSaveRecord3() { return saveChildRow(ChildTable::Transfer); }
    void moveChildRow(void (platform::db::Recordset::*step)());
    std::unique_ptr<platform::db::Recordset>& childRows(ChildTable table);
    std::unique_ptr<platform::db::Recordset> readChildRows(const QString& table) const;
    bool childTabShown() const;
    ChildTable shownChildTable() const;
    void deleteJustification();

    std::unique_ptr<platform::db::Recordset> rsAllocation;
    std::unique_ptr<platform::db::Recordset> rsTransfer;
    bool bJustificationRequired = false;
    bool m_savedNow = false;
};

} // namespace screens::county
