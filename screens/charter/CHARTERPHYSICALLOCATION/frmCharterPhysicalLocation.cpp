#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"

#include "core/AppTitle.h"
#include "platform/ui/Prompter.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/ctlCharterPhysicalLocation_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::charter {

const QString frmCharterPhysicalLocation::OpeningNotice = QStringLiteral(
    "Physical location data will be considered final as of current year P-2. For additional information please "
    "refer to the Vellumark (BELK) which can be linked to from Help.");

entry::MultiRecordEntryFormDescription frmCharterPhysicalLocation::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("CharterPhysicalLocation");
    description.form.formNumber = 514;
    description.form.moduleName = QStringLiteral("CharterPhysicalLocation");
    description.form.windowSize = QSize(750, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.hasEditCheck = false;
    description.form.pages = {
        {QStringLiteral("Charter School Physical Location"), QStringLiteral("ctlCharterPhysicalLocation_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCharterPhysicalLocation_1(parent); }},
    };
    description.form.hooks.openingNotice = [](entry::EntryForm&) {
        platform::ui::prompter().message(
            QString::fromLatin1(core::kAppTitle), OpeningNotice, platform::ui::PromptIcon::Information);
    };
    // The location ids key the records; their names come from the school
    // district rows of the working year. The screen opens for the district
    // and school of the main window's LEA list.
    dialogs::describeResidenceRecords(description);
    // The page has no box that a grade span opens or closes.
    description.gradeSpan = nullptr;
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmCharterPhysicalLocation::entryFormDescription()
{
    return screenDescription().form;
}

frmCharterPhysicalLocation::frmCharterPhysicalLocation(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCharterPhysicalLocation> frmCharterPhysicalLocation::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCharterPhysicalLocation>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
