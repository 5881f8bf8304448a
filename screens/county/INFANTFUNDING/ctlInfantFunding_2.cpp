/*
 * Lays out one district's allocation page from a table of unit lines and keeps the district header
 * above it up to date. The same table yields the boxes, the captions, the codes and the tooltips,
 * so a change to a line reaches all of them. At run time the caller sets the school id first and
 * the district id second, since only setting the district id starts the name lookup. The header
 * texts live in the labels themselves; the school id is the only value the page stores.
 */
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"

#include "entry/LevelWordRule.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

#include <array>

namespace screens::county {

namespace {

using entry::PageDescription;
using infantFundingPage::label;
using infantFundingPage::unitField;

// Box positions by index: Columns runs parallel to the four fields of a UnitLine, and Rows to
// Lines. The last column ends at 8895 + 1500 = 10395, inside the canvas width of 10560.
constexpr std::array Columns{3840, 5520, 7200, 8895};
constexpr std::array Rows{1200, 1608, 2016, 2424, 2832, 3240};

// One printed line of the page: its code, its caption and the names of its four boxes.
struct UnitLine {
    const char* code;
    const char* caption;
    // The columns P1 allocated, P1 operated, P2 allocated, P2 operated.
    std::array<const char*, 4> fields;
};

// A line added here needs a matching entry in Rows, because the loops run to the size of Lines and
// index Rows with the same number. The names are lookup keys, so keep their exact spelling: B-3
// uses "NSe" where B-4 uses "Nse".
const std::array<UnitLine, 6> Lines{{
    {"B-1", "Special Day Class (1 Aide) Severe",
        {"P1AllocSDC1Se", "P1AllocSDC1SeOp", "P2AllocSDC1Se", "P2AllocSDC1SeOp"}},
    {"B-2", "Special Day Class (2 Aides) Severe",
        {"P1AllocSDC2Se", "P1AllocSDC2SeOp", "P2AllocSDC2Se", "P2AllocSDC2SeOp"}},
    {"B-3", "Special Day Class (1 Aide) Non-Severe",
        {"P1AllocSDC1NSe", "P1AllocSDC1NSeOp", "P2AllocSDC1NSe", "P2AllocSDC1NSeOp"}},
    {"B-4", "Special Day Class (2 Aides) Non-Severe",
        {"P1AllocSDC2Nse", "P1AllocSDC2NseOp", "P2AllocSDC2Nse", "P2AllocSDC2NseOp"}},
    {"B-5", "Resource Specialist Programs (1 Aide)",
        {"P1AllocResSplt", "P1AllocResSpltOp", "P2AllocResSplt", "P2AllocResSpltOp"}},
    {"B-6", "Designated Instruction & Services", {"P1AllocDIS", "P1AllocDISOp", "P2AllocDIS", "P2AllocDISOp"}},
}};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlInfantFunding_2");
    page.frame.viewport = {0, 0, 10740, 5160};
    page.frame.canvasSize = {10560, 4980};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // The boxes take the indexes 0 to 25 (6 lines of 4, then 2 staff boxes), so 26 is the first
    // one after them.
    page.frame.endSentinelTabIndex = 26;
    page.frame.endWrapsToFirstField = true;
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };

    // Counts across each line before going down, so a box gets line * 4 + column: the P2 allocated
    // box of B-2 is 1 * 4 + 2 = 6. The staff boxes continue with 24 and 25.
    int tabIndex = 0;
    for (size_t line = 0; line < Lines.size(); ++line) {
        for (size_t column = 0; column < Columns.size(); ++column)
            page.fields.push_back(unitField(Lines[line].fields[column], Columns[column], Rows[line], "high", tabIndex++));
    }
    page.fields.push_back(unitField("InDTSCert", Columns[0], 4080, "high", tabIndex++));
    page.fields.push_back(unitField("InDTSClass", Columns[0], 4500, "high", tabIndex++));

    // The district id and name start with design texts, which stay until setDISTRICT_ID or
    // ClearLabelCaptions replaces them. Label4 stands to the left of Label3, so the label numbers
    // do not follow the column order.
    page.labels = {
        label("lblFieldsHH", -1, QStringLiteral("SELPA District"), {240, 360, 4600, 300}, true),
        label("lblDistrictID", -1, QStringLiteral("District id"), {5040, 360, 1100, 300}, true),
        label("lblDistrictName", -1, QStringLiteral("District Name"), {6240, 360, 4200, 300}, true),
        label("Label1", -1, QStringLiteral("P1 Allocated Units"), {3795, 840, 1600, 300}, true, Qt::AlignHCenter,
            QStringLiteral("Allocated Units:")),
        label("Label2", -1, QStringLiteral("P1 Operated Units"), {5483, 840, 1600, 300}, true, Qt::AlignHCenter,
            QStringLiteral("Operated Units:")),
        label("Label4", -1, QStringLiteral("P2 Allocated Units"), {7155, 840, 1600, 300}, true, Qt::AlignHCenter,
            QStringLiteral("Allocated Units:")),
        label("Label3", -1, QStringLiteral("P2 Operated Units"), {8858, 840, 1600, 300}, true, Qt::AlignHCenter,
            QStringLiteral("Operated Units:")),
    };
    // Labels of the same name are told apart by index. The lines take 0 to 5 of lblFields, and the
    // staff captions below continue with 6 and 7, so another line would also mean moving those
    // two.
    for (size_t line = 0; line < Lines.size(); ++line) {
        const QString caption = QString::fromLatin1(Lines[line].caption);
        page.labels.push_back(label("lblFields", int(line), caption, {180, Rows[line], 3150, 300}, false,
            Qt::AlignLeft, caption + QLatin1Char(':')));
        page.labels.push_back(
            label("lblFields1", int(line), QString::fromLatin1(Lines[line].code), {3375, Rows[line], 420, 300}, true));
    }
    const QString heading = QStringLiteral("Designated Instruction & Services Full-Time Equivalent Employees");
    page.labels.push_back(
        label("lblFieldsH", 0, heading, {180, 3720, 6500, 300}, true, Qt::AlignLeft, heading + QLatin1Char(':')));
    page.labels.push_back(label("lblFields", 6, QStringLiteral("Certificated"), {180, 4080, 3150, 300}, false,
        Qt::AlignLeft, QStringLiteral("Certificated:")));
    page.labels.push_back(label("lblFieldsH", 1, QStringLiteral("B-7"), {3375, 4080, 420, 300}, true));
    page.labels.push_back(label("lblFields", 7, QStringLiteral("Classified"), {180, 4500, 3150, 300}, false,
        Qt::AlignLeft, QStringLiteral("Classified:")));
    page.labels.push_back(label("lblFieldsH", 2, QStringLiteral("B-8"), {3375, 4500, 420, 300}, true));
    return page;
}

} // namespace

const PageDescription& ctlInfantFunding_2::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlInfantFunding_2::ctlInfantFunding_2(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlInfantFunding_2"));
    // The controls are used without a null check, which relies on makeDescription having made a
    // box for every name in this same table.
    for (const UnitLine& line : Lines) {
        const QString toolTip = QString::fromLatin1(line.caption) + QLatin1Char(':');
        for (const char* field : line.fields)
            control(QString::fromLatin1(field))->setToolTip(toolTip);
    }
    // Only the two staff boxes still need a tooltip. No Tag on this page holds "disabled", so
    // nothing is closed.
    infantFundingPage::applyDesignState(*this, {{"InDTSCert", "Certificated:"}, {"InDTSClass", "Classified:"}});
}

QString ctlInfantFunding_2::DISTRICT_ID() const { return caption(QStringLiteral("lblDistrictID")); }

void ctlInfantFunding_2::setDISTRICT_ID(const QString& newDISTRICT_ID)
{
    setCaption(QStringLiteral("lblDistrictID"), newDISTRICT_ID);
    // A lookup that cannot run leaves the name as it was; nothing is reported.
    try {
        // The lookup is evaluated before setCaption is entered, so when it throws, the label has
        // not been touched. The types are listed in the text form that the SQL condition takes.
        setCaption(QStringLiteral("lblDistrictName"),
            infantFundingPage::directoryName(newDISTRICT_ID, m_schoolId, "3, 2, 5"));
    } catch (...) {
    }
    // Stands outside the try so that a blank id, or one of spaces only, ends with an empty name
    // whatever happened above.
    if (newDISTRICT_ID.trimmed().isEmpty())
        setCaption(QStringLiteral("lblDistrictName"), QString());
}

// Only stores the id. The name on show does not change until the next setDISTRICT_ID, so call this
// first.
void ctlInfantFunding_2::setDISTRICT_SCHOOL_ID(qint32 newSCHOOL_ID) { m_schoolId = newSCHOOL_ID; }

// Switches the whole page widget. In Qt the children follow their parent, but a child that was
// disabled on its own stays disabled when the page is enabled again.
void ctlInfantFunding_2::ctlInfantFunding_22_Enable() { setEnabled(true); }

void ctlInfantFunding_2::ctlInfantFunding_22_Disable() { setEnabled(false); }

void ctlInfantFunding_2::ClearLabelCaptions()
{
    setCaption(QStringLiteral("lblDistrictID"), QString());
    setCaption(QStringLiteral("lblDistrictName"), QString());
}

} // namespace screens::county
