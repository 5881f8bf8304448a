#include "screens/charter/common/CharterAllocationForm.h"

#include "entry/MultiRecordEntryForm.h"
#include "platform/db/Recordset.h"
#include "screens/charter/common/TotalsRunner.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::charter {

entry::MultiRecordEntryFormDescription charterAllocationDescription(const CharterAllocationTwin& twin)
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = twin.table;
    description.form.formNumber = twin.formNumber;
    description.form.moduleName = twin.table;
    description.form.windowSize = twin.windowSize;
    description.form.fixedTitle = QStringLiteral("ADA Allocation");
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.runsCalculation = false;
    description.form.hasCommands = false;
    // A save in a correction mode is the calling screen's correction: it
    // asks for the reason once, when it closes.
    description.form.recordsOwnCorrection = false;
    // Its closing leaves the calling screen's opening notice shown: the
    // notice comes once per opening of the calling screen.
    description.form.closingClearsActivation = false;
    description.form.pages = {{QStringLiteral("ADA"), twin.pageInstance, twin.makePage}};
    // The totals are added up in the row once the page is copied into it;
    // the frame shows them on the page after the save, which leaves it clean.
    const QString table = twin.table;
    description.form.hooks.afterRowWritten
        = [table](entry::EntryForm& screen) { runTotals(*screen.recordset(), table); };
    const auto groupKey = twin.groupCertKey;
    description.form.hooks.groupCertKey
        = [groupKey](entry::EntryForm& screen) { return groupKey(screen.GParam, *screen.recordset(), false); };
    dialogs::describeResidenceRecords(
        description, {.county = twin.countyNameColumn, .district = twin.districtNameColumn});
    // The ADA depends on no grade span, and the records belong to the
    // calling screen's charter school, not the main window's listed LEA.
    description.gradeSpan = nullptr;
    description.listedDistrict = nullptr;
    // The allocation rows are one table of the calling screen's group.
    description.multiTableGroup = true;
    // The bar: "<<", "<", the counter, ">", ">>" (captions, not pictures),
    // then Add New, Delete, Save, Cancel, Close.
    description.moveCaptions = true;
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

} // namespace screens::charter
