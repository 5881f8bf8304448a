#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

class QMenu;

namespace screens::selpa_tax {

// The county's special education tax allocation screen: one SpEdTaxAlloc
// record per SELPA administrative unit of the county for the LEA, fiscal
// year and period, holding the percentage of the tax allocated to the unit,
// on the one page "Tax Allocation". Units are chosen through the new-record
// dialog; saves run no calculation; Check/Save checks that the percentages
// of all records add up to 100. In P-2 and Annual, Tools > Copy Data copies
// chosen units' records of the previous period while the page holds no
// unsaved edit.
class frmSpEdTaxAlloc : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmSpEdTaxAlloc(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmSpEdTaxAlloc> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    bool Form_Load() override;
    void mnuCopy_Click();

    QMenu* mnuTool = nullptr;
    QAction* mnuCopy = nullptr;

private:
    void buildCopyMenu();
    // Copy Data is offered after P-1 while nothing is unsaved.
    void refreshCopy();
};

} // namespace screens::selpa_tax
