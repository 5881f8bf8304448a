#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::district {

class ctlNSS_1;

// The necessary small school screen: one NSS record per small school of the
// district for the fiscal year and period, on the one page "Necessary Small
// School", chosen through the new-record dialog. Besides the page's fields a
// record keeps the funding answer, the funding basis of each side and its
// education code, which the screen moves between the record and the page.
class frmNSS : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmNSS(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmNSS> open(QWidget* parent = nullptr);

    bool Form_Load() override;

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    ctlNSS_1* page() const;

    // The funding basis chosen on the page for each side: 1 current year, 0 prior year.
    int mintCYOrPYFundingNSES = 0;
    int mintCYOrPYFundingNSHS = 0;

    // Shows the funding answer, bases and codes of a record on the page (the
    // stored record when `stored`, else a new record funded "YES") and gates
    // the page for the school.
    void showFunding(qint32 school, bool stored);
    // The record on show is stored and stored as funded (not a new record).
    bool storedAsFunded() const;

protected:
    void bSaveRecord() override;

private:
    void connectFundingEvents();
    // What the load closes beyond the page's own gating: at Annual the
    // funding answer and every group but the current-year extended-year one;
    // for a school stored as not funded its figures, blanked, and its groups.
    void closeAtLoad();
    // The groups a school answered "NO" keeps shut.
    void disableUnfundedGroups();
};

} // namespace screens::district
