#include "screens/county/ATTCOE/rptAttCoeBgADA.h"

#include "screens/common/FormReportEvents.h"
#include "screens/common/ReportPageFooter.h"
#include "screens/district/DistrictReportFrame.h"

#include <algorithm>
#include <utility>

namespace screens::county {

using namespace platform::report;
using screens::district::report::filledRule;
using screens::district::report::label;

namespace {

const QString Module = QStringLiteral("rptAttCoeBgADA");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QString Format = QStringLiteral("#,##0.00;(#,##0.00)");

constexpr int Left = 144;
constexpr int Width = 10080;
constexpr int CodeLeft = 7400;
constexpr int ValueLeft = 8176;
constexpr int ValueWidth = 1905;
constexpr int Row = 240;
constexpr int LineStep = 360;
// A record's block, which ends in blank space below its last line.
constexpr int DetailHeight = 26880;

const char* const Groups[] = {
    "Regular Elementary and High School",
    "Extended Year Special Zerirovad Students [E.C. 56345(b)(3)]",
    "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]",
    "Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
    "Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
    "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]",
};

// The suffixes of the five groups after the first, in group order.
const char* const GroupSuffixes[] = {"ExYrSdc", "ExYrSpEd56366", "ExYrSpEd56836", "NpsLci", "Nps"};

const char* const Spans[] = {"Total Kindergarten", "Total Grades 1 - 3", "Total Grades 4 - 6", "Total Grades 7 - 8",
    "Total Grades 9 - 12"};

// The first group's columns, then the stems of the others, in line order.
const char* const RegularColumns[] = {"KindergartenElementary", "KClassRoomADAElem", "Grades1to3Elementary",
    "G1to3ClassRoomADAElem", "Grades4to6Elementary", "G4to6ClassRoomADAElem", "Grades7to8Elementary",
    "G7to8ClassRoomADAElem", "Grades9to12High", "G9to12ClassRoomADAHigh"};
const char* const GroupStems[] = {"AdaK", "ClassAdaK", "Ada1to3", "ClassAda1to3", "Ada4to6", "ClassAda4to6",
    "Ada7to8", "ClassAda7to8", "Ada9to12", "ClassAda9to12"};

// The title at the header's top edge and its rows one step apart under it,
// clear of the bar at 1296 and within the header's 1380 twips.
std::vector<ControlLayout> headerControls()
{
    constexpr TextAlign LeftAlign = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    const int right = Left + Width;
    return {
        label(QStringLiteral("lblformname"), {Left, 0, Width, Row}, bold, TextAlign::Center,
            QStringLiteral("Attendance Charter School Block Grant COE - ADA Allocation")),
        filledRule(QStringLiteral("Shape2"), {Left, 288, Width, 45}),
        label(QStringLiteral("lblCountyName"), {Left, 432, 5400, Row}, bold, LeftAlign, {}),
        label(QStringLiteral("lblDistrictName"), {Left, 720, 5400, Row}, bold, LeftAlign, {}),
        label(QStringLiteral("Label9"), {Left, 1008, 1440, Row}, bold, LeftAlign, QStringLiteral("CDS CODE")),
        label(QStringLiteral("lblCountyID"), {1584, 1008, 570, Row}, bold, LeftAlign, {}),
        label(QStringLiteral("lblDistrictID"), {2160, 1008, 870, Row}, bold, LeftAlign, {}),
        label(QStringLiteral("lblSchoolID"), {3024, 1008, 1440, Row}, bold, LeftAlign, {}),
        label(QStringLiteral("lblFiscalYear"), {right - 4000, 432, 4000, Row}, bold, Right, {}),
        label(QStringLiteral("lblperiod"), {right - 4000, 720, 4000, Row}, bold, Right, {}),
        label(QStringLiteral("lblCertKey"), {right - 4000, 1008, 4000, Row}, bold, Right, {}),
        filledRule(QStringLiteral("Shape1"), {Left, 1296, Width, 45}),
    };
}

std::vector<ControlLayout> footerControls()
{
    return reportPageFooter({.ruleWidth = Width, .productWidth = Width, .pageWidth = Width,
        .stampLeft = Left + Width - 3000, .stampWidth = 3000, .lineStep = Row, .version = {}});
}

ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align};
}

// One record: its residence, then the six groups of lines, each line kept on
// one page with the rule under its figure.
SectionLayout detailSection()
{
    SectionLayout detail{.name = QStringLiteral("Section3"), .kind = SectionKind::Detail};
    std::vector<ControlLayout>& controls = detail.controls;
    int top = 120;
    const struct {
        const char* caption;
        const char* id;
        const char* name;
    } residence[] = {
        {"County of Residence", "RES_COUNTY_ID", "RES_COUNTY_NAME"},
        {"District of Residence", "RES_SCHOOL_DISTRICT_ID", "RES_SCHOOL_DISTRICT_NAME"},
    };
    for (const auto& line : residence) {
        controls.push_back(label(QStringLiteral("lbl") + QString::fromLatin1(line.id), {Left, top, 2400, Row}, bold,
            TextAlign::Left, QString::fromLatin1(line.caption)));
        controls.push_back(field(QString::fromLatin1(line.id), {2600, top, 900, Row}, QString(), TextAlign::Left));
        controls.push_back(field(QString::fromLatin1(line.name), {3600, top, 6600, Row}, QString(), TextAlign::Left));
        top += LineStep;
    }
    const QStringList columns = rptAttCoeBgADAColumns();
    int line = 0;
    for (int group = 0; group < 6; ++group) {
        top += 120;
        controls.push_back(label(QStringLiteral("lblGroup%1").arg(group + 1), {Left, top, Width, Row}, bold,
            TextAlign::Left, QString::fromLatin1(Groups[group])));
        top += LineStep;
        for (int i = 0; i < 10; ++i) {
            ++line;
            const QString code = QStringLiteral("A-%1").arg(line);
            const QString caption = i % 2 == 0
                ? QString::fromLatin1(Spans[i / 2])
                : QStringLiteral("Classroom-based ADA included in line A-%1").arg(line - 1);
            controls.push_back(label(QStringLiteral("lblLine%1").arg(line), {Left + (i % 2 ? 360 : 0), top, 6800, Row},
                plain, TextAlign::Left, caption));
            controls.push_back(
                label(QStringLiteral("lblCode%1").arg(line), {CodeLeft, top, 700, Row}, bold, TextAlign::Center, code));
            controls.push_back(field(columns[line - 1], {ValueLeft, top, ValueWidth, Row}, Format, TextAlign::Right));
            controls.push_back(
                filledRule(QStringLiteral("rule%1").arg(line), {ValueLeft, top + Row, ValueWidth, 15}));
            detail.keepTogetherSpans.push_back({top, top + Row + 15});
            top += LineStep;
        }
    }
    detail.height = std::max(DetailHeight, top + 120);
    return detail;
}

ReportLayout buildLayout()
{
    return ReportLayout{
        .name = Module,
        .orientation = 1,
        .reportWidth = 10368,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1380,
                .controls = headerControls()},
            detailSection(),
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 960,
                .controls = footerControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

QStringList rptAttCoeBgADAColumns()
{
    QStringList columns;
    for (const char* column : RegularColumns)
        columns << QString::fromLatin1(column);
    for (const char* suffix : GroupSuffixes)
        for (const char* stem : GroupStems)
            columns << QString::fromLatin1(stem) + QString::fromLatin1(suffix);
    return columns;
}

const ReportLayout& rptAttCoeBgADALayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptAttCoeBgADA()
{
    // The frame's printer-error handler, but not its turn to landscape: this
    // layout is portrait.
    ReportEvents events = formReportEvents(Module);
    events.initialize = nullptr;
    return std::make_unique<Report>(rptAttCoeBgADALayout(), std::move(events));
}

} // namespace screens::county
