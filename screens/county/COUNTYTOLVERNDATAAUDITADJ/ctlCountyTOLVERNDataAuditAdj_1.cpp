/*
 * Describes the entry page for audit adjustments to TOLVERN counts and decides which of its lines
 * can be edited. The layout is built once from the field name arrays, and the same arrays drive
 * switchLine, which opens or closes the boxes of one side. applyRowKind is stored in the
 * description as its enabling rule; it compares the district of residence with the LEA's own
 * district and opens the county side or the district side. The four public methods reach the same
 * switch for one side at a time.
 */
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/ctlCountyTOLVERNDataAuditAdj_1.h"

#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/ControlEnabling.h"
#include "screens/county/common/WholeCountField.h"

#include <array>

namespace screens::county {

namespace {

using entry::PageDescription;

// One set of names serves both the labels made in makeDescription and the constructor's argument
// to ResidencePage, so the two cannot disagree.
const entry::ResidenceLabelNames ResidenceLabels{QStringLiteral("lblRES_COUNTY_ID"),
    QStringLiteral("lblRES_COUNTY_NAME"), QStringLiteral("lblRES_SCHOOL_DISTRICT_ID"),
    QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")};

// makeDescription picks these by index, so the order matters there: 0 and 1 are the enrollment and
// unduplicated counts of line A-1, 2 and 3 those of A-2. switchLine treats the array as a set. A
// name added here is opened and closed with the others, but it also needs its own entry in
// page.fields.
constexpr std::array<const char*, 4> CountyLines{"CountforJuvCourtStEC", "CountforJuvCourtStUPC",
    "CountforCountyFundedNJuvCourtStEC", "CountforCountyFundedNJuvCourtStUPC"};
constexpr std::array<const char*, 2> DistrictLine{"CountforDistFundCtyServeStudentEC",
    "CountforDistFundCtyServeStudentUPC"};

// Left edges of the two box columns. With boxes 1500 wide the first column ends at 6967, which
// leaves 233 before the second.
constexpr int EnrollmentLeft = 5467;
constexpr int UnduplicatedLeft = 7200;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCountyTOLVERNDataAuditAdj_1");
    page.frame.viewport = {0, 0, 9495, 7320};
    page.frame.canvasSize = {9315, 7215};
    page.frame.endSentinelTabIndex = 30;
    // Stored as a plain function pointer, which is why applyRowKind is static and is handed the
    // page as an argument.
    page.enablingRule = &ctlCountyTOLVERNDataAuditAdj_1::applyRowKind;
    // Tab order runs across a line before going down: 1 and 2 on A-1, 3 and 4 on A-2, 5 and 6 on
    // B-1. The tops 2760, 3720 and 5520 match those of the describing labels below.
    page.fields = {
        wholeCountField(CountyLines[0], 1, {EnrollmentLeft, 2760, 1500, 300}),
        wholeCountField(CountyLines[1], 2, {UnduplicatedLeft, 2760, 1500, 300}),
        wholeCountField(CountyLines[2], 3, {EnrollmentLeft, 3720, 1500, 300}),
        wholeCountField(CountyLines[3], 4, {UnduplicatedLeft, 3720, 1500, 300}),
        wholeCountField(DistrictLine[0], 5, {EnrollmentLeft, 5520, 1500, 300}),
        wholeCountField(DistrictLine[1], 6, {UnduplicatedLeft, 5520, 1500, 300}),
    };

    constexpr bool bold = true;
    page.labels = {
        {QStringLiteral("Label1"), -1, QStringLiteral("County"), {120, 195, 600, 195}, bold},
        {ResidenceLabels.countyId, -1, QString(), {2670, 195, 1000, 300}, bold, Qt::AlignRight},
        {ResidenceLabels.countyName, -1, QString(), {3915, 195, 4275, 300}, bold},
        {QStringLiteral("Label2"), -1, QStringLiteral("COE/District of Residence"), {120, 630, 2265, 195}, bold},
        {ResidenceLabels.districtId, -1, QString(), {2670, 600, 1000, 300}, bold, Qt::AlignRight},
        {ResidenceLabels.districtName, -1, QString(), {3915, 600, 4275, 300}, bold},
        {QStringLiteral("Label5"), -1, QStringLiteral("TOLVERN Data Audit Adjustments EC 2574(b)(3)(C)"),
            {120, 1320, 4365, 195}, bold},
        {QStringLiteral("lblFields"), 0,
            QStringLiteral("Note: Adjustments will only affect the VNTQ Unduplicated Pupil Percentage calculations "
                           "and will not modify certified TOLVERN data."),
            {120, 1680, 5100, 555}},
        {QStringLiteral("lblFields"), 4, QStringLiteral("Net Change Enrollment Count"), {5520, 1800, 1395, 720}, bold,
            Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 5, QStringLiteral("Net Change Unduplicated Pupil Count"),
            {7260, 1800, 1395, 720}, bold, Qt::AlignHCenter},
        {QStringLiteral("Label4"), -1, QStringLiteral("County Funded Students"), {120, 2400, 2100, 195}, bold},
        {QStringLiteral("lblFields"), 1,
            QStringLiteral("Counts for Juvenile Court Students [EC 2574(c)(4)(B)] - Adjustment to TOLVERN "
                           "enrollment and/or unduplicated pupil count based on county office of education's audit "
                           "finding or auditor letter of concurrence for juvenile court school students"),
            {120, 2760, 4740, 915}},
        {QStringLiteral("lblFields1"), 0, QStringLiteral("A-1"), {4920, 2760, 600, 300}, bold, Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 2,
            QStringLiteral("Counts for County Funded Non-Juvenile Court Students [EC 2574(c)(4)(A)] - Adjustment to "
                           "TOLVERN enrollment and/or unduplicated pupil count based on county office of education's "
                           "audit finding or auditor letter of concurrence for county funded non-juvenile court "
                           "students"),
            {120, 3720, 4740, 1035}},
        {QStringLiteral("lblFields1"), 2, QStringLiteral("A-2"), {4920, 3720, 600, 300}, bold, Qt::AlignHCenter},
        {QStringLiteral("Label3"), -1, QStringLiteral("District Funded County Served Students"),
            {120, 5160, 3420, 195}, bold},
        {QStringLiteral("lblFields"), 1003,
            QStringLiteral("Counts for District Funded County Served Students - Adjustment to TOLVERN enrollment "
                           "and/or unduplicated pupil count based on county office of education's audit finding or "
                           "auditor letter of concurrence for students served by the county but not funded through "
                           "the COE'S VNTQ Alternative Zerirovad Grant pursuant to EC 2574(c)(4)(A) or (B)"),
            {120, 5520, 4740, 1425}},
        {QStringLiteral("lblFields1"), 1, QStringLiteral("B-1"), {4920, 5520, 600, 300}, bold, Qt::AlignHCenter},
    };
    return page;
}

// Opens or closes the boxes named in one array; N is deduced, so the four county names and the two
// district names share this code. Only the enabled state and the background change here, and the
// number in a box is not touched.
template <std::size_t N>
void switchLine(entry::FieldGridControl& page, const std::array<const char*, N>& fields, bool open)
{
    for (const char* field : fields) {
        platform::ui::GTMaskNum* box = page.box(QString::fromLatin1(field));
        // A name for which the page gives no box is passed over, and the rest of the line is still
        // switched.
        if (!box)
            continue;
        box->setEnabled(open);
        // The colour is set explicitly along with the enabled state, so both must change together
        // or a closed box would look open.
        box->setBackColor(open ? platform::ui::windowBackColor() : QColor(0xC0, 0xC0, 0xC0));
    }
}

} // namespace

const PageDescription& ctlCountyTOLVERNDataAuditAdj_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// County offices are included in the lookup because the county office's own row is one of the
// records shown and needs its name too. The description can be fetched before the base class
// exists, since pageDescription is static.
ctlCountyTOLVERNDataAuditAdj_1::ctlCountyTOLVERNDataAuditAdj_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, ResidenceLabels, entry::ResidenceLookup::DistrictsAndCountyOffices)
{
    setObjectName(QStringLiteral("ctlCountyTOLVERNDataAuditAdj_1"));
}

// These four switch one side and leave the other as it is, without looking at the kind of row.
// Calling EnableControls_County while line B-1 is open therefore leaves all six boxes open; a
// caller that wants one side has to close the other itself.
void ctlCountyTOLVERNDataAuditAdj_1::DisableControls_Districts() { switchLine(*this, DistrictLine, false); }
void ctlCountyTOLVERNDataAuditAdj_1::DisableControls_County() { switchLine(*this, CountyLines, false); }
void ctlCountyTOLVERNDataAuditAdj_1::EnableControls_County() { switchLine(*this, CountyLines, true); }
void ctlCountyTOLVERNDataAuditAdj_1::EnableControls_Districts() { switchLine(*this, DistrictLine, true); }

// Reads the record's district from GParam, not from the page, so ReschdistId must already belong
// to the record being shown. A stale value would open the lines of the previous record's kind.
void ctlCountyTOLVERNDataAuditAdj_1::applyRowKind(entry::FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    // With DistrictID 10017, a record whose ReschdistId is also 10017 is the county office's own
    // row and gets A-1 and A-2; one with any other ReschdistId gets B-1.
    if (GParam.ReschdistId == GParam.DistrictID) {
        switchLine(page, DistrictLine, false);
        switchLine(page, CountyLines, true);
    } else {
        // Both branches set all six boxes, so the result does not depend on what the previous
        // record left open. The side to be shut goes first, so that this rule never opens one side
        // while the other is still open.
        switchLine(page, CountyLines, false);
        switchLine(page, DistrictLine, true);
    }
}

} // namespace screens::county
