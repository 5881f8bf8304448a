#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::district {

// The basic aid choice and court-ordered voluntary pupil transfer attendance
// screen: one ATT_SD_BS record per district of residence for the basic aid
// district, fiscal year and period, on the one page "Regular and Other ADA",
// chosen through the new-record dialog.
class frmATT_SD_BS : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmATT_SD_BS(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmATT_SD_BS> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::district
