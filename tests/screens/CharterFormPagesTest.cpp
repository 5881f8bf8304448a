// The printed pages of the charter forms. The district line, which the print driver fills with the district's and the school's
// names, prints whole beside the period, on one line while it fits there,
// wrapping under itself and pushing the lines below down when it does not.
// The block-grant forms print the version, the page number and the print
// stamp in one last footer row, apart from each other, and an underline of
// its width under every value box, the date boxes' included.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "screens/charter/ATTCOECS/rptAttCoeCs.h"
#include "screens/charter/ATTCOECS/rptAttCoeCsTrack.h"
#include "screens/charter/ATTCS/rptAttCs.h"
#include "screens/charter/ATTCS/rptAttCsTrack.h"
#include "screens/charter/ATTCSACD/rptAttCsACD.h"
#include "screens/charter/ATTCSACD/rptAttCsACDTrack.h"
#include "screens/charter/ATTCSADAALLOCATION/rptAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADATrack.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"
#include "screens/charter/CS_BA/rptCS_BA.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using namespace platform::report;

// One row drives both suites below. Rows are filled by position, so a new member has to go at the
// end or every row shifts.
struct ReportCase {
    const char* name;
    std::unique_ptr<Report> (*create)();
    // Puts the report into the BlockGrantForm suite as well. It is true unless a row says
    // otherwise, so a report without that suite's footer and value boxes must give false here.
    bool blockGrant = true;
    // The portrait attendance forms' district line stops at the period's
    // box, 6390 twips wide: 80 characters take two lines there.
    bool narrowDistrictLine = false;
};

// GoogleTest finds this by the argument's type and prints the report's name for a failing
// parameter; without it the struct would show as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Each row runs the district line test. The five rows that stop after the create function keep
// blockGrant true and run the block-grant tests too, while the two that end in "false, true"
// expect two lines even from the 80-character text.
const ReportCase Reports[] = {
    {"rptCharterTOLVERNDataAdj", screens::charter::createRptCharterTOLVERNDataAdj, false},
    {"rptCharterTOLVERNDataAuditAdj", screens::charter::createRptCharterTOLVERNDataAuditAdj, false},
    {"rptATT_CS_BG_U_11", screens::charter::createRptATT_CS_BG_U_11},
    {"rptATT_CS_BG_U_22", screens::charter::createRptATT_CS_BG_U_22},
    {"rptATT_CS_BG_U_33", screens::charter::createRptATT_CS_BG_U_33},
    {"rptAttCsBgCoe", screens::charter::createRptAttCsBgCoe},
    {"rptATT_CS_RL", screens::charter::createRptATT_CS_RL},
    {"rptAttCs", screens::charter::createRptAttCs, false},
    {"rptAttCsTrack", screens::charter::createRptAttCsTrack, false},
    {"rptAttCsACD", screens::charter::createRptAttCsACD, false},
    {"rptAttCsACDTrack", screens::charter::createRptAttCsACDTrack, false},
    {"rptAttCsADAAllocation", screens::charter::createRptAttCsADAAllocation, false},
    {"rptCS_BA", screens::charter::createRptCS_BA, false},
    {"rptAttCoeCs", screens::charter::createRptAttCoeCs, false, true},
    {"rptAttCoeCsTrack", screens::charter::createRptAttCoeCsTrack, false, true},
    {"rptAttCsFundADA", screens::charter::createRptAttCsFundADA, false},
    {"rptAttCsFundADATrack", screens::charter::createRptAttCsFundADATrack, false},
    {"rptAttCsFundADAAllocation", screens::charter::createRptAttCsFundADAAllocation, false},
};

// A district and school line of 80 characters, which fits beside every
// period, and one of 100, which does not.
const QString FitsBeside
    = QStringLiteral("District: Marrowmere Joint Unified School District : Lantern Valley Charter Arts");
const QString TooLong = QStringLiteral(
    "District: Marrowmere Joint Union High School District : Lantern Valley Community Charter Art Academy");

// Throws instead of asserting, because a GoogleTest ASSERT can only stand in a function that
// returns void; the uncaught exception still fails the test. A control missing from the page and
// one printed twice both end here. The vector holds only pointers, so the returned reference stays
// good after it is gone.
const PageItem& onlyItem(const Page& page, const char* control)
{
    const std::vector<const PageItem*> items = page.itemsOf(QLatin1String(control));
    if (items.size() != 1)
        throw std::runtime_error(std::string(control) + " is not printed once on the page");
    return *items.front();
}

class CharterDistrictLine : public ::testing::TestWithParam<ReportCase> {};

TEST_P(CharterDistrictLine, PrintsWholeBesideEachPeriodAndWrapsDownwardsWhenLong)
{
    // The line counts expected below rest on these two lengths, so a reworded sample stops here
    // instead of showing up as a layout failure.
    ASSERT_EQ(FitsBeside.size(), 80);
    ASSERT_EQ(TooLong.size(), 100);
    // Three periods by two texts make six layouts for each report, since the room beside the
    // period is to suffice whichever period is printed.
    for (const QString& period : {QStringLiteral("P-1"), QStringLiteral("P-2"), QStringLiteral("Annual")}) {
        for (const QString& line : {FitsBeside, TooLong}) {
            SCOPED_TRACE((period + QStringLiteral(" / ") + line).toStdString());
            // A new report for each combination, so that no caption or layout of the one before
            // can carry over.
            const std::unique_ptr<Report> report = GetParam().create();
            report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), line);
            report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblperiod"), period);
            const ReportSection& header = report->section(QStringLiteral("Section1"));
            // The distance from the top of the district line to the top of Label9 as the form is
            // designed, taken from the controls' own layout and not from a printed page. It is the
            // base against which the printed distance is measured below.
            const int designedGap = header.control(QStringLiteral("Label9")).layout().rect.top()
                - header.control(QStringLiteral("lblDistrictName")).layout().rect.top();
            const PageModel model = report->layoutPages();
            ASSERT_GE(model.pageCount(), 1);
            // Only the district line is judged here; a cut text of another control does not fail
            // this test.
            for (const QString& cut : tests::cutPrintedTexts(model))
                EXPECT_FALSE(cut.contains(QStringLiteral("lblDistrictName"))) << cut.toStdString();
            for (const Page& page : model.pages) {
                const PageItem& district = onlyItem(page, "lblDistrictName");
                const PageItem& printedPeriod = onlyItem(page, "lblperiod");
                const PageItem& cds = onlyItem(page, "Label9");
                EXPECT_EQ(district.text, line);
                EXPECT_FALSE(tests::printOnEachOther(district, printedPeriod));
                const int lines = int(tests::printedLines(district).size());
                // One line is expected only for the 80-character text on a form with the wide
                // district line. The same text on a narrow form takes two, and so does the
                // 100-character text on every form. The gap check that follows ties the height to
                // the push: a district box 240 high leaves Label9 at its designed distance, and
                // one 480 high must move it down by 240.
                EXPECT_EQ(lines, line == FitsBeside && !GetParam().narrowDistrictLine ? 1 : 2);
                // The header grows by the district line's growth.
                EXPECT_EQ(cds.rect.top() - district.rect.top(), designedGap + district.rect.height() - 240);
            }
            // The file name carries neither the period nor the text, so just one of the six
            // combinations writes it; otherwise each would replace the last.
            if (line == TooLong && period == u"Annual") {
                EXPECT_TRUE(report->exportPdf(tests::reportSampleFolder() + QLatin1Char('/')
                    + QLatin1String(GetParam().name) + QStringLiteral("-long-district-line.pdf")));
            }
        }
    }
}

// The report's name becomes the end of the test's name, so names in the table must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reports, CharterDistrictLine, ::testing::ValuesIn(Reports),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

class BlockGrantForm : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BlockGrantForm, PrintsVersionPageNumberAndStampInOneLastRowApart)
{
    const std::unique_ptr<Report> report = GetParam().create();
    report->setControlCaption(QStringLiteral("Sec45"), QStringLiteral("lblVersion"), QStringLiteral("2017-4.12.3"));
    const PageModel model = report->layoutPages();
    ASSERT_GE(model.pageCount(), 1);
    const char* const row[] = {"lblVersion", "Label1", "Label2"};
    for (const Page& page : model.pages) {
        std::vector<const PageItem*> items;
        int lastTop = 0;
        // Finds the lowest top among the footer's items on this page. The three controls must all
        // equal it, so a control out of line with the others fails, and so does anything else of
        // Sec45 that prints below them.
        for (const PageItem& item : page.items) {
            if (item.section == u"Sec45")
                lastTop = std::max(lastTop, item.rect.top());
        }
        for (const char* control : row) {
            const std::vector<const PageItem*> found = page.itemsOf(QLatin1String(control));
            ASSERT_EQ(found.size(), 1u) << control;
            EXPECT_EQ(found.front()->rect.top(), lastTop) << control << " in the footer's last row";
            items.push_back(found.front());
        }
        // Takes each pair once: 0 with 1, 0 with 2, 1 with 2.
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(tests::printOnEachOther(*items[i], *items[j])) << row[i] << " / " << row[j];
        }
    }
}

// Every value box of the form, with the date boxes bound to Dater, has a
// line of its width under it.
TEST_P(BlockGrantForm, EveryValueBoxHasAnUnderlineOfItsWidth)
{
    const std::unique_ptr<Report> report = GetParam().create();
    // Reads the designed controls directly; no pages are laid out, so the check does not depend on
    // data or captions.
    const ReportSection& detail = report->section(QStringLiteral("Section3"));
    int boxes = 0;
    for (const ReportControl& box : detail.controls()) {
        if (box.kind() != ControlKind::Field)
            continue;
        ++boxes;
        const QRect cell = box.layout().rect;
        // The line must start at the box's left edge, have its exact width and no height, and lie
        // between the box's lower edge and 300 below its top. For a box at top 100 and 240 high
        // that is 340 to 400. The lower edge is added up because QRect::bottom() gives one less
        // than top plus height.
        const bool underlined = std::any_of(detail.controls().begin(), detail.controls().end(),
            [&cell](const ReportControl& line) {
                const QRect r = line.layout().rect;
                return line.kind() == ControlKind::Line && r.left() == cell.left() && r.width() == cell.width()
                    && r.height() == 0 && r.top() >= cell.top() + cell.height() && r.top() <= cell.top() + 300;
            });
        EXPECT_TRUE(underlined) << box.name().toStdString();
    }
    // With no value box found the loop would check nothing and pass, so an empty section is made a
    // failure.
    EXPECT_GT(boxes, 0);
}

// Picks the block-grant rows out of the one table, so a report added there joins the right suites
// without a second list to keep in step.
std::vector<ReportCase> blockGrantReports()
{
    std::vector<ReportCase> forms;
    std::copy_if(std::begin(Reports), std::end(Reports), std::back_inserter(forms),
        [](const ReportCase& c) { return c.blockGrant; });
    return forms;
}

INSTANTIATE_TEST_SUITE_P(Reports, BlockGrantForm, ::testing::ValuesIn(blockGrantReports()),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

} // namespace
