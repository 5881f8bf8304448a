/*
 * Builds an attendance entry page of twelve figure boxes, in elementary, high school and total
 * columns, from two constant tables. makeDescription turns each table row into a field or label
 * description, then pageDescription keeps the one result and the constructor hands it to
 * FieldGridControl. The page holds no state of its own, and its only behaviour is the enabling
 * rule stored in the description. A box is tied to its figure by the column name alone, so that
 * name has to stay in step with the stored column.
 */
#include "screens/county/ATTCOE/ctlAttCoe_1.h"

#include "entry/LevelWordRule.h"
#include "screens/county/ATTCOE/AttCoePageFields.h"

namespace screens::county {

namespace {

using attcoe::Box;
using attcoe::Caption;

constexpr bool Total = true;
constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// The inputs take tab positions 1 to 6 row by row, elementary before high school; the totals have
// 43 to 48 but no tab stop. Since the totals have hasProperty set, fieldOf does not give them
// ClosedColour, although their tag contains "disabled".
const Box Boxes[] = {
    {"CountyGroupHomeInstitutionPupilsElementary", 6825, 1080, 1, "elem", false, true},
    {"CountyGroupHomeInstitutionPupilsHigh", 8355, 1080, 2, "high", false, true},
    {"CountyGroupHomeInstitutionPupilsTotal", 9900, 1080, 43, "disabled", Total, true},
    {"JuvenileHallsHomesCampsElementary", 6825, 1440, 3, "elem", false, true},
    {"JuvenileHallsHomesCampsHigh", 8355, 1440, 4, "high", false, true},
    {"JuvenileHallsHomesCampsTotal", 9900, 1440, 44, "disabled", Total, true},
    {"ProbationElementary", 6825, 2280, 5, "elem", false, true},
    {"ProbationHigh", 8355, 2280, 6, "high", false, true},
    {"ProbationTotal", 9900, 2280, 45, "disabled", Total, true},
    {"TotalADAElementary", 6825, 2880, 47, "disabled", Total, true},
    {"TotalADAHigh", 8355, 2880, 48, "disabled", Total, true},
    {"TotalADA", 9900, 2880, 46, "disabled", Total, true},
};

// Only name and index together identify a caption: index 1501 stands under both lblFields and
// lblFields1.
const Caption Captions[] = {
    {"lblFields", 1501, "ALTERNATIVE ZERIROVAD GRANT ADA (Use divisor 70/135/175)", 120, 180, 6135, 300, true, Left},
    {"lblFieldsHE", 5001, "Elementary", 6825, 540, 1500, 300, true, Centre},
    {"lblFieldsHH", 5002, "High School", 8355, 540, 1500, 300, true, Centre},
    {"lblFields", 0, "Total", 9900, 540, 1500, 300, true, Centre},
    {"lblFields", 2, "Juvenile Court Schools ADA", 120, 720, 5685, 300, true, Left},
    {"lblFields", 1002, "County Group Home and Institution Pupils [EC 42238.18]", 120, 1080, 5685, 300, false, Left},
    {"lblFields1", 1501, "A-1", 6105, 1080, 600, 300, true, Centre},
    {"lblFields", 1003, "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", 120, 1440, 5685, 300, false, Left},
    {"lblFields1", 1502, "A-2", 6105, 1440, 600, 300, true, Centre},
    {"lblFields", 3, "County Funded Non-Juvenile Court Schools ADA", 120, 1920, 5685, 300, true, Left},
    {"lblFields", 1004,
        "Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915 (a) or (c) [EC 2574(c)(4)(A)]",
        120, 2280, 5685, 480, false, Left},
    {"lblFields1", 1503, "A-3", 6105, 2280, 600, 300, true, Centre},
    {"lblFields", 1, "ADA Totals (Sum of A-1 through A-3)", 120, 2880, 3135, 300, true, Left},
    {"lblFields1", 1504, "A-4", 6105, 2880, 600, 300, true, Centre},
};

entry::PageDescription makeDescription()
{
    entry::PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoe_1");
    page.frame.viewport = {120, 120, 12495, 6195};
    page.frame.canvasPosition = {360, 360};
    page.frame.canvasSize = {12135, 5205};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // Position 40 comes after the inputs' 1 to 6 and before the totals' 43 to 48; an added input
    // has to stay below it.
    page.frame.endSentinelTabIndex = 40;
    // The totals' Tag closes them on every call; the district's level closes
    // the other column's boxes. Nothing is opened again.
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    for (const Box& box : Boxes)
        page.fields.push_back(attcoe::fieldOf(box));
    for (const Caption& caption : Captions)
        page.labels.push_back(attcoe::labelOf(caption));
    return page;
}

} // namespace

const entry::PageDescription& ctlAttCoe_1::pageDescription()
{
    // Built on the first call and kept until the program ends, so all instances of the page share
    // it and the reference stays valid.
    static const entry::PageDescription description = makeDescription();
    return description;
}

ctlAttCoe_1::ctlAttCoe_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlAttCoe_1"));
}

} // namespace screens::county
