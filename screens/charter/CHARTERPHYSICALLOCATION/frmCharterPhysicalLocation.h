#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::charter {

// Where a charter school is physically located (form 514): one
// CharterPhysicalLocation record per county and school district of
// location for the school, fiscal year and period, each chosen through the
// new-record dialog (the school's own district among them) and shown on the
// one page "Charter School Physical Location". The screen opens for the
// district and school of the main window's LEA list, tells once per opening
// that the locations become final at P-2, and has no edit check: every save,
// and every delete that leaves locations, records the rows as checked.
class frmCharterPhysicalLocation : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmCharterPhysicalLocation(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmCharterPhysicalLocation> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    static const QString OpeningNotice;
};

} // namespace screens::charter
