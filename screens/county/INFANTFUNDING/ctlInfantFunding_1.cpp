/*
 * Describes the units page as data and hands it to the generic field grid, which does the rest.
 * The description is built on first use and shared by all instances of the page. The constructor
 * then adds tooltips and closes the boxes whose Tag says so, which must wait until the base has
 * created the controls. No sums are worked out here; the total boxes are merely closed to typing.
 */
#include "screens/county/INFANTFUNDING/ctlInfantFunding_1.h"

#include "entry/LevelWordRule.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

namespace screens::county {

namespace {

using entry::PageDescription;
using infantFundingPage::label;
using infantFundingPage::unitField;

// The columns stand 1800 apart and a unit box is 1500 wide, which leaves 300 between them. The
// last one ends at 8865 + 1500 = 10365, inside the canvas width of 10440.
constexpr int Allocated = 3465;
constexpr int Operated = 5265;
constexpr int Severe = 7065;
constexpr int NonSevere = 8865;
// Tops of the rows, shared by boxes, captions and codes so that they stay level. The wider step
// from Line5 to Line6 holds the staff heading, which runs from 3180 to 3480.
constexpr int Line1 = 600;
constexpr int Line2 = 1140;
constexpr int Line3 = 1620;
constexpr int Line4 = 2130;
constexpr int Line5 = 2640;
constexpr int Line6 = 3600;
constexpr int Line7 = 4020;

// Both Tags carry the same level word; the added "disabled" is what applyDesignState looks for
// when it closes a box.
const char* const Entry = "high";
const char* const Closed = "high;disabled";

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlInfantFunding_1");
    page.frame.viewport = {0, 0, 10500, 5880};
    // Wide enough for the whole of the last column.
    page.frame.canvasSize = {10440, 5700};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // Must stay above the highest box index, 38, so that the end sentinel comes after every box in
    // the tab order.
    page.frame.endSentinelTabIndex = 41;
    page.frame.endWrapsToFirstField = true;
    // The rule receives the page as an argument and captures nothing, because one description
    // serves every instance.
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    // Tab order follows the indexes, not the list. The eight open boxes hold 28 to 35: the severe
    // pair, the non-severe pair, then Operated for A-3 and A-4, then the two staff boxes. Four
    // closed boxes, the two totals and the operated special day class units, take 10 whole digits
    // instead of the default 7.
    page.fields = {
        unitField("InAllocSDC1", Allocated, Line1, Closed, 9),
        unitField("InAllocSDC2", Allocated, Line2, Closed, 12),
        unitField("InAllocRs", Allocated, Line3, Closed, 15),
        unitField("InAllocDIS", Allocated, Line4, Closed, 18),
        unitField("InAllocTotal", Allocated, Line5, Closed, 21, 10),
        unitField("InOpSDC1", Operated, Line1, Closed, 24, 10),
        unitField("InOpSDC2", Operated, Line2, Closed, 26, 10),
        unitField("InOpRs", Operated, Line3, Entry, 32),
        unitField("InOpDIS", Operated, Line4, Entry, 33),
        unitField("InOpTotal", Operated, Line5, Closed, 38, 10),
        unitField("InSeSDC1", Severe, Line1, Entry, 28),
        unitField("InSeSDC2", Severe, Line2, Entry, 29),
        unitField("InNSeSDC1", NonSevere, Line1, Entry, 30),
        unitField("InNSeSDC2", NonSevere, Line2, Entry, 31),
        unitField("InDTSCert", Allocated, Line6, Entry, 34),
        unitField("InDTSClass", Allocated, Line7, Entry, 35),
    };

    const auto heading = [](const char* text, int left, int width) {
        return label("lblFieldsH", -1, QString::fromLatin1(text), {left, 120, width, 435}, true, Qt::AlignHCenter);
    };
    // A code ends at 3000 + 420 = 3420, before the first box column at 3465; the row captions end
    // at 2940, before the codes.
    const auto line = [](const char* code, int top) {
        return label("lblFieldsH", -1, QString::fromLatin1(code), {3000, top, 420, 300}, true);
    };
    // The tooltip is the caption with a colon added, so the two cannot drift apart.
    const auto row = [](const char* caption, int top, int height = 300) {
        const QString text = QString::fromLatin1(caption);
        return label("lblFields", -1, text, {180, top, 2760, height}, false, Qt::AlignLeft, text + QLatin1Char(':'));
    };
    const QString dis = QStringLiteral("Designated Instruction & Services");
    // The two long captions are 420 high and start 60 above their row, which centres them on the
    // box: for Line3 the caption spans 1560 to 1980 and the box 1620 to 1920, both centred on
    // 1770.
    page.labels = {
        heading("Available/Allocated", Allocated, 1500),
        heading("Operated", Operated, 1500),
        heading("Severe", Severe, 1500),
        heading("Non Severe", NonSevere, 1500),
        row("Special Day Class (1 Aide)", Line1),
        line("A-1", Line1),
        row("Special Day Class (2 Aides)", Line2),
        line("A-2", Line2),
        row("Resource Specialist Programs (1 Aide)", Line3 - 60, 420),
        line("A-3", Line3),
        label("lblFields", -1, dis, {180, Line4 - 60, 2760, 420}, false, Qt::AlignLeft, dis + QLatin1Char(':')),
        line("A-4", Line4),
        row("Total", Line5),
        line("A-5", Line5),
        label("lblFieldsH", -1, QStringLiteral("Designated Instruction & Services Full-Time Equivalent Employees"),
            {180, 3180, 6000, 300}, true, Qt::AlignLeft,
            QStringLiteral("Designated Instruction & Services Full-Time Equivalent Employees:")),
        row("Certificated", Line6),
        line("A-6", Line6),
        row("Classified", Line7),
        line("A-7", Line7),
    };
    return page;
}

} // namespace

const PageDescription& ctlInfantFunding_1::pageDescription()
{
    // A function-local static, so it is built once, on the first call, and the returned reference
    // stays valid after the page is gone.
    static const PageDescription description = makeDescription();
    return description;
}

ctlInfantFunding_1::ctlInfantFunding_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlInfantFunding_1"));
    // The closed-boxes argument is left out because the Tags in the description already mark them.
    // The names here must match those in makeDescription, or the box goes without its tooltip.
    infantFundingPage::applyDesignState(*this,
        {{"InAllocSDC1", "Special Day Class (1 Aide):"}, {"InOpSDC1", "Special Day Class (1 Aide):"},
            {"InSeSDC1", "Special Day Class (1 Aide):"}, {"InNSeSDC1", "Special Day Class (1 Aide):"},
            {"InAllocSDC2", "Special Day Class (2 Aides):"}, {"InOpSDC2", "Special Day Class (2 Aides):"},
            {"InSeSDC2", "Special Day Class (2 Aides):"}, {"InNSeSDC2", "Special Day Classes 2:"},
            {"InAllocRs", "Resource Specialist Programs (1 Aide):"},
            {"InOpRs", "Resource Specialist Programs (1 Aide):"},
            {"InAllocDIS", "Designated Instruction & Services:"}, {"InOpDIS", "Designated Instruction & Services:"},
            {"InAllocTotal", "Total:"}, {"InOpTotal", "Total:"}, {"InDTSCert", "Certificated:"},
            {"InDTSClass", "Classified:"}});
}

} // namespace screens::county
