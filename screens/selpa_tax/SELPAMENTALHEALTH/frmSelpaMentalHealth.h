#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::selpa_tax {

class ctlSelpaMentalHealth_1;

// The SELPA mental health screen: one SelpaMentalHealth record per student
// placed for residential mental health services, for the SELPA, fiscal year
// and period. Add New empties the page in place (the student id typed on it
// tells the records apart); a save refuses a record with an empty provider
// box, a date that is no real date or an empty or taken student id, runs the
// calculation (the total of the three costs) and records the rows as
// checked, since the screen has no edit check.
class frmSelpaMentalHealth : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmSelpaMentalHealth(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmSelpaMentalHealth> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    ctlSelpaMentalHealth_1* page() const;

private:
    // The checks before a save, in their order; the first that fails is told,
    // its box takes the focus and nothing is saved.
    bool recordAccepted();
};

} // namespace screens::selpa_tax
