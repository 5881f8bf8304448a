// Texts print whole in any section: one that fits stays as placed, a longer
// one wraps short of the text beside it (a word wider than its box breaks
// within the word) and moves the rows and rules below it down; a formatted
// figure stays as placed.
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/RectPrinting.h"

#include <gtest/gtest.h>

#include <memory>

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

TEST(WholeTexts, AFittingHeaderLineStaysAsPlaced)
{
    const Report report = headerReport(QStringLiteral("District: Quarry Hill Unified"));
    const Page page = report.layoutPages().pages.front();
    EXPECT_EQ(itemOf(page, "lblDistrictName").rect, QRect(720, 720, 7800, 240));
    EXPECT_EQ(itemOf(page, "Label9").rect, QRect(720, 1008, 1440, 240));
    EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, 1272, 8000, 45));
}

TEST(WholeTexts, ALongHeaderLineWrapsShortOfThePeriodAndMovesTheRowsBelowDown)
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
        // The rows below move down by the line's growth, clear of it; the
        // body starts under the moved rule, the header's 3-twip blank foot
        // taken first.
        const int growth = district.rect.height() - 240;
        EXPECT_EQ(itemOf(page, "Label9").rect, QRect(720, 1008 + growth, 1440, 240));
        EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, 1272 + growth, 8000, 45));
        EXPECT_EQ(itemOf(page, "lblBody").rect.top(), 1272 + growth + 45);
    }
}

// A detail row of a name, a right-aligned amount beside it, a count in a
// narrow box, and the rule and row below them, over one row of data.
struct BodyRow {
    std::unique_ptr<Report> report;
    std::unique_ptr<db::Recordset> rows;
};

BodyRow bodyRow(const QString& name, bool wordWrap = true, double count = 7)
{
    // The name's box runs under the amount's figure.
    ControlLayout nameBox = field(QStringLiteral("txtName"), {0, 0, 4800, 240}, QStringLiteral("NAME"));
    nameBox.wordWrap = wordWrap;
    ControlLayout amount = field(QStringLiteral("txtAmount"), {2000, 0, 3000, 240}, QStringLiteral("AMOUNT"),
        QStringLiteral("#,##0.00"));
    amount.align = TextAlign::Right;
    const ControlLayout countBox = field(QStringLiteral("txtCount"), {5200, 0, 300, 240}, QStringLiteral("COUNT"),
        QStringLiteral("#,##0"));
    auto report = std::make_unique<Report>(framedLayout({{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 600,
        .controls = {nameBox, amount, countBox,
            {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"), .rect = {0, 240, 6000, 45}},
            label(QStringLiteral("lblBelow"), {0, 300, 3000, 240}, QStringLiteral("below"))}}}));
    auto rows = makeRows({QStringLiteral("NAME"), QStringLiteral("AMOUNT"), QStringLiteral("COUNT")},
        {{Value(name), Value(1234.5), Value(count)}});
    report->setDataSource(*rows);
    return {std::move(report), std::move(rows)};
}

TEST(WholeTexts, AFittingBodyTextStaysAsPlaced)
{
    const BodyRow row = bodyRow(QStringLiteral("Quarry Hill"));
    const Page page = row.report->layoutPages().pages.front();
    EXPECT_EQ(itemOf(page, "txtName").rect, QRect(720, bodyTop, 4800, 240));
    EXPECT_EQ(itemOf(page, "txtName").text, u"Quarry Hill");
    EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, bodyTop + 240, 6000, 45));
    EXPECT_EQ(itemOf(page, "lblBelow").rect, QRect(720, bodyTop + 300, 3000, 240));
}

TEST(WholeTexts, ALongBodyTextWrapsShortOfTheFigureAndMovesTheRuleAndRowBelowDown)
{
    const struct {
        const char* name;
        QString text;
        bool wordWrap;
    } cases[] = {
        {"a wrapping box", QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District"), true},
        {"a box that does not wrap", QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District"),
            false},
        {"a word wider than its box", QStringLiteral("MarrowmereFenwickSaltmarshCountiesJointUnified"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyRow row = bodyRow(c.text, c.wordWrap);
        const PageModel model = row.report->layoutPages();
        const Page& page = model.pages.front();
        const PageItem name = itemOf(page, "txtName");
        const PageItem amount = itemOf(page, "txtAmount");
        EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
        EXPECT_FALSE(tests::printOnEachOther(name, amount));
        EXPECT_LT(name.rect.width(), 4800);
        // Every character prints, in order.
        EXPECT_EQ(QString(name.text).remove(u'\n'), c.text);
        EXPECT_TRUE(name.wordWrap);
        EXPECT_EQ(amount.rect, QRect(2720, bodyTop, 3000, 240));
        ASSERT_GT(name.rect.height(), 240);
        const int growth = name.rect.height() - 240;
        EXPECT_EQ(itemOf(page, "Shape1").rect, QRect(720, bodyTop + 240 + growth, 6000, 45));
        EXPECT_EQ(itemOf(page, "lblBelow").rect, QRect(720, bodyTop + 300 + growth, 3000, 240));
        EXPECT_FALSE(tests::ruleThroughText(itemOf(page, "Shape1"), name));
    }
}

TEST(WholeTexts, AFormattedFigureStaysAsPlacedThoughItIsTooWide)
{
    const BodyRow row = bodyRow(QStringLiteral("Quarry Hill"), true, 123456789);
    const Page page = row.report->layoutPages().pages.front();
    const PageItem count = itemOf(page, "txtCount");
    EXPECT_EQ(count.rect, QRect(720 + 5200, bodyTop, 300, 240));
    EXPECT_EQ(count.text, u"123,456,789");
    EXPECT_EQ(itemOf(page, "lblBelow").rect.top(), bodyTop + 300);
}

} // namespace
} // namespace platform::report::test
