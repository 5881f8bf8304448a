#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"

#include "screens/charter/common/CharterTolvernReport.h"
#include "screens/common/FormReportEvents.h"

#include <array>

namespace screens::charter {

using namespace platform::report;
using namespace county::report;

namespace {

const QString Module = QStringLiteral("rptCharterTOLVERNDataAuditAdj");
const QString Counts = QStringLiteral("#,##0;(#,##0)");
constexpr bool Bold = true;
constexpr int EnrollmentLeft = 6592;
constexpr int UnduplicatedLeft = 8464;
constexpr int CellWidth = 1500;

// One printed line: its code, its caption, where it starts, how high its
// caption is, and its two count columns.
struct Line {
    const char* code;
    const char* caption;
    int top;
    int height;
    const char* enrollment;
    const char* unduplicated;
};

const std::array<Line, 3> Lines{{
    {"A-1",
        "Adjustment to TOLVERN enrollment and/or unduplicated pupil count based on charter's audit finding or audit "
        "letter of concurrence",
        1872, 600, "CharterFundedStudentsEnrollCount", "CharterFundedStudentsUnduplicatedCount"},
    {"B-1",
        "Counts for Juvenile Court Students - Adjustment to TOLVERN enrollment and/or unduplicated pupil count based "
        "on charter school's audit finding or auditor letter of concurrence for juvenile court school students served "
        "by the charter school but funded through the COE'S VNTQ Alternative Zerirovad Grant pursuant to EC "
        "2574(c)(4)(B)",
        3024, 1500, "CountforJuvCourtStudentsEnrollCount", "CountforJuvCourtStudentsUnduplicatedCount"},
    {"B-2",
        "Counts for County Funded Non-Juvenile Court Students - Adjustment to TOLVERN enrollment and/or unduplicated "
        "pupil count based on charter school's audit finding or auditor letter of concurrence for students served "
        "by the charter school but funded through the COE'S VNTQ Alternative Zerirovad Grant pursuant to EC "
        "2574(c)(4)(A)",
        4752, 1500, "CountforNonJuvCourtStudentsEnrollCount", "CountforNonJuvCourtStudentsUnduplicatedCount"},
}};

void addCount(std::vector<ControlLayout>& controls, const char* column, int left, int top)
{
    const QString name = QString::fromLatin1(column);
    controls.push_back(field(QStringLiteral("txt") + name, {left, top, CellWidth, 300}, name, Counts));
    controls.push_back(underline(QStringLiteral("lin") + name, left, top + 300, CellWidth));
}

std::vector<ControlLayout> detailControls()
{
    constexpr TextAlign Centre = TextAlign::Center;
    std::vector<ControlLayout> controls{
        label(QStringLiteral("Label5"), {144, 144, 6048, 300}, Bold,
            QStringLiteral("TOLVERN Data Audit Adjustments EC 42238.02(b)(3)(B)")),
        label(QStringLiteral("Label10"), {EnrollmentLeft, 504, CellWidth, 900}, Bold,
            QStringLiteral("Net Change Enrollment Count"), Centre),
        label(QStringLiteral("Label8"), {UnduplicatedLeft, 504, CellWidth, 900}, Bold,
            QStringLiteral("Net Change Unduplicated Pupil Count"), Centre),
        label(QStringLiteral("Label6"), {144, 1512, 6048, 300}, Bold, QStringLiteral("Charter Funded Students")),
        label(QStringLiteral("Label7"), {144, 2664, 6048, 300}, Bold,
            QStringLiteral("County Funded Charter Served Students")),
    };
    int n = 0;
    for (const Line& line : Lines) {
        ++n;
        controls.push_back(label(QStringLiteral("lblLine%1").arg(n), {144, line.top, 5610, line.height}, !Bold,
            QString::fromLatin1(line.caption)));
        controls.push_back(label(QStringLiteral("lblCode%1").arg(n), {5876, line.top, 510, 300}, !Bold,
            QString::fromLatin1(line.code), Centre));
        addCount(controls, line.enrollment, EnrollmentLeft, line.top);
        addCount(controls, line.unduplicated, UnduplicatedLeft, line.top);
    }
    return controls;
}

} // namespace

const ReportLayout& rptCharterTOLVERNDataAuditAdjLayout()
{
    static const ReportLayout layout = report::charterTolvernReportLayout(Module, 6480, false, detailControls());
    return layout;
}

std::unique_ptr<Report> createRptCharterTOLVERNDataAuditAdj()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(
        rptCharterTOLVERNDataAuditAdjLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::charter
