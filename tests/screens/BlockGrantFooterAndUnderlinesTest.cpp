// The block-grant forms' page footer and value cells: the version, the page
// number and the print stamp in one last row, apart from each other, and an
// underline of its width under every value box, the date boxes' included.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "tests/support/PrintedLines.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

// Pairs a report's name with the function that builds it. The name also ends the test's name, so
// two entries can't share one.
struct ReportCase {
    const char* name;
    std::unique_ptr<Report> (*create)();
};

// gtest finds this overload through the argument's namespace and prints the name when a case
// fails; without it the two pointers would show as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase Reports[] = {
    {"rptATT_CS_BG_U_11", screens::charter::createRptATT_CS_BG_U_11},
    {"rptATT_CS_BG_U_22", screens::charter::createRptATT_CS_BG_U_22},
    {"rptATT_CS_BG_U_33", screens::charter::createRptATT_CS_BG_U_33},
    {"rptAttCsBgCoe", screens::charter::createRptAttCsBgCoe},
    {"rptATT_CS_RL", screens::charter::createRptATT_CS_RL},
};

class BlockGrantForm : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BlockGrantForm, PrintsVersionPageNumberAndStampInOneLastRowApart)
{
    const std::unique_ptr<Report> report = GetParam().create();
    report->setControlCaption(QStringLiteral("Sec45"), QStringLiteral("lblVersion"), QStringLiteral("2017-4.12.3"));
    const PageModel model = report->layoutPages();
    // Stops the test here, since with no pages the loop below would pass without checking
    // anything.
    ASSERT_GE(model.pageCount(), 1);
    const char* const row[] = {"lblVersion", "Label1", "Label2"};
    for (const Page& page : model.pages) {
        std::vector<const PageItem*> items;
        // The largest top among the section's items marks its last row. With tops of 0, 240 and
        // 480, lastTop ends at 480.
        int lastTop = 0;
        for (const PageItem& item : page.items) {
            if (item.section == u"Sec45")
                lastTop = std::max(lastTop, item.rect.top());
        }
        for (const char* control : row) {
            const std::vector<const PageItem*> found = page.itemsOf(QLatin1String(control));
            // Exactly one item per control keeps items in step with row, so that row[i] names
            // items[i] in the messages below.
            ASSERT_EQ(found.size(), 1u) << control;
            EXPECT_EQ(found.front()->rect.top(), lastTop) << control << " in the footer's last row";
            items.push_back(found.front());
        }
        // Takes each pair once: 0 with 1, 0 with 2, then 1 with 2.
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
    const ReportSection& detail = report->section(QStringLiteral("Section3"));
    int boxes = 0;
    for (const ReportControl& box : detail.controls()) {
        if (box.kind() != ControlKind::Field)
            continue;
        ++boxes;
        const QRect cell = box.layout().rect;
        const bool underlined = std::any_of(detail.controls().begin(), detail.controls().end(),
            [&cell](const ReportControl& line) {
                const QRect r = line.layout().rect;
                // A match is a flat line with the box's left edge and width, between the box's
                // bottom and 300 units below its top. For a box with top 100 and height 240, a
                // line may lie from 340 to 400.
                return line.kind() == ControlKind::Line && r.left() == cell.left() && r.width() == cell.width()
                    && r.height() == 0 && r.top() >= cell.top() + cell.height() && r.top() <= cell.top() + 300;
            });
        EXPECT_TRUE(underlined) << box.name().toStdString();
    }
    // Without a single field in the section the loop would check nothing and still pass.
    EXPECT_GT(boxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, BlockGrantForm, ::testing::ValuesIn(Reports),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

} // namespace
