#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/DistrictReportFrame.h"

#include <array>

namespace screens::district {

using namespace platform::report;
using report::filledRule;
using report::label;

namespace {

const QString Module = QStringLiteral("rptATT_SD_SUPP");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const QString wholeNumber = QStringLiteral("0;(0)");

const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
const std::array<QString, 5> headings{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
    QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"), QStringLiteral("Total")};
constexpr std::array<int, 5> columnLeft{6048, 7692, 9336, 10980, 12624};
constexpr int cellWidth = 1500;
constexpr int cellHeight = 300;

ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align, .canGrow = true};
}

// One line of a block: its code, the top of its values, its caption, and
// either the stem of its five span columns or its one column.
struct Line {
    QString code;
    int top;
    QString caption;
    int captionHeight;
    QString stem;
    QString single{};
    bool boldCaption = false;
};

std::vector<Line> lines()
{
    return {
        {QStringLiteral("A-1"), 1300,
            QStringLiteral("Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and "
                           "Continuation Zerirovad)"),
            700, QStringLiteral("RegularADA")},
        {QStringLiteral("A-2"), 2065, QStringLiteral("Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)"),
            480, QStringLiteral("ExtYearSpEd")},
        {QStringLiteral("A-3"), 2605,
            QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
                           "Nonsectarian Schools - Licensed Children's Institutions"),
            925, QStringLiteral("SpEd_56366")},
        {QStringLiteral("A-4"), 3595,
            QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] "
                           "and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)"),
            925, QStringLiteral("ExtYearSpEd_56366")},
        {QStringLiteral("A-5"), 4585, QStringLiteral("Community Day School [EC 48660] (Divisor 70/135/180) "), 475,
            QStringLiteral("CommDaySchool")},
        {QStringLiteral("A-6"), 5125, QStringLiteral("ADA Totals (Sum of A-1 through A-5)"), 300,
            QStringLiteral("ADATotal"), {}, true},
        {QStringLiteral("B-1"), 5885,
            QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 "
                           "Column)"),
            700, {}, QStringLiteral("ADA_Continuation")},
        {QStringLiteral("B-2"), 6645,
            QStringLiteral("ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"),
            475, {}, QStringLiteral("ADA_Opportunity")},
    };
}

std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls{
        label(QStringLiteral("lblResCounty"), {144, 85, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("County of Residence")),
        field(QStringLiteral("RES_COUNTY_ID"), {2880, 85, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_COUNTY_NAME"), {3600, 85, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblResDistrict"), {144, 385, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("District of Residence")),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_ID"), {2880, 385, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {3600, 385, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblRegularADA"), {144, 900, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Regular ADA")),
        label(QStringLiteral("lblOther"), {144, 5560, 5200, 240}, bold, TextAlign::Left, QStringLiteral("Other")),
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHeading%1").arg(i + 1), {columnLeft[i], 900, cellWidth, 240},
            bold, TextAlign::Center, headings[i]));
    for (const Line& line : lines()) {
        controls.push_back(label(QStringLiteral("lblCaption_") + line.code, {144, line.top, 5200, line.captionHeight},
            line.boldCaption ? bold : plain, TextAlign::Left, line.caption, true));
        controls.push_back(label(QStringLiteral("lblLine_") + line.code, {5444, line.top, 510, cellHeight}, plain,
            TextAlign::Center, line.code));
        if (!line.single.isEmpty()) {
            controls.push_back(
                field(line.single, {columnLeft[0], line.top, cellWidth, cellHeight}, money, TextAlign::Right));
            continue;
        }
        for (std::size_t i = 0; i < spans.size(); ++i)
            controls.push_back(field(line.stem + u'_' + spans[i], {columnLeft[i], line.top, cellWidth, cellHeight},
                money, TextAlign::Right));
    }
    controls.push_back(filledRule(QStringLiteral("ShapeBlock"), {144, 7300, 14106, 20}));
    return controls;
}

ReportLayout buildLayout()
{
    return ReportLayout{
        .name = QStringLiteral("rptATT_SD_SUPP"),
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = report::pageHeaderControls()},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 7400,
                .keepTogetherSpans = {{0, 7400}}, .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = report::pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptATT_SD_SUPPLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_SUPP()
{
    return std::make_unique<Report>(
        rptATT_SD_SUPPLayout(), formReportEvents(Module));
}

} // namespace screens::district
