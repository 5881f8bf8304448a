#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::selpa_tax {

// The county's special education tax allocation screen: one SpEdTaxAlloc
// record per SELPA administrative unit of the county for the LEA, fiscal
// year and period, holding the percentage of the tax allocated to the unit,
// on the one page "Tax Allocation". Units are chosen through the new-record
// dialog; saves run no calculation; Check/Save checks that the percentages
// of all records add up to 100.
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
};

} // namespace screens::selpa_tax
