#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::county {

// The school district's TOLVERN audit adjustments (form 92): one
// SDTOLVERNDataAuditAdj row per district, fiscal year and period with the net
// changes of its enrollment and unduplicated pupil counts, on the one page
// "Audit Adjustments to TOLVERN Data". The screen has neither a calculation
// nor an edit check: every save records the row as checked (no errors, no
// warnings, checked when saved) and Check/Save stays disabled.
class frmSDTOLVERNDataAuditAdj : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmSDTOLVERNDataAuditAdj(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmSDTOLVERNDataAuditAdj> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();
};

} // namespace screens::county
