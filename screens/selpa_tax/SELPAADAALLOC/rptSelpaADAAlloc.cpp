#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"

#include "screens/common/FormReportEvents.h"
#include "screens/selpa_tax/common/TaxReportFrame.h"

#include <QColor>

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;
using report::field;
using report::label;

namespace {

const QString Module = QStringLiteral("rptSelpaADAAlloc");
const QString Ada = QStringLiteral("#,##0.00;(#,##0.00)");

// One of the lines: its number, caption and column, where it
// stands, and the names of its caption, line number, empty label and the
// rule under its value.
struct AdaLine {
    const char* number;
    const char* caption;
    const char* column;
    int top;
    const char* captionLabel;
    const char* numberLabel;
    const char* blankLabel;
    const char* underline;
    int captionLeft = 180;
    int captionHeight = 300;
    bool bold = false;
};

const std::array<AdaLine, 5> lines{{
    {"A-1", "Attendance COE", "AttCOE", 543, "Item3", "Item4", "Item5", "Line7"},
    {"A-2", "Attendance District Funded County Programs", "AttCoeDistFundADA", 975, "Label6", "Label7", "Label8",
        "Line1"},
    {"A-3", "Attendance COE Allocated to this SELPA", "AttCOEAllocated", 1407, "Label10", "Label11", "Label12",
        "Line2"},
    {"A-4", "Attendance District Funded County Programs Allocated to this SELPA", "AttCoeDistFundADAAllocated",
        1839, "Label13", "Label14", "Label15", "Line3", 180, 500},
    {"A-5", "Total ADA Allocated to this SELPA (A-3 + A-4)", "TotalAllocated", 2559, "Label16", "Label17",
        "Label18", "Line4", 144, 300, true},
}};

std::vector<ControlLayout> detailControls()
{
    ControlLayout schoolId = field(QStringLiteral("Text6"), {3312, 144, 288, 240},
        QStringLiteral("SelpaADAAlloc.SCHOOL_ID"), QStringLiteral("0000000"), true, TextAlign::Left);
    schoolId.visible = false;
    std::vector<ControlLayout> controls{
        label(QStringLiteral("Label5"), {180, 111, 1260, 300}, true, QStringLiteral("SELPA")),
        field(QStringLiteral("txtRES_COUNTY_ID"), {1440, 144, 1755, 300}, QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
            QStringLiteral("00"), true),
        // Ends where the rule below begins, so that a wrapped name moves it down.
        field(QStringLiteral("Text1"), {3600, 144, 6336, 288}, QStringLiteral("ResSchoolDistName"), {}, true,
            TextAlign::Left),
        {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape3"), .rect = {144, 432, 9930, 45},
            .foreColor = QColor(64, 0, 64)},
        schoolId,
    };
    for (const AdaLine& line : lines) {
        const QString column = QString::fromLatin1(line.column);
        controls.push_back(label(QString::fromLatin1(line.captionLabel),
            {line.captionLeft, line.top, 5864, line.captionHeight}, line.bold, QString::fromLatin1(line.caption)));
        controls.push_back(label(QString::fromLatin1(line.numberLabel), {6164, line.top, 500, 300}, false,
            QString::fromLatin1(line.number), TextAlign::Center));
        controls.push_back(
            label(QString::fromLatin1(line.blankLabel), {6604, line.top, 500, 300}, false, {}, TextAlign::Center));
        controls.push_back(field(QStringLiteral("txt") + column, {7024, line.top, 1900, 300}, column, Ada, false));
        controls.push_back({.kind = ControlKind::Line, .name = QString::fromLatin1(line.underline),
            .rect = {7024, line.top + 300, 1900, 0}});
    }
    return controls;
}

} // namespace

const ReportLayout& rptSelpaADAAllocLayout()
{
    // The print driver writes the SELPA's school code into the header, but
    // this form never prints it; nor the record's own, in the detail. The
    // county and district names end before the fiscal year and period begin.
    static const ReportLayout layout = report::taxReportLayout(Module,
        {.reportWidth = 10224, .productWidth = 9792, .detailHeight = 3051, .pageFooterHeight = 1104,
            .reportFooterHeight = 3, .schoolIdPrints = false, .yearLeft = 6480, .yearWidth = 3588,
            .nameWidth = 5760},
        detailControls());
    return layout;
}

std::unique_ptr<Report> createRptSelpaADAAlloc()
{
    // No initialisation of its own: the layout's orientation stays.
    return std::make_unique<Report>(rptSelpaADAAllocLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::selpa_tax
