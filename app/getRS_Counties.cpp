#include "app/getRS_Counties.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"

namespace app::modMain {

std::unique_ptr<platform::db::Recordset> getRS_Counties()
{
    return core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT COUNTY_ID AS county_id, COUNTY_NAME AS county FROM KIV_LEAS "
                       "WHERE FISCAL_YEAR = ? AND LEA_TYPE = 2 AND STAT_TYPE = 'OPEN' ORDER BY COUNTY_NAME"),
        {core::gGlobalParam.ReportYear});
}

} // namespace app::modMain
