/*
 * Puts together the description of a multi-record screen and passes it to the MultiRecordEntryForm
 * constructor; open then makes the screen and loads it. The record bar is not set here, so it
 * stays as the description type has it.
 */
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"

#include "screens/dialogs/ResidenceRecords.h"
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_1.h"

namespace screens::district {

entry::MultiRecordEntryFormDescription frmATT_SD_SUPP::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("ATT_SD_SUPP");
    description.form.formNumber = 25;
    description.form.moduleName = QStringLiteral("ATT_SD_SUPP");
    description.form.windowSize = QSize(900, 550);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("Regular and Other ADA"), QStringLiteral("ctlATT_SD_SUPP_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_SUPP_1(parent); }},
    };
    dialogs::describeResidenceRecords(description);
    description.printKey = QStringLiteral("ATT_SD_SUPP");
    return description;
}

entry::EntryFormDescription frmATT_SD_SUPP::entryFormDescription()
{
    return screenDescription().form;
}

frmATT_SD_SUPP::frmATT_SD_SUPP(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmATT_SD_SUPP> frmATT_SD_SUPP::open(QWidget* parent)
{
    auto screen = std::make_unique<frmATT_SD_SUPP>(parent);
    // When loading fails, the local unique_ptr destroys the screen on return, so the caller holds
    // either a loaded screen or nothing.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::district
