/*
 * Sets up the allocation screen by filling in the shared charter allocation description with its
 * own table, form number, page and name columns; the record handling itself comes from the base
 * class. Callers go through open(), since the constructor only passes on the description and loads
 * no records itself.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"

#include "entry/MultiTableGroupKeys.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/ctlAttCsFundADAAllocation_1.h"
#include "screens/charter/common/CharterAllocationForm.h"

namespace screens::charter {

entry::MultiRecordEntryFormDescription frmAttCsFundADAAllocation::screenDescription()
{
    return charterAllocationDescription({
        .table = QStringLiteral("AttCsFundADAAllocation"),
        .formNumber = 512,
        .pageInstance = QStringLiteral("ctlAttCsFundADAAllocation_11"),
        .windowSize = QSize(1000, 660),
        .makePage = [](QWidget* parent) -> entry::FieldGridControl* {
            // The page is created with the parent it is given, so Qt deletes it together with that
            // parent.
            return new ctlAttCsFundADAAllocation_1(parent);
        },
        .countyNameColumn = QStringLiteral("ResCountyName"),
        .districtNameColumn = QStringLiteral("ResSchoolDistName"),
        .groupCertKey = &entry::modCOE::getAttCsFUNDGroupCertKey,
    });
}

entry::EntryFormDescription frmAttCsFundADAAllocation::entryFormDescription()
{
    return screenDescription().form;
}

frmAttCsFundADAAllocation::frmAttCsFundADAAllocation(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAttCsFundADAAllocation> frmAttCsFundADAAllocation::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCsFundADAAllocation>(parent);
    // When loading fails, the unique_ptr destroys the screen on the way out and the caller gets
    // null.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
