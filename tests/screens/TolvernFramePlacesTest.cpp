// The page header and footer each report on the TOLVERN forms' frame prints:
// every report with its own heights, places and widths, beside a report of
// the frame that keeps the page it had.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/rptCharterPhysicalLocation.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"
#include "screens/county/ATTCOEDISTFUNDADA/rptAttCoeDistFundADA.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/rptCountyTOLVERNDataAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/rptCountyTOLVERNDataAuditAdj.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/rptSDTOLVERNDataAuditAdj.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

// Shows a rectangle as left, top, width, height in test failures.
inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.left() << ", " << rect.top() << ", " << rect.width() << ", " << rect.height();
}

namespace {

using namespace platform::report;

// A control's place: left, top, width; a rule is 45 twips high, a line 240.
struct Place {
    // Used twice: controlOf finds the control by this name, and heightOf derives the expected
    // height from how it begins.
    const char* control;
    int left;
    int top;
    int width;
};

// What one report is expected to have, with all measures in twips. The test runs once for each of
// these, and they are read only.
struct PageCase {
    const char* name;
    // A function rather than the layout itself, so that filling the table calls no report code;
    // the layout is fetched when the test runs.
    const ReportLayout& (*layout)();
    int reportWidth;
    int headerHeight;
    int footerHeight;
    // May be 0, but the section must exist even then, since the test looks it up before it
    // compares the height.
    int reportFooterHeight;
    // Only the controls listed here are checked. Others in the same band go unnoticed, so a
    // control added to a report needs a line here to be covered.
    std::vector<Place> header;
    std::vector<Place> footer;
};

// Lets a failing case show its report's name instead of a dump of its bytes. It has to stay in the
// namespace of PageCase, where the test library looks for it.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Gives the first section of that name, or null. The pointer leads into the layout passed in and
// is good only as long as that layout and its list are unchanged.
const SectionLayout* sectionOf(const ReportLayout& layout, const char* name)
{
    for (const SectionLayout& section : layout.sections) {
        if (section.name == QLatin1String(name))
            return &section;
    }
    return nullptr;
}

// Searches one section only, so a header control can't be satisfied by one of the same name in the
// footer. Null when there is none.
const ControlLayout* controlOf(const SectionLayout& section, const char* name)
{
    for (const ControlLayout& control : section.controls) {
        if (control.name == QLatin1String(name))
            return &control;
    }
    return nullptr;
}

// Decided by the name alone: Shape2 is expected to be 45 high, lblperiod 240. The match is
// case-sensitive, and a rule named in another way would be expected to have the height of a text
// line.
int heightOf(const char* control) { return QByteArray(control).startsWith("Shape") ? 45 : 240; }

// Each entry gives the name, the layout, the report width, the heights of header, footer and
// report footer, then the places in both bands. In the first one the right-hand lines end at 5936
// + 4000 = 9936, just where the rules end: 144 + 9792. Boxes may overlap: its lblCountyName
// reaches 144 + 7344 = 7488, past the 5936 where lblFiscalYear starts.
const PageCase Cases[] = {
    {"rptCountyTOLVERNDataAdj", screens::county::rptCountyTOLVERNDataAdjLayout, 10229, 1500, 1248, 27,
        {{"lblformname", 144, 144, 9792}, {"Shape2", 144, 432, 9792}, {"lblCountyName", 144, 576, 7344},
            {"lblFiscalYear", 5936, 576, 4000}, {"lblDistrictName", 144, 864, 7344}, {"lblperiod", 5936, 864, 4000},
            {"lblcertkey", 5936, 1152, 4000}, {"Shape1", 144, 1440, 9792}},
        {{"Shape6", 144, 144, 9792}, {"Label3", 144, 288, 5184}, {"Label4", 144, 576, 9792},
            {"Label1", 144, 864, 9792}, {"lblVersion", 144, 864, 1440}, {"Label2", 6936, 864, 3000}}},
    {"rptSDTOLVERNDataAuditAdj", screens::county::rptSDTOLVERNDataAuditAdjLayout, 10224, 1629, 1104, 0,
        {{"lblformname", 144, 144, 9792}, {"Shape2", 144, 432, 9930}, {"lblCountyName", 144, 576, 7200},
            {"lblFiscalYear", 7200, 576, 2868}, {"lblDistrictName", 144, 864, 7200}, {"lblperiod", 7200, 864, 2868},
            {"lblcertkey", 5904, 1152, 4170}, {"Shape1", 144, 1440, 9930}},
        {{"Shape6", 144, 144, 9936}, {"Label3", 144, 288, 5184}, {"Label4", 144, 576, 9936},
            {"Label1", 144, 864, 9924}, {"lblVersion", 144, 864, 1440}, {"Label2", 6912, 864, 3000}}},
    {"rptCountyTOLVERNDataAuditAdj", screens::county::rptCountyTOLVERNDataAuditAdjLayout, 10224, 1590, 1110, 2,
        {{"lblformname", 144, 144, 9930}, {"Shape2", 144, 432, 9930}, {"lblCountyName", 144, 576, 5760},
            {"lblFiscalYear", 6054, 576, 4020}, {"lblDistrictName", 144, 864, 7056}, {"lblperiod", 6054, 864, 4020},
            {"lblcertkey", 6054, 1152, 4020}, {"Shape1", 144, 1440, 9930}},
        {{"Shape6", 144, 0, 9930}, {"Label3", 144, 144, 5184}, {"Label4", 144, 432, 9936},
            {"Label1", 144, 720, 9930}, {"lblVersion", 144, 864, 1440}, {"Label2", 5880, 720, 3600}}},
    // Landscape: the print stamp ends at the band's right edge, as the
    // right-hand header lines do.
    {"rptAttCoeDistFundADA", screens::county::rptAttCoeDistFundADALayout, 15120, 1500, 1155, 27,
        {{"lblformname", 144, 144, 14826}, {"Shape2", 144, 432, 14826}, {"lblFiscalYear", 10970, 576, 4000},
            {"lblperiod", 10970, 864, 4000}, {"lblcertkey", 10970, 1152, 4000}, {"Shape1", 144, 1440, 14826}},
        {{"Shape6", 144, 0, 14826}, {"Label1", 144, 720, 14826}, {"lblVersion", 144, 720, 1440},
            {"Label2", 11370, 720, 3600}}},
    {"rptCharterPhysicalLocation", screens::charter::rptCharterPhysicalLocationLayout, 10224, 2265, 1110, 2,
        {{"lblformname", 144, 144, 9336}, {"Shape2", 144, 432, 9330}, {"lblCountyName", 144, 576, 5760},
            {"lblFiscalYear", 5460, 576, 4020}, {"lblDistrictName", 144, 864, 7056}, {"lblperiod", 5460, 864, 4020},
            {"lblcertkey", 5460, 1152, 4020}, {"Shape1", 144, 1440, 9330}, {"Shape3", 144, 2160, 9330}},
        {{"Shape6", 144, 0, 9330}, {"Label3", 144, 144, 5184}, {"Label4", 144, 432, 9936},
            {"Label1", 144, 720, 9336}, {"lblVersion", 144, 864, 1440}, {"Label2", 5880, 720, 3600}}},
    // The charter enrollment adjustments keep their page: a district line
    // wide enough for the district and school names, the version on the
    // page line.
    {"rptCharterTOLVERNDataAdj", screens::charter::rptCharterTOLVERNDataAdjLayout, 10224, 1590, 1110, 2,
        {{"lblformname", 144, 144, 9930}, {"Shape2", 144, 432, 9930}, {"lblCountyName", 144, 576, 5760},
            {"lblFiscalYear", 6054, 576, 4020}, {"lblDistrictName", 144, 864, 8930}, {"lblperiod", 6054, 864, 4020},
            {"lblcertkey", 6054, 1152, 4020}, {"Shape1", 144, 1440, 9930}},
        {{"Shape6", 144, 0, 9930}, {"Label3", 144, 144, 5184}, {"Label4", 144, 432, 9936},
            {"Label1", 144, 720, 9930}, {"lblVersion", 144, 720, 1440}, {"Label2", 5880, 720, 3600}}},
};

// Adds nothing to the library's class but the type of the parameter; the cases share no state.
class TolvernFramePlaces : public ::testing::TestWithParam<PageCase> {};

TEST_P(TolvernFramePlaces, EachReportHasItsOwnPageHeaderAndFooter)
{
    const PageCase& c = GetParam();
    const ReportLayout& layout = c.layout();
    // Stops at once if a case is paired with another report's layout, as the measures compared
    // below would then mean nothing.
    ASSERT_EQ(layout.name, QLatin1String(c.name));
    EXPECT_EQ(layout.reportWidth, c.reportWidth);
    // Section1 is the page header, Sec45 the page footer and Sect65 the report footer, under the
    // same names in each of these reports.
    const std::pair<const char*, int> heights[] = {
        {"Section1", c.headerHeight}, {"Sec45", c.footerHeight}, {"Sect65", c.reportFooterHeight}};
    for (const auto& [name, height] : heights) {
        const SectionLayout* section = sectionOf(layout, name);
        // Ending the test here is what allows the loop over the bands to dereference sectionOf
        // without a check of its own.
        ASSERT_NE(section, nullptr) << name;
        EXPECT_EQ(section->height, height) << name;
    }
    // Pointers to the case's own lists, which outlive the test body, so neither list is copied.
    const std::pair<const char*, const std::vector<Place>*> bands[] = {{"Section1", &c.header}, {"Sec45", &c.footer}};
    for (const auto& [name, places] : bands) {
        const SectionLayout& section = *sectionOf(layout, name);
        for (const Place& place : *places) {
            SCOPED_TRACE(place.control);
            const ControlLayout* control = controlOf(section, place.control);
            // The rectangle is read on the next line, so a missing control has to end the test
            // here; the trace above tells which one it was.
            ASSERT_NE(control, nullptr);
            // Left, top, width and height must match to the twip; there is no tolerance for
            // rounding.
            EXPECT_EQ(control->rect, QRect(place.left, place.top, place.width, heightOf(place.control)));
        }
    }
}

// The report's name becomes the end of the test's name, so the names in the table must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reports, TolvernFramePlaces, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// The charter location form's district line names the district and the
// school: one too long for its box wraps under itself and pushes the lines
// below down, never running on under the period or the fiscal year.
TEST(TolvernFramePages, TheLocationFormsLongDistrictLineWrapsAndPushesTheCdsLineDown)
{
    // Built directly, without a screen or stored rows. The captions are set before layoutPages
    // because the wrapping depends on their length.
    const std::unique_ptr<Report> report = screens::charter::createRptCharterPhysicalLocation();
    const QString district = QStringLiteral(
        "District: Marrowmere Joint Union High School District : Lantern Valley Charter Academy of the Arts");
    report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), district);
    // The period stands at the same height as the district line, 864, and starts at 5460, inside
    // that line's box, which runs from 144 to 7200. Giving it a text provides something the long
    // line could run under.
    report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblperiod"), QStringLiteral("Annual"));
    const PageModel model = report->layoutPages();
    // Has to hold before the first page is read below.
    ASSERT_GE(model.pageCount(), 1);
    EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
    // The first item printed from each control; at(0) requires that the control printed something
    // on this page.
    const PageItem* line = model.pages[0].itemsOf(QStringLiteral("lblDistrictName")).at(0);
    const PageItem* cds = model.pages[0].itemsOf(QStringLiteral("Label9")).at(0);
    const PageItem* county = model.pages[0].itemsOf(QStringLiteral("Label7")).at(0);
    // The caption stays one item with its full text: wrapping makes the item taller and does not
    // split it.
    EXPECT_EQ(line->text, district);
    EXPECT_GT(line->rect.height(), 240); // two lines
    EXPECT_GE(cds->rect.top(), line->rect.top() + line->rect.height());
    // The line below must move along too. If only Label9 were pushed down, the distance of 720
    // between the two would shrink.
    EXPECT_GE(county->rect.top(), cds->rect.top() + 720);
}

} // namespace
