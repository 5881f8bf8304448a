#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::charter {

// The charter ADA allocation screen, opened from the charter attendance
// screen's "&ADA Allocation": one AttCsADAAllocation record per district of
// residence of the charter school, fiscal year and period, on the page
// ctlAttCsADAAllocation_1. Its saves write the charter attendance screen's
// status row (form 507) with the group number of AttCs, AttCsTrack and
// AttCsADAAllocation.
class frmAttCsADAAllocation : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmAttCsADAAllocation(QWidget* parent = nullptr);

    // Makes and loads the screen in the working context the calling screen
    // left; null when its records could not be read (the error was reported).
    static std::unique_ptr<frmAttCsADAAllocation> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::charter
