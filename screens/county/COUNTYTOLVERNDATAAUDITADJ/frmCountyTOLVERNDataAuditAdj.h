#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::county {

// The county office's TOLVERN audit adjustments (form 515): one
// CountyTOLVERNDataAuditAdj record per LEA of residence, the county office's
// own (its county-funded lines) and one per other district (its
// district-funded line), on the one page "Audit Adjustments to TOLVERN Data".
// The screen opens for the LEA highlighted in the main window's list. It has
// no edit check: every save records the records as checked, and a delete
// leaving records keeps the error and warning counts. Saving a stored record
// leaves its residence in gNewRecResCountyID / gNewRecResDistrictID.
class frmCountyTOLVERNDataAuditAdj : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmCountyTOLVERNDataAuditAdj(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmCountyTOLVERNDataAuditAdj> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::county
