/*
 * Lays out a page with a single ADA box under the labels of a county and district of residence,
 * and switches that page on and off. The layout is built once and shared by all instances; the
 * constructor hands it to the base together with the names of the four residence labels.
 */
#include "screens/county/AECOE/ctlAeCoe_1.h"

namespace screens::county {

namespace {

using entry::PageDescription;

// One set of names serves both the label list and the constructor's call to the base, so the two
// cannot drift apart.
const entry::ResidenceLabelNames ResidenceLabels{QStringLiteral("lblCountyID"), QStringLiteral("lblCountyName"),
    QStringLiteral("lblDistrictID"), QStringLiteral("lblDistrictName")};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAeCoe_1");
    page.frame.canvasSize = {7320, 3180};
    // One past the ADA box's index of 1; a field added to the page needs this raised.
    page.frame.endSentinelTabIndex = 2;
    page.enablingUnchanged = true;

    entry::FieldDescription ada;
    ada.name = QStringLiteral("ADA");
    ada.tag = QStringLiteral("elem");
    ada.tabIndex = 1;
    ada.rect = {5145, 1740, 1500, 300};
    ada.format = QStringLiteral("#,##0.00; (#,##0.00)");
    page.fields.push_back(ada);

    constexpr bool bold = true;
    constexpr bool sizedToText = true;
    // The id boxes run from 3840 to 4950, leaving 90 before the names at 5040. The names are given
    // a width of only 75 and rely on sizedToText.
    page.labels = {
        {QStringLiteral("lblFieldsHE"), -1, QStringLiteral("County of Residence"), {180, 360, 1785, 195}, bold},
        // The ids stand right-aligned in a box ending short of their names, so
        // that a five-digit district id never runs into its name.
        {ResidenceLabels.countyId, -1, QString(), {3840, 360, 1110, 195}, bold, Qt::AlignRight},
        {ResidenceLabels.countyName, -1, QString(), {5040, 360, 75, 195}, bold, Qt::AlignLeft, QString(),
            sizedToText},
        {QStringLiteral("lblFieldsHH"), -1, QStringLiteral("District of Residence"), {180, 720, 1800, 195}, bold},
        {ResidenceLabels.districtId, -1, QString(), {3840, 720, 1110, 195}, bold, Qt::AlignRight},
        {ResidenceLabels.districtName, -1, QString(), {5040, 720, 75, 195}, bold, Qt::AlignLeft, QString(),
            sizedToText},
        {QStringLiteral("lblFields"), -1, QStringLiteral("Adult Zerirovad ADA"), {180, 1740, 1500, 195}},
        {QStringLiteral("lblFields1"), -1, QStringLiteral("A-1"), {4545, 1740, 600, 300}, bold, Qt::AlignHCenter},
    };
    return page;
}

} // namespace

const PageDescription& ctlAeCoe_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlAeCoe_1::ctlAeCoe_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, ResidenceLabels, entry::ResidenceLookup::SchoolDistricts,
          entry::ResidencePublishing::PageOnly)
{
    setObjectName(QStringLiteral("ctlAeCoe_1"));
}

// Acts on the page widget alone: Qt disables the children along with it, and enabling it again
// leaves a child that was disabled by itself as it was.
void ctlAeCoe_1::ctlAeCoe_11_Disable() { setEnabled(false); }

void ctlAeCoe_1::ctlAeCoe_11_Enable() { setEnabled(true); }

} // namespace screens::county
