#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::selpa_tax {

// The county office's SELPA ADA allocation screen: one SelpaADAAlloc record
// per SELPA of the county for the county office, fiscal year and period, on
// the one page "ADA Allocation". Every record carries the county office's
// attendance COE ADA and district-funded county programs ADA, brought up to
// date from its attendance tables at every opening and filled in on Add New;
// the user types the parts allocated to the SELPA and the save totals them.
// Saves run no calculation.
class frmSelpaADAAlloc : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmSelpaADAAlloc(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmSelpaADAAlloc> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    // Refreshes the stored records' county figures, then loads the screen.
    // A refresh that fails is reported and rolled back; the screen then opens
    // on the records as stored.
    bool Form_Load() override;
};

} // namespace screens::selpa_tax
