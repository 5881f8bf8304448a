/*
 * Builds the printed form for one track row: the track and its days at the top, then six ADA lines
 * with three boxes each. detail creates the controls and reports the height they need, and
 * createRptAttCoeCsTrack puts them into the shared portrait frame. Value boxes are bound by column
 * name, so the stems here must agree with those of the track page.
 */
#include "screens/charter/ATTCOECS/rptAttCoeCsTrack.h"

#include "screens/charter/common/CharterReportFrame.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// One printed line, whose stem gives three column names and whose height is that of the caption.
struct Line {
    const char* code;
    const char* stem;
    QString caption;
    int height;
};

// Returns the controls and sets height to the space they take; the value passed in is not read.
std::vector<ControlLayout> detail(int& height)
{
    std::vector<ControlLayout> controls;
    controls.push_back(frame::label(QStringLiteral("lblTrack"), {144, 231, 5200, 300}, QStringLiteral("Track"), true));
    controls.push_back(frame::label(QStringLiteral("lblLineC1"), {5500, 231, 510, 300}, QStringLiteral("C-1"), false,
        TextAlign::Center));
    frame::addValueBox(controls, QStringLiteral("txtTrack"), QStringLiteral("Track"),
        {frame::PortraitColumnLeft[0], 231, frame::CellWidth, frame::CellHeight}, {});
    controls.push_back(
        frame::label(QStringLiteral("lblDays"), {144, 750, 5184, 300}, QStringLiteral("Number of School Days")));
    controls.push_back(frame::label(QStringLiteral("lblLineC2"), {5500, 750, 510, 300}, QStringLiteral("C-2"), false,
        TextAlign::Center));
    // Track and days stand in the first value column, and the days are formatted as a whole number
    // with negatives in parentheses.
    frame::addValueBox(controls, QStringLiteral("txtNumberOfSchDayMT"), QStringLiteral("NumberOfSchDayMT"),
        {frame::PortraitColumnLeft[0], 750, frame::CellWidth, frame::CellHeight}, QStringLiteral("#,##0;(#,##0)"));
    frame::addColumnHeads(controls, 1392, QStringLiteral("C"),
        {QStringLiteral("Elementary"), QStringLiteral("High School"), QStringLiteral("Total")},
        frame::PortraitColumnLeft);

    const std::array<Line, 6> lines{{
        {"C-3", "CtyGrpHome", QStringLiteral("County Group Home and Institution Pupils [EC 42238.18]"), 300},
        {"C-4", "ClassCtyGrpHome", QStringLiteral("Classroom-based ADA included in C-3"), 300},
        {"C-5", "JuvHallsHomes", QStringLiteral("Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]"), 300},
        {"C-6", "ClassJuvHallsHomes", QStringLiteral("Classroom-based ADA included in C-5"), 300},
        {"C-7", "CommSchlProbation",
            QStringLiteral("Probation Referred, On Probation or Parole, Expelled pursuant to EC 48915(a) or (c) [EC "
                           "2574(c)(4)(A)]"),
            500},
        {"C-8", "ClassCommSchlProbation", QStringLiteral("Classroom-based ADA included in C-7"), 300},
    }};
    int top = 1902;
    for (const Line& line : lines) {
        const QString code = QString::fromLatin1(line.code);
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + code, {144, top, 5200, line.height},
            line.caption));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + code, {5500, top, 510, 300}, code, false,
            TextAlign::Center));
        constexpr std::array<char16_t, 3> letters{u'E', u'H', u'T'};
        for (size_t i = 0; i < letters.size(); ++i) {
            // The letter picks the level: ClassCtyGrpHome with T gives the column ClassCtyGrpHomeT
            // and the box txtClassCtyGrpHomeT.
            const QString column = QString::fromLatin1(line.stem) + letters[i];
            frame::addValueBox(controls, QStringLiteral("txt") + column, column,
                {frame::PortraitColumnLeft[i], top, frame::CellWidth, frame::CellHeight}, frame::Money);
        }
        // A caption of 300 moves the next line down by 519, so C-4 stands at 2421. C-7's caption
        // of 500 makes that step 719, from 3978 to 4697 for C-8.
        top += line.height + 219;
    }
    // After C-8 top is 5216, so the detail becomes 5416 high.
    height = top + 200;
    return controls;
}

} // namespace

std::unique_ptr<Report> createRptAttCoeCsTrack()
{
    static const ReportLayout layout = [] {
        int height = 0;
        // detail must run before the layout call, which reads the height it sets and takes over
        // the controls.
        std::vector<ControlLayout> controls = detail(height);
        return frame::portraitLayout(QStringLiteral("rptAttCoeCsTrack"), 1605, height, std::move(controls), 1110);
    }();
    return std::make_unique<Report>(layout, frame::portraitEvents(QStringLiteral("rptAttCoeCsTrack")));
}

} // namespace screens::charter
