#pragma once

#include "entry/EntryForm.h"

#include <QString>

#include <memory>

namespace screens::charter {

// The charter school's audit adjustments to TOLVERN data (form 513): one
// CharterTOLVERNDataAuditAdj row per charter school, fiscal year and period
// with six net-change counts, on the one page "Audit Adjustments to TOLVERN
// Data". The screen has neither a calculation nor an edit check: every save
// records the row as checked (no errors, no warnings, checked when saved)
// and Check/Save stays disabled. The juvenile court and non-juvenile court
// counts stay closed from the opening to the close for a school whose open
// charter row in the LEA directory has another charter type than 1.
class frmCharterTOLVERNDataAuditAdj : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmCharterTOLVERNDataAuditAdj(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmCharterTOLVERNDataAuditAdj> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    // True when the form is this screen's and the open charter row of the
    // global working context's school and fiscal year has a charter type
    // other than 1 (Null included): the county funded counts then do not
    // apply. False without such a row.
    static bool IsCharterFieldApplicable(const QString& FormName);
};

} // namespace screens::charter
