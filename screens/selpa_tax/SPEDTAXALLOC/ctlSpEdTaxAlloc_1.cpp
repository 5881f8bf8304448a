/*
 * Builds a page with a single box for the tax percentage, and labels for the SELPA unit it belongs
 * to. The description is made once and shared by the instances of the page. The labels for the
 * unit's id and name start empty and are filled through setRES_SCHOOL_DISTRICT_ID, which leaves
 * the lookup to showSelpaUnit.
 */
#include "screens/selpa_tax/SPEDTAXALLOC/ctlSpEdTaxAlloc_1.h"

#include "screens/selpa_tax/common/SelpaUnitRecords.h"

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

const QString ToolTip = QStringLiteral("School District's of Residence Base Revenue Limit");

// Marks a label to take its width from its text. The name label is listed only 75 wide and depends
// on this; the id label is left out because it is aligned right and needs its fixed width of 900.
LabelDescription sized(LabelDescription label)
{
    label.sizedToText = true;
    return label;
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlSpEdTaxAlloc_1");
    page.frame.canvasSize = {10080, 5820};
    page.frame.endSentinelTabIndex = 15;
    page.enablingUnchanged = true;

    FieldDescription percentage;
    percentage.name = QStringLiteral("TaxPer");
    percentage.tag = QStringLiteral("elem");
    percentage.tabIndex = 9;
    percentage.rect = {7065, 1740, 1500, 300};
    percentage.format = QStringLiteral("#,##0.000000000");
    // With three digits before the point the largest entry is 999.999999999; the format shows all
    // nine decimals, so 12.5 appears as 12.500000000.
    percentage.decimals = 9;
    percentage.digits = 3;
    page.fields.push_back(percentage);

    constexpr bool bold = true;
    page.labels = {
        sized({QStringLiteral("lblFieldsHE"), 0, QStringLiteral("SELPA"), {180, 360, 600, 195}, bold}),
        // The id ends where the name begins, so a district code of five
        // digits never runs into the name.
        {QStringLiteral("lblCountyID"), -1, QString(), {6090, 360, 900, 195}, bold, Qt::AlignRight},
        sized({QStringLiteral("lblCountyName"), -1, QString(), {7080, 360, 75, 195}, bold}),
        sized({QStringLiteral("lblFields"), 1001, QStringLiteral("Percentage of Tax Allocation"),
            {180, 1740, 2055, 195}, false, Qt::AlignLeft, ToolTip}),
        sized({QStringLiteral("lblFields1"), 1501, QStringLiteral("A-1"), {6375, 1740, 300, 195}, bold,
            Qt::AlignHCenter}),
        sized({QStringLiteral("lblFields1"), 0, QStringLiteral("%"), {6795, 1740, 150, 195}, bold, Qt::AlignHCenter}),
    };
    return page;
}

} // namespace

const PageDescription& ctlSpEdTaxAlloc_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlSpEdTaxAlloc_1::ctlSpEdTaxAlloc_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlSpEdTaxAlloc_1"));
    // The box is used without a test for null, so the name must match the field in
    // makeDescription. The same tip stands on the caption.
    box(QStringLiteral("TaxPer"))->setToolTip(ToolTip);
}

void ctlSpEdTaxAlloc_1::setRES_SCHOOL_DISTRICT_ID(const QString& id)
{
    showSelpaUnit(*this, id, UnitYears::Working);
}

} // namespace screens::selpa_tax
