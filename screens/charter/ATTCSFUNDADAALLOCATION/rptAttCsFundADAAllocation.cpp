/*
 * Lays out the printed allocation report. lines() is the single source for the position of D-1 to
 * D-12: detail() draws from it and wholeLines() derives from it the stretches that a page break
 * may not cut. makeLayout() puts the controls into the shared funded ADA frame and then sets the
 * page-break rules on its detail section. The finished layout is kept and serves each report that
 * is created.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"

#include "screens/charter/ATTCSFUNDADA/AttCsFundADAReportLines.h"
#include "screens/charter/common/CharterReportFrame.h"
#include "screens/charter/common/ReportLines.h"
#include "screens/charter/common/ResidenceReportRows.h"

#include <algorithm>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;
using frame::ReportLine;
using frame::spanColumns;

// Has to reach below the last line: D-12 starts at 10243 and is 555 high, which ends at 10798.
constexpr int DetailHeight = 10896;
// Line D-9 and the program flags below it, which belong to it, stay on one page.
constexpr int OtherLineTop = 6871;
// The bottom of the flag captions in detail(), 8352 + 600. If those captions move or grow, this
// must follow, or a page break could cut them.
constexpr int FlagsBottom = 8952;

// Each entry holds the line number, caption, top, height and value columns. The gap after D-9,
// from 6871 + 500 = 7371 to D-10 at 9175, is left for the flag block that detail() adds.
std::vector<ReportLine> lines()
{
    using namespace fundada;
    const QString cb = QStringLiteral("_CB");
    const auto community = QStringLiteral("CountyCommunitySchools");
    const auto sdc = QStringLiteral("SpEd_SpecialDayClass");
    const auto nps = QStringLiteral("SpEd_56366");
    const auto ext = QStringLiteral("ExtYearSpEd_56366");
    const auto other = QStringLiteral("Other");
    const auto total = QStringLiteral("ADATotal");
    return {
        {QStringLiteral("D-1"), CommunitySchools, 1983, 300, spanColumns(community)},
        {QStringLiteral("D-2"), includedIn(QStringLiteral("D-1")), 2415, 300, spanColumns(community, cb)},
        {QStringLiteral("D-3"), SpecialDayClass, 2935, 300, spanColumns(sdc)},
        {QStringLiteral("D-4"), includedIn(QStringLiteral("D-3")), 3311, 300, spanColumns(sdc, cb)},
        {QStringLiteral("D-5"), Nonpublic, 3687, 1000, spanColumns(nps)},
        {QStringLiteral("D-6"), includedIn(QStringLiteral("D-5")), 4763, 300, spanColumns(nps, cb)},
        {QStringLiteral("D-7"), ExtendedYear, 5139, 1200, spanColumns(ext)},
        {QStringLiteral("D-8"), includedIn(QStringLiteral("D-7")), 6415, 300, spanColumns(ext, cb)},
        {QStringLiteral("D-9"), OtherPrograms, OtherLineTop, 500, spanColumns(other)},
        {QStringLiteral("D-10"), includedIn(QStringLiteral("D-9")), 9175, 300, spanColumns(other, cb)},
        {QStringLiteral("D-11"), QStringLiteral("ADA Totals (Sum of D-1 through D-9 excluding classroom-based ADA)"),
            9681, 495, spanColumns(total), true},
        {QStringLiteral("D-12"),
            QStringLiteral("Classroom-based ADA Totals (Sum of D-2 through D-10 including only classroom-based ADA)"),
            10243, 555, spanColumns(total, cb), true},
    };
}

// A flag box of line D-9: the stored value as it is, centred and underlined.
void addFlag(std::vector<ControlLayout>& controls, const QString& column, QRect rect)
{
    // The box is added first and then looked up by its column, because the alignment is not among
    // the arguments of addValueBox.
    frame::addValueBox(controls, QStringLiteral("txt") + column, column, rect, {});
    for (ControlLayout& control : controls)
        if (control.dataField == column)
            control.align = TextAlign::Center;
}

std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    frame::addResidenceRows(controls, 180, 111, QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName"));
    frame::addColumnHeads(controls, 1570, QStringLiteral("D"));
    // The ADA boxes are given the Money format, while the two flags below are added with an empty
    // one so that they print as stored.
    frame::addLines(controls, lines(), 5300, frame::Money);

    controls.push_back(frame::label(QStringLiteral("lblCheckD9"), {576, 7948, 6915, 300},
        QStringLiteral("Check all that are applicable to the ADA reported on Line D-9:"), true));
    controls.push_back(frame::label(
        QStringLiteral("lblOpportunity"), {576, 8352, 4035, 600}, fundada::Opportunity, false, TextAlign::Left));
    addFlag(controls, QStringLiteral("Other_Opportunity"), {4752, 8352, 990, frame::CellHeight});
    controls.push_back(frame::label(
        QStringLiteral("lblSpecialized"), {6336, 8352, 3315, 600}, fundada::Specialized, false, TextAlign::Left));
    addFlag(controls, QStringLiteral("Other_SpecializedSecondarySchools"), {9792, 8352, 1005, frame::CellHeight});
    return controls;
}

// Where the band may go on to the next page: between two lines, never
// through one, nor between D-9 and its flags.
std::vector<KeepTogetherSpan> wholeLines()
{
    std::vector<KeepTogetherSpan> spans;
    for (const ReportLine& line : lines()) {
        if (line.top == OtherLineTop)
            spans.push_back({OtherLineTop, FlagsBottom});
        else
            spans.push_back({line.top, line.top + std::max(line.height, frame::CellHeight)});
    }
    return spans;
}

ReportLayout makeLayout()
{
    ReportLayout layout = frame::fundedAdaLayout(QStringLiteral("rptAttCsFundADAAllocation"), 14268, DetailHeight,
        detail());
    // A reference into the layout, so the settings below change the layout that is returned.
    // Within this function the name hides lines().
    SectionLayout& lines = detailSection(layout);
    lines.keepTogether = true;
    lines.pageBreak = PageBreak::Before;
    // A band taller than a page cannot be kept whole by keepTogether, so these stretches decide
    // where it may be split.
    lines.keepTogetherSpans = wholeLines();
    return layout;
}

} // namespace

const ReportLayout& rptAttCsFundADAAllocationLayout()
{
    static const ReportLayout layout = makeLayout();
    return layout;
}

std::unique_ptr<Report> createRptAttCsFundADAAllocation()
{
    return std::make_unique<Report>(
        rptAttCsFundADAAllocationLayout(), frame::events(QStringLiteral("rptAttCsFundADAAllocation")));
}

} // namespace screens::charter
