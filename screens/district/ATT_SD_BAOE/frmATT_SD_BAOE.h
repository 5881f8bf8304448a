#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::district {

class ctlATT_SD_BAOE_1;

// The basic aid open enrollment attendance screen: one ATT_SD_BAOE record per
// district of residence for the basic aid district, fiscal year and period,
// on the one page "Regular and Other ADA", chosen through the new-record
// dialog. Add New asks whether the record's pupils are in at least their
// second consecutive year of enrollment: only a record answered yes opens
// its boxes and can be saved. While the answer on the page is no (or the
// page is blank), a change switches Save off, closing drops the changes
// without asking and Add Note does nothing.
class frmATT_SD_BAOE : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmATT_SD_BAOE(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmATT_SD_BAOE> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    ctlATT_SD_BAOE_1* enrollmentPage() const;

    void mnuNote_Add_Click() override;

protected:
    bool Form_QueryUnload() override;

private:
    bool answeredYes() const;
};

} // namespace screens::district
