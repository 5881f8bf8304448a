#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::district {

// The school district's supplemental attendance screen: one ATT_SD_SUPP
// record per district of residence for the district, fiscal year and
// period, on the one page "Regular and Other ADA", chosen through the
// new-record dialog and printed one block per district of residence.
class frmATT_SD_SUPP : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmATT_SD_SUPP(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmATT_SD_SUPP> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::district
