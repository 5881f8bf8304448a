#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <memory>

namespace screens::selpa_tax {

// The county auditor's miscellaneous funds screen: one TaxMisc record per
// county office or school district of residence of the LEA's own county for
// the fiscal year and period, on the one page "Miscellaneous Funds", chosen
// through the new-record dialog and printed one page per residence. Once per
// opening it reminds the user that lines hold all of the funds
// received. The screen has no edit check, so every save records its rows as
// checked; the calculation sets each record's total.
class frmTaxMisc : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmTaxMisc(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmTaxMisc> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    static const QString& fundsNotice();
};

} // namespace screens::selpa_tax
