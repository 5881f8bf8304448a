#include "screens/county/AICF/frmAICF.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/CertificateKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/county/AICF/ctlAICF_1.h"

#include <vector>

namespace screens::county {

namespace {

using platform::Value;

const QString Table = QStringLiteral("AICF");
constexpr qint32 CountyOfficeGroup = 2;

// A county office user working on a county office: its certificate covers
// the schools' rows of the whole county.
bool countyOfficeOnItself()
{
    return core::gGlobalParam.LogonUserGroup == CountyOfficeGroup && core::gGlobalParam.UserGroup == CountyOfficeGroup;
}

// The county office's row and every school row of its county for the year and period.
qint32 countyGroupCertKey(core::clsGlobalParam& GParam)
{
    const std::vector<Value> key{GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod,
        GParam.CountyID, GParam.ReportYear, GParam.ReportPeriod};
    const QString sortOrder = app::modMain::GetSortOrder(GParam, QString());
    auto rows = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT * FROM AICF WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 "
                       "AND FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "UNION SELECT * FROM AICF WHERE COUNTY_ID = ? AND SCHOOL_ID <> 0 "
                       "AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
        key, core::gConnectionString, &entry::sharedConnection());
    GParam.NumRecord = qint16(rows->recordCount());
    return entry::modCOE::GetGroupCertKey(*rows, sortOrder);
}

qint32 groupCertKey(entry::EntryForm& screen)
{
    if (countyOfficeOnItself())
        return countyGroupCertKey(screen.GParam);
    platform::db::Recordset& rows = *screen.recordset();
    screen.GParam.NumRecord = qint16(rows.recordCount());
    return entry::modCOE::GetGroupCertKey(rows, app::modMain::GetSortOrder(screen.GParam, Table));
}

// The county office's delete takes the county's school rows with it, in the
// delete's transaction; their status rows and notes stay.
void deleteSchoolRows(entry::EntryForm& screen)
{
    if (!countyOfficeOnItself())
        return;
    const core::clsGlobalParam& GParam = screen.GParam;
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
    description.hooks.groupCertKey = &groupCertKey;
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
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAICF_1* frmAICF::page() const { return findChild<ctlAICF_1*>(QStringLiteral("ctlAICF_11")); }

} // namespace screens::county
