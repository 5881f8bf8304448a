#pragma once

#include "entry/EntryForm.h"

#include <memory>

namespace screens::district {

class ctlMigrantCert_1;

// The migrant certification screen (form 500): one MigrantCert row per
// district, fiscal year and period, on the one page "Migrant Certification".
// Every save copies the box into the district's directory flag
// MigrantPopulation (which opens the small school screen at Annual), and a
// delete clears the flag. Saving the box unticked while the small school
// screen has a certificate number first asks whether that screen's data may
// be set to zero. No edit check and no calculation: every save records the
// row as checked with no errors and no warnings. It has no report.
class frmMigrantCert : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmMigrantCert(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported).
    static std::unique_ptr<frmMigrantCert> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    // The question asked before an unticked box zeroes the small school data.
    static QString zeroSmallSchoolQuestion();

    ctlMigrantCert_1* page() const;
};

} // namespace screens::district
