#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::charter {

// The charter school's basic aid supplement screen: one CS_BA record per
// district of residence of its pupils for the school, fiscal year and period,
// on the one page "Regular ADA", chosen through the new-record dialog and
// printed one band per district of residence. Check/Save saves, and checks
// only once the school's charter attendance screen has passed its own check.
class frmCS_BA : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmCS_BA(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmCS_BA> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::charter
