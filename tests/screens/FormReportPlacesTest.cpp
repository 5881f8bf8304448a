// Where the printed entry-screen forms put their controls and what those
// show: each report's own table, beside the reports that share its header,
// footer or detail code and keep their own.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportNameError.h"
#include "screens/charter/ATTCOECS/rptAttCoeCs.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADATrack.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"
#include "screens/county/AICF/rptAICF.h"
#include "screens/county/ATTCOE/rptAttCoe.h"
#include "screens/county/FOSTERYOUTHNSHS/rptFosterYouthNSHS.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/ATT_SD_BAOE/rptATT_SD_BAOE.h"
#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"
#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"
#include "screens/district/NSS/rptNSS.h"
#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"
#include "screens/selpa_tax/SPEDTAXALLOC/rptSpEdTaxAlloc.h"
#include "screens/selpa_tax/TAX/rptTax.h"
#include "screens/selpa_tax/TAXMISC/rptTaxMisc.h"

#include <gtest/gtest.h>

#include <optional>

// Shows a rectangle as left, top, width, height in test failures.
inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.left() << ", " << rect.top() << ", " << rect.width() << ", " << rect.height();
}

namespace {

using namespace platform::report;

// The part before the semicolon is for positive amounts, the part after it for negative ones:
// 1234.5 prints as 1,234.50 and -1234.5 as (1,234.50). It must stay above Cases, which copies it
// while being initialised; objects in one file are initialised in the order they are defined.
const QString Money = QStringLiteral("#,##0.00;(#,##0.00)");

// What one control of a section must be; only what is given is checked.
struct Expected {
    // The pair of names finds the control, so both must match the report's spelling exactly.
    // Control names repeat between sections: Label1 stands in the footer of one report and in the
    // header of another.
    const char* section;
    const char* control;
    // Left, top, width and height in the report's own units. Many table rows fill these members by
    // position, so a new member belongs at the end; one put in between would shift the values
    // behind it. The rows with named members must keep this order as well.
    std::optional<QRect> rect = std::nullopt;
    std::optional<ControlKind> kind = std::nullopt;
    // An empty string that is set is not the same as no value: the first demands a blank caption,
    // the second leaves the caption unchecked.
    std::optional<QString> caption = std::nullopt;
    std::optional<bool> visible = std::nullopt;
    std::optional<QString> format = std::nullopt;
    std::optional<TextAlign> align = std::nullopt;
    // Giving either true or false also demands that the control has a font of its own.
    std::optional<bool> bold = std::nullopt;
    // Compared with the control's data field, the column its value comes from, such as
    // SelpaADAAlloc.SCHOOL_ID.
    std::optional<QString> column = std::nullopt;
};

// The count is exact and takes in the rules of the section that no Expected row names. For
// rptSelpaADAAlloc it is 6: the five underlines from selpaAdaLines and one more.
struct Rules {
    const char* section;
    int count;
};

struct ReportCase {
    const char* name;
    // A plain function pointer, so the table builds no report; each test calls it and owns the
    // result.
    std::unique_ptr<Report> (*create)();
    std::vector<Expected> controls;
    // How many rules (lines and bars) a section draws, where that matters.
    std::vector<Rules> rules{};
    // Controls the report must not have.
    std::vector<std::pair<const char*, const char*>> absent{};
    // The report's width (from its layout) and the heights of its sections,
    // where they matter.
    const ReportLayout& (*layout)() = nullptr;
    // Looked at only when a layout function is given; without one the 0 is never compared.
    int width = 0;
    std::vector<std::pair<const char*, int>> heights{};
};

// Prints the report's name alone, since the whole case with its lists would bury the failure
// message.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Any line counts, even one of height 0, but a filled rectangle only up to a height of 45. The
// footer bar Shape6 at 45 and ShapeBlock at 20 are rules, while shpADAForTransKHigh at 300 is a
// shaded cell and is not.
bool isRule(const ControlLayout& control)
{
    return control.kind == ControlKind::Line
        || (control.kind == ControlKind::FilledRect && control.rect.height() <= 45);
}

// The district forms' page footer, as the district attendance form has it.
std::vector<Expected> districtFooter()
{
    // Three forms use this list and add their own header rows to it. The version, page number and
    // date labels share the top 720 and so print on one line; the date label ends at 10544 + 3600
    // = 14144, the same right edge as the page number's 144 + 14000.
    return {
        {"Sec45", "Shape6", QRect(144, 0, 14106, 45), ControlKind::FilledRect},
        {"Sec45", "Label3", QRect(144, 144, 5184, 240), ControlKind::Label,
            QStringLiteral("Norvania Davevododi of Zerirovad")},
        {"Sec45", "Label4", QRect(144, 432, 14000, 240)},
        {"Sec45", "lblVersion", QRect(144, 720, 1440, 240)},
        {"Sec45", "Label1", QRect(144, 720, 14000, 240), ControlKind::Label, QStringLiteral("Page %p of %P")},
        {"Sec45", "Label2", QRect(10544, 720, 3600, 240), ControlKind::Label, QStringLiteral("%d  %T")},
    };
}

// The SELPA ADA form's lines: caption, line number, empty label,
// amount and the rule under it, each line's under its own names.
std::vector<Expected> selpaAdaLines()
{
    // The control names follow no common pattern from line to line, so each is spelled out here
    // and only the shared positions are worked out in the loop.
    struct Line {
        const char* number;
        int top;
        const char* caption;
        const char* numberLabel;
        const char* blank;
        const char* amount;
        const char* underline;
        int captionLeft;
        int captionHeight;
        bool bold;
    };
    // The first four lines stand 432 apart: 543, 975, 1407, 1839. The caption of A-4 is 500 high
    // instead of 300, so A-5 begins 720 below it at 2559. A-5 is also the one with a bold caption
    // and a left edge of 144.
    const Line lines[] = {
        {"A-1", 543, "Item3", "Item4", "Item5", "txtAttCOE", "Line7", 180, 300, false},
        {"A-2", 975, "Label6", "Label7", "Label8", "txtAttCoeDistFundADA", "Line1", 180, 300, false},
        {"A-3", 1407, "Label10", "Label11", "Label12", "txtAttCOEAllocated", "Line2", 180, 300, false},
        {"A-4", 1839, "Label13", "Label14", "Label15", "txtAttCoeDistFundADAAllocated", "Line3", 180, 500, false},
        {"A-5", 2559, "Label16", "Label17", "Label18", "txtTotalAllocated", "Line4", 144, 300, true},
    };
    std::vector<Expected> controls;
    // Each line gives five expectations, 25 in all. Only the caption takes its left edge, height
    // and weight from the table; the other four keep fixed columns at 6164, 6604 and 7024.
    for (const Line& l : lines) {
        controls.push_back({.section = "Section3", .control = l.caption,
            .rect = QRect(l.captionLeft, l.top, 5864, l.captionHeight), .kind = ControlKind::Label,
            .align = TextAlign::Left, .bold = l.bold});
        controls.push_back({.section = "Section3", .control = l.numberLabel, .rect = QRect(6164, l.top, 500, 300),
            .kind = ControlKind::Label, .caption = QString::fromLatin1(l.number), .align = TextAlign::Center,
            .bold = false});
        // Expects a caption that is really empty, because the string is set though it holds
        // nothing. Its weight is left unchecked.
        controls.push_back({.section = "Section3", .control = l.blank, .rect = QRect(6604, l.top, 500, 300),
            .kind = ControlKind::Label, .caption = QString(), .align = TextAlign::Center});
        controls.push_back({.section = "Section3", .control = l.amount, .rect = QRect(7024, l.top, 1900, 300),
            .kind = ControlKind::Field, .format = Money, .align = TextAlign::Right, .bold = false});
        // Drawn along the bottom edge of the amount, 300 below the line's top: for A-1 at 543 +
        // 300 = 843. Its height is 0, and isRule still counts it because of its kind.
        controls.push_back({.section = "Section3", .control = l.underline, .rect = QRect(7024, l.top + 300, 1900, 0),
            .kind = ControlKind::Line});
    }
    return controls;
}

// Lets a table entry join a shared list to its own rows in one expression. The first list is taken
// by value, so a temporary is extended and handed on, and the order of the rows is kept. It has to
// be declared above Cases, which uses it.
std::vector<Expected> operator+(std::vector<Expected> first, const std::vector<Expected>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each name must equal the report's own name and also becomes the test's suffix, so it has to be
// unique and free of blanks and punctuation other than underscores. The positions depend on one
// another. In rptATT_SD_BAOE, B-1 ends at 5885 + 816 = 6701 and B-2 starts 60 lower at 6761; B-3
// ends at 7433 + 408 = 7841 and the rule follows 180 lower at 8021. In rptTax the note ends at
// 10416 + 570 = 10986, where the explanation starts. A changed height therefore moves the rows
// below it.
const ReportCase Cases[] = {
    {"rptAttCoeCs", screens::charter::createRptAttCoeCs,
        {
            // B-1 reports transitional kindergarten in the Elementary column only.
            {"Section3", "txtADAForTransKElem", QRect(6048, 9090, 1500, 300), ControlKind::Field},
            {"Section3", "shpADAForTransKHigh", QRect(7596, 9090, 1500, 300), ControlKind::FilledRect},
            {"Section3", "txtADAForTransKTotal", QRect(9144, 9090, 1500, 300), ControlKind::Field},
            {"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")},
        },
        {}, {{"Section3", "txtADAForTransKHigh"}}},
    {"rptAttCoe", screens::county::createRptAttCoe,
        {
            {"Sec45", "Shape6", QRect(144, 144, 13995, 45), ControlKind::FilledRect},
            {"Sec45", "Label3", QRect(144, 288, 5184, 240), ControlKind::Label,
                QStringLiteral("Norvania Davevododi of Zerirovad")},
            {"Sec45", "Label4", QRect(144, 576, 13995, 240)},
            {"Sec45", "lblVersion", QRect(144, 864, 1440, 240)},
            {"Sec45", "Label1", QRect(144, 864, 14000, 240), ControlKind::Label, QStringLiteral("Page %p of %P")},
            {"Sec45", "Label2", QRect(11144, 864, 3000, 240), ControlKind::Label, QStringLiteral("%d  %T")},
            {"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")},
        },
        {{"Sec45", 1}, {"Section1", 2}}},
    {"rptATT_SD", screens::district::createRptATT_SD,
        districtFooter()
            + std::vector<Expected>{{"Section1", "Label9", QRect(144, 1152, 1440, 240), ControlKind::Label,
                QStringLiteral("CDS CODE")}},
        {{"Sec45", 1}, {"Section1", 2}}},
    {"rptNSS", screens::district::createRptNSS,
        districtFooter()
            + std::vector<Expected>{{"Section1", "Label9", QRect(144, 1152, 1440, 240), ControlKind::Label,
                QStringLiteral("CDS Code")}},
        {{"Section1", 2}}},
    {"rptFosterYouthNSHS", screens::county::createRptFosterYouthNSHS,
        districtFooter()
            + std::vector<Expected>{
                {"Section1", "Label9", QRect(144, 1152, 1440, 240), ControlKind::Label, QStringLiteral("CDS Code")},
                {"Section1", "Shape2", QRect(144, 432, 14106, 45), ControlKind::FilledRect},
                {"Section1", "Shape1", QRect(144, 1440, 14106, 45), ControlKind::FilledRect},
                {"Section1", "lblTitle", std::nullopt, ControlKind::Label,
                    QStringLiteral(
                        "School District Report of Average Daily Attendance for New Necessary Small High School")},
            },
        {{"Section1", 2}}, {{"Section1", "Shape3"}}},
    {"rptAICF", screens::county::createRptAICF,
        {{"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")}}},
    // The one rule of a record parts its residence lines from "Regular ADA".
    {"rptATT_SD_BS", screens::district::createRptATT_SD_BS,
        {
            {"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")},
            {"Section3", "lblResDistrict", QRect(144, 385, 2600, 240)},
            {"Section3", "txtRES_SCHOOL_DISTRICT_NAME", QRect(3600, 385, 6000, 240), ControlKind::Field},
            {"Section3", "ShapeBlock", QRect(144, 755, 14106, 20), ControlKind::FilledRect},
            {"Section3", "lblRegularADA", QRect(144, 900, 5200, 240), ControlKind::Label,
                QStringLiteral("Regular ADA")},
        },
        {{"Section3", 1}}},
    // The two other residence forms part their records with a rule at the end
    // of each, and a district of residence's name of two lines wraps into the
    // blank space above "Regular ADA".
    {"rptATT_SD_SUPP", screens::district::createRptATT_SD_SUPP,
        {
            {"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")},
            {"Section3", "txtRES_SCHOOL_DISTRICT_NAME", QRect(3600, 385, 6000, 480), ControlKind::Field},
            {"Section3", "lblCaption_B-2", QRect(144, 6645, 5200, 475)},
            {"Section3", "ShapeBlock", QRect(144, 7300, 14106, 20), ControlKind::FilledRect},
        },
        {{"Section3", 1}}},
    {"rptATT_SD_BAOE", screens::district::createRptATT_SD_BAOE,
        {
            {"Section1", "Label9", std::nullopt, ControlKind::Label, QStringLiteral("CDS CODE")},
            {"Section3", "txtRES_SCHOOL_DISTRICT_NAME", QRect(3600, 385, 6000, 480), ControlKind::Field},
            {"Section3", "lblCaption_B-1", QRect(144, 5885, 5200, 816)},
            {"Section3", "lblCaption_B-2", QRect(144, 6761, 5200, 612)},
            {"Section3", "lblCaption_B-3", QRect(144, 7433, 5200, 408)},
            {"Section3", "ShapeBlock", QRect(144, 8021, 14106, 20), ControlKind::FilledRect},
        },
        {{"Section3", 1}}},
    // The property tax frame, each of its reports with its own width, footer
    // and school code label. The SELPA's school code is written into the
    // header but never printed, nor the record's own, in the detail.
    {.name = "rptSelpaADAAlloc", .create = screens::selpa_tax::createRptSelpaADAAlloc,
        .controls = selpaAdaLines()
            + std::vector<Expected>{
                {"Section1", "lblSchoolID", QRect(3024, 1152, 1440, 240), ControlKind::Label, std::nullopt, false},
                {.section = "Section1", .control = "lblFiscalYear", .rect = QRect(6480, 576, 3588, 240),
                    .align = TextAlign::Right},
                {.section = "Section1", .control = "lblperiod", .rect = QRect(6480, 864, 3588, 240),
                    .align = TextAlign::Right},
                {.section = "Section3", .control = "Text6", .rect = QRect(3312, 144, 288, 240),
                    .kind = ControlKind::Field, .visible = false, .format = QStringLiteral("0000000"),
                    .align = TextAlign::Left, .column = QStringLiteral("SelpaADAAlloc.SCHOOL_ID")},
                {"Sec45", "Shape6", QRect(144, 144, 9936, 45), ControlKind::FilledRect},
                {"Sec45", "Label4", QRect(144, 576, 9792, 240)},
                {"Sec45", "Label1", QRect(144, 864, 9924, 240), ControlKind::Label, QStringLiteral("Page %p of %P")},
                {"Sec45", "Label2", QRect(6912, 864, 3000, 240), ControlKind::Label, QStringLiteral("%d  %T")},
            },
        .rules = {{"Section3", 6}},
        .layout = screens::selpa_tax::rptSelpaADAAllocLayout,
        .width = 10224,
        .heights = {{"Section1", 1629}, {"Section3", 3051}, {"Sec45", 1104}, {"Sect65", 3}}},
    // The special education tax list carries the header's unused label and
    // the record's school code, neither of them printed.
    {.name = "rptSpEdTaxAlloc", .create = screens::selpa_tax::createRptSpEdTaxAlloc,
        .controls = {
            {"Section1", "Label1", QRect(4608, 1008, 1264, 240), ControlKind::Label, std::nullopt, false},
            {"Section1", "lblSchoolID", QRect(3024, 1008, 1440, 240), ControlKind::Label, std::nullopt, false},
            {.section = "Section3", .control = "Text1", .rect = QRect(1584, 0, 429, 240), .kind = ControlKind::Field,
                .visible = false, .format = QStringLiteral("0;(0)"), .align = TextAlign::Left,
                .column = QStringLiteral("SPEDTAXALLOC.SCHOOL_ID")},
            {.section = "Section3", .control = "Text8", .rect = QRect(8352, 0, 1440, 240), .kind = ControlKind::Field,
                .visible = true, .format = QStringLiteral("#,##0.000000000"), .align = TextAlign::Right,
                .bold = false, .column = QStringLiteral("TaxPer")},
        },
        .layout = screens::selpa_tax::rptSpEdTaxAllocLayout,
        .width = 10218,
        .heights = {{"Section1", 1680}, {"Section3", 300}, {"Sec45", 1248}, {"Sect65", 777}}},
    // The tax form's explanation begins where the note above it ends, and the
    // record ends as far below it as before.
    {.name = "rptTax", .create = screens::selpa_tax::createRptTax,
        .controls = {{"Section1", "lblSchoolID", QRect(3024, 1152, 1440, 240), ControlKind::Label, std::nullopt,
                         true},
            {"Section1", "lblFiscalYear", QRect(6624, 576, 3444, 240)},
            {"Section1", "lblperiod", QRect(6624, 864, 3444, 240)},
            {"Section3", "lblCaption_A-1", QRect(144, 2487, 6870, 300)},
            {"Section3", "lblNegative", QRect(180, 10416, 7632, 570)},
            {"Section3", "txtExplanation", QRect(144, 10986, 9780, 876)}},
        .layout = screens::selpa_tax::rptTaxLayout,
        .width = 10081,
        .heights = {{"Section1", 1629}, {"Section3", 12018}, {"Sec45", 1248}, {"Sect65", 0}}},
    {.name = "rptTaxMisc", .create = screens::selpa_tax::createRptTaxMisc,
        .controls = {{"Section1", "lblSchoolID", QRect(3024, 1152, 1440, 240), ControlKind::Label, std::nullopt,
            true},
            {"Section1", "lblFiscalYear", QRect(6624, 576, 3444, 240)},
            {"Section1", "lblperiod", QRect(6624, 864, 3444, 240)},
            {"Sec45", "Label4", QRect(144, 576, 9360, 240)}},
        .layout = screens::selpa_tax::rptTaxMiscLayout,
        .width = 10224,
        .heights = {{"Section1", 1629}, {"Section3", 2166}, {"Sec45", 1248}, {"Sect65", 0}}},
    // The funded ADA allocation keeps the money format the funded ADA forms do without.
    {"rptAttCsFundADAAllocation", screens::charter::createRptAttCsFundADAAllocation,
        {
            {"Section3", "txtCountyCommunitySchools_GradesTKTO3", std::nullopt, ControlKind::Field, std::nullopt,
                std::nullopt, Money},
            {"Section3", "txtADATotal_Total_CB", std::nullopt, ControlKind::Field, std::nullopt, std::nullopt, Money},
        }},
};

class FormReportPlaces : public ::testing::TestWithParam<ReportCase> {};

TEST_P(FormReportPlaces, EachControlStandsWhereItsFormPutsItAndShowsWhatItShows)
{
    const ReportCase& c = GetParam();
    const std::unique_ptr<Report> report = c.create();
    // Stops at once if the entry names the wrong factory; otherwise every control of the other
    // report would be reported as misplaced.
    ASSERT_EQ(report->name(), QLatin1String(c.name));
    for (const Expected& e : c.controls) {
        // Adds the section and control, such as "Section3 Text6", to each failure in this round of
        // the loop, since the checks below read the same for all of them.
        SCOPED_TRACE(std::string(e.section) + " " + e.control);
        // Points into the report, which lives until the end of the test. It is declared outside
        // the try block so that the checks can follow the lookup instead of standing inside it.
        const ControlLayout* control = nullptr;
        try {
            control = &report->section(QLatin1String(e.section)).control(QLatin1String(e.control)).layout();
        } catch (const ReportNameError&) {
            // A control that cannot be found is one failure, and the loop goes on to the next;
            // going on with this one would read through a null pointer.
            ADD_FAILURE() << "missing";
            continue;
        }
        // An unset expectation falls back to the control's own value, so the comparison is with
        // itself and passes. The Label9 rows without a rectangle are checked for kind and caption
        // in this way and leave the place open.
        EXPECT_EQ(control->rect, e.rect.value_or(control->rect));
        // Compared as numbers so that a failure prints a readable value for the enumeration.
        EXPECT_EQ(int(control->kind), int(e.kind.value_or(control->kind)));
        EXPECT_EQ(control->caption, e.caption.value_or(control->caption));
        EXPECT_EQ(control->visible, e.visible.value_or(control->visible));
        EXPECT_EQ(control->format, e.format.value_or(control->format));
        EXPECT_EQ(int(control->align), int(e.align.value_or(control->align)));
        // Asks whether a weight is given, not whether it is bold, so an expected false is checked
        // too. The font must be there before it is read, and a missing one ends the whole test,
        // not just this round.
        if (e.bold) {
            ASSERT_TRUE(control->font.has_value());
            EXPECT_EQ(control->font->bold, *e.bold);
        }
        EXPECT_EQ(control->dataField, e.column.value_or(control->dataField));
    }
    for (const Rules& rules : c.rules) {
        int count = 0;
        // Walks all controls of the section, not just the listed ones, so an extra line or thin
        // bar is noticed. Visibility is not asked for: a hidden rule counts as well.
        for (const ReportControl& control : report->section(QLatin1String(rules.section)).controls())
            count += isRule(control.layout()) ? 1 : 0;
        EXPECT_EQ(count, rules.count) << rules.section;
    }
    // The lookup itself is the check: it must throw ReportNameError. In rptAttCoeCs the High
    // column has the shaded shpADAForTransKHigh, and a field named txtADAForTransKHigh must not
    // exist beside it.
    for (const auto& [section, name] : c.absent)
        EXPECT_THROW(report->section(QLatin1String(section)).control(QLatin1String(name)), ReportNameError) << name;
    // The width comes from the layout function, the heights below from the report just built, so
    // the heights can be checked without a layout.
    if (c.layout) {
        EXPECT_EQ(c.layout().reportWidth, c.width);
    }
    for (const auto& [section, height] : c.heights)
        EXPECT_EQ(report->section(QLatin1String(section)).height(), height) << section;
}

// Names each test after its report, so a single form can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Reports, FormReportPlaces, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The county-operated charter form runs over two pages: a page break never
// parts a line's caption from its number and boxes, nor divides the caption.
TEST(FormReportPages, TheCountyCharterFormMovesALineWholeToTheNextPage)
{
    const std::unique_ptr<Report> report = screens::charter::createRptAttCoeCs();
    const PageModel model = report->layoutPages();
    // The rest compares page numbers, which would say nothing about page breaks if everything
    // fitted on one page.
    ASSERT_EQ(model.pageCount(), 2);
    // Gives one page index for each printed item of a control. A control kept whole on the second
    // page gives {1}, one divided by the break gives {0, 1}, and one that is not printed gives an
    // empty list.
    const auto pagesOf = [&model](const QString& control) {
        std::vector<int> pages;
        for (int p = 0; p < model.pageCount(); ++p) {
            for (const PageItem& item : model.pages[size_t(p)].items) {
                if (item.control == control)
                    pages.push_back(p);
            }
        }
        return pages;
    };
    int lines = 0;
    for (const ReportControl& control : report->section(QStringLiteral("Section3")).controls()) {
        if (!control.name().startsWith(u"lblCaption_"))
            continue;
        ++lines;
        // The prefix "lblCaption_" has 11 characters, so lblCaption_B-1 leaves B-1, and the number
        // label of the same line is lblLine_B-1.
        const QString code = control.name().mid(11);
        // Needed beside the next check, which would also pass if caption and number were both
        // absent or both divided in the same way.
        EXPECT_EQ(pagesOf(control.name()).size(), 1u) << code.toStdString();
        EXPECT_EQ(pagesOf(control.name()), pagesOf(QStringLiteral("lblLine_") + code)) << code.toStdString();
    }
    // Shows that the prefix really matched the form's lines; with other names the loop would check
    // nothing and pass.
    EXPECT_EQ(lines, 13);
}

// The funded ADA forms print every box as the stored value stands.
TEST(FormReportFormats, TheFundedAdaFormsShowTheirBoxesWithoutADisplayFormat)
{
    // Both factories have the same signature, which is what lets them stand in one braced list.
    for (const auto create : {screens::charter::createRptAttCsFundADA, screens::charter::createRptAttCsFundADATrack}) {
        const std::unique_ptr<Report> report = create();
        int boxes = 0;
        // Collects the offending names instead of failing on each, so one message lists every
        // formatted box of the report.
        QStringList formatted;
        for (const ReportControl& control : report->section(QStringLiteral("Section3")).controls()) {
            // Labels and shapes are passed over; only fields print stored values.
            if (control.kind() != ControlKind::Field)
                continue;
            ++boxes;
            if (!control.layout().format.isEmpty())
                formatted << control.name();
        }
        // Keeps the next check from passing on a section with few or no fields.
        EXPECT_GT(boxes, 60) << report->name().toStdString();
        EXPECT_EQ(formatted.join(u' ').toStdString(), "") << report->name().toStdString();
    }
}

} // namespace
