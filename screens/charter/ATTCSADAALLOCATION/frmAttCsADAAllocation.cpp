/*
 * Describes the allocation screen as data for the shared charter allocation form and opens it. The
 * description names the table, the form number, the page factory and the group key function; the
 * base class does the work with it, and open() constructs the screen before loading it.
 */
#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"

#include "entry/MultiTableGroupKeys.h"
#include "screens/charter/ATTCSADAALLOCATION/ctlAttCsADAAllocation_1.h"
#include "screens/charter/common/CharterAllocationForm.h"

namespace screens::charter {

entry::MultiRecordEntryFormDescription frmAttCsADAAllocation::screenDescription()
{
    return charterAllocationDescription({
        .table = QStringLiteral("AttCsADAAllocation"),
        .formNumber = 507,
        .pageInstance = QStringLiteral("ctlAttCsADAAllocation_11"),
        .windowSize = QSize(920, 600),
        .makePage = [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsADAAllocation_1(parent); },
        .countyNameColumn = QStringLiteral("Res_County_Name"),
        .districtNameColumn = QStringLiteral("Res_School_District_Name"),
        .groupCertKey = &entry::modCOE::getAttCsALLGroupCertKey,
    });
}

entry::EntryFormDescription frmAttCsADAAllocation::entryFormDescription()
{
    return screenDescription().form;
}

frmAttCsADAAllocation::frmAttCsADAAllocation(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAttCsADAAllocation> frmAttCsADAAllocation::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCsADAAllocation>(parent);
    // A false result leaves through the null return, and the unique_ptr deletes the half-opened
    // screen on the way, so callers have to test the pointer before showing it.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
