/*
 * Puts together the description of a multi-record screen and passes it to the MultiRecordEntryForm
 * constructor; open then makes the screen and loads it, in that order.
 */
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"

#include "screens/dialogs/ResidenceRecords.h"
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_1.h"

namespace screens::district {

entry::MultiRecordEntryFormDescription frmATT_SD_BS::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("ATT_SD_BS");
    description.form.formNumber = 22;
    description.form.moduleName = QStringLiteral("ATT_SD_BS");
    description.form.windowSize = QSize(900, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    // The page is given as a factory, so the description can be built, as entryFormDescription
    // does, without making the page widget.
    description.form.pages = {
        {QStringLiteral("Regular and Other ADA"), QStringLiteral("ctlATT_SD_BS_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_BS_1(parent); }},
    };
    dialogs::describeResidenceRecords(description);
    description.printKey = QStringLiteral("ATT_SD_BS");
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmATT_SD_BS::entryFormDescription()
{
    return screenDescription().form;
}

frmATT_SD_BS::frmATT_SD_BS(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmATT_SD_BS> frmATT_SD_BS::open(QWidget* parent)
{
    auto screen = std::make_unique<frmATT_SD_BS>(parent);
    // When loading fails, the local unique_ptr destroys the screen on return, so the caller holds
    // either a loaded screen or nothing.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::district
