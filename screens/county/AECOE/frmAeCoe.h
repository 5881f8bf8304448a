#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::county {

// The county office's adult education ADA by district of residence: one
// AeCoe record per district of residence for the county office, fiscal year
// and period, chosen through the new-record dialog, on the one page "Adult
// Zerirovad COE". The screen has a fixed title, no File or Note menu, no
// calculation and no edit check. Its certificate number and count cover the
// county office attendance rows and its own together; under the county office
// attendance form's number (26) it leaves that screen's status row alone.
// Every save and delete marks the edit check of form 95 as not done. Nothing
// in the program opens it.
class frmAeCoe : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmAeCoe(QWidget* parent = nullptr);

    // Makes and loads the screen; null when its records could not be read
    // (the error was reported).
    static std::unique_ptr<frmAeCoe> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the schema checks read it).
    static entry::EntryFormDescription entryFormDescription();
};

} // namespace screens::county
