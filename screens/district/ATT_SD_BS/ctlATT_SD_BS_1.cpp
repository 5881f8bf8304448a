/*
 * Builds the page's description once, as data, and hands it to ResidencePage through the
 * constructor. The canvas and heading labels are set here, while the ADA lines are left to
 * addBasicAidLines.
 */
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_1.h"

#include "screens/district/ATT_SD/BasicAidPageLines.h"

namespace screens::district {

namespace {

using entry::PageDescription;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_BS_1");
    page.frame.canvasSize = {13155, 7020};
    page.frame.endSentinelTabIndex = 62;
    page.propertyNamesInCapitals = false;
    page.labels = entry::ResidencePage::headingLabels(120, 1001, 1002);
    // Span boxes carry no tag, so no grade span ever closes them.
    addBasicAidLines(page, {.headingTop = 960, .sectionAShift = 0, .otherHeadingTop = 4800,
                               .otherBoxTops = {5100, 5820, 6390}, .otherCaptionTops = {5100, 5820, 6390},
                               .entryTag = QString()});
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_BS_1::pageDescription()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid and the pages built by the constructor share one description.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_BS_1::ctlATT_SD_BS_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_BS_1"));
}

} // namespace screens::district
