#include "screens/county/SDTOLVERNDATAAUDITADJ/rptSDTOLVERNDataAuditAdj.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/common/TolvernReportFrame.h"

namespace screens::county {

using namespace platform::report;
using namespace report;

namespace {

const QString Module = QStringLiteral("rptSDTOLVERNDataAuditAdj");
const QString Counts = QStringLiteral("#,##0;(#,##0)");
constexpr bool Bold = true;

std::vector<ControlLayout> detailControls()
{
    constexpr TextAlign Centre = TextAlign::Center;
    return {
        label(QStringLiteral("Label14"), {144, 144, 6048, 900}, !Bold,
            QStringLiteral("Note: Adjustments will only affect the VNTQ Unduplicated Pupil Percentage calculation "
                           "and will not modify certified TOLVERN data.")),
        label(QStringLiteral("Label5"), {144, 1296, 4000, 300}, Bold, QStringLiteral("TOLVERN Data Audit Adjustments")),
        label(QStringLiteral("Label10"), {6592, 1296, 1500, 900}, Bold, QStringLiteral("Net Change Enrollment Count"),
            Centre),
        label(QStringLiteral("Label8"), {8464, 1296, 1500, 900}, Bold,
            QStringLiteral("Net Change Unduplicated  Pupil Count "), Centre),
        label(QStringLiteral("Label7"), {144, 1584, 4000, 300}, Bold, QStringLiteral("EC 42238.02(b)(3)(B)")),
        label(QStringLiteral("Label11"), {144, 2391, 5610, 900}, !Bold,
            QStringLiteral("Adjustment to TOLVERN enrollment and/or unduplicated pupil count based on school "
                           "district's audit finding or auditor letter of concurrence.")),
        label(QStringLiteral("Label6"), {5876, 2391, 510, 330}, !Bold, QStringLiteral("A-1"), Centre),
        field(QStringLiteral("txtNetChangeEnrollCount"), {6492, 2391, 1700, 300},
            QStringLiteral("NetChangeEnrollCount"), Counts, !Bold, Centre),
        underline(QStringLiteral("Line1"), 6492, 2691, 1700),
        field(QStringLiteral("txtNetChangeUndupPupilCount"), {8364, 2391, 1700, 300},
            QStringLiteral("NetChangeUndupPupilCount"), Counts, !Bold, Centre),
        underline(QStringLiteral("Line7"), 8364, 2691, 1700),
    };
}

} // namespace

const ReportLayout& rptSDTOLVERNDataAuditAdjLayout()
{
    static const ReportLayout layout = tolvernReportLayout(Module, 3501, true, detailControls(),
        {.header = {.height = 1629, .titleWidth = 9792, .upperRuleWidth = 9930, .countyWidth = 7200,
             .districtWidth = 7200, .fiscalYear = {7200, 2868}, .period = {7200, 2868},
             .certificate = {5904, 4170}, .lowerRuleWidth = 9930},
            .footer = {.height = 1104, .top = 144, .ruleWidth = 9936, .productWidth = 9936, .pageWidth = 9924,
                .stampLeft = 6912, .stampWidth = 3000},
            .reportFooterHeight = 0});
    return layout;
}

std::unique_ptr<Report> createRptSDTOLVERNDataAuditAdj()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(
        rptSDTOLVERNDataAuditAdjLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
