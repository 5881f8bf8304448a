/*
 * Builds the one page of the physical location screen as a description that ResidencePage turns
 * into controls. Four labels are fixed captions and line numbers; the other four start blank, to
 * show the id and name of the county and of the district. Their names come from locationLabels(),
 * which feeds both the description and the base class, so the two cannot drift apart.
 */
#include "screens/charter/CHARTERPHYSICALLOCATION/ctlCharterPhysicalLocation_1.h"

namespace screens::charter {

namespace {

using entry::PageDescription;

PageDescription makeDescription()
{
    const entry::ResidenceLabelNames& names = ctlCharterPhysicalLocation_1::locationLabels();
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCharterPhysicalLocation_1");
    page.frame.viewport = {0, 0, 9855, 6480};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {9315, 5895};
    page.frame.horizontalBar = {120, 3840, 4935, 255};
    page.frame.verticalBar = {8040, 960, 255, 4215};
    page.frame.startSentinel = {720, 1000, 375, 285};
    page.frame.endSentinel = {240, 1000, 375, 285};
    page.frame.endSentinelTabIndex = 15;
    // No box, and nothing that depends on the school's grade span.
    page.enablingUnchanged = true;

    constexpr bool bold = true;
    constexpr bool sizedToText = true;
    // Two labels share the name lblFields1 and are told apart by their index, 1501 for A-1 and 0
    // for A-2. A changed index breaks any lookup by name and index.
    page.labels = {
        {QStringLiteral("Label1"), -1, QStringLiteral("County"), {120, 675, 600, 195}, bold},
        {QStringLiteral("lblFields1"), 1501, QStringLiteral("A-1"), {1800, 675, 300, 300}, bold, Qt::AlignHCenter},
        {names.countyId, -1, QString(), {2310, 675, 1000, 300}, bold, Qt::AlignRight},
        {names.countyName, -1, QString(), {3555, 675, 4275, 300}, bold, Qt::AlignLeft, QString(), sizedToText},
        {QStringLiteral("Label2"), -1, QStringLiteral("School District"), {120, 1110, 1260, 195}, bold},
        {QStringLiteral("lblFields1"), 0, QStringLiteral("A-2"), {1785, 1110, 300, 300}, bold, Qt::AlignHCenter},
        {names.districtId, -1, QString(), {2310, 1080, 1000, 300}, bold, Qt::AlignRight},
        {names.districtName, -1, QString(), {3555, 1080, 4275, 300}, bold, Qt::AlignLeft, QString(), sizedToText},
    };
    return page;
}

} // namespace

// One static instance, built on first use, so the returned reference stays valid for callers that
// keep it.
const entry::ResidenceLabelNames& ctlCharterPhysicalLocation_1::locationLabels()
{
    static const entry::ResidenceLabelNames names{QStringLiteral("lblRES_COUNTY_ID"),
        QStringLiteral("lblRES_COUNTY_NAME"), QStringLiteral("lblRES_SCHOOL_DISTRICT_ID"),
        QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")};
    return names;
}

const PageDescription& ctlCharterPhysicalLocation_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// Both arguments come from static functions, so they can be called before any part of this object
// exists.
ctlCharterPhysicalLocation_1::ctlCharterPhysicalLocation_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, locationLabels())
{
    setObjectName(QStringLiteral("ctlCharterPhysicalLocation_1"));
}

} // namespace screens::charter
