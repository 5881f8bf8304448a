/*
 * Describes an entry page with two whole-count fields on a single line, A-1, and the labels around
 * them, and gives it to the base grid control. The description is built once and shared by all
 * instances, so it holds nothing that belongs to a single one.
 */
#include "screens/county/SDTOLVERNDATAAUDITADJ/ctlSDTOLVERNDataAuditAdj_1.h"

#include "screens/county/common/WholeCountField.h"

namespace screens::county {

namespace {

using entry::PageDescription;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlSDTOLVERNDataAuditAdj_1");
    // The viewport is 100 larger than the canvas in both directions: 9940 against 9840 and 5035
    // against 4935.
    page.frame.viewport = {0, 0, 9940, 5035};
    page.frame.canvasSize = {9840, 4935};
    page.frame.endSentinelTabIndex = 15;
    // SetLEAType takes the working context and changes nothing.
    page.enablingUnchanged = true;
    page.fields = {
        wholeCountField("NetChangeEnrollCount", 1, {6165, 1800, 1500, 300}),
        wholeCountField("NetChangeUndupPupilCount", 2, {7800, 1800, 1500, 300}),
    };

    constexpr bool bold = true;
    // Names repeat, lblFieldsH four times and lblFields twice, so a name alone does not identify a
    // label. Each column heading is inset 50 from its field's edges: 6215 to 7615 over a field
    // from 6165 to 7665.
    page.labels = {
        {QStringLiteral("lblFields"), 7,
            QStringLiteral("Note: Adjustments will only affect the VNTQ Unduplicated Pupil Percentage calculation "
                           "and will not modify certified TOLVERN data."),
            {120, 120, 5385, 495}},
        {QStringLiteral("lblFieldsH"), 1502, QStringLiteral("TOLVERN Data Audit Adjustments"),
            {120, 840, 2895, 195}, bold},
        {QStringLiteral("lblFieldsH"), 1503, QStringLiteral("EC 42238.02(b)(3)(B)"), {120, 1080, 1800, 195}, bold},
        {QStringLiteral("lblFieldsH"), 2, QStringLiteral("Net Change Enrollment Count"), {6215, 840, 1400, 800},
            bold, Qt::AlignHCenter},
        {QStringLiteral("lblFieldsH"), 0, QStringLiteral("Net Change Unduplicated  Pupil Count "),
            {7850, 840, 1400, 800}, bold, Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 15,
            QStringLiteral("Adjustment to TOLVERN enrollment and/or unduplicated pupil count based on school "
                           "district's audit finding or auditor letter of concurrence."),
            {120, 1800, 5085, 615}},
        {QStringLiteral("lblFields1"), 15, QStringLiteral("A-1"), {5595, 1800, 300, 195}, bold, Qt::AlignHCenter},
    };
    return page;
}

} // namespace

const PageDescription& ctlSDTOLVERNDataAuditAdj_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// The description is fetched before the base class is constructed, so pageDescription must not
// depend on the state of this object.
ctlSDTOLVERNDataAuditAdj_1::ctlSDTOLVERNDataAuditAdj_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlSDTOLVERNDataAuditAdj_1"));
}

} // namespace screens::county
