#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::selpa_tax {

class ctlSeCostPool_1;

// The SELPA's extraordinary cost pool screen: one SeCostPool record per
// student placed in a nonpublic school, for the SELPA, fiscal year and period.
// Add New chooses the record's school in the school dialog; a save refuses a
// record whose dates are no real dates or whose student id is empty or taken
// by another record, runs no calculation, and Check/Save checks the records.
class frmSeCostPool : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmSeCostPool(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmSeCostPool> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    ctlSeCostPool_1* page() const;

private:
    // The checks before a save, in their order: both dates, then the student
    // id; the first that fails is told, its box takes the focus and nothing
    // is saved.
    bool recordAccepted();
};

} // namespace screens::selpa_tax
