#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceReportLayout.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_SUPP");

ReportLayout buildLayout()
{
    return report::residenceReportLayout(Module,
        {
            {QStringLiteral("B-1"),
                QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades "
                               "9-12 Column)"),
                700, QStringLiteral("ADA_Continuation")},
            {QStringLiteral("B-2"),
                QStringLiteral(
                    "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"),
                475, QStringLiteral("ADA_Opportunity")},
        });
}

} // namespace

const ReportLayout& rptATT_SD_SUPPLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_SUPP()
{
    return std::make_unique<Report>(rptATT_SD_SUPPLayout(), formReportEvents(Module));
}

} // namespace screens::district
