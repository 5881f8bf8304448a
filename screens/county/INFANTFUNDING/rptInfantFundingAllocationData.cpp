/*
 * Lays out a printed comparison of allocated and operated units as plain data, then hands that
 * layout to new report objects. Small helpers each make one control, the header, detail and footer
 * functions gather controls into lists, and buildLayout puts those lists into sections. The layout
 * is built on the first request and kept until the program ends, so later reports are given the
 * same one. Column and control names tie it to the rows and texts supplied at print time, so a
 * renaming here must be matched there.
 */
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

#include <array>

namespace screens::county {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptInfantFundingAllocationData");
const ReportFont plain{QStringLiteral("Arial"), 8, false};
const ReportFont bold{QStringLiteral("Arial"), 8, true};
const ReportFont title{QStringLiteral("Arial"), 10, true};
// The leftmost controls start at 144 and the full-width ones are 10512 wide, so they end at 10656
// and leave 144 free on the right as well.
constexpr int Width = 10800;

ControlLayout text(const QString& name, QRect rect, const QString& caption, const ReportFont& font = plain,
    TextAlign align = TextAlign::Left)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

// A label whose text the print routine writes.
ControlLayout runTime(const char* name, QRect rect, const ReportFont& font = bold, TextAlign align = TextAlign::Left)
{
    // The caption stays empty here, so the control's name is what the print routine has to find it
    // by.
    return text(QString::fromLatin1(name), rect, QString(), font, align);
}

ControlLayout rule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::Line, .name = name, .rect = rect};
}

ControlLayout field(const QString& column, QRect rect, const QString& format = QString(),
    TextAlign align = TextAlign::Left)
{
    // The control name is the column with txt in front, so County_id gives txtCounty_id. The font
    // is fixed to plain, unlike in the label helpers.
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align};
}

std::vector<ControlLayout> pageHeader()
{
    return {
        runTime("lblformname", {144, 0, 10512, 300}, title, TextAlign::Center),
        rule(QStringLiteral("Line1"), {144, 330, 10512, 0}),
        runTime("lblCountyName", {144, 432, 6000, 240}),
        runTime("lblFiscalYear", {7344, 432, 3312, 240}),
        runTime("lblDistrictName", {144, 720, 6000, 240}),
        runTime("lblperiod", {7344, 720, 3312, 240}),
        text(QStringLiteral("Label5"), {144, 1008, 1100, 240}, QStringLiteral("CDS CODE"), bold),
        runTime("lblCountyID", {1300, 1008, 500, 240}),
        runTime("lblDistrictID", {1850, 1008, 800, 240}),
        runTime("lblSchoolID", {2700, 1008, 1440, 240}),
        runTime("lblCertKey", {5904, 1008, 4752, 240}, bold, TextAlign::Right),
        rule(QStringLiteral("Line2"), {144, 1296, 10512, 0}),
        text(QStringLiteral("Label6"), {144, 1335, 1300, 240}, QStringLiteral("SELPA Name"), bold),
        runTime("lblName", {1476, 1335, 9180, 240}, plain),
        text(QStringLiteral("Label7"), {144, 1623, 1300, 240}, QStringLiteral("SELPA AU"), bold),
        runTime("lblAu", {1476, 1623, 9180, 240}, plain),
        text(QStringLiteral("Label8"), {144, 1911, 1300, 240}, QStringLiteral("LEA"), bold),
        runTime("lblLea", {1476, 1911, 9180, 240}, plain),
        rule(QStringLiteral("Line3"), {144, 2160, 10512, 0}),
    };
}

// The second member is the tail of a column name, not a whole one: addPeriod puts the period and
// Alloc before it. Its letter case is carried over as written, NSe in one entry and Nse in
// another.
struct UnitLine {
    const char* caption;
    const char* allocated;
};

// The six settings in printed order; each column's operated twin ends in "Op".
const std::array<UnitLine, 6> Settings{{
    {"Special Day Class (1 Aide) Severe", "SDC1Se"},
    {"Special Day Class (2 Aides) Severe", "SDC2Se"},
    {"Special Day Class (1 Aide) Non-Severe", "SDC1NSe"},
    {"Special Day Class (2 Aides) Non-Severe", "SDC2Nse"},
    {"Resource Specialist Programs (1 Aide)", "ResSplt"},
    {"Designated Instruction & Services", "DIS"},
}};

// Adds one period's block: a heading row, then six rows of code, caption and two underlined
// values. The tops are absolute, so the caller must leave room for six rows of 360. For P1 with
// firstTop 1614 and firstLine 1, the third row (i = 2) lies at 1614 + 720 = 2334, is coded A-3 and
// shows P1AllocSDC1NSe beside P1AllocSDC1NSeOp.
void addPeriod(std::vector<ControlLayout>& detail, const char* period, int headingTop, int firstTop, int firstLine)
{
    const QString prefix = QString::fromLatin1(period);
    // Splits the period after its first letter to make the heading, P1 becoming P-1, while names
    // and columns keep the form without a hyphen.
    detail.push_back(text(QStringLiteral("lbl") + prefix, {144, headingTop, 1000, 240},
        prefix.left(1) + QLatin1Char('-') + prefix.mid(1), bold));
    detail.push_back(text(QStringLiteral("lbl") + prefix + QStringLiteral("Allocated"), {6064, headingTop, 1900, 240},
        QStringLiteral("Allocated"), bold, TextAlign::Center));
    detail.push_back(text(QStringLiteral("lbl") + prefix + QStringLiteral("Operated"), {8084, headingTop, 1900, 240},
        QStringLiteral("Operated"), bold, TextAlign::Center));
    const QString format = QString::fromLatin1(infantFundingPage::UnitFormat);
    for (size_t i = 0; i < Settings.size(); ++i) {
        const int top = firstTop + int(i) * 360;
        const QString code = QStringLiteral("A-") + QString::number(firstLine + int(i));
        const QString column = prefix + QStringLiteral("Alloc") + QString::fromLatin1(Settings[i].allocated);
        detail.push_back(text(QStringLiteral("lblLine") + code, {144, top, 600, 240}, code, bold));
        detail.push_back(text(QStringLiteral("lblCaption") + code, {800, top, 5100, 240},
            QString::fromLatin1(Settings[i].caption)));
        detail.push_back(field(column, {6064, top, 1900, 240}, format, TextAlign::Right));
        detail.push_back(rule(QStringLiteral("Rule") + column, {6064, top + 260, 1900, 0}));
        detail.push_back(field(column + QStringLiteral("Op"), {8084, top, 1900, 240}, format, TextAlign::Right));
        detail.push_back(rule(QStringLiteral("Rule") + column + QStringLiteral("Op"), {8084, top + 260, 1900, 0}));
    }
}

std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> detail{
        text(QStringLiteral("Label9"), {144, 111, 3000, 240}, QStringLiteral("[E.C. 56432]"), bold),
        field(QStringLiteral("County_id"), {144, 576, 600, 240}, QStringLiteral("00")),
        field(QStringLiteral("school_district_id"), {800, 576, 1000, 240}),
        field(QStringLiteral("SchoolDistrictName"), {1900, 576, 8700, 240}),
        text(QStringLiteral("Label10"), {144, 951, 10512, 240},
            QStringLiteral("Comparison of Units Allocated to Units Operated for all settings"), bold),
    };
    // The last P-1 row, A-6, starts at 1614 + 1800 = 3414 and its rule lies at 3674, above Line4
    // at 3888.
    addPeriod(detail, "P1", 1248, 1614, 1);
    detail.push_back(rule(QStringLiteral("Line4"), {144, 3888, 10512, 0}));
    // Numbering goes on at 7, so P-2 runs from A-7 to A-12. A seventh entry in Settings would need
    // this start, the tops and the closing rules moved too.
    addPeriod(detail, "P2", 3969, 4350, 7);
    detail.push_back(rule(QStringLiteral("Line5"), {144, 6624, 10512, 0}));
    return detail;
}

std::vector<ControlLayout> pageFooter()
{
    // Label1 and Label2 share one row: the first is centred over the full width and the second
    // right-aligned, so their rectangles overlap while the texts stay apart.
    return {
        rule(QStringLiteral("Line6"), {144, 0, 10512, 0}),
        text(QStringLiteral("Label1"), {144, 144, 10512, 240}, QStringLiteral("Page %p of %P"), bold,
            TextAlign::Center),
        text(QStringLiteral("Label2"), {7056, 144, 3600, 240}, QStringLiteral("%d  %T"), bold, TextAlign::Right),
        runTime("lblVersion", {144, 432, 2000, 240}),
        text(QStringLiteral("Label3"), {144, 720, 5184, 240}, QStringLiteral("Norvania Davevododi of Zerirovad"),
            bold),
        runTime("label4", {5400, 720, 5256, 240}, bold, TextAlign::Right),
    };
}

ReportLayout buildLayout()
{
    // Section heights must cover their controls: the header's last rule is at 2160 within 2220,
    // and the footer's last row ends at 960 within 1029.
    return ReportLayout{
        .name = Module,
        .reportWidth = Width,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2220,
                .controls = pageHeader()},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 7620, .keepTogether = true,
                .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1029,
                .controls = pageFooter()},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptInfantFundingAllocationDataLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Takes just the error member out of the events built for Module and leaves the other ReportEvents
// members at their defaults. The caller owns the result.
std::unique_ptr<Report> createRptInfantFundingAllocationData()
{
    // The printer-error handler alone: no orientation of its own, so the
    // portrait its print run sets on the printer holds.
    return std::make_unique<Report>(
        rptInfantFundingAllocationDataLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
