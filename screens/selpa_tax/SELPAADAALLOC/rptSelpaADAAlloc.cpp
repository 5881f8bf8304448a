#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"

#include "screens/selpa_tax/common/TaxReportFrame.h"

#include <QColor>

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;
using report::field;
using report::label;

namespace {

const QString Ada = QStringLiteral("#,##0.00;(#,##0.00)");

struct AdaLine {
    const char* number;
    const char* caption;
    const char* column;
    int top;
    int captionHeight;
    bool bold;
};

const std::array<AdaLine, 5> lines{{
    {"A-1", "Attendance COE", "AttCOE", 543, 300, false},
    {"A-2", "Attendance District Funded County Programs", "AttCoeDistFundADA", 975, 300, false},
    {"A-3", "Attendance COE Allocated to this SELPA", "AttCOEAllocated", 1407, 300, false},
    {"A-4", "Attendance District Funded County Programs Allocated to this SELPA", "AttCoeDistFundADAAllocated",
        1839, 500, false},
    {"A-5", "Total ADA Allocated to this SELPA (A-3 + A-4)", "TotalAllocated", 2559, 300, true},
}};

std::vector<ControlLayout> detailControls()
{
    ControlLayout schoolId = field(QStringLiteral("Text6"), {3312, 144, 288, 240},
        QStringLiteral("SelpaADAAlloc.SCHOOL_ID"), QStringLiteral("0000000"), true);
    schoolId.visible = false;
    std::vector<ControlLayout> controls{
        label(QStringLiteral("Label5"), {180, 111, 1260, 300}, true, QStringLiteral("SELPA")),
        field(QStringLiteral("txtRES_COUNTY_ID"), {1440, 144, 1755, 300}, QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
            QStringLiteral("00"), true),
        field(QStringLiteral("Text1"), {3600, 144, 6336, 300}, QStringLiteral("ResSchoolDistName"), {}, true,
            TextAlign::Left),
        {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape3"), .rect = {144, 432, 9930, 45},
            .foreColor = QColor(64, 0, 64)},
        schoolId,
    };
    for (const AdaLine& line : lines) {
        const QString number = QString::fromLatin1(line.number);
        const QString column = QString::fromLatin1(line.column);
        controls.push_back(label(QStringLiteral("lblCaption_") + number,
            {line.bold ? 144 : 180, line.top, 5864, line.captionHeight}, line.bold, QString::fromLatin1(line.caption)));
        controls.push_back(
            label(QStringLiteral("lblLine_") + number, {6164, line.top, 500, 300}, false, number, TextAlign::Center));
        controls.push_back(
            label(QStringLiteral("lblBlank_") + number, {6604, line.top, 500, 300}, false, {}, TextAlign::Center));
        controls.push_back(field(QStringLiteral("txt") + column, {7024, line.top, 1900, 300}, column, Ada, false));
        controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lnUnder_") + number,
            .rect = {7024, line.top + 300, 1900, 0}});
    }
    return controls;
}

} // namespace

const ReportLayout& rptSelpaADAAllocLayout()
{
    // The print driver writes the SELPA's school code into the header, but
    // this form never prints it; nor the record's own, in the detail.
    static const ReportLayout layout = report::taxReportLayout(QStringLiteral("rptSelpaADAAlloc"),
        {.reportWidth = 10224, .productWidth = 9792, .detailHeight = 3051, .pageFooterHeight = 1104,
            .schoolIdPrints = false},
        detailControls());
    return layout;
}

std::unique_ptr<Report> createRptSelpaADAAlloc()
{
    return std::make_unique<Report>(rptSelpaADAAllocLayout());
}

} // namespace screens::selpa_tax
