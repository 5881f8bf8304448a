#include "app/GetWhereClause.h"

#include "core/clsGlobalParam.h"

namespace app::modMain {

QString GetWhereClause(const core::clsGlobalParam& GParam)
{
    QString where = QStringLiteral(" Where PERIOD_ID = ") + QString::number(GParam.ReportPeriod)
        + QStringLiteral(" and FISCAL_YEAR = ") + QString::number(GParam.ReportYear)
        + QStringLiteral(" and COUNTY_ID = ") + QString::number(GParam.CountyID);
    const qint32 logon = GParam.LogonUserGroup;
    if (logon == 2 || logon == 7)
        return where;
    where += QStringLiteral(" and SCHOOL_DISTRICT_ID = ") + QString::number(GParam.DistrictID);
    if (logon == 3 && GParam.UserGroup == 3)
        return where;
    return where + QStringLiteral(" and SCHOOL_ID = ") + QString::number(GParam.SchoolId);
}

} // namespace app::modMain
