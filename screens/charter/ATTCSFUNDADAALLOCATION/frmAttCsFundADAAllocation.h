#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::charter {

// The charter funded ADA allocation screen, opened from the charter funded
// ADA screen's "&ADA Allocation": one AttCsFundADAAllocation record per
// district of residence of the charter school, fiscal year and period, on the
// page ctlAttCsFundADAAllocation_1. Its saves write the funded ADA screen's
// status row (form 512) with the group number of AttCsFundADA,
// AttCsFundADATrack and AttCsFundADAAllocation.
class frmAttCsFundADAAllocation : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmAttCsFundADAAllocation(QWidget* parent = nullptr);

    // Makes and loads the screen in the working context the calling screen
    // left; null when its records could not be read (the error was reported).
    static std::unique_ptr<frmAttCsFundADAAllocation> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::charter
