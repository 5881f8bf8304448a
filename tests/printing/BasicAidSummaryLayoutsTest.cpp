// The basic aid supplement summaries as their layouts give them: every
// control, bar and sum in its place, font and format, the sections' heights
// and visibility, the page width and margins. The other summaries keep the
// summary frame they share.
#include "printing/summary/SummaryLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::report;

constexpr TextAlign L = TextAlign::Left;
constexpr TextAlign R = TextAlign::Right;
constexpr TextAlign C = TextAlign::Center;

constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Field = ControlKind::Field;
constexpr ControlKind Sum = ControlKind::Function;
constexpr ControlKind Bar = ControlKind::FilledRect;

constexpr SectionKind ReportHeader = SectionKind::ReportHeader;
constexpr SectionKind PageHeader = SectionKind::PageHeader;
constexpr SectionKind GroupHeader = SectionKind::GroupHeader;
constexpr SectionKind Detail = SectionKind::Detail;
constexpr SectionKind GroupFooter = SectionKind::GroupFooter;
constexpr SectionKind PageFooter = SectionKind::PageFooter;
constexpr SectionKind ReportFooter = SectionKind::ReportFooter;

// One control: `font` 'T' is the title's Courier New 10.5 bold, 'B' Courier
// New 9 bold, 'P' 9 regular, 'S' 8.25 regular; a bar has none.
struct Expected {
    std::string section;
    std::string name;
    ControlKind kind;
    QRect rect;
    char font = 0;
    TextAlign align = L;
    const char* text = ""; // a label's caption; the column of a field or sum
    const char* format = "";
};

struct ExpectedSection {
    const char* name;
    SectionKind kind;
    int height;
    bool visible = true;
    bool keepTogether = false;
};

const char* const Amounts = "#,##0.00;(#,##0.00)";
constexpr std::array<const char*, 6> AmountFields{
    "ADA_TOT", "classada", "SpEdRegADA", "ClassADASpEd", "ExtyrADA", "ClassADAExtYr"};

// The amount columns of a report: left and width of the boxes, and of the
// headings and sums where they differ.
struct Column {
    int left;
    int width;
    int headingLeft = left;
    int headingWidth = width;
    int sumWidth = width;
};
using Columns = std::array<Column, 6>;

const Columns DistrictColumns{{{6768, 1152}, {8064, 1152}, {9360, 1152}, {10656, 1152}, {11952, 1152}, {13248, 1152}}};
const Columns CharterColumns{{{6192, 1152}, {7632, 1152}, {9072, 1152}, {10512, 1152}, {11952, 1152}, {13392, 1152}}};
const Columns CountyColumns{{{6768, 1143, 6912}, {8064, 1011, 8064, 1008, 999}, {9216, 1143},
    {10512, 1011, 10512, 1008, 999}, {11664, 1143}, {12960, 1011, 12960, 1008, 999}}};

// The six amounts of one line, right-aligned in the amount format: boxes or
// sums named `names` (none: "fn", the section and the column), as wide as
// the column's sums when `sumWidths`.
void amounts(std::vector<Expected>& expected, const std::string& section, ControlKind kind, const Columns& columns,
    int top, char font, bool sumWidths, const std::array<const char*, 6>& names = {})
{
    for (std::size_t c = 0; c < columns.size(); ++c)
        expected.push_back({section, names[c] ? names[c] : "fn" + section + AmountFields[c], kind,
            {columns[c].left, top, sumWidths ? columns[c].sumWidth : columns[c].width, 240}, font, R, AmountFields[c],
            Amounts});
}

// A total line: its caption and sums between two bars.
void totalLine(std::vector<Expected>& expected, const std::string& section, const Columns& columns,
    const std::array<const char*, 3>& names, QRect caption, const char* text, QRect upperBar, QRect lowerBar)
{
    expected.push_back({section, names[0], Bar, upperBar});
    expected.push_back({section, names[1], Label, caption, 'B', L, text});
    amounts(expected, section, Sum, columns, caption.top(), 'B', true);
    expected.push_back({section, names[2], Bar, lowerBar});
}

// The page header and footer: the same controls in the three reports, the
// county office's a line lower and narrower.
std::vector<Expected> frame(bool county, const Columns& columns, const std::array<const char*, 6>& headings,
    int productWidth, int stampLeft)
{
    const int down = county ? 144 : 0;
    const int narrower = county ? 864 : 0;
    std::vector<Expected> expected{
        {"Section1", "lblformname", Label, {144, down, 14688 - narrower, 240}, 'T', C, "lblformname"},
        {"Section1", "Shape8", Bar, {144, 288 + down, 14682 - narrower, 45}},
        {"Section1", "lblCountyName", Label, {144, 432 + down, 6480, 240}, 'B'},
        {"Section1", "lblFiscalYear", Label, {11520 - narrower, 432 + down, 3300, 240}, 'B', R, "lblFiscalYear"},
        {"Section1", "lblDistrictName", Label, {144, 720 + down, 9216, 240}, 'B'},
        {"Section1", "lblperiod", Label, {11520, 720 + down, 3300 - narrower, 240}, 'B', R, "lblperiod"},
        {"Section1", "Label1", Label, {144, 1008 + down, 1264, 240}, 'B', L, "CDS CODE"},
        {"Section1", "lblCountyID", Label, {1584, 1008 + down, 570, 240}, 'B'},
        {"Section1", "lblDistrictID", Label, {2160, 1008 + down, 870, 240}, 'B'},
        {"Section1", "lblSchoolID", Label, {3024, 1008 + down, 1440, 240}, 'B'},
        {"Section1", "lblcertkey", Label, {14544 - narrower, 1008 + down, 282, 240}, 'B', R},
        {"Section1", "Shape7", Bar, {144, 1296 + down, 14682 - narrower, 45}},
        {"Sec45", "Shape5", Bar, {144, 144, 14682 - narrower, 45}},
        {"Sec45", "Label12", Label, {144, 288, 5175, 240}, 'B', L, "Norvania Davevododi of Zerirovad"},
        {"Sec45", "Label13", Label, {144, 576, productWidth, 240}, 'B', L, "Vavezodararur Gatherix"},
        {"Sec45", "Label10", Label, {144, 864, county ? 13800 : 14667, 240}, 'B', C, "Page %p of %P"},
        {"Sec45", "lblVersion", Label, {144, 864, 1440, 240}, 'B', L, "lblVersion"},
        {"Sec45", "Label11", Label, {stampLeft, 864, 3000, 240}, 'B', R, "%d  %T"},
    };
    static const std::array<const char*, 6> captions{"A-1", "A-2", "A-3", "A-4", "A-5", "A-6"};
    for (std::size_t c = 0; c < columns.size(); ++c)
        expected.push_back({"Section1", headings[c], Label,
            {columns[c].headingLeft, 1008 + down, columns[c].headingWidth, 300}, 'B', R, captions[c]});
    return expected;
}

std::tuple<int, int, int, int> sides(const PageMargins& margins)
{
    return {margins.left, margins.top, margins.right, margins.bottom};
}

std::tuple<std::string, double, bool, bool> described(const ReportFont& font)
{
    return {font.family.toStdString(), font.size, font.bold, font.italic};
}

ReportFont fontOf(char code)
{
    const QString courier = QStringLiteral("Courier New");
    switch (code) {
    case 'T':
        return {courier, 10.5, true};
    case 'B':
        return {courier, 9, true};
    case 'S':
        return {courier, 8.25, false};
    default:
        return {courier, 9, false};
    }
}

// The layout holds these sections in this order, and in each exactly the expected controls.
void expectLayout(const char* name, int width, PageMargins margins, const std::vector<ExpectedSection>& sections,
    const std::vector<Expected>& controls)
{
    const ReportLayout* layout = printing::summary::summaryLayout(QString::fromLatin1(name));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->orientation, 2);
    EXPECT_EQ(layout->reportWidth, width);
    EXPECT_EQ(sides(layout->margins), sides(margins));
    ASSERT_EQ(layout->sections.size(), sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const SectionLayout& section = layout->sections[s];
        SCOPED_TRACE(sections[s].name);
        EXPECT_EQ(section.name, QString::fromLatin1(sections[s].name));
        EXPECT_EQ(section.kind, sections[s].kind);
        EXPECT_EQ(section.height, sections[s].height);
        EXPECT_EQ(section.visible, sections[s].visible);
        EXPECT_EQ(section.keepTogether, sections[s].keepTogether);
    }
    std::map<QString, std::size_t> found;
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.section + "." + e.name);
        const auto section = std::find_if(layout->sections.begin(), layout->sections.end(),
            [&](const SectionLayout& s) { return s.name == QString::fromStdString(e.section); });
        ASSERT_NE(section, layout->sections.end());
        const auto control = std::find_if(section->controls.begin(), section->controls.end(),
            [&](const ControlLayout& c) { return c.name == QString::fromStdString(e.name); });
        ASSERT_NE(control, section->controls.end());
        ++found[section->name];
        EXPECT_EQ(control->kind, e.kind);
        EXPECT_EQ(control->rect, e.rect);
        EXPECT_TRUE(control->visible);
        if (e.kind == Bar) {
            EXPECT_EQ(control->foreColor, QColor(64, 0, 64));
            continue;
        }
        ASSERT_TRUE(control->font.has_value());
        EXPECT_EQ(described(*control->font), described(fontOf(e.font)));
        EXPECT_EQ(control->align, e.align);
        EXPECT_EQ(control->format, QString::fromLatin1(e.format));
        if (e.kind == Label) {
            EXPECT_EQ(control->caption, QString::fromLatin1(e.text));
            continue;
        }
        EXPECT_EQ(control->dataField, QString::fromLatin1(e.text));
        if (e.kind == Sum) {
            EXPECT_EQ(control->aggregate, Aggregate::Sum);
            EXPECT_EQ(control->range, AggregateRange::Section);
        }
    }
    for (const SectionLayout& section : layout->sections)
        EXPECT_EQ(section.controls.size(), found[section.name]) << section.name.toStdString() << ": other controls";
}

const char* const TotalAda = "Total ADA and Classroom based ADA";

} // namespace

// The district's summary: the counties of residence, one line per district
// of residence with the sums of its rows, the district's total line between
// thin bars; the rows themselves and the county of residence's sums never print.
TEST(BasicAidSummaryLayouts, TheDistrictSummaryStandsAsItsTablesGiveIt)
{
    std::vector<Expected> controls = frame(false, DistrictColumns,
        {"Item14", "Label3", "Label5", "Label6", "Label7", "Label8"}, 11664, 11664);
    controls.insert(controls.end(), {
        {"Section4", "Text1", Field, {144, 0, 720, 240}, 'B', L, "COUNTY_ID", "00"},
        {"Section4", "txtCOUNTY_NAME", Field, {1008, 0, 4464, 240}, 'B', L, "COUNTY_NAME"},
        {"Section6", "Text2", Field, {432, 0, 855, 240}, 'B', L, "SCHOOL_DISTRICT_ID"},
        {"Section6", "txtSCHOOL_DISTRICT_NAME", Field, {1440, 0, 3600, 240}, 'B', L, "SCHOOL_DISTRICT_NAME"},
        {"Section8", "txtRES_COUNTY_ID", Field, {720, 0, 570, 240}, 'B', L, "RES_COUNTY_ID", "00"},
        {"Section8", "txtRES_COUNTY_NAME", Field, {1440, 0, 4035, 240}, 'B', L, "RES_COUNTY_NAME"},
        {"Section11", "txtRES_SCHOOL_DISTRICT_ID", Field, {1008, 0, 855, 240}, 'S', L, "RES_SCHOOL_DISTRICT_ID"},
        // Wider than the designer's 3750, up to the first amount column, to keep long names whole.
        {"Section11", "txtRES_SCHOOL_DISTRICT_NAME", Field, {2016, 0, 4752, 240}, 'P', L, "RES_SCHOOL_DISTRICT_NAME"},
    });
    amounts(controls, "Section3", Field, DistrictColumns, 0, 'P', false,
        {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
    amounts(controls, "Section11", Sum, DistrictColumns, 0, 'B', true);
    amounts(controls, "Section9", Sum, DistrictColumns, 0, 'P', true);
    totalLine(controls, "Section7", DistrictColumns, {"Shape1", "Label2", "Shape3"}, {1728, 32, 4608, 240}, TotalAda,
        {144, 0, 14670, 15}, {144, 288, 14670, 15});
    totalLine(controls, "Section5", DistrictColumns, {"Shape2", "Label4", "Shape4"}, {1440, 32, 1440, 240},
        "Grand Total", {144, 0, 14670, 15}, {144, 288, 14670, 15});

    expectLayout("rptCS_BASUMMARY_11", 15102, {.left = 720, .top = 720, .right = 0, .bottom = 720},
        {{"Section2", ReportHeader, 0}, {"Section1", PageHeader, 1452}, {"Section4", GroupHeader, 240},
            {"Section6", GroupHeader, 240}, {"Section8", GroupHeader, 240}, {"Section10", GroupHeader, 0},
            {"Section3", Detail, 303, false}, {"Section11", GroupFooter, 240}, {"Section9", GroupFooter, 255, false},
            {"Section7", GroupFooter, 303}, {"Section5", GroupFooter, 303}, {"Sec45", PageFooter, 1248},
            {"Sect65", ReportFooter, 6}},
        controls);
}

// The charter school's summary: a line per county of residence, a line per
// row kept on one page, and the total line between two full bars.
TEST(BasicAidSummaryLayouts, TheCharterSummaryStandsAsItsTablesGiveIt)
{
    std::vector<Expected> controls = frame(false, CharterColumns,
        {"Item14", "Label3", "Label4", "Label5", "Label6", "Label7"}, 11376, 11520);
    controls.insert(controls.end(), {
        {"Section4", "Text1", Field, {144, 0, 720, 240}, 'B', L, "RES_COUNTY_ID", "00"},
        {"Section4", "Text2", Field, {1008, 0, 4032, 240}, 'B', L, "RES_COUNTY_NAME"},
        {"Section3", "txtRES_SCHOOL_DISTRICT_ID", Field, {432, 0, 1152, 240}, 'P', L, "RES_SCHOOL_DISTRICT_ID"},
        // Wider than the designer's 4035, up to the first amount column, to keep long names whole.
        {"Section3", "Text3", Field, {1728, 0, 4464, 240}, 'P', L, "RES_SCHOOL_DISTRICT_NAME"},
    });
    amounts(controls, "Section3", Field, CharterColumns, 0, 'P', false,
        {"txtADA_TOT", "txtclassada", "txtSpEdRegADA", "txtClassADASpEd", "txtExtyrADA", "txtClassADAExtYr"});
    totalLine(controls, "Section5", CharterColumns, {"Shape1", "Label2", "Shape2"}, {1152, 100, 4464, 240}, TotalAda,
        {144, 0, 14682, 45}, {144, 390, 14682, 45});

    expectLayout("rptCS_BACHARTERSUMMARY_11", 14970, {.left = 720, .top = 720, .right = 0, .bottom = 720},
        {{"Section2", ReportHeader, 0}, {"Section1", PageHeader, 1452}, {"Section4", GroupHeader, 240},
            {"Section3", Detail, 258, true, true}, {"Section5", GroupFooter, 484}, {"Sec45", PageFooter, 1248},
            {"Sect65", ReportFooter, 6}},
        controls);
}

// The county office's summary: its districts, their counties of residence, a
// line per district of residence with the sums of its rows, and each
// district's total line between thin bars.
TEST(BasicAidSummaryLayouts, TheCountySummaryStandsAsItsTablesGiveIt)
{
    std::vector<Expected> controls = frame(true, CountyColumns,
        {"Item14", "Label3", "Label4", "Label5", "Label6", "Label7"}, 10800, 10944);
    controls.insert(controls.end(), {
        {"COE_Header", "txtCOUNTY_ID", Field, {1440, 0, 1440, 240}, 'P', L, "COUNTY_ID", "00"},
        {"District_Header", "txtSCHOOL_DISTRICT_ID", Field, {144, 0, 855, 240}, 'B', R, "SCHOOL_DISTRICT_ID"},
        {"District_Header", "txtSCHOOL_DISTRICT_NAME", Field, {1152, 0, 5475, 240}, 'B', L, "SCHOOL_DISTRICT_NAME"},
        {"ResCounty_Header", "txtRES_COUNTY_ID", Field, {432, 0, 576, 240}, 'B', R, "RES_COUNTY_ID", "00"},
        {"ResCounty_Header", "txtRES_COUNTY_NAME", Field, {1152, 0, 5475, 240}, 'B', L, "RES_COUNTY_NAME"},
        {"ResDist_Grouping_Header", "txtRES_SCHOOL_DISTRICT_ID", Field, {720, 0, 1008, 240}, 'P', L,
            "RES_SCHOOL_DISTRICT_ID"},
        // Wider than the designer's 4176, up to the first amount column, to keep long names whole.
        {"ResDist_Grouping_Header", "txtRES_SCHOOL_DISTRICT_NAME", Field, {2016, 0, 4752, 240}, 'P', L,
            "RES_SCHOOL_DISTRICT_NAME"},
    });
    amounts(controls, "ResDist_Grouping_Header", Sum, CountyColumns, 0, 'P', false,
        {"txtAggregate1", "Text1", "Text2", "Text3", "Text4", "Text5"});
    totalLine(controls, "District_Footer", CountyColumns, {"Shape1", "Label2", "Shape2"}, {1728, 32, 4032, 240},
        TotalAda, {144, 0, 13815, 15}, {144, 288, 13818, 15});

    expectLayout("rptCSBACOUNTYSUMMARY_11", 14106, {},
        {{"Section2", ReportHeader, 0}, {"Section1", PageHeader, 1596}, {"COE_Header", GroupHeader, 240, false},
            {"District_Header", GroupHeader, 240}, {"ResCounty_Header", GroupHeader, 240},
            {"ResDist_Grouping_Header", GroupHeader, 264}, {"ResDist_Detail", Detail, 0, false},
            {"ResDist_Grouping_Footer", GroupFooter, 0}, {"ResCounty_Footer", GroupFooter, 0},
            {"District_Footer", GroupFooter, 315}, {"COE_Footer", GroupFooter, 0}, {"Sec45", PageFooter, 1248},
            {"Section3", ReportFooter, 0}},
        controls);
}

// The summaries built on the shared summary frame keep it: Arial on a 14256
// wide page between 720 margins, no bars, the frame's page header and footer.
TEST(BasicAidSummaryLayouts, TheOtherSummariesKeepTheSharedFrame)
{
    QStringList names{"rptATT_SDSUMMARY_11", "rptATT_SDSUMMARY_22", "rptATT_SDSUMMARY_33", "rptATT_SD_BSSUMMARY_11",
        "rptATT_SD_BSSUMMARY_22", "rptATT_SD_BAOE_SUMMARY_11", "rptATT_SD_BAOE_SUMMARY_22",
        "rptATT_SD_SUPPSUMMARY_11", "rptATT_SD_SUPPSUMMARY_22", "rptATTCOECCSESUMMARY_11",
        "rptATTCOECHCCSESUMMARY_11", "rptATTCOECHCCSESUMMARY_22", "rptTaxSUMMARY_11", "rptTaxSUMMARY_22",
        "rptTaxSUMMARY_33", "rptRocpSchoolSummary"};
    for (int pass = 1; pass <= 9; ++pass)
        names.append(QStringLiteral("rptATT_CS_BG_USUMMARY_%1").arg(pass));
    const ReportFont bold{QStringLiteral("Arial"), 8, true};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const ReportLayout* layout = printing::summary::summaryLayout(name);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->reportWidth, 14256);
        EXPECT_EQ(described(layout->defaultFont), described({QStringLiteral("Arial"), 7}));
        EXPECT_EQ(sides(layout->margins), std::tuple(720, 720, 720, 720));
        for (const SectionLayout& section : layout->sections) {
            const bool frameSection = section.kind == PageHeader || section.kind == PageFooter;
            for (const ControlLayout& control : section.controls) {
                EXPECT_NE(control.kind, ControlKind::FilledRect) << control.name.toStdString();
                EXPECT_EQ(control.font.has_value(), frameSection) << control.name.toStdString();
                if (frameSection && control.font) {
                    EXPECT_EQ(described(*control.font), described(bold)) << control.name.toStdString();
                }
            }
            if (section.kind == PageHeader) {
                EXPECT_EQ(section.height, 1680);
                const auto certificate = std::find_if(section.controls.begin(), section.controls.end(),
                    [](const ControlLayout& c) { return c.name == u"lblcertkey"; });
                ASSERT_NE(certificate, section.controls.end());
                EXPECT_EQ(certificate->rect, QRect(10080, 1056, 4032, 240));
            }
            if (section.kind == PageFooter) {
                EXPECT_EQ(section.height, 1056);
            }
        }
    }
}
