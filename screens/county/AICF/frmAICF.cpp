/*
 * Describes the entry screen over the AICF table and opens it. The description supplies the page
 * and two hooks, one giving the key of the rows certified together, the other clearing school rows
 * after a delete. Construction only passes the description on; loading is a separate step that
 * open() runs and checks.
 */
#include "screens/county/AICF/frmAICF.h"

#include "core/Globals.h"
#include "entry/CountyWideGroupKey.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "screens/county/AICF/ctlAICF_1.h"

namespace screens::county {

namespace {

const QString Table = QStringLiteral("AICF");

// The county office's delete takes the county's school rows with it, in the
// delete's transaction; their status rows and notes stay.
void deleteSchoolRows(entry::EntryForm& screen)
{
    // Without this test, any other LEA's delete would clear the school rows of its whole county.
    if (!entry::countyOfficeOnItself())
        return;
    const core::clsGlobalParam& GParam = screen.GParam;
    // The values follow the order of the placeholders: year, county, period. Rows with SCHOOL_ID 0
    // are kept.
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM AICF WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_ID <> 0 AND PERIOD_ID = ?"),
        {GParam.ReportYear, GParam.CountyID, GParam.ReportPeriod});
}

} // namespace

entry::EntryFormDescription frmAICF::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = Table;
    description.formNumber = 510;
    description.moduleName = QStringLiteral("frmAICF");
    description.windowSize = QSize(740, 520);
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("AICF"), QStringLiteral("ctlAICF_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAICF_1(parent); }},
    };
    description.runsCalculation = false;
    description.hasEditCheck = false;
    description.hooks.groupCertKey = [](entry::EntryForm& screen) { return entry::countyWideScreenGroupCertKey(screen, Table); };
    description.hooks.afterDelete = &deleteSchoolRows;
    return description;
}

frmAICF::frmAICF(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAICF> frmAICF::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAICF>(parent);
    // On failure the unique_ptr destroys the unloaded screen.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

// Relies on the page carrying the name given in the description, not the one its own constructor
// sets; findChild returns null when there is no match.
ctlAICF_1* frmAICF::page() const { return findChild<ctlAICF_1*>(QStringLiteral("ctlAICF_11")); }

} // namespace screens::county
