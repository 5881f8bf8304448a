/*
 * Lays out the printed report of the track figures: the track and its school days, then the
 * resident and the non-resident lines by grade span. As in the single-track report, a running top
 * position places each block below the last and ends as the height of the detail.
 */
#include "screens/charter/ATTCSACD/rptAttCsACDTrack.h"

#include "screens/charter/ATTCSACD/AttCsACDReportLines.h"
#include "screens/charter/common/CharterReportFrame.h"

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

int addDetail(std::vector<ControlLayout>& controls)
{
    // Two heading lines at 500 each take top from 231 to 1231, so the resident heading stands at
    // 1351 and its lines start at 1771.
    int top = 231;
    const std::array<std::tuple<const char*, QString, QString, QString>, 2> heads{{
        {"D-1", QStringLiteral("Track"), QStringLiteral("Track"), QString()},
        {"D-2", QStringLiteral("Number of School Days"), QStringLiteral("NumberOfSchDayMT"),
            QStringLiteral("#,##0;(#,##0)")},
    }};
    for (const auto& [number, caption, column, format] : heads) {
        const QString line = QString::fromLatin1(number);
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + line, {144, top, 5200, 300}, caption, true));
        controls.push_back(
            frame::label(QStringLiteral("lblLine_") + line, {5444, top, 560, 300}, line, false, TextAlign::Center));
        frame::addValueBox(controls, QStringLiteral("txt") + column, column,
            {frame::ColumnLeft[0], top, frame::CellWidth, frame::CellHeight}, format);
        top += 500;
    }
    // Inside this lambda heads is the parameter, which hides the array above.
    const auto group = [&](const QString& name, const QString& caption, const QString& heads) {
        top += 120;
        controls.push_back(frame::label(name, {144, top, 5200, 240}, caption, true));
        frame::addColumnHeads(controls, top, heads);
        top += 420;
    };
    group(QStringLiteral("lblResident"), QStringLiteral("Resident ADA"), QStringLiteral("R"));
    top = acd::addLines(controls, acd::residenceLines(QStringLiteral("_Res"), QStringLiteral("D"), 3, false), top);
    group(QStringLiteral("lblNonResident"), QStringLiteral("Non-Resident ADA"), QStringLiteral("N"));
    // Both sections number their lines with D, so the start keeps them apart: residents take D-3
    // to D-12 and this section goes on at 13. A line added to the first section would have to move
    // this start.
    return acd::addLines(controls, acd::residenceLines(QStringLiteral("_NRes"), QStringLiteral("D"), 13, false), top);
}

} // namespace

// The layout is built on the first call only; the caller owns the new Report.
std::unique_ptr<Report> createRptAttCsACDTrack()
{
    static const ReportLayout layout = [] {
        std::vector<ControlLayout> controls;
        const int height = addDetail(controls);
        return frame::layout(QStringLiteral("rptAttCsACDTrack"), 1605, height, std::move(controls), 1110);
    }();
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptAttCsACDTrack")));
}

} // namespace screens::charter
