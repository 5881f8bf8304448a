/*
 * Builds the layouts of three landscape reports on ADA by district of residence, as plain data:
 * one for a district, one for a charter school, one for a county office. Each builder sets its
 * columns and a Frame, composes its sections from the small control helpers, and passes them to
 * report(), which puts page header, body and footers in order. One Columns value places headings,
 * row values and sums alike, so moving a column there moves all of these. Group footers stand in
 * the reverse order of their headers.
 */
#include "printing/summary/BasicAidSummaryLayouts.h"

#include <QColor>

#include <array>

namespace printing::summary {

using namespace platform::report;

namespace {

const ReportFont Title{QStringLiteral("Courier New"), 10.5, true};
const ReportFont Bold{QStringLiteral("Courier New"), 9, true};
const ReportFont Plain{QStringLiteral("Courier New"), 9, false};
const ReportFont Small{QStringLiteral("Courier New"), 8.25, false};
const QColor Ink(64, 0, 64);
// Two decimals with thousands separators, negatives in parentheses: 1234.5 prints as 1,234.50 and
// -1234.5 as (1,234.50).
const QString Amounts = QStringLiteral("#,##0.00;(#,##0.00)");
const QString TwoDigits = QStringLiteral("00");
const QString TotalAda = QStringLiteral("Total ADA and Classroom based ADA");

// Height of one line of text. The label and value boxes use it, so a change here also calls for
// new section heights, which are written out as numbers.
constexpr int LineHeight = 240;
constexpr int HeadingHeight = 300;
constexpr int Bar = 45;
constexpr int ThinBar = 15;    // the bars around the district's and the county's total lines
constexpr int TotalLineTop = 32; // the total line's captions and sums, between its two thin bars
// The names of the districts of residence reach to the first amount column
// (6768), wider than the designer's boxes, to print long names whole.
constexpr int NameWidth = 6768 - 2016;

// The six amounts, in the order of their columns "A-1" to "A-6".
constexpr std::array<const char*, 6> AmountFields{
    "ADA_TOT", "classada", "SpEdRegADA", "ClassADASpEd", "ExtyrADA", "ClassADAExtYr"};

// One amount column: where its amount boxes stand, and its heading and sums
// where they differ from them.
struct AmountColumn {
    // The values left out of an initializer take those of the box: {6768, 1152} gives a heading at
    // 6768, 1152 wide, and sums 1152 wide. The order of the members matters, since each default
    // reads one declared before it.
    int left;
    int width;
    int headingLeft = left;
    int headingWidth = width;
    int sumWidth = width;
};

using Columns = std::array<AmountColumn, 6>;

// What the page header and footer of one report make its own.
struct Frame {
    bool countyGeometry;                   // the county office's page header, a line lower and narrower
    std::array<const char*, 6> headingNames; // of "A-1" to "A-6"
    Columns columns;
    int footerBarWidth;
    int productWidth;
    int pageCaptionWidth;
    int stampLeft;
};

ControlLayout label(const QString& name, QRect rect, const QString& caption, TextAlign align = TextAlign::Left,
    const ReportFont& font = Bold)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

// A rule line is a filled rectangle, so its thickness is the height of rect: 45 for Bar, 15 for
// ThinBar.
ControlLayout bar(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = Ink};
}

// The column is the data column the box shows, the name that of the control itself; the two may
// differ, as in Text1 showing COUNTY_ID.
ControlLayout box(const QString& name, QRect rect, const QString& column, const ReportFont& font,
    const QString& format = {}, TextAlign align = TextAlign::Left)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = font, .align = align};
}

// A field bound to the column of its name, "txt" and the column.
ControlLayout box(const char* column, int left, int width, const ReportFont& font, const QString& format = {},
    TextAlign align = TextAlign::Left)
{
    // Top is fixed at 0, so this form suits boxes on the first line of a section; COUNTY_NAME
    // gives a control named txtCOUNTY_NAME bound to COUNTY_NAME.
    const QString field = QString::fromLatin1(column);
    return box(QStringLiteral("txt") + field, {left, 0, width, LineHeight}, field, font, format, align);
}

// What an amount column shows on a line: the row's value, or a sum of the
// section's rows, as wide as the column (an aggregate) or as its sums.
enum class Amount { Box, Aggregate, Sum };

// The six amounts of a line, named by `names`, or "txt" (boxes) or "fn" and
// the section (sums) followed by the column.
void addAmounts(std::vector<ControlLayout>& controls, const Columns& columns, Amount kind, const QString& section,
    int top, const ReportFont& font, const std::array<const char*, 6>& names = {})
{
    // Names, fields and columns share the index c, so their order must agree: index 0 is column
    // A-1 with ADA_TOT.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QString field = QString::fromLatin1(AmountFields[c]);
        // An explicit name wins, and a null entry falls back to a built one: for ADA_TOT, a box
        // becomes txtADA_TOT and a sum in Section7 becomes fnSection7ADA_TOT. Left at its default,
        // names holds six null pointers.
        const QString name = names[c] ? QString::fromLatin1(names[c])
            : kind == Amount::Box     ? QStringLiteral("txt") + field
                                      : QStringLiteral("fn") + section + field;
        // Only the section sums use the narrower width: the county report's second column is 1011
        // wide for Aggregate and 999 for Sum.
        const int width = kind == Amount::Sum ? columns[c].sumWidth : columns[c].width;
        controls.push_back({.kind = kind == Amount::Box ? ControlKind::Field : ControlKind::Function, .name = name,
            .rect = {columns[c].left, top, width, LineHeight}, .dataField = field, .format = Amounts, .font = font,
            .align = TextAlign::Right, .aggregate = Aggregate::Sum});
    }
}

// A total line between two thin bars: its caption and the six sums of the section's rows.
std::vector<ControlLayout> totalLine(const Columns& columns, const QString& section,
    const std::array<const char*, 3>& names, int captionLeft, int captionWidth, const QString& caption,
    int upperBarWidth, int lowerBarWidth)
{
    // The names are those of the upper bar, the caption and the lower bar, in that order. The
    // upper bar ends at 15, the text fills 32 to 272 and the lower bar 288 to 303, so the section
    // needs a height of at least 303.
    std::vector<ControlLayout> controls{bar(QString::fromLatin1(names[0]), {144, 0, upperBarWidth, ThinBar}),
        label(QString::fromLatin1(names[1]), {captionLeft, TotalLineTop, captionWidth, LineHeight}, caption)};
    addAmounts(controls, columns, Amount::Sum, section, TotalLineTop, Bold);
    controls.push_back(bar(QString::fromLatin1(names[2]), {144, 288, lowerBarWidth, ThinBar}));
    return controls;
}

// Each line is given for both forms of the page; the county one stands 144 lower throughout, and
// its right-hand items end further left.
SectionLayout pageHeader(const Frame& frame)
{
    struct Line {
        const char* name;
        QRect districtAndCharter;
        QRect county;
        TextAlign align;
        const char* caption;
    };
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    const std::array<Line, 9> lines{{
        {"lblCountyName", {144, 432, 6480, LineHeight}, {144, 576, 6480, LineHeight}, Left, ""},
        {"lblFiscalYear", {11520, 432, 3300, LineHeight}, {10656, 576, 3300, LineHeight}, Right, "lblFiscalYear"},
        {"lblDistrictName", {144, 720, 9216, LineHeight}, {144, 864, 9216, LineHeight}, Left, ""},
        {"lblperiod", {11520, 720, 3300, LineHeight}, {11520, 864, 2436, LineHeight}, Right, "lblperiod"},
        {"Label1", {144, 1008, 1264, LineHeight}, {144, 1152, 1264, LineHeight}, Left, "CDS CODE"},
        {"lblCountyID", {1584, 1008, 570, LineHeight}, {1584, 1152, 570, LineHeight}, Left, ""},
        {"lblDistrictID", {2160, 1008, 870, LineHeight}, {2160, 1152, 870, LineHeight}, Left, ""},
        {"lblSchoolID", {3024, 1008, 1440, LineHeight}, {3024, 1152, 1440, LineHeight}, Left, ""},
        {"lblcertkey", {14544, 1008, 282, LineHeight}, {13680, 1152, 282, LineHeight}, Right, ""},
    }};
    const auto pick = [&frame](QRect districtAndCharter, QRect county) {
        return frame.countyGeometry ? county : districtAndCharter;
    };
    std::vector<ControlLayout> controls{
        label(QStringLiteral("lblformname"), pick({144, 0, 14688, LineHeight}, {144, 144, 13824, LineHeight}),
            QStringLiteral("lblformname"), TextAlign::Center, Title),
        bar(QStringLiteral("Shape8"), pick({144, 288, 14682, Bar}, {144, 432, 13818, Bar})),
    };
    for (const Line& line : lines)
        controls.push_back(label(QString::fromLatin1(line.name), pick(line.districtAndCharter, line.county),
            QString::fromLatin1(line.caption), line.align));
    // Puts the headings level with the CDS CODE line in both forms.
    const int headingTop = frame.countyGeometry ? 1152 : 1008;
    for (std::size_t c = 0; c < frame.columns.size(); ++c) {
        const AmountColumn& column = frame.columns[c];
        controls.push_back(label(QString::fromLatin1(frame.headingNames[c]),
            {column.headingLeft, headingTop, column.headingWidth, HeadingHeight}, QStringLiteral("A-%1").arg(c + 1),
            TextAlign::Right));
    }
    controls.push_back(bar(QStringLiteral("Shape7"), pick({144, 1296, 14682, Bar}, {144, 1440, 13818, Bar})));
    // The height follows the 144 shift too: 1452 and 1596 both leave 111 below the lower bar.
    return {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader,
        .height = frame.countyGeometry ? 1596 : 1452, .controls = std::move(controls)};
}

SectionLayout pageFooter(const Frame& frame)
{
    // Label10, lblVersion and Label11 share the line at 864: one centred across the page, one at
    // the left, one at the right.
    return {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1248,
        .controls = {
            bar(QStringLiteral("Shape5"), {144, 144, frame.footerBarWidth, Bar}),
            label(QStringLiteral("Label12"), {144, 288, 5175, LineHeight},
                QStringLiteral("Norvania Davevododi of Zerirovad")),
            label(QStringLiteral("Label13"), {144, 576, frame.productWidth, LineHeight},
                QStringLiteral("Vavezodararur Gatherix")),
            label(QStringLiteral("Label10"), {144, 864, frame.pageCaptionWidth, LineHeight},
                QStringLiteral("Page %p of %P"), TextAlign::Center),
            label(QStringLiteral("lblVersion"), {144, 864, 1440, LineHeight}, QStringLiteral("lblVersion")),
            label(QStringLiteral("Label11"), {frame.stampLeft, 864, 3000, LineHeight}, QStringLiteral("%d  %T"),
                TextAlign::Right),
        }};
}

// The report: its header, the page header, the sections between, the page footer and the report footer.
ReportLayout report(const QString& name, int width, PageMargins margins, const Frame& frame,
    std::vector<SectionLayout> body, SectionLayout reportFooter)
{
    ReportLayout layout{.name = name, .orientation = 2, .reportWidth = width, .margins = margins,
        .defaultFont = Plain};
    layout.sections.push_back({.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader});
    layout.sections.push_back(pageHeader(frame));
    // The body was taken by value, so its sections can be moved out; they keep the caller's order,
    // which is the nesting of the groups.
    for (SectionLayout& section : body)
        layout.sections.push_back(std::move(section));
    layout.sections.push_back(pageFooter(frame));
    layout.sections.push_back(std::move(reportFooter));
    return layout;
}

// The levels the district's and the county office's rows are grouped by,
// each the one before with its own key.
const QStringList CountyLevel{QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID")};
// Constants in one source file are initialized from top to bottom, so each level has to stay below
// the one it extends.
const QStringList DistrictLevel = CountyLevel + QStringList{QStringLiteral("SCHOOL_DISTRICT_ID")};
const QStringList ResidenceCountyLevel = DistrictLevel + QStringList{QStringLiteral("RES_COUNTY_ID")};
// The name is part of the key as well, so one district id under two names makes two groups.
const QStringList ResidenceDistrictLevel = ResidenceCountyLevel
    + QStringList{QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_NAME")};

// A side margin of 0 on the right: the district's and the charter school's
// pages run nearly to the paper's right edge.
constexpr PageMargins OneSideMargins{.left = 720, .top = 720, .right = 0, .bottom = 720};

SectionLayout reportFooter(const char* name, int height)
{
    return {.name = QString::fromLatin1(name), .kind = SectionKind::ReportFooter, .height = height};
}

// The four group headers go from the outermost level to the innermost and the footers back out:
// Section11 closes Section10, Section9 closes Section8, Section7 closes Section6 and Section5
// closes Section4. Adding a level means adding a pair at matching depth.
ReportLayout districtSummary()
{
    // Columns stand 1296 apart and are 1152 wide, which leaves gaps of 144; the last one ends at
    // 14400.
    const Columns columns{{{6768, 1152}, {8064, 1152}, {9360, 1152}, {10656, 1152}, {11952, 1152}, {13248, 1152}}};
    const Frame frame{.countyGeometry = false,
        .headingNames = {"Item14", "Label3", "Label5", "Label6", "Label7", "Label8"}, .columns = columns,
        .footerBarWidth = 14682, .productWidth = 11664, .pageCaptionWidth = 14667, .stampLeft = 11664};

    std::vector<ControlLayout> detail;
    addAmounts(detail, columns, Amount::Box, {}, 0, Plain, {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
    // Id and name stand in the footer beside the sums, since the group's header, Section10, is
    // empty and its rows are hidden.
    std::vector<ControlLayout> residenceDistrict{
        box("RES_SCHOOL_DISTRICT_ID", 1008, 855, Small), box("RES_SCHOOL_DISTRICT_NAME", 2016, NameWidth, Plain)};
    addAmounts(residenceDistrict, columns, Amount::Sum, QStringLiteral("Section11"), 0, Bold);
    std::vector<ControlLayout> residenceCounty;
    // These sums belong to Section9, which is set invisible, so they don't print as the layout
    // stands.
    addAmounts(residenceCounty, columns, Amount::Sum, QStringLiteral("Section9"), 0, Plain);

    // Grand Total sits in Section5, the footer of the year, period and county level, so data with
    // two counties gets two such lines. The line above it, in Section7, totals one district.
    std::vector<SectionLayout> body{
        {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 240, .groupOn = CountyLevel,
            .controls = {box(QStringLiteral("Text1"), {144, 0, 720, LineHeight}, QStringLiteral("COUNTY_ID"), Bold,
                             TwoDigits),
                box("COUNTY_NAME", 1008, 4464, Bold)}},
        {.name = QStringLiteral("Section6"), .kind = SectionKind::GroupHeader, .height = 240,
            .groupOn = DistrictLevel,
            .controls = {box(QStringLiteral("Text2"), {432, 0, 855, LineHeight}, QStringLiteral("SCHOOL_DISTRICT_ID"),
                             Bold),
                box("SCHOOL_DISTRICT_NAME", 1440, 3600, Bold)}},
        {.name = QStringLiteral("Section8"), .kind = SectionKind::GroupHeader, .height = 240,
            .groupOn = ResidenceCountyLevel,
            .controls = {box("RES_COUNTY_ID", 720, 570, Bold, TwoDigits), box("RES_COUNTY_NAME", 1440, 4035, Bold)}},
        {.name = QStringLiteral("Section10"), .kind = SectionKind::GroupHeader, .groupOn = ResidenceDistrictLevel},
        // The rows themselves never print: their district of residence's line sums them.
        {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 303, .visible = false,
            .controls = std::move(detail)},
        {.name = QStringLiteral("Section11"), .kind = SectionKind::GroupFooter, .height = 240,
            .controls = std::move(residenceDistrict)},
        {.name = QStringLiteral("Section9"), .kind = SectionKind::GroupFooter, .height = 255, .visible = false,
            .controls = std::move(residenceCounty)},
        {.name = QStringLiteral("Section7"), .kind = SectionKind::GroupFooter, .height = 303,
            .controls = totalLine(columns, QStringLiteral("Section7"), {"Shape1", "Label2", "Shape3"}, 1728,
                4608, TotalAda, 14670, 14670)},
        {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 303,
            .controls = totalLine(columns, QStringLiteral("Section5"), {"Shape2", "Label4", "Shape4"}, 1440,
                1440, QStringLiteral("Grand Total"), 14670, 14670)},
    };
    return report(QStringLiteral("rptCS_BASUMMARY_11"), 15102, OneSideMargins, frame, std::move(body),
        reportFooter("Sect65", 6));
}

// Has a single group level, and its detail rows do print: one line for each row, then a total for
// each county of residence.
ReportLayout charterSummary()
{
    // Steps of 1440 with boxes of 1152 leave gaps of 288, twice those of the district report, and
    // the last column ends at 14544.
    const Columns columns{{{6192, 1152}, {7632, 1152}, {9072, 1152}, {10512, 1152}, {11952, 1152}, {13392, 1152}}};
    const Frame frame{.countyGeometry = false,
        .headingNames = {"Item14", "Label3", "Label4", "Label5", "Label6", "Label7"}, .columns = columns,
        .footerBarWidth = 14682, .productWidth = 11376, .pageCaptionWidth = 14667, .stampLeft = 11520};

    // The district of residence's name reaches to the first amount column;
    // a name longer than that wraps, and its line grows to hold it whole.
    const ControlLayout residenceName = box(QStringLiteral("Text3"), {1728, 0, columns[0].left - 1728, LineHeight},
        QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), Plain);
    std::vector<ControlLayout> line{box("RES_SCHOOL_DISTRICT_ID", 432, 1152, Plain), residenceName};
    addAmounts(line, columns, Amount::Box, {}, 0, Plain);
    // Built here and not by totalLine, whose bars and text positions are fixed: this total has
    // thick bars, its text runs from 100 to 340, and the lower bar, from 390 to 435, fits in the
    // section's 484.
    std::vector<ControlLayout> total{bar(QStringLiteral("Shape1"), {144, 0, 14682, Bar}),
        label(QStringLiteral("Label2"), {1152, 100, 4464, LineHeight}, TotalAda)};
    addAmounts(total, columns, Amount::Sum, QStringLiteral("Section5"), 100, Bold);
    total.push_back(bar(QStringLiteral("Shape2"), {144, 390, 14682, Bar}));

    // The district and school columns in the key also keep the rows of different schools in
    // separate groups and totals.
    std::vector<SectionLayout> body{
        // One group per fiscal year, period and county of residence of the school's rows.
        {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 240,
            .groupOn = {QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
                QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"), QStringLiteral("RES_COUNTY_ID"),
                QStringLiteral("RES_COUNTY_NAME")},
            .controls = {box(QStringLiteral("Text1"), {144, 0, 720, LineHeight}, QStringLiteral("RES_COUNTY_ID"), Bold,
                             TwoDigits),
                box(QStringLiteral("Text2"), {1008, 0, 4032, LineHeight}, QStringLiteral("RES_COUNTY_NAME"), Bold)}},
        {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 258, .keepTogether = true,
            .controls = std::move(line)},
        {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 484,
            .controls = std::move(total)},
    };
    return report(QStringLiteral("rptCS_BACHARTERSUMMARY_11"), 14970, OneSideMargins, frame, std::move(body),
        reportFooter("Sect65", 6));
}

// Prints its lines from the innermost group header, ResDist_Grouping_Header, while the detail
// section is hidden and empty, so the sums stand ahead of the rows they cover.
ReportLayout countySummary()
{
    // The narrow columns' headings are 1008 wide and their sums 999; the first column's heading stands right of it.
    const Columns columns{{{6768, 1143, 6912}, {8064, 1011, 8064, 1008, 999}, {9216, 1143},
        {10512, 1011, 10512, 1008, 999}, {11664, 1143}, {12960, 1011, 12960, 1008, 999}}};
    // The county frame is narrower: its bars end at 13962, against 14826 in the other two reports,
    // and the heading row sits 144 lower.
    const Frame frame{.countyGeometry = true,
        .headingNames = {"Item14", "Label3", "Label4", "Label5", "Label6", "Label7"}, .columns = columns,
        .footerBarWidth = 13818, .productWidth = 10800, .pageCaptionWidth = 13800, .stampLeft = 10944};

    // One line per district of residence: its identity and the sums of its rows.
    std::vector<ControlLayout> residenceDistrict{
        box("RES_SCHOOL_DISTRICT_ID", 720, 1008, Plain), box("RES_SCHOOL_DISTRICT_NAME", 2016, NameWidth, Plain)};
    addAmounts(residenceDistrict, columns, Amount::Aggregate, {}, 0, Plain,
        {"txtAggregate1", "Text1", "Text2", "Text3", "Text4", "Text5"});

    // The empty footers keep one footer to each of the four headers, so District_Footer stays
    // paired with District_Header.
    const auto empty = [](const char* name, SectionKind kind) {
        return SectionLayout{.name = QString::fromLatin1(name), .kind = kind};
    };
    // COE_Header is invisible: it opens the county group but prints no line, and COE_Footer has no
    // controls, so this report has no total above the district's.
    std::vector<SectionLayout> body{
        {.name = QStringLiteral("COE_Header"), .kind = SectionKind::GroupHeader, .height = 240, .visible = false,
            .groupOn = CountyLevel, .controls = {box("COUNTY_ID", 1440, 1440, Plain, TwoDigits)}},
        {.name = QStringLiteral("District_Header"), .kind = SectionKind::GroupHeader, .height = 240,
            .groupOn = DistrictLevel,
            .controls = {box("SCHOOL_DISTRICT_ID", 144, 855, Bold, {}, TextAlign::Right),
                box("SCHOOL_DISTRICT_NAME", 1152, 5475, Bold)}},
        {.name = QStringLiteral("ResCounty_Header"), .kind = SectionKind::GroupHeader, .height = 240,
            .groupOn = ResidenceCountyLevel,
            .controls = {box("RES_COUNTY_ID", 432, 576, Bold, TwoDigits, TextAlign::Right),
                box("RES_COUNTY_NAME", 1152, 5475, Bold)}},
        {.name = QStringLiteral("ResDist_Grouping_Header"), .kind = SectionKind::GroupHeader, .height = 264,
            .groupOn = ResidenceDistrictLevel, .controls = std::move(residenceDistrict)},
        {.name = QStringLiteral("ResDist_Detail"), .kind = SectionKind::Detail, .visible = false},
        empty("ResDist_Grouping_Footer", SectionKind::GroupFooter),
        empty("ResCounty_Footer", SectionKind::GroupFooter),
        {.name = QStringLiteral("District_Footer"), .kind = SectionKind::GroupFooter, .height = 315,
            .controls = totalLine(columns, QStringLiteral("District_Footer"), {"Shape1", "Label2", "Shape2"},
                1728, 4032, TotalAda, 13815, 13818)},
        empty("COE_Footer", SectionKind::GroupFooter),
    };
    // Uses the default PageMargins, unlike the other two layouts, which set the right margin to 0.
    return report(QStringLiteral("rptCSBACOUNTYSUMMARY_11"), 14106, PageMargins{}, frame, std::move(body),
        reportFooter("Section3", 0));
}

} // namespace

// Builds all three anew on each call and returns them in the order district, charter school,
// county office.
std::vector<ReportLayout> basicAidSummaryLayouts() { return {districtSummary(), charterSummary(), countySummary()}; }

} // namespace printing::summary
