/*
 * Appends the six labels of the residence heading to a page description under construction. Labels
 * already there stay, and a second call on the same page would add the heading twice.
 */
#include "screens/charter/common/AllocationResidenceHeading.h"

#include "entry/PageDescription.h"

#include <array>

namespace screens::charter {

void addAllocationResidenceHeading(entry::PageDescription& page, int districtIdLeft)
{
    using entry::LabelDescription;
    const bool bold = true;
    // The texts of the last four labels stand in until the residence page fills them by name, so
    // those names must not change. A districtIdLeft of 2955 would put the district code exactly
    // under the county code.
    const std::array<LabelDescription, 6> residence{{
        {QStringLiteral("lblFieldsHE"), 0, QStringLiteral("County of Residence"), {240, 120, 1785, 195}, bold},
        {QStringLiteral("lblFieldsHH"), 0, QStringLiteral("District of Residence"), {240, 480, 1800, 195}, bold},
        {QStringLiteral("lblCountyID"), -1, QStringLiteral("CCode"), {2955, 120, 570, 195}, bold, Qt::AlignRight, {},
            true},
        {QStringLiteral("lblDistrictID"), -1, QStringLiteral("Dcode"), {districtIdLeft, 480, 570, 195}, bold,
            Qt::AlignRight, {}, true},
        {QStringLiteral("lblCountyName"), -1, QStringLiteral("lblCounty"), {3840, 120, 795, 195}, bold, Qt::AlignLeft,
            {}, true},
        {QStringLiteral("lblDistrictName"), -1, QStringLiteral("lblDistrict"), {3840, 480, 810, 195}, bold,
            Qt::AlignLeft, {}, true},
    }};
    for (const LabelDescription& label : residence)
        page.labels.push_back(label);
}

} // namespace screens::charter
