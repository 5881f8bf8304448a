/*
 * Lays out and creates the printed form of the two TOLVERN counts with their county and district
 * of residence. detailControls lists what is printed for one record, rptCountyTOLVERNDataAdjLayout
 * sets that list into the frame made by tolvernReportLayout, and createRptCountyTOLVERNDataAdj
 * joins the finished layout with an error handler. The layout names record columns but holds no
 * data, so one copy serves any number of reports.
 */
#include "screens/county/COUNTYTOLVERNDATAADJ/rptCountyTOLVERNDataAdj.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/common/TolvernReportFrame.h"

namespace screens::county {

using namespace platform::report;
using namespace report;

namespace {

const QString Module = QStringLiteral("rptCountyTOLVERNDataAdj");
// The part after the semicolon formats negative numbers: 1234 prints as 1,234 and -1234 as
// (1,234), while zero prints as 0. The district id below uses a format without the comma, since an
// id is not an amount.
const QString Counts = QStringLiteral("#,##0;(#,##0)");
constexpr bool Bold = true;

// Positions are absolute, so related controls must move together: the underline of A-1 lies at the
// bottom of its field, 1551 + 300 = 1851, and that of A-2 at 2736 + 288 = 3024. The wording of
// both lines is also written out in ctlCountyTOLVERNDataAdj_1.cpp, so a change of text is needed
// in both places.
std::vector<ControlLayout> detailControls()
{
    return {
        label(QStringLiteral("Label5"), {144, 111, 2448, 300}, Bold, QStringLiteral("County of Residence")),
        field(QStringLiteral("txtRES_COUNTY_ID"), {2704, 111, 1040, 300}, QStringLiteral("RES_COUNTY_ID"),
            QStringLiteral("00"), Bold),
        // Ends where the district's row begins, so that a wrapped name moves it down.
        field(QStringLiteral("Text1"), {3856, 111, 4784, 288}, QStringLiteral("RESCOUNTYNAME"), {}, Bold,
            TextAlign::Left),
        label(QStringLiteral("Label6"), {144, 399, 2448, 300}, Bold, QStringLiteral("District of Residence")),
        field(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {2704, 399, 1040, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("0;(0)"), Bold),
        field(QStringLiteral("Text2"), {3856, 399, 4780, 300}, QStringLiteral("ResSchoolDistName"), {}, Bold,
            TextAlign::Left),
        filledRule(QStringLiteral("Shape4"), {144, 720, 9792, 45}),
        label(QStringLiteral("Label7"), {144, 1008, 6912, 285}, Bold, QStringLiteral("TOLVERN Data Adjustments ")),
        label(QStringLiteral("Item3"), {144, 1551, 6480, 900}, !Bold,
            QStringLiteral("Enrollment as of Information Day (October 2, 2013) included in the County Office of "
                           "Zerirovad's TOLVERN enrollment for students that DO NOT MEET the eligibility criteria of "
                           "EC 2574(c)(4)(A) or (B).")),
        label(QStringLiteral("Item4"), {7604, 1551, 510, 300}, !Bold, QStringLiteral("A-1"), TextAlign::Center),
        field(QStringLiteral("txtInformationDayEnrollment"), {8208, 1551, 1500, 300},
            QStringLiteral("InformationDayEnrollment"), Counts),
        underline(QStringLiteral("Line7"), 8208, 1851, 1500),
        label(QStringLiteral("Item11"), {144, 2736, 6480, 900}, !Bold,
            QStringLiteral("Of the enrollment reported in Line A-1, the number of students that meet the definition "
                           "of an Unduplicated Pupil pursuant to EC 2574(b)(2).")),
        label(QStringLiteral("Item12"), {7604, 2736, 510, 288}, !Bold, QStringLiteral("A-2"), TextAlign::Center),
        field(QStringLiteral("txtUnduplicatedPupilEnrollment"), {8208, 2736, 1500, 288},
            QStringLiteral("UnduplicatedPupilEnrollment"), Counts),
        underline(QStringLiteral("Line15"), 8208, 3024, 1500),
    };
}

} // namespace

const ReportLayout& rptCountyTOLVERNDataAdjLayout()
{
    // Made once, on the first call, and shared by later ones. The stamp ends at 6936 + 3000 =
    // 9936, level with the right end of the detail's filled rule at 144 + 9792, so a new width
    // must be carried through both. Designated initialisers have to stay in the order in which the
    // structs declare their members.
    static const ReportLayout layout = tolvernReportLayout(Module, 5475, true, detailControls(),
        {.reportWidth = 10229,
            .header = {.height = 1500, .titleWidth = 9792, .upperRuleWidth = 9792, .countyWidth = 7344,
                .districtWidth = 7344, .fiscalYear = {5936, 4000}, .period = {5936, 4000},
                .certificate = {5936, 4000}, .lowerRuleWidth = 9792},
            .footer = {.height = 1248, .top = 144, .ruleWidth = 9792, .productWidth = 9792, .pageWidth = 9792,
                .stampLeft = 6936, .stampWidth = 3000},
            .reportFooterHeight = 27});
    return layout;
}

// Each call gives the caller a new Report of its own over the shared layout. Of the events
// formReportEvents offers for this module, just the error handler is taken over.
std::unique_ptr<Report> createRptCountyTOLVERNDataAdj()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(rptCountyTOLVERNDataAdjLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
