// The district line of the charter TOLVERN and block-grant forms, which the
// print driver fills with the district's and the school's names: printed
// whole beside the period, on one line while it fits there, wrapping under
// itself and pushing the lines below down when it does not.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

// The name also becomes the test's suffix and part of a PDF file name, so each must be unique and
// use only characters that googletest accepts in a test name.
struct ReportCase {
    const char* name;
    std::unique_ptr<Report> (*create)();
};

// Googletest finds this by argument-dependent lookup when it describes a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase Reports[] = {
    {"rptCharterTOLVERNDataAdj", screens::charter::createRptCharterTOLVERNDataAdj},
    {"rptCharterTOLVERNDataAuditAdj", screens::charter::createRptCharterTOLVERNDataAuditAdj},
    {"rptATT_CS_BG_U_11", screens::charter::createRptATT_CS_BG_U_11},
    {"rptATT_CS_BG_U_22", screens::charter::createRptATT_CS_BG_U_22},
    {"rptATT_CS_BG_U_33", screens::charter::createRptATT_CS_BG_U_33},
    {"rptAttCsBgCoe", screens::charter::createRptAttCsBgCoe},
    {"rptATT_CS_RL", screens::charter::createRptATT_CS_RL},
};

// A district and school line of 80 characters, which fits beside every
// period, and one of 100, which does not.
const QString FitsBeside
    = QStringLiteral("District: Marrowmere Joint Unified School District : Lantern Valley Charter Arts");
const QString TooLong = QStringLiteral(
    "District: Marrowmere Joint Union High School District : Lantern Valley Community Charter Art Academy");

// Throws instead of asserting, because googletest's fatal assertions need a function returning
// void; the exception still fails the running test. The result refers to the item, not to the
// local vector of pointers, and is used only while the page model lives.
const PageItem& onlyItem(const Page& page, const char* control)
{
    const std::vector<const PageItem*> items = page.itemsOf(QLatin1String(control));
    if (items.size() != 1)
        throw std::runtime_error(std::string(control) + " is not printed once on the page");
    return *items.front();
}

class CharterDistrictLine : public ::testing::TestWithParam<ReportCase> {};

// Each report runs through six layouts, three periods by two lines, and every page of each layout
// is checked.
TEST_P(CharterDistrictLine, PrintsWholeBesideEachPeriodAndWrapsDownwardsWhenLong)
{
    // The expected line counts below rest on these lengths, so an edit to either text stops the
    // test here instead of giving puzzling layout failures.
    ASSERT_EQ(FitsBeside.size(), 80);
    ASSERT_EQ(TooLong.size(), 100);
    for (const QString& period : {QStringLiteral("P-1"), QStringLiteral("P-2"), QStringLiteral("Annual")}) {
        for (const QString& line : {FitsBeside, TooLong}) {
            SCOPED_TRACE((period + QStringLiteral(" / ") + line).toStdString());
            // A fresh report for each pair keeps captions and layout from one pass out of the
            // next.
            const std::unique_ptr<Report> report = GetParam().create();
            report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), line);
            report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblperiod"), period);
            const ReportSection& header = report->section(QStringLiteral("Section1"));
            // The gap between the tops as designed, read before the pages are laid out. The last
            // check on each page adds the growth beyond 240 to it: a district item 240 high must
            // leave the gap unchanged, one 480 high must widen it by 240.
            const int designedGap = header.control(QStringLiteral("Label9")).layout().rect.top()
                - header.control(QStringLiteral("lblDistrictName")).layout().rect.top();
            const PageModel model = report->layoutPages();
            ASSERT_GE(model.pageCount(), 1);
            // Texts cut in other controls are let through; only the district line counts here.
            for (const QString& cut : tests::cutPrintedTexts(model))
                EXPECT_FALSE(cut.contains(QStringLiteral("lblDistrictName"))) << cut.toStdString();
            for (const Page& page : model.pages) {
                const PageItem& district = onlyItem(page, "lblDistrictName");
                const PageItem& printedPeriod = onlyItem(page, "lblperiod");
                const PageItem& cds = onlyItem(page, "Label9");
                EXPECT_EQ(district.text, line);
                EXPECT_FALSE(tests::printOnEachOther(district, printedPeriod));
                const int lines = int(tests::printedLines(district).size());
                // Exactly two lines are wanted for the long text, so a wrap onto a third fails as
                // well.
                EXPECT_EQ(lines, line == FitsBeside ? 1 : 2);
                // The header grows by the district line's growth.
                EXPECT_EQ(cds.rect.top() - district.rect.top(), designedGap + district.rect.height() - 240);
            }
            // One sample for each report is enough, and the report's name in the file name keeps
            // the seven from overwriting each other.
            if (line == TooLong && period == u"Annual") {
                EXPECT_TRUE(report->exportPdf(tests::reportSampleFolder() + QLatin1Char('/')
                    + QLatin1String(GetParam().name) + QStringLiteral("-long-district-line.pdf")));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, CharterDistrictLine, ::testing::ValuesIn(Reports),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

} // namespace
