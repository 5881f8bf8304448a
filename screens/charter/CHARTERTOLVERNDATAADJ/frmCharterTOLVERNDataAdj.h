#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::charter {

// The charter school's TOLVERN enrollment adjustments (form 516): one
// CharterTOLVERNDataAdj row per charter school, fiscal year and period with
// its two counts, on the one page "TOLVERN Data Adjustments". Save runs the
// calculation and Check/Save the edit check as on every entry screen; the
// components hold no rules for the form, so the check passes.
class frmCharterTOLVERNDataAdj : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmCharterTOLVERNDataAdj(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmCharterTOLVERNDataAdj> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();
};

} // namespace screens::charter
