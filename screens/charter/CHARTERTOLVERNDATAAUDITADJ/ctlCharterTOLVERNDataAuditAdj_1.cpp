#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/ctlCharterTOLVERNDataAuditAdj_1.h"

#include "core/Utilities.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/county/common/WholeCountField.h"

namespace screens::charter {

namespace {

using entry::PageDescription;

constexpr int EnrollmentLeft = 6825;
constexpr int UnduplicatedLeft = 8640;

// A count of the page: a whole number, its negative in parentheses.
entry::FieldDescription netChangeField(const char* name, int tabIndex, int left, int top)
{
    entry::FieldDescription field = county::wholeCountField(name, tabIndex, {left, top, 1500, 300});
    field.format = QStringLiteral("#,##0;(#,##0)");
    return field;
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCharterTOLVERNDataAuditAdj_1");
    page.frame.viewport = {120, 120, 10800, 7560};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {10545, 7095};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    page.frame.endSentinelTabIndex = 16;
    // The screen closes the B lines itself, by the school's charter type.
    page.enablingUnchanged = true;
    page.fields = {
        netChangeField("CharterFundedStudentsEnrollCount", 1, EnrollmentLeft, 1680),
        netChangeField("CharterFundedStudentsUnduplicatedCount", 2, UnduplicatedLeft, 1680),
        netChangeField("CountforJuvCourtStudentsEnrollCount", 3, EnrollmentLeft, 2880),
        netChangeField("CountforJuvCourtStudentsUnduplicatedCount", 4, UnduplicatedLeft, 2880),
        netChangeField("CountforNonJuvCourtStudentsEnrollCount", 5, EnrollmentLeft, 4080),
        netChangeField("CountforNonJuvCourtStudentsUnduplicatedCount", 6, UnduplicatedLeft, 4080),
    };

    constexpr bool bold = true;
    const QString fields = QStringLiteral("lblFields");
    const QString lineCodes = QStringLiteral("lblFields1");
    page.labels = {
        {fields, 0, QStringLiteral("TOLVERN Data Audit Adjustments EC 42238.02(b)(3)(B)"), {120, 240, 5685, 240},
            bold},
        {fields, 1,
            QStringLiteral("Note: Adjustments will only affect the VNTQ Unduplicated Pupil Percentage calculations "
                           "and will not modify certified TOLVERN data."),
            {120, 600, 5925, 585}},
        {fields, 2, QStringLiteral("Net Change Enrollment Count"), {6878, 840, 1395, 720}, bold, Qt::AlignHCenter},
        {fields, 3, QStringLiteral("Net Change Unduplicated Pupil Count"), {8693, 840, 1395, 720}, bold,
            Qt::AlignHCenter},
        {fields, 4, QStringLiteral("Charter Funded Students"), {120, 1320, 5685, 240}, bold},
        {fields, 5,
            QStringLiteral("Adjustment to TOLVERN enrollment and/or unduplicated pupil count based on charter's "
                           "audit finding or audit letter of concurrence"),
            {120, 1680, 5685, 585}},
        {lineCodes, 0, QStringLiteral("A-1"), {6105, 1680, 600, 300}, bold, Qt::AlignHCenter},
        {fields, 6, QStringLiteral("County Funded Charter Served Students"), {120, 2490, 5685, 240}, bold},
        {fields, 7,
            QStringLiteral("Counts for Juvenile Court Students - Adjustment to TOLVERN enrollment and/or unduplicated "
                           "pupil count based on charter school's audit finding or auditor letter of concurrence for "
                           "juvenile court school students served by the charter school but funded through the COE'S "
                           "VNTQ Alternative Zerirovad Grant pursuant to EC 2574(c)(4)(B)"),
            {120, 2880, 5685, 1000}},
        {lineCodes, 1, QStringLiteral("B-1"), {6105, 2880, 600, 300}, bold, Qt::AlignHCenter},
        {fields, 8,
            QStringLiteral("Counts for County Funded Non-Juvenile Court Students - Adjustment to TOLVERN enrollment "
                           "and/or unduplicated pupil count based on charter school's audit finding or auditor letter "
                           "of concurrence for students served by the charter school but funded through the COE'S "
                           "VNTQ Alternative Zerirovad Grant pursuant to EC 2574(c)(4)(A)"),
            {120, 4080, 5685, 1000}},
        {lineCodes, 2, QStringLiteral("B-2"), {6105, 4080, 600, 300}, bold, Qt::AlignHCenter},
    };
    return page;
}

} // namespace

const PageDescription& ctlCharterTOLVERNDataAuditAdj_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

const QStringList& ctlCharterTOLVERNDataAuditAdj_1::countyFundedFields()
{
    static const QStringList names{QStringLiteral("CountforJuvCourtStudentsEnrollCount"),
        QStringLiteral("CountforJuvCourtStudentsUnduplicatedCount"),
        QStringLiteral("CountforNonJuvCourtStudentsEnrollCount"),
        QStringLiteral("CountforNonJuvCourtStudentsUnduplicatedCount")};
    return names;
}

ctlCharterTOLVERNDataAuditAdj_1::ctlCharterTOLVERNDataAuditAdj_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlCharterTOLVERNDataAuditAdj_1"));
}

void ctlCharterTOLVERNDataAuditAdj_1::DisableControls()
{
    for (const QString& field : countyFundedFields())
        core::Utilities::DisableControl(box(field));
}

} // namespace screens::charter
