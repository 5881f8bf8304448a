#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform::ui {
class DataCombo;
}

namespace screens::district {

// "Add New Record" of the necessary small school screen: one of the working
// district's open, non-charter schools flagged as necessary small schools for
// the year. "&Add Record" refuses a school that already has a row for the
// district, year and period; "&Cancel" or closing the window chooses nothing.
// Read CloseMode and SchoolId once the modal call returns.
class frmBRL_SD_NSES_ADA_NewRec : public QDialog {
    Q_OBJECT

public:
    explicit frmBRL_SD_NSES_ADA_NewRec(const core::clsGlobalParam& GlobeParam, QWidget* parent = nullptr);
    ~frmBRL_SD_NSES_ADA_NewRec() override;

    // True only after Add Record accepted a school, which SchoolId then holds.
    bool CloseMode() const { return m_closeMode; }
    qint32 SchoolId() const { return m_schoolId; }

    void cmdAddNew_Click();
    void cmdCancel_Click();

    QLabel* lblSchool = nullptr;
    platform::ui::DataCombo* dcoSCHOOL = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Form_Load();

    const core::clsGlobalParam& GParam;
    bool m_closeMode = false;
    qint32 m_schoolId = 0;
};

} // namespace screens::district
