#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::county {

class ctlFosterYouthNSHS_1;

// The foster youth necessary small high school screen (form 91): one
// FosterYouthNSHS row per county office, fiscal year and period for the
// county's foster youth school, which the screen takes from the directory.
// Check/Save checks only once the county office's attendance screen (form
// 26) has passed its own edit check, since these figures are a subset of it.
class frmFosterYouthNSHS : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmFosterYouthNSHS(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmFosterYouthNSHS> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    // The notice shown once per opening.
    static QString revalidateNotice();
    // Said when the directory names no foster youth school for the county
    // (at opening, and when a save is tried without one).
    static QString noFosterSchoolMessage();

    ctlFosterYouthNSHS_1* page() const;

    void cmdCancel_Click() override;

protected:
    void bSaveRecord() override;
};

} // namespace screens::county
