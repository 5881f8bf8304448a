/*
 * Picks the rows for a county-wide group certificate number, counts them into NumRecord and has
 * GetGroupCertKey reduce them. A county office user on itself gets a fresh query over the county.
 * For others the screen's own recordset serves.
 */
#include "entry/CountyWideGroupKey.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/CertificateKeys.h"
#include "entry/EntryForm.h"
#include "entry/SharedConnection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <vector>

namespace entry {

namespace {

constexpr qint32 CountyOfficeGroup = 2;

} // namespace

bool countyOfficeOnItself()
{
    return core::gGlobalParam.LogonUserGroup == CountyOfficeGroup && core::gGlobalParam.UserGroup == CountyOfficeGroup;
}

qint32 countyWideGroupCertKey(core::clsGlobalParam& GParam, const QString& table)
{
    const QString from = QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table);
    // One value for each question mark, in order: four for the office's row, then county, year and
    // period again for the school rows.
    const std::vector<platform::Value> key{GParam.CountyID, GParam.DistrictID, GParam.ReportYear,
        GParam.ReportPeriod, GParam.CountyID, GParam.ReportYear, GParam.ReportPeriod};
    auto rows = core::clsDataAccess().GetRecordset(from
            + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FISCAL_YEAR = ? "
                             "AND PERIOD_ID = ? UNION ")
            + from + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_ID <> 0 AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
        key, core::gConnectionString, &sharedConnection());
    GParam.NumRecord = qint16(rows->recordCount());
    return modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(GParam, QString()));
}

qint32 countyWideScreenGroupCertKey(EntryForm& screen, const QString& table)
{
    if (countyOfficeOnItself())
        return countyWideGroupCertKey(screen.GParam, table);
    // The screen must hold a recordset here. It is the live one, not a copy, so GetGroupCertKey
    // moves its position and clears its sort.
    platform::db::Recordset& rows = *screen.recordset();
    screen.GParam.NumRecord = qint16(rows.recordCount());
    return modCOE::GetGroupCertKey(rows, app::modMain::GetSortOrder(screen.GParam, table));
}

} // namespace entry
