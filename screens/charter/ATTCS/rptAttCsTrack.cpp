/*
 * Lays out the track report: a block with the track name, the number of school days and the lines
 * C-3 to C-10, each line with five value boxes. The detail function builds the controls from a
 * small table of lines, deriving each box's data column from a stem, a grade span and an ending.
 * createRptAttCsTrack wraps these controls in the charter report frame once and hands out a new
 * Report over that same layout on each call.
 */
#include "screens/charter/ATTCS/rptAttCsTrack.h"

#include "screens/charter/common/CharterReportFrame.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// The order is that of frame::ColumnLeft: index i picks both the data column and the printed
// position, so reordering one without the other puts figures under the wrong head.
const std::array<QString, 5> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};

// The trailing blank is kept where C-7 prints the text by itself and trimmed where C-9 appends its
// own " (Divisor 175)".
const QString SpecialEducation = QStringLiteral(
    "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - "
    "Licensed Children's Institutions ");

struct Line {
    const char* code;
    QString caption;
    int captionWidth;
    int captionHeight;
    int top;
    const char* stem;
    const char* ending;
};

// Tops are fixed, not accumulated: C-7 starts at 3890 and is 990 high, ending at 4880, just above
// C-8 at 4955. A taller caption therefore means moving the tops of the lines below it by hand.
std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    controls.push_back(frame::label(QStringLiteral("lblTrack"), {144, 231, 5200, 300}, QStringLiteral("Track"), true));
    controls.push_back(frame::label(QStringLiteral("lblLineC1"), {5500, 231, 510, 300}, QStringLiteral("C-1"), false,
        TextAlign::Center));
    frame::addValueBox(controls, QStringLiteral("txtTrack"), QStringLiteral("Track"),
        {frame::ColumnLeft[0], 231, frame::CellWidth, frame::CellHeight}, {});
    controls.push_back(frame::label(
        QStringLiteral("lblDays"), {144, 750, 5184, 300}, QStringLiteral("Number of School Days")));
    controls.push_back(frame::label(QStringLiteral("lblLineC2"), {5500, 750, 510, 300}, QStringLiteral("C-2"), false,
        TextAlign::Center));
    frame::addValueBox(controls, QStringLiteral("txtNumberOfSchDayMT"), QStringLiteral("NumberOfSchDayMT"),
        {frame::ColumnLeft[0], 750, frame::CellWidth, frame::CellHeight}, QStringLiteral("#,##0;(#,##0)"));
    frame::addColumnHeads(controls, 1392, QStringLiteral("C"));

    const std::array<Line, 8> lines{{
        {"C-3", QStringLiteral("Regular ADA"), 4608, 300, 1902, "RegularADA", "_Track"},
        {"C-4", QStringLiteral("Classroom-based ADA included in C-3"), 4608, 300, 2277, "RegularADA", "_CB_Track"},
        {"C-5", QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"), 5328, 500, 2796,
            "ExtYearSpEd", "_Track"},
        {"C-6", QStringLiteral("Classroom-based ADA included in C-5"), 5328, 300, 3371, "ExtYearSpEd", "_CB_Track"},
        {"C-7", SpecialEducation, 5190, 990, 3890, "SpEd_56366", "_Track"},
        {"C-8", QStringLiteral("Classroom-based ADA included in C-7"), 5190, 300, 4955, "SpEd_56366", "_CB_Track"},
        {"C-9",
            QStringLiteral("Extended Year ") + SpecialEducation.trimmed() + QStringLiteral(" (Divisor 175)"), 5200,
            990, 5474, "ExtYearSpEd_56366", "_Track"},
        {"C-10", QStringLiteral("Classroom-based ADA included in C-9"), 5200, 300, 6539, "ExtYearSpEd_56366",
            "_CB_Track"},
    }};
    for (const Line& line : lines) {
        const QString code = QString::fromLatin1(line.code);
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + code,
            {144, line.top, line.captionWidth, line.captionHeight}, line.caption));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + code, {5500, line.top, 510, 300}, code, false,
            TextAlign::Center));
        for (size_t i = 0; i < Spans.size(); ++i) {
            // Stem, span and ending join to the data column: C-4 in the second column reads
            // RegularADA_Grades4TO6_CB_Track.
            const QString column
                = QString::fromLatin1(line.stem) + u'_' + Spans[i] + QString::fromLatin1(line.ending);
            QString boxName = QStringLiteral("txt") + column;
            // The box name puts "_Res" before "_Track", though the column has none:
            // RegularADA_Grades4TO6_CB_Track is shown by txtRegularADA_Grades4TO6_CB_Res_Track.
            // The chop assumes that both endings in the table finish in "_Track".
            boxName.chop(int(qstrlen("_Track")));
            boxName += QStringLiteral("_Res_Track");
            frame::addValueBox(controls, boxName, column,
                {frame::ColumnLeft[i], line.top, frame::CellWidth, frame::CellHeight}, frame::Money);
        }
    }
    return controls;
}

} // namespace

std::unique_ptr<Report> createRptAttCsTrack()
{
    // The static local runs detail() on the first call only; later reports reuse the finished
    // layout.
    static const ReportLayout layout = frame::layout(QStringLiteral("rptAttCsTrack"), 1605, 7215, detail(), 1110);
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptAttCsTrack")));
}

} // namespace screens::charter
