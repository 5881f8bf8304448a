#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QMenu;

namespace screens::selpa_tax {

// The county auditor's property tax screen, for a county office: one Tax
// record per district of residence and tax type ("County": a county office
// of residence, "District": a school district) for the fiscal year and
// period, shown one tax type at a time on the one page "Taxes". No record is
// read until a tax type is chosen. The status row counts and numbers the
// records of both tax types together; the screen has no edit check, so every
// save records them as checked. A negative line needs an explanation before
// Save, Close or a closing save goes ahead. In P-2 the Tools menu copies P-1
// records into P-2. Opening makes the district highlighted in the main
// window's LEA list the global working context's; saving a stored record
// leaves its residence and tax type in gNewRecResCountyID,
// gNewRecResDistrictID and gTaxType.
class frmTax : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmTax(QWidget* parent = nullptr);

    static std::unique_ptr<frmTax> open(QWidget* parent = nullptr);

    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    bool Form_Load() override;

    // The tax type chosen in cboTaxType: "County" 0, "District" 1.
    void cboTaxType_Click();
    void cmdRecalculate_Click() override;
    void cmdCancel_Click() override;
    void cmdDelete_Click() override;
    // Close and File > Close: refused while the negative-value rule fails.
    void CheckExplanationAndClose();
    void mnuCopy_Click();
    void mnuFile_Print_Click();

    // False (after telling the user) while a tested line is negative and the
    // explanation is blank.
    bool negativeLinesExplained();

    QLabel* lblCaption = nullptr;
    QComboBox* cboTaxType = nullptr;
    QMenu* mnuTool = nullptr;
    QAction* mnuCopy = nullptr;

protected:
    bool afterRowDeleted(const QString& procedure) override;
    // Stores the page shown whole, even over a record that another step
    // (the copy of P-1 into P-2) rewrote since the screen read it.
    void bSaveRecord() override;

private:
    struct Choice;
    frmTax(std::shared_ptr<Choice> choice, QWidget* parent);
    static entry::MultiRecordEntryFormDescription screenDescription(std::shared_ptr<Choice> choice);
    void buildTaxControls();
    // The tax type box and the copy item after a command.
    void refreshTools();
    // Takes the stored values of the record on the page into rsEntry as the
    // values it was read with; nothing when no stored row has its key.
    void takeStoredRecord();

    std::shared_ptr<Choice> m_choice;
};

} // namespace screens::selpa_tax
