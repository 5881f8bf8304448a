#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::county {

// The county office's TOLVERN enrollment adjustments (form 517): one
// CountyTOLVERNDataAdj record per district of residence for the county
// office, fiscal year and period, chosen through the new-record dialog, with
// its two counts on the one page "TOLVERN Data Adjustments". Every save and
// every delete also clears the edit-check result of the county office's SELPA
// ADA allocation screen, in the same transaction.
class frmCountyTOLVERNDataAdj : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmCountyTOLVERNDataAdj(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmCountyTOLVERNDataAdj> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::county
