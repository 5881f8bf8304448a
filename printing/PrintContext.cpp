/*
 * Copies the form, LEA, year, period and header texts out of the working parameters in one pass,
 * so later changes to them don't reach the print already started.
 */
#include "printing/PrintContext.h"

#include "core/clsGlobalParam.h"

namespace printing {

PrintContext PrintContext::of(const core::clsGlobalParam& GParam)
{
    PrintContext c;
    c.formName = GParam.formname.toUpper();
    c.districtId = GParam.DistrictID;
    c.countyId = GParam.CountyID;
    c.year = GParam.ReportYear;
    c.period = GParam.ReportPeriod;
    c.schoolId = GParam.SchoolId;
    c.title = GParam.FormDisplayTitle;
    // A text of two characters or fewer leaves the label alone.
    c.fiscalYearLabel = QStringLiteral("Fiscal Year: ") + GParam.FiscalYearText.mid(2);
    c.periodText = GParam.PeriodText;
    c.displayName = GParam.FormDisplayName;
    c.countyLabel = QStringLiteral("County : ") + GParam.CountyName;
    c.districtLabel = QStringLiteral("District : ") + GParam.DistrictName;
    return c;
}

} // namespace printing
