#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <QString>

#include <memory>

namespace screens::county {

// The county office's district-funded county programs screen: one
// AttCoeDistFundADA record per district of residence for the county office,
// fiscal year and period, on the one page "ADA and Transfer Rates", chosen
// through the new-record dialog. At its first activation it tells about the
// optional per-ADA transfer rates.
class frmAttCoeDistFundADA : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmAttCoeDistFundADA(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // records could not be read (the error was reported).
    static std::unique_ptr<frmAttCoeDistFundADA> open(QWidget* parent = nullptr);

    static entry::MultiRecordEntryFormDescription screenDescription();
    // The frame's part of the description (the screen catalogue's checks read it).
    static entry::EntryFormDescription entryFormDescription();

    // The notice about the transfer rates, quoting the funding web page.
    static QString transferRateNotice();
};

} // namespace screens::county
