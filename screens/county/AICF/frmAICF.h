#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::county {

class ctlAICF_1;

// The adults in correctional facilities screen: one AICF row per LEA, fiscal
// year and period, on the one page "AICF". It has no edit check and no
// calculation: every save records the row as checked with no errors and no
// warnings. A county office user working on the county office certifies the
// county office's row together with every school row of the county, and a
// delete of the county office's row removes those school rows as well.
class frmAICF : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAICF(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmAICF> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    ctlAICF_1* page() const;
};

} // namespace screens::county
