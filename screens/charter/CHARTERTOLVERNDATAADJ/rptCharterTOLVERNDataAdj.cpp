#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"

#include "screens/charter/common/CharterTolvernReport.h"
#include "screens/common/FormReportEvents.h"

namespace screens::charter {

using namespace platform::report;
using namespace county::report;

namespace {

const QString Module = QStringLiteral("rptCharterTOLVERNDataAdj");
const QString Counts = QStringLiteral("#,##0;(#,##0)");
constexpr bool Bold = true;

std::vector<ControlLayout> detailControls()
{
    return {
        label(QStringLiteral("Label7"), {144, 144, 6912, 285}, Bold, QStringLiteral("TOLVERN Data Adjustments ")),
        label(QStringLiteral("Item3"), {144, 687, 6480, 900}, !Bold,
            QStringLiteral("Enrollment as of Information Day (October 2, 2013) included in the Charter's TOLVERN "
                           "enrollment for students that  MEET  the eligibility criteria of EC 2574(c)(4)(A).")),
        label(QStringLiteral("Item4"), {7604, 687, 510, 300}, !Bold, QStringLiteral("A-1"), TextAlign::Center),
        field(QStringLiteral("txtInformationDayEnrollment"), {8208, 687, 1500, 300},
            QStringLiteral("InformationDayEnrollment"), Counts),
        underline(QStringLiteral("Line7"), 8208, 987, 1500),
        label(QStringLiteral("Item11"), {144, 1872, 6480, 900}, !Bold,
            QStringLiteral("Of the enrollment reported in Line A-1, the number of students that meet the definition "
                           "of an Unduplicated Pupil pursuant to EC 2574(b)(2).")),
        label(QStringLiteral("Item12"), {7604, 1872, 510, 288}, !Bold, QStringLiteral("A-2"), TextAlign::Center),
        field(QStringLiteral("txtUnduplicatedPupilEnrollment"), {8208, 1872, 1500, 288},
            QStringLiteral("UnduplicatedPupilEnrollment"), Counts),
        underline(QStringLiteral("Line15"), 8208, 2160, 1500),
    };
}

} // namespace

const ReportLayout& rptCharterTOLVERNDataAdjLayout()
{
    static const ReportLayout layout = report::charterTolvernReportLayout(Module, 3000, false, detailControls());
    return layout;
}

std::unique_ptr<Report> createRptCharterTOLVERNDataAdj()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(
        rptCharterTOLVERNDataAdjLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::charter
