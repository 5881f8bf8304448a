/*
 * Builds the attendance page for lines B-1 to B-7 from constant tables and decides which of its
 * boxes are open. makeDescription converts the tables and stores applyCountyAndPeriodRules as the
 * enabling rule; the constructor passes the finished description to FieldGridControl. When the
 * rule runs, it closes boxes by their tag first and then sets six boxes by county and reporting
 * period. The county comes from the parameter passed in, the period from the global working
 * context, so the outcome depends on both.
 */
#include "screens/county/ATTCOE/ctlAttCoe_2.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "entry/LevelWordRule.h"
#include "screens/county/ATTCOE/AttCoePageFields.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace screens::county {

namespace {

using attcoe::Box;
using attcoe::Caption;

constexpr bool Total = true;
constexpr bool Bound = false; // bound by name only: no property, no handlers
constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// The tags here are either "disabled" or empty; unlike on the first page, none names a school
// level. A row that is both "disabled" and Bound gets the grey ClosedColour from fieldOf.
// AICFElementary, HandicappedAdultsElem and ADAForTransKHigh are closed in this way without being
// totals, so their tabStop stays true. The boxes that can take input have tab positions 1 to 11.
const Box Boxes[] = {
    {"AICFElementary", 6720, 1080, 27, "disabled", false, Bound},
    {"AICFHigh", 8400, 1080, 1, "", false, true},
    {"AICFTotal", 9945, 1080, 36, "disabled", Total, Bound},
    {"HandicappedAdultsElem", 6720, 1590, 28, "disabled", false, Bound},
    {"HandicappedAdultsHigh", 8400, 1590, 2, "", false, true},
    {"HandicappedAdultsTotal", 9945, 1590, 37, "disabled", Total, Bound},
    {"ADAStudentsFulltimeIndependentStudyElem", 6720, 1965, 3, "", false, true},
    {"ADAStudentsFulltimeIndependentStudyHigh", 8400, 1965, 4, "", false, true},
    {"ADAStudentsFulltimeIndependentStudyTotal", 9945, 1965, 38, "disabled", Total, Bound},
    {"ADANotEligIndependentStudyElem", 6720, 2595, 5, "", false, true},
    {"ADANotEligIndependentStudyHigh", 8400, 2595, 6, "", false, true},
    {"ADANotEligIndependentStudyTotal", 9945, 2595, 39, "disabled", Total, Bound},
    {"CourseBasedIndStudyElem", 6720, 3240, 7, "", false, true},
    {"CourseBasedIndStudyHigh", 8400, 3240, 8, "", false, true},
    {"CourseBasedIndStudyTotal", 9945, 3240, 49, "disabled", Total, Bound},
    {"CourseBasedIndStudyNotEligElem", 6720, 3870, 9, "", false, true},
    {"CourseBasedIndStudyNotEligHigh", 8400, 3840, 10, "", false, true},
    {"CourseBasedIndStudyNotEligTotal", 9945, 3870, 50, "disabled", Total, Bound},
    {"ADAForTransKElem", 6720, 4575, 11, "", false, true},
    {"ADAForTransKHigh", 8400, 4575, 40, "disabled", false, Bound},
    {"ADAForTransKTotal", 9945, 4575, 41, "disabled", Total, Bound},
};

constexpr int Two = 555; // a caption of two lines
constexpr int Three = 780;

// The height of a caption is limited by the next row: the B-3 text starts at 1965 and with Two
// ends at 2520, before B-4 at 2595. With Three it would end at 2745 and run into B-4.
const Caption Captions[] = {
    {"lblFieldsHE", 5001, "Elementary", 6720, 600, 1500, 300, true, Centre},
    {"lblFieldsHH", 5002, "High School", 8400, 600, 1500, 300, true, Centre},
    {"lblFields", 3, "Total", 9945, 600, 1500, 300, true, Centre},
    {"lblFields", 2, "Adults in Correctional Facilities [EC 1909]", 60, 1080, 5565, 300, false, Left},
    {"lblFields1", 1501, "B-1", 6000, 1080, 600, 300, true, Centre},
    {"lblFields", 1002, "Handicapped Adults [EC 52570]", 60, 1590, 5565, 300, false, Left},
    {"lblFields1", 1502, "B-2", 6000, 1590, 600, 300, true, Centre},
    {"lblFields", 1003, "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A", 60,
        1965, 5565, Two, false, Left},
    {"lblFields1", 0, "B-3", 6000, 1965, 600, 300, true, Centre},
    {"lblFields", 0,
        "Full-Time Traditional Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and "
        "not included in Section A",
        60, 2595, 5565, Two, false, Left},
    {"lblFields1", 1, "B-4", 6000, 2595, 600, 300, true, Centre},
    {"lblFields", 5, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A", 60, 3240,
        5565, Two, false, Left},
    {"lblFields1", 4, "B-5", 6000, 3240, 600, 300, true, Centre},
    {"lblFields", 4,
        "Course Based Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not "
        "included in Section A",
        60, 3870, 5565, Two, false, Left},
    {"lblFields1", 3, "B-6", 6000, 3870, 600, 300, true, Centre},
    {"lblFields", 1,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 through "
        "A-3, Elementary Column, First Year ADA Only)",
        60, 4560, 5565, Three, false, Left},
    {"lblFields1", 2, "B-7", 6000, 4575, 600, 300, true, Centre},
};

// A box opened only for the county offices of the listed counties.
struct CountyRule {
    // Has to equal a column in Boxes, because the box is looked up by that name.
    const char* field;
    std::array<qint32, 3> counties;
};

// No county stands in both lists, so at most one of the two boxes is open. County 21 opens
// AICFHigh and closes HandicappedAdultsHigh, county 14 does the reverse, and county 5 closes both.
const CountyRule CountyRules[] = {
    {"AICFHigh", {7, 21, 33}},
    {"HandicappedAdultsHigh", {11, 14, 44}},
};

// The boxes of ADA not eligible for funding, closed in P-1.
const char* const NotEligibleFields[]
    = {"ADANotEligIndependentStudyElem", "ADANotEligIndependentStudyHigh", "CourseBasedIndStudyNotEligElem",
        "CourseBasedIndStudyNotEligHigh"};

void setOpen(QWidget* box, bool open)
{
    if (open)
        core::Utilities::EnableControl(box);
    else
        core::Utilities::DisableControl(box);
}

// The tagged boxes are closed on every call; the county and period boxes are
// set afresh, so a later call opens what an earlier one closed. The period is
// the application-wide working context's.
void applyCountyAndPeriodRules(entry::FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    // Runs before the county and period rules so that their decision is the last one for the boxes
    // they set. None of those six boxes is tagged "disabled", so the later steps do not reopen a
    // box that its tag closes.
    entry::applyLevelWordRule(page.Controls(), GParam);
    for (const CountyRule& rule : CountyRules) {
        // A county that is not listed gives false, which closes the box explicitly instead of
        // leaving it as the previous call set it.
        const bool listed = std::find(rule.counties.begin(), rule.counties.end(), GParam.CountyID) != rule.counties.end();
        setOpen(page.control(QString::fromLatin1(rule.field)), listed);
    }
    // Only period 1 closes the four boxes. With ReportPeriod 2, or any value other than 1,
    // firstPeriod is false and all four are opened, whatever the county.
    const bool firstPeriod = core::gGlobalParam.ReportPeriod == 1;
    for (const char* field : NotEligibleFields)
        setOpen(page.control(QString::fromLatin1(field)), !firstPeriod);
}

entry::PageDescription makeDescription()
{
    entry::PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoe_2");
    page.frame.viewport = {120, 0, 12495, 7740};
    page.frame.canvasPosition = {360, 360};
    page.frame.canvasSize = {12135, 7005};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // Position 33 lies after the inputs' 1 to 11 and before the lowest total at 36.
    page.frame.endSentinelTabIndex = 33;
    page.enablingRule = &applyCountyAndPeriodRules;
    for (const Box& box : Boxes)
        page.fields.push_back(attcoe::fieldOf(box));
    for (const Caption& caption : Captions)
        page.labels.push_back(attcoe::labelOf(caption));
    return page;
}

} // namespace

const entry::PageDescription& ctlAttCoe_2::pageDescription()
{
    // The tables are converted once, on the first call. What differs between counties and periods
    // is left to the enabling rule, so one shared description serves every instance.
    static const entry::PageDescription description = makeDescription();
    return description;
}

ctlAttCoe_2::ctlAttCoe_2(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlAttCoe_2"));
}

} // namespace screens::county
