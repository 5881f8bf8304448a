#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceReportLayout.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BS");

ReportLayout buildLayout()
{
    return report::residenceReportLayout(Module,
        {
            {QStringLiteral("B-1"),
                QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in "
                               "Section A (Lines A-1 through A-5, TK/K-3 Column, First Year ADA Only)"),
                700, QStringLiteral("ADA_TransK")},
            {QStringLiteral("B-2"),
                QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades "
                               "9-12 Column)"),
                700, QStringLiteral("ADA_Continuation")},
            {QStringLiteral("B-3"),
                QStringLiteral(
                    "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"),
                475, QStringLiteral("ADA_Opportunity")},
        });
}

} // namespace

const ReportLayout& rptATT_SD_BSLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_BS()
{
    return std::make_unique<Report>(rptATT_SD_BSLayout(), formReportEvents(Module));
}

} // namespace screens::district
