/*
 * Builds the printed report of the charter school's funded ADA tracks. Its layout is assembled
 * bottom-up: lines() gives the ADA rows and detail() places them among the track, day and program
 * boxes. createRptAttCsFundADATrack() then wraps the controls in the shared funded ADA frame.
 * Positions are absolute within the detail band, so moving one row means checking its neighbours
 * and the band height.
 */
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADATrack.h"

#include "screens/charter/ATTCSFUNDADA/AttCsFundADAReportLines.h"
#include "screens/charter/common/CharterReportFrame.h"

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;
using frame::ReportLine;
using frame::spanColumns;

// The shared programLines() numbers its rows from C-3, one for each {top, height} pair, so the ten
// pairs give C-3 to C-12. The two totals are appended after them as C-13 and C-14; adding or
// dropping a pair would put those fixed numbers out of step.
std::vector<ReportLine> lines()
{
    using namespace fundada;
    std::vector<ReportLine> result = programLines(QStringLiteral("C"), 3,
        {{{2847, 300}, {3279, 300}, {3799, 300}, {4175, 300}, {4551, 1000}, {5627, 300}, {6003, 1200}, {7279, 300},
            {7735, 500}, {9463, 300}}});
    // C-14 starts at 10531 and is 570 high, so it ends at 11101, inside the band height of 11196
    // given to the layout below.
    const std::vector<ReportLine> totals{
        {QStringLiteral("C-13"), QStringLiteral("ADA Totals (Sum of C-3 through C-11 excluding classroom-based ADA)"),
            9969, 495, spanColumns(TotalStem), true},
        {QStringLiteral("C-14"),
            QStringLiteral("Classroom-based ADA Totals (Sum of C-4 through C-12 including only classroom-based ADA)"),
            10531, 570, spanColumns(TotalStem, ClassroomBased), true},
    };
    result.insert(result.end(), totals.begin(), totals.end());
    return result;
}

std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    // A rule of height 0 across the top of the block sets one track off from the one before. It
    // runs from 144 to 14250, just inside the width of 14268.
    controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("linTrack"), .rect = {144, 720, 14106, 0}});
    controls.push_back(frame::label(QStringLiteral("lblTrack"), {144, 1239, 5200, 300}, QStringLiteral("Track"), true));
    controls.push_back(frame::label(QStringLiteral("lblLineC1"), {5500, 1239, 510, 300}, QStringLiteral("C-1"), false,
        TextAlign::Center));
    frame::addValueBox(controls, QStringLiteral("txtTrack"), QStringLiteral("Track"),
        {frame::ColumnLeft[0], 1239, frame::CellWidth, frame::CellHeight}, {});
    controls.push_back(
        frame::label(QStringLiteral("lblDays"), {144, 1758, 5184, 300}, QStringLiteral("Number of School Days")));
    controls.push_back(frame::label(QStringLiteral("lblLineC2"), {5500, 1758, 510, 300}, QStringLiteral("C-2"), false,
        TextAlign::Center));
    frame::addValueBox(controls, QStringLiteral("txtNumberOfSchDayMT"), QStringLiteral("NumberOfSchDayMT"),
        {frame::ColumnLeft[0], 1758, frame::CellWidth, frame::CellHeight}, {});
    frame::addColumnHeads(controls, 2434, QStringLiteral("C"));
    // The funded ADA forms print their boxes without a display format.
    frame::addLines(controls, lines(), 5300, {});

    // This block fills the gap left in the line tops: C-11 ends at 7735 + 500 = 8235 and C-12
    // starts at 9463, while the program captions end at 8784 + 500 = 9284.
    controls.push_back(frame::label(QStringLiteral("lblCheckC11"), {576, 8352, 6912, 300},
        QStringLiteral("Check all that are applicable to the ADA reported on Line C-11:"), true));
    controls.push_back(frame::label(
        QStringLiteral("lblOpportunity"), {576, 8784, 4035, 500}, fundada::Opportunity, false, TextAlign::Left));
    frame::addValueBox(controls, QStringLiteral("txtOther_Opportunity"), QStringLiteral("Other_Opportunity"),
        {4752, 8784, 1000, frame::CellHeight}, {});
    controls.push_back(frame::label(
        QStringLiteral("lblSpecialized"), {6336, 8784, 3315, 495}, fundada::Specialized, false, TextAlign::Left));
    frame::addValueBox(controls, QStringLiteral("txtOther_SpecializedSecondarySchools"),
        QStringLiteral("Other_SpecializedSecondarySchools"), {9792, 8784, 1000, frame::CellHeight}, {});
    // The value boxes are added without an alignment, so the two program boxes are found again by
    // their data field and centred here. The loop has to follow both addValueBox calls.
    for (ControlLayout& control : controls)
        if (control.dataField == u"Other_Opportunity" || control.dataField == u"Other_SpecializedSecondarySchools")
            control.align = TextAlign::Center;
    return controls;
}

} // namespace

std::unique_ptr<Report> createRptAttCsFundADATrack()
{
    // The layout is built on the first call and reused by later ones; the event handlers are made
    // anew for each report.
    static const ReportLayout layout
        = frame::fundedAdaLayout(QStringLiteral("rptAttCsFundADATrack"), 14268, 11196, detail());
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptAttCsFundADATrack")));
}

} // namespace screens::charter
