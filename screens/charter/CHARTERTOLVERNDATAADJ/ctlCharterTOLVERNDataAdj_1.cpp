#include "screens/charter/CHARTERTOLVERNDATAADJ/ctlCharterTOLVERNDataAdj_1.h"

#include "screens/county/common/WholeCountField.h"

namespace screens::charter {

namespace {

using entry::PageDescription;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCharterTOLVERNDataAdj_1");
    page.frame.viewport = {0, 0, 9375, 6810};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {8800, 6420};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    page.frame.endSentinelTabIndex = 13;
    // Both boxes are open whatever the school's type or grade span.
    page.enablingUnchanged = true;
    page.fields = {
        county::wholeCountField("InformationDayEnrollment", 1, {6960, 1380, 1500, 300}),
        county::wholeCountField("UnduplicatedPupilEnrollment", 2, {6960, 1965, 1500, 300}),
    };

    constexpr bool bold = true;
    page.labels = {
        {QStringLiteral("lblFieldsH"), -1, QStringLiteral("TOLVERN Data Adjustments "), {120, 840, 4380, 450}, bold},
        {QStringLiteral("lblFields1"), 0, QStringLiteral("A-1"), {6360, 1380, 600, 300}, bold, Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 0,
            QStringLiteral("Enrollment as of Information Day (October 2, 2013) included in the Charter's TOLVERN "
                           "enrollment for students that MEET the eligibility criteria of EC 2574(c)(4)(A)."),
            {120, 1380, 6180, 585}},
        {QStringLiteral("lblFields1"), 1, QStringLiteral("A-2"), {6360, 1965, 600, 300}, bold, Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 1,
            QStringLiteral("Of the enrollment reported in Line A-1, the number of students that meet the definition "
                           "of an Unduplicated Pupil pursuant to EC 2574(b)(2)."),
            {120, 1965, 6060, 495}},
    };
    return page;
}

} // namespace

const PageDescription& ctlCharterTOLVERNDataAdj_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlCharterTOLVERNDataAdj_1::ctlCharterTOLVERNDataAdj_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlCharterTOLVERNDataAdj_1"));
}

} // namespace screens::charter
