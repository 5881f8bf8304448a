/*
 * Lays out a grid of twelve unit boxes, four rows by up to four columns, as a page for
 * FieldGridControl. The description is built once and passed to the base constructor;
 * applyDesignState then works on the finished page, so it has to run after the base is built.
 * There are no accessors here: values are reached by field name.
 */
#include "screens/county/INFANTFUNDING/ctlSeInfantFunding_1.h"

#include "entry/LevelWordRule.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

namespace screens::county {

namespace {

using infantFundingPage::label;
using infantFundingPage::unitField;

entry::PageDescription makeDescription()
{
    entry::PageDescription page;
    page.moduleName = QStringLiteral("ctlSeInfantFunding_1");
    page.frame.viewport = {0, 0, 9495, 4995};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {9960, 3540};
    page.frame.horizontalBar = {120, 3600, 4935, 255};
    page.frame.verticalBar = {5160, 240, 255, 4215};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // The boxes' tab indexes run from 8 to 49 with gaps, so 54 puts the end sentinel after the
    // last box.
    page.frame.endSentinelTabIndex = 54;
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    const char* const closed = "high;disabled";
    // Rows are 480 apart (960, 1440, 1920, 2400). RSP and DIS have no severe split, so their rows
    // end after the operated column.
    page.fields = {
        unitField("SDC1Allocated", 1305, 960, closed, 8),
        unitField("SDC1Operated", 3305, 960, "high", 12),
        unitField("SDC1Severe", 5305, 960, "high", 16),
        unitField("SDC1NonSevere", 7305, 960, "high", 19),
        unitField("SDC2Allocated", 1305, 1440, closed, 22),
        unitField("SDC2Operated", 3310, 1440, "high", 25),
        unitField("SDC2Severe", 5315, 1440, "high", 28),
        unitField("SDC2NonSevere", 7320, 1440, "high", 31),
        unitField("RSPAllocated", 1305, 1920, closed, 35),
        unitField("RSPOperated", 3310, 1920, "high", 38),
        unitField("DISAllocated", 1305, 2400, closed, 46),
        unitField("DISOperated", 3310, 2400, "high", 49),
    };
    // The shown text goes in without a colon and the last argument with one: "Severe" gives
    // "Severe" and "Severe:".
    const auto caption = [](int index, const char* text, QRect rect) {
        const QString shown = QString::fromLatin1(text);
        return label("lblFields", index, shown, rect, true, Qt::AlignLeft, shown + QLatin1Char(':'));
    };
    page.labels = {
        caption(1001, "Allocated", {1680, 600, 810, 195}),
        caption(1002, "Operated", {3645, 600, 795, 195}),
        caption(1003, "Severe", {5745, 600, 615, 195}),
        caption(1004, "Non Severe", {7560, 600, 1020, 195}),
        caption(1005, "SDC1", {180, 1080, 495, 195}),
        caption(1006, "SDC2", {180, 1515, 495, 195}),
        caption(1007, "RSP", {180, 1965, 390, 195}),
        caption(1008, "DIS", {180, 2400, 330, 195}),
    };
    return page;
}

} // namespace

const entry::PageDescription& ctlSeInfantFunding_1::pageDescription()
{
    static const entry::PageDescription description = makeDescription();
    return description;
}

ctlSeInfantFunding_1::ctlSeInfantFunding_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlSeInfantFunding_1"));
    // The pairs cover the SDC1 row. The last list names the two operated boxes, whose level word
    // above is high without disabled.
    infantFundingPage::applyDesignState(*this,
        {{"SDC1Allocated", "Allocated:"}, {"SDC1Operated", "Operated:"}, {"SDC1Severe", "Severe:"},
            {"SDC1NonSevere", "Non Severe:"}},
        {"SDC1Operated", "SDC2Operated"});
}

} // namespace screens::county
