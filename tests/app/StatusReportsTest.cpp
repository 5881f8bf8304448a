/*
 * Checks the layout and output of the three status reports: districts and charters, SELPA, and
 * revenue limit. A test fills an in-memory recordset, attaches it, sets the headings and
 * late-bound boxes, and then lays out, exports or prints the report. Results are read from three
 * places: the layout itself, the page model with its item rectangles, and the text of an exported
 * PDF. Data and bindings must be in place before the pages are made, since that is when boxes take
 * their values.
 */
#include "app/reports/PrinterSetupMessage.h"
#include "app/reports/rptStatus.h"
#include "app/reports/rptStatusRevLt.h"
#include "app/reports/rptStatusSelpa.h"
#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace platform::report;
using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;
using platform::ui::PromptKind;

// Status rows as the status-report printing hands them over: the LEA's names
// and one record count per form-number column.
std::unique_ptr<Recordset> statusRows(const QStringList& counts, const std::vector<std::vector<Value>>& rows)
{
    // The two name fields come first, so a row's values are positional: district, school, then the
    // counts in the order of the column list.
    std::vector<FieldDefinition> fields{{QStringLiteral("school_district_name")}, {QStringLiteral("school_name")}};
    for (const QString& column : counts)
        fields.emplace_back(column);
    auto rs = Recordset::createInMemory(fields);
    for (const auto& row : rows) {
        rs->addNew();
        // Runs over the row's own length, not the field count. A shorter row is allowed and leaves
        // its remaining fields unset, which the printer test relies on.
        for (int i = 0; i < int(row.size()); ++i)
            rs->setValue(i, row[i]);
        rs->update();
    }
    return rs;
}

void fillHeading(Report& report)
{
    // Works on all three reports because they share these section and control names. Renaming one
    // in a single layout would break the tests that call this for that report.
    ReportSection& header = report.section(QStringLiteral("Section2"));
    header.control(QStringLiteral("lblCountyName")).setCaption(QStringLiteral("County: Marrowmere"));
    header.control(QStringLiteral("lblFiscalYear")).setCaption(QStringLiteral("FY 2017-18"));
    header.control(QStringLiteral("lblperiod")).setCaption(QStringLiteral("P-2"));
    ReportSection& footer = report.section(QStringLiteral("Section3"));
    footer.control(QStringLiteral("Label19")).setCaption(QStringLiteral("Allotrix Gatherix"));
    footer.control(QStringLiteral("lblVersion")).setCaption(QStringLiteral("2017-17.00"));
}

class StatusReports : public ::testing::Test {
protected:
    // The printer service is shared by the whole process, so an overridden count would leak into
    // later tests. nullopt removes the override, and does so even when an ASSERT ended the test
    // early.
    void TearDown() override { printerService().overrideInstalledPrinterCount(std::nullopt); }
};

TEST_F(StatusReports, TheDistrictAndCharterReportPrintsEveryProgramColumnAndItsLegend)
{
    const auto report = app::createRptStatus();
    EXPECT_EQ(report->name(), "rptStatus");
    EXPECT_EQ(report->caption(), "LEA Status Report");
    EXPECT_EQ(report->orientation(), 2);
    // Nine counts per row, in the order in which their boxes stand on the page. The first row ends
    // in null, so its expected printed line stops after eight counts; the second prints all nine.
    // The charter's name is expected after the counts of its row.
    auto rows = statusRows({"21", "25", "22", "519", "24", "115", "510", "51", "30"},
        {{"Saltmarsh Unified", Value::null(), 1, 2, 0, 0, 1, 3, 0, 0, Value::null()},
            {"Alder Creek Elementary", "Alder Creek Arts Charter", 0, 0, 0, 0, 0, 0, 0, 1, 4}});
    report->setDataSource(*rows);
    fillHeading(*report);
    // The printing binds the boxes of the screens whose form number depends on the run.
    ReportSection& detail = report->section(QStringLiteral("Section1"));
    // Bound before layoutPages, or columns 24 and 30 would have no box to appear in.
    detail.control(QStringLiteral("txtCSP")).setDataField(QStringLiteral("24"));
    detail.control(QStringLiteral("txtAttCs")).setDataField(QStringLiteral("30"));

    const PageModel pages = report->layoutPages();
    // The value 2 must mean a page wider than it is high, which the next check confirms on the
    // paper size itself.
    EXPECT_EQ(pages.orientation, 2);
    EXPECT_GT(pages.paperSize.width(), pages.paperSize.height());
    // Column 8 has a heading and a legend line but no box; a rule stands
    // between each two columns.
    EXPECT_EQ(detail.controlCount(), 2 + 18 + 19);
    // Every count is centred in its column, those bound when printed too.
    for (const ReportControl& box : detail.controls()) {
        // 6717 lies just right of the eighth rule at 6685 and left of the ninth at 7198, which is
        // where a box for column 8 would stand. The second test skips the name boxes, which start
        // at 144 and are not centred.
        EXPECT_NE(box.layout().rect.left(), 6717) << box.name().toStdString();
        if (box.layout().kind == ControlKind::Field && box.layout().rect.left() > 144) {
            EXPECT_EQ(box.layout().align, TextAlign::Center) << box.name().toStdString();
        }
    }

    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/rptStatus.pdf");
    // An ASSERT, because the page count and text below are read from this file.
    ASSERT_TRUE(report->exportPdf(pdf));
    EXPECT_EQ(tests::pdfPageCount(pdf), 1);
    QStringList expected{"LEA Programs Status - School Districts and Charter Schools", "FY 2017-18",
        "County: Marrowmere", "P-2"};
    // The headings of the count columns are their plain numbers, 1 to 19, column 8 included.
    for (int i = 1; i <= 19; ++i)
        expected << QString::number(i);
    // The texts must be found in this order. The legend stands in two columns and is read across:
    // line n is followed by line n + 11, so 1 comes before 12 and 8 before 19, while 11 has no
    // partner and comes last.
    expected << "Saltmarsh Unified 1 2 0 0 1 3 0 0" << "Alder Creek Elementary 0 0 0 0 0 0 0 1 4"
             << "Alder Creek Arts Charter"
             << "1 : Attendance School District" << "12: Charter Status"
             << "2 : Attendance Supplement School District" << "8 : Not used"
             << "19: Charter School Physical Location (P-1 Only)"
             << "11: School District Audit Adjustments to TOLVERN Data (Annual Only)" << "Norvania Davevododi of Zerirovad"
             << "Allotrix Gatherix" << "2017-17.00" << "Page 1 of 1";
    // firstMissingInOrder gives the first text it cannot find after the ones before it, so an
    // empty string means that all were found.
    const QString text = tests::pdfText(pdf);
    EXPECT_EQ(tests::firstMissingInOrder(text, expected), QString()) << text.toStdString();
}

TEST_F(StatusReports, TheSelpaAndRevenueLimitReportsPrintTheirColumns)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<Report>()> create;
        // Names the recordset's count columns; `row` holds two names and then one value for each
        // of them. For the SELPA report, 102, 100 and 103 carry 2, 5 and 7, and the line must
        // print as "2 5 7".
        QStringList counts;
        std::vector<Value> row;
        QStringList expected;
    } cases[] = {
        {"rptStatusSelpa", app::createRptStatusSelpa, {"102", "100", "103"},
            {"Marrowmere Regional SELPA", Value::null(), 2, 5, 7},
            // The two long headings take two lines each, the first above the
            // one-line heading's.
            {"LEA Programs Status - SELPA", "Extraordinary", "ECP for Mental", "Infant Funding", "Cost Pool (ECP)",
                "Health Services", "Marrowmere Regional SELPA 2 5 7", "Page 1 of 1"}},
        {"rptStatusRevLt", app::createRptStatusRevLt, {"92"}, {"Quarry Hill Unified School District", Value::null(), 1},
            {"LEA Programs Status - Revenue Limit", "District Revenue Limit Adjustment",
                "Quarry Hill Unified School District 1", "Page 1 of 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report = c.create();
        EXPECT_EQ(report->name(), QString::fromLatin1(c.name));
        EXPECT_EQ(report->orientation(), 2);
        auto rows = statusRows(c.counts, {c.row});
        report->setDataSource(*rows);
        fillHeading(*report);
        // Only the SELPA report has these two boxes. The empty data field shows that its layout
        // leaves the column open; without the bindings the 5 and the 7 would be missing from the
        // PDF.
        if (report->name() == QLatin1String("rptStatusSelpa")) {
            ReportSection& detail = report->section(QStringLiteral("Section1"));
            EXPECT_TRUE(detail.control(QStringLiteral("txtECP")).dataField().isEmpty());
            detail.control(QStringLiteral("txtECP")).setDataField(QStringLiteral("100"));
            detail.control(QStringLiteral("txtMentalHealth")).setDataField(QStringLiteral("103"));
        }
        // Named after the report, so that one pass does not overwrite the PDF of the other.
        const QString pdf = tests::reportSampleFolder() + QStringLiteral("/%1.pdf").arg(QLatin1String(c.name));
        ASSERT_TRUE(report->exportPdf(pdf));
        const QString text = tests::pdfText(pdf);
        EXPECT_EQ(tests::firstMissingInOrder(text, c.expected), QString()) << text.toStdString();
    }
}

// The SELPA report's geometry, as laid out on the page: its sections' heights,
// its column headings and its boxes; every text prints whole.
TEST_F(StatusReports, TheSelpaReportIsLaidOutInItsOwnSectionsAndBoxes)
{
    EXPECT_EQ(app::rptStatusSelpaLayout().reportWidth, 14250);
    const auto report = app::createRptStatusSelpa();
    auto rows = statusRows({"102", "100", "502"},
        {{"Alder Creek Elementary School District", Value::null(), 2, 5, 7},
            {"Marrowmere Regional SELPA", Value::null(), 1, 0, 3}});
    report->setDataSource(*rows);
    fillHeading(*report);
    ReportSection& detail = report->section(QStringLiteral("Section1"));
    // The mental health box takes column 502 here and 103 in the test above: the form number
    // varies, so the box has to be bound for each run.
    detail.control(QStringLiteral("txtECP")).setDataField(QStringLiteral("100"));
    detail.control(QStringLiteral("txtMentalHealth")).setDataField(QStringLiteral("502"));
    const PageModel pages = report->layoutPages();
    // Everything below looks at the first page alone, and both detail lines must be on it.
    ASSERT_EQ(pages.pageCount(), 1);
    const Page& page = pages.pages[0];
    constexpr int margin = 720;
    // Boxes as "left, top, width, height", from the margins.
    const auto text = [](QRect r) {
        // The order of the four numbers matters beyond the comparisons: the footer check below
        // cuts out the second one to get the top.
        return QStringLiteral("%1, %2, %3, %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    };
    // `line` picks the nth printing of a control, counted from 0: 0 is the first detail line and 1
    // the second. The countdown happens only when the name matches, because && stops before it
    // otherwise. Page items include the margin, so it is taken off both ways. No match gives an
    // empty string, which equals no expected box.
    const auto boxOf = [&](const char* control, std::size_t line = 0) {
        for (const PageItem& item : page.items) {
            if (item.control == QLatin1String(control) && line-- == 0)
                return text(item.rect.translated(-margin, -margin));
        }
        return QString();
    };
    // Page header 1414 high; the headings boxed between its two bars.
    EXPECT_EQ(boxOf("Label35"), u"8928, 1095, 1755, 288");
    // All three headings end at the same height: the two-line ones at 883 + 500 and the one-line
    // heading at 1095 + 288, both 1383.
    EXPECT_EQ(boxOf("Label1"), u"10656, 883, 1725, 500");
    EXPECT_EQ(boxOf("Label2"), u"12384, 883, 1740, 500");
    // The lower bar ends at 1375 + 30 = 1405, within the header's height of 1414.
    EXPECT_EQ(boxOf("Shape3"), u"144, 864, 14070, 30");
    EXPECT_EQ(boxOf("Shape2"), u"144, 1375, 14070, 30");
    // Detail lines 315 apart, right under the page header. The LEA's name
    // keeps a box 240 high: its line of 8.25 pt type needs more than 180.
    const struct {
        const char* control;
        QRect box;
        TextAlign align;
    } boxes[] = {
        {"Text1", {144, 1414, 8496, 240}, TextAlign::Left},
        {"txtInfant", {8928, 1414, 1755, 315}, TextAlign::Center},
        {"txtECP", {10656, 1414, 1728, 315}, TextAlign::Center},
        {"txtMentalHealth", {12384, 1414, 1728, 315}, TextAlign::Center},
    };
    // The second detail line must repeat the first exactly 315 lower, so a box at 1414 appears
    // again at 1729. This holds for Text1 too, although its own box is only 240 high.
    for (const auto& b : boxes) {
        EXPECT_EQ(boxOf(b.control), text(b.box)) << b.control;
        EXPECT_EQ(boxOf(b.control, 1), text(b.box.translated(0, 315))) << b.control;
        EXPECT_EQ(page.itemsOf(QString::fromLatin1(b.control)).front()->align, b.align) << b.control;
    }
    // Page footer 960 high, at the foot of the page.
    EXPECT_EQ(boxOf("Label18").section(u',', 1, 1).trimmed().toInt(), pages.paperSize.height() - 2 * margin - 960 + 144);
    // An empty list means that no printed text is cut off by its box.
    EXPECT_EQ(tests::cutPrintedTexts(pages), QStringList());

    // The LEA and revenue-limit reports keep the shared header and footer.
    for (const auto& layout : {app::rptStatusLayout(), app::rptStatusRevLtLayout()}) {
        EXPECT_EQ(layout.reportWidth, 14400) << layout.name.toStdString();
        // Compares heights only. That these sections exist and stand in the right order is checked
        // in the test of the seven sections.
        for (const SectionLayout& section : layout.sections) {
            if (section.kind == SectionKind::PageHeader) {
                EXPECT_EQ(section.height, 1500) << layout.name.toStdString();
            } else if (section.kind == SectionKind::PageFooter) {
                EXPECT_EQ(section.height, 1080) << layout.name.toStdString();
            }
        }
    }
}

// A control of a layout where the report puts it: its section, kind, box
// (a line runs from the box's top left corner over its width or height) and
// colour.
struct Placed {
    const char* section;
    // Held as a std::string because leaPlaces builds names such as "Line7" at run time, and a
    // pointer to such a temporary would dangle. The section names are literals and need no copy.
    std::string control;
    ControlKind kind;
    QRect rect;
    // Black unless an entry says otherwise, so most entries below can leave it out.
    QColor colour = QColor(0, 0, 0);
};

struct ReportPlaces {
    const char* report;
    // A pointer to the layout function rather than a layout, so the test fetches the layout itself
    // when it runs.
    const ReportLayout& (*layout)();
    std::vector<Placed> places;
};

// Becomes the last part of the test's name. GoogleTest requires these names to be unique and
// without spaces or punctuation, which the report names satisfy.
std::string reportName(const ::testing::TestParamInfo<ReportPlaces>& info)
{
    return info.param.report;
}

// GoogleTest finds this through the type's namespace and uses it in failure messages; without it,
// the parameter would be printed as raw bytes.
void PrintTo(const ReportPlaces& places, std::ostream* os)
{
    *os << places.report;
}

// Searches the named section only, so the same control name in another section does not count. The
// result points into `layout`, which has to outlive it, and is null when nothing matches.
const ControlLayout* controlOf(const ReportLayout& layout, const QString& section, const QString& name)
{
    for (const SectionLayout& s : layout.sections) {
        if (s.name != section)
            continue;
        for (const ControlLayout& control : s.controls) {
            if (control.name == name)
                return &control;
        }
    }
    return nullptr;
}

class StatusReportPlaces : public ::testing::TestWithParam<ReportPlaces> {};

// Each report's own rules, bars and labels at its own places, and each of
// them printed on the page in its place and colour.
TEST_P(StatusReportPlaces, EachRuleBarAndLabelStandsInItsPlace)
{
    const ReportPlaces& c = GetParam();
    // The report is built from the same layout the places are compared with, so one pass checks
    // both the design and what is printed from it.
    const ReportLayout& layout = c.layout();
    const auto report = std::make_unique<Report>(layout);
    // The form-number columns the layouts bind.
    auto rows = statusRows({"21", "25", "22", "519", "115", "510", "51", "102", "92"},
        {{"Alder Creek Elementary School District", Value::null(), 1, 2, 3, 4, 5, 6, 7, 8, 9}});
    // One recordset serves all three reports: it has the seven columns bound by the LEA layout,
    // then 102 for the SELPA report and 92 for the revenue-limit report.
    report->setDataSource(*rows);
    fillHeading(*report);
    const PageModel pages = report->layoutPages();
    ASSERT_EQ(pages.pageCount(), 1);
    for (const Placed& p : c.places) {
        SCOPED_TRACE(std::string(p.section) + "." + p.control);
        const QString name = QString::fromStdString(p.control);
        const ControlLayout* control = controlOf(layout, QLatin1String(p.section), name);
        // The pointer is used right below, so a missing control has to end the test here.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, p.kind);
        EXPECT_EQ(control->rect, p.rect);
        EXPECT_EQ(control->foreColor, p.colour);
        // Takes the first item of that section and name. A control of the detail section would
        // print once per row, but there is a single row.
        const auto printed = std::find_if(pages.pages[0].items.begin(), pages.pages[0].items.end(),
            [&](const PageItem& item) { return item.section == QLatin1String(p.section) && item.control == name; });
        ASSERT_NE(printed, pages.pages[0].items.end());
        // The left edge is compared after removing the margin, and the size directly. The top is
        // left out, because the layout counts it from the section's top and the page item from the
        // page's.
        EXPECT_EQ(printed->rect.left() - layout.margins.left, p.rect.left());
        EXPECT_EQ(printed->rect.size(), p.rect.size());
        EXPECT_EQ(printed->foreColor, p.colour);
    }
}

// The LEA report's rules between the columns: between the name column (2592
// wide from 144) and column 1, then between each two count columns (450 wide),
// in the middle of the gap.
std::vector<Placed> leaPlaces()
{
    // The bars run from 144 over 14240 to 14384, and Label17 ends at the same right edge: 11384 +
    // 3000.
    std::vector<Placed> places{
        {"Section2", "Line1", ControlKind::FilledRect, {144, 864, 14240, 30}},
        {"Section2", "Line2", ControlKind::FilledRect, {144, 1440, 14240, 30}},
        {"Section5", "Line5", ControlKind::Line, {144, 30, 14240, 0}},
        {"Section3", "Line6", ControlKind::FilledRect, {144, 0, 14240, 30}},
        {"Section3", "Label17", ControlKind::Label, {11384, 720, 3000, 240}},
    };
    // Nineteen positions: one between the names and column 1, then eighteen between the nineteen
    // count columns. The rule at index n stands before column n + 1, so 6685 opens column 8.
    const int ruleLefts[] = {2949, 3649, 4174, 4653, 5131, 5649, 6166, 6685, 7198, 7717, 8235, 8764, 9301, 9819,
        10336, 10861, 11379, 11922, 12472};
    // Names continue from Line6 in the page footer, so the nineteen rules are Line7 to Line25 from
    // left to right. Changing the order of the positions would pair names with the wrong places.
    int line = 7;
    for (int left : ruleLefts)
        places.push_back({"Section1", "Line" + std::to_string(line++), ControlKind::Line, {left, 0, 0, 480}});
    return places;
}

// The colour of the SELPA report's three filled bars; its thin lines and labels keep the black
// default.
const QColor Plum(64, 0, 64);

// The SELPA report's upright rules have the same five left edges, 130, 8888, 10616, 12344 and
// 14220, in the page header and in the detail. The header's rules end at 864 + 550 = 1414, where
// the header itself ends, so they run on into those of the first detail line. Moving a rule in one
// section alone would break the line.
INSTANTIATE_TEST_SUITE_P(Layouts, StatusReportPlaces,
    ::testing::Values(
        ReportPlaces{"rptStatus", app::rptStatusLayout, leaPlaces()},
        // The revenue-limit report prints the LEA report's page footer.
        ReportPlaces{"rptStatusRevLt", app::rptStatusRevLtLayout,
            {{"Section3", "Line6", ControlKind::FilledRect, {144, 0, 14240, 30}},
                {"Section3", "Label17", ControlKind::Label, {11384, 720, 3000, 240}}}},
        ReportPlaces{"rptStatusSelpa", app::rptStatusSelpaLayout,
            {
                {"Section2", "Shape3", ControlKind::FilledRect, {144, 864, 14070, 30}, Plum},
                {"Section2", "Shape2", ControlKind::FilledRect, {144, 1375, 14070, 30}, Plum},
                {"Section2", "Line3", ControlKind::Line, {130, 864, 0, 550}},
                {"Section2", "Line44", ControlKind::Line, {8888, 864, 0, 550}},
                {"Section2", "Line7", ControlKind::Line, {10616, 864, 0, 550}},
                {"Section2", "Line1", ControlKind::Line, {12344, 864, 0, 550}},
                {"Section2", "Line37", ControlKind::Line, {14220, 864, 0, 550}},
                {"Section1", "Line26", ControlKind::Line, {144, 0, 14070, 0}},
                {"Section1", "Line2", ControlKind::Line, {140, 315, 14070, 0}},
                {"Section1", "Line5", ControlKind::Line, {130, 0, 0, 300}},
                {"Section1", "Line40", ControlKind::Line, {8888, 0, 0, 315}},
                {"Section1", "Line8", ControlKind::Line, {10616, 0, 0, 315}},
                {"Section1", "Line4", ControlKind::Line, {12344, 0, 0, 315}},
                {"Section1", "Line21", ControlKind::Line, {14220, 0, 0, 315}},
                {"Section3", "Shape1", ControlKind::FilledRect, {144, 0, 14100, 30}, Plum},
                {"Section2", "Label15", ControlKind::Label, {144, 0, 14031, 240}},
                {"Section2", "lblFiscalYear", ControlKind::Label, {12384, 288, 1860, 240}},
                {"Section2", "lblCountyName", ControlKind::Label, {144, 576, 6042, 240}},
                {"Section2", "lblperiod", ControlKind::Label, {12384, 576, 1860, 240}},
                {"Section3", "Label18", ControlKind::Label, {144, 144, 5184, 240}},
                {"Section3", "Label19", ControlKind::Label, {144, 432, 11520, 240}},
                {"Section3", "lblVersion", ControlKind::Label, {144, 720, 1440, 240}},
                {"Section3", "Label16", ControlKind::Label, {144, 720, 14100, 240}},
                {"Section3", "Label17", ControlKind::Label, {11232, 720, 3000, 240}},
            }}),
    reportName);

TEST_F(StatusReports, EachReportGroupsItsLinesByDistrictInItsSevenSections)
{
    const struct {
        std::function<std::unique_ptr<Report>()> create;
        const char* title;
        int groupFooterControls; // the LEA report's rule under each district
        int reportFooterControls; // the LEA report's legend: its 19 lines
        const char* textFamily;  // of every label and box; empty: not all alike
    } cases[] = {
        {app::createRptStatus, "LEA Programs Status - School Districts and Charter Schools", 1, 19, ""},
        {app::createRptStatusSelpa, "LEA Programs Status - SELPA", 0, 0, "Courier New"},
        {app::createRptStatusRevLt, "LEA Programs Status -  Revenue Limit", 0, 0, ""},
    };
    // The order in which the sections must stand in the report. The numbers in their names do not
    // follow it: Section6 comes first and Section1 fourth.
    const std::vector<std::pair<QString, SectionKind>> sections{{"Section6", SectionKind::ReportHeader},
        {"Section2", SectionKind::PageHeader}, {"Section4", SectionKind::GroupHeader}, {"Section1", SectionKind::Detail},
        {"Section5", SectionKind::GroupFooter}, {"Section3", SectionKind::PageFooter},
        {"Section7", SectionKind::ReportFooter}};
    for (const auto& c : cases) {
        const auto report = c.create();
        SCOPED_TRACE(report->name().toStdString());
        // An ASSERT, because the loop uses the report's count to index the expected list.
        ASSERT_EQ(report->sectionCount(), int(sections.size()));
        for (int i = 0; i < report->sectionCount(); ++i) {
            EXPECT_EQ(report->section(i).name(), sections[i].first);
            EXPECT_EQ(report->section(i).kind(), sections[i].second) << i;
        }
        // The revenue-limit title has two spaces after its dash, and the caption is compared
        // exactly. The PDF test looks for the same title with one space.
        EXPECT_EQ(report->section(QStringLiteral("Section2")).control(QStringLiteral("Label15")).caption(), c.title);
        EXPECT_EQ(report->section(QStringLiteral("Section6")).controlCount(), 0);
        EXPECT_EQ(report->section(QStringLiteral("Section4")).controlCount(), 0);
        EXPECT_EQ(report->section(QStringLiteral("Section5")).controlCount(), c.groupFooterControls);
        EXPECT_EQ(report->section(QStringLiteral("Section7")).controlCount(), c.reportFooterControls);
        // True when the string is not empty; the two reports with an empty family skip the font
        // check.
        if (*c.textFamily) {
            for (const ReportSection& section : report->sections()) {
                for (const ReportControl& control : section.controls()) {
                    // Lines and bars carry no text, so their fonts are not looked at.
                    if (control.layout().kind != ControlKind::Label && control.layout().kind != ControlKind::Field)
                        continue;
                    // A control without a font of its own is judged by the default ReportFont, so
                    // it passes only if that default has the expected family and is bold.
                    const ReportFont font = control.layout().font.value_or(ReportFont{});
                    EXPECT_EQ(font.family, QLatin1String(c.textFamily)) << control.name().toStdString();
                    EXPECT_TRUE(font.bold) << control.name().toStdString();
                }
            }
        }
    }

    // Three lines of two districts: a rule under each district's last line.
    const auto report = app::createRptStatus();
    // The two Alder Creek rows stand next to each other and share a district name, so they form
    // one group, and Saltmarsh forms the second.
    auto rows = statusRows({"21", "25", "22", "519", "115", "510", "51"},
        {{"Alder Creek Elementary", Value::null(), 1, 0, 0, 0, 0, 0, 0},
            {"Alder Creek Elementary", "Alder Creek Arts Charter", 2, 0, 0, 0, 0, 0, 0},
            {"Saltmarsh Unified", Value::null(), 3, 0, 0, 0, 0, 0, 0}});
    report->setDataSource(*rows);
    const PageModel pages = report->layoutPages();
    ASSERT_EQ(pages.pageCount(), 1);
    std::vector<int> lineTops;
    std::vector<int> ruleTops;
    for (const PageItem& item : pages.pages[0].items) {
        // txtAttSD prints once per detail line, so its top marks the line. The group footer holds
        // one control, so each item of Section5 is one district's rule.
        if (item.section == u"Section1" && item.control == u"txtAttSD")
            lineTops.push_back(item.rect.top());
        if (item.section == u"Section5")
            ruleTops.push_back(item.rect.top());
    }
    // The sizes are settled before indexing. Two rules for three lines already rule out one after
    // every line; the comparisons then place the first between lines two and three and the second
    // below line three.
    ASSERT_EQ(lineTops.size(), 3u);
    ASSERT_EQ(ruleTops.size(), 2u);
    EXPECT_GT(ruleTops[0], lineTops[1]);
    EXPECT_LT(ruleTops[0], lineTops[2]);
    EXPECT_GT(ruleTops[1], lineTops[2]);
}

TEST_F(StatusReports, WithoutAPrinterEachReportShowsThePrinterSetupMessageOnce)
{
    printerService().overrideInstalledPrinterCount(0);
    for (const auto& create : {app::createRptStatus, app::createRptStatusSelpa, app::createRptStatusRevLt}) {
        const auto report = create();
        // A row for every box, so that the report is laid out and only the printing fails.
        QStringList counts;
        // Collects the bound columns from the layout itself, so a new count box needs no change
        // here. Name columns are skipped because statusRows adds them, and boxes still to be bound
        // have no column to add.
        for (const ReportControl& box : report->section(QStringLiteral("Section1")).controls()) {
            const QString& column = box.layout().dataField;
            if (box.layout().kind == ControlKind::Field && !column.isEmpty() && !column.startsWith(QLatin1String("school_")))
                counts << column;
        }
        // Two values only: the count fields exist but stay unset, which is enough for the layout
        // to find its columns.
        auto rows = statusRows(counts, {{"An LEA", Value::null()}});
        report->setDataSource(*rows);
        // Created anew in each pass, so a count of one prompt holds for this report alone. It is
        // not handed to the report, so it has to exist, with its message queued, before
        // printReport runs.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_FALSE(report->printReport());
        ASSERT_EQ(prompts.prompts().size(), 1u) << report->name().toStdString();
        EXPECT_EQ(prompts.prompts()[0].text, app::printerSetupMessage());
    }
}

} // namespace
