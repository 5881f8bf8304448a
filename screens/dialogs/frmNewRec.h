#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>

#include <QtGlobal>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class DataCombo;
}

namespace screens::dialogs {

// "Add New Record": the modal dialog in which an entry screen with several
// records per LEA chooses the key of its next record. Everything it shows and
// checks follows the working context it is handed (GParam): its form number,
// its LEA (the LEA's own district is refused) and its user group; its
// lists come from the LEA list queries. "&Add Record" checks the choice
// (nothing missing, not the LEA's own district, no record with that key in
// gNewRecTableName yet) and leaves the chosen ids in the gNewRec... globals;
// "&Cancel" sets gNewRecResCountyID and gNewRecResDistrictID to 0. Closing
// the window otherwise changes no global. It writes no table.
//
// The opener clears the results it reads, sets gNewRecTableName, gives the
// dialog its GParam, shows it modally, clears gNewRecTableName and creates a
// record only when the results are above 0.
class frmNewRec : public QDialog {
    Q_OBJECT

public:
    explicit frmNewRec(QWidget* parent = nullptr);
    ~frmNewRec() override;

    // The opener's working context, set before the dialog is shown: the key
    // of its rows in the duplicate check, the form number everything follows.
    core::clsGlobalParam GParam;

    // Pass through to gResCountyID and gResSchoolDistrictID.
    qint32 RES_COUNTY_ID() const;
    void setRES_COUNTY_ID(qint32 value);
    qint32 RES_SCHOOL_DISTRICT_ID() const;
    void setRES_SCHOOL_DISTRICT_ID(qint32 value);

    void cmdAddNew_Click();
    void cmdCancel_Click();

    QLabel* Label4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    platform::ui::DataCombo* dcoRES_COUNTY_ID = nullptr;
    QLabel* Label1 = nullptr;
    platform::ui::DataCombo* dcoRES_SCHOOL_DISTRICT_ID = nullptr;
    QLabel* Label3 = nullptr;
    platform::ui::DataCombo* dcoSCHOOL = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void setUpLists(qint32 form);
    void dcoRES_COUNTY_ID_Change();
    void dcoRES_SCHOOL_DISTRICT_ID_Change();
    // The first failing check's message; empty when every check passes.
    QString failedCheck(qint32 form) const;
    bool isOwnDistrict() const;
    bool recordExists(qint32 form) const;
    void storeResults(qint32 form);
    void hideSchoolRow();
    void tell(const QString& message) const;

    bool m_loaded = false;
};

} // namespace screens::dialogs
