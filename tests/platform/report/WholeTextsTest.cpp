// The page header's LEA name lines: a line that fits stays as placed, a
// longer one wraps short of the text beside it and moves the rows below down.
#include "platform/report/Report.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/RectPrinting.h"

#include <gtest/gtest.h>

namespace platform::report::test {
namespace {

// A district line whose box runs under the right-aligned period, a code row
// and a rule below them, as the entry-screen reports place them.
Report headerReport(const QString& district)
{
    ControlLayout period = label(QStringLiteral("lblperiod"), {4000, 0, 4000, 240}, QStringLiteral("Annual"));
    period.align = TextAlign::Right;
    ReportLayout layout{.name = QStringLiteral("rptHeader"), .orientation = 1};
    layout.sections.push_back({.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 600,
        .controls = {label(QStringLiteral("lblDistrictName"), {0, 0, 7800, 240}, district), period,
            label(QStringLiteral("Label9"), {0, 288, 1440, 240}, QStringLiteral("CDS CODE")),
            {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"), .rect = {0, 552, 8000, 45}}}});
    layout.sections.push_back({.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 300,
        .controls = {label(QStringLiteral("lblBody"), {0, 0, 3000, 240}, QStringLiteral("body"))}});
    return Report(layout);
}

// The one item of a control on the page (a text or a shape).
PageItem itemOf(const Page& page, const char* control)
{
    for (const PageItem& item : page.items) {
        if (item.control == QLatin1String(control))
            return item;
    }
    ADD_FAILURE() << "no " << control;
    return {};
}

TEST(HeaderNameLines, AFittingLineStaysAsPlaced)
{
    const Report report = headerReport(QStringLiteral("District: Quarry Hill Unified"));
    const Page page = report.layoutPages().pages.front();
    EXPECT_EQ(itemOf(page, "lblDistrictName").rect, QRect(720, 720, 7800, 240));
    EXPECT_EQ(itemOf(page, "Label9").rect, QRect(720, 1008, 1440, 240));
    EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, 1272, 8000, 45));
}

TEST(HeaderNameLines, ALongLineWrapsShortOfThePeriodAndMovesTheRowsBelowDown)
{
    // One line in its box, but under the period's text.
    const QString underThePeriod = QStringLiteral("District: Marrowmere and Fenwick Counties Joint Unified School District");
    const QString tooLong = QStringLiteral("District: Marrowmere, Fenwick and Saltmarsh Counties Regional Occupational "
                                           "Joint Unified Union School District");
    for (const QString& name : {underThePeriod, tooLong}) {
        SCOPED_TRACE(name.toStdString());
        const Report report = headerReport(name);
        const PageModel model = report.layoutPages();
        const Page& page = model.pages.front();
        const PageItem district = itemOf(page, "lblDistrictName");
        const PageItem period = itemOf(page, "lblperiod");
        EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
        EXPECT_FALSE(tests::printOnEachOther(district, period));
        EXPECT_EQ(period.rect, QRect(4720, 720, 4000, 240));
        EXPECT_GT(district.rect.height(), 240);
        // The rows below move down by the line's growth, clear of it.
        const int growth = district.rect.height() - 240;
        EXPECT_EQ(itemOf(page, "Label9").rect, QRect(720, 1008 + growth, 1440, 240));
        EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, 1272 + growth, 8000, 45));
        EXPECT_EQ(itemOf(page, "lblBody").rect.top(), 720 + 600 + growth);
    }
}

} // namespace
} // namespace platform::report::test
