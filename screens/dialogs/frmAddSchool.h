#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace platform::ui {
class DataCombo;
}

namespace screens::dialogs {

// "Add New Record" of a necessary small school table: one school of the
// working district that has rows in the necessary small school ADA form of
// the kind gAddSchoolType (1 elementary, 2 high, 3 new continuation high) for
// the year and period. When that form has no such rows, or has not passed its
// edit check, the dialog says so when it becomes active and closes itself.
// "&Add Record" refuses a school that already has a row of the kind in
// gNewRecTableName, else leaves it in gNewRecSelpaAUSchoolID. "&Cancel" sets
// gNewRecResCountyID and gNewRecResDistrictID to 0. Every close sets the
// screen-notice flag, so the screen beneath does not repeat its notice.
class frmAddSchool : public QDialog {
    Q_OBJECT

public:
    explicit frmAddSchool(QWidget* parent = nullptr);
    ~frmAddSchool() override;

    // The opener's working context.
    core::clsGlobalParam GParam;

    // Passes through to gResCountyID.
    qint32 RES_COUNTY_ID() const;
    void setRES_COUNTY_ID(qint32 value);

    void cmdAddNew_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    platform::ui::DataCombo* dcoSchool_name = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();

    QString mstrTableName;
    qint32 m_formNo = 0;
    qint16 m_kind = 0;
    bool mblnNoData = false;
    bool mblnNotPassed = false;
    bool m_loaded = false;
    bool m_refusalShown = false;
};

} // namespace screens::dialogs
