/*
 * Builds the layout of the printed basic aid supplement from a table of ten lines crossed with
 * five columns. detail() turns the table into captions, line numbers and bound value boxes below
 * the residence heading, buildLayout() sets them into the shared charter report frame and adjusts
 * it, and rptCS_BALayout() keeps the result for later calls. Column names are put together from a
 * line's stem, the span and the line's ending, so a change to any of these texts changes which
 * data a box is bound to.
 */
#include "screens/charter/CS_BA/rptCS_BA.h"

#include "screens/charter/common/CharterReportFrame.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// The order is the order of the printed columns: an entry's position picks its left edge from
// ColumnLeft. The spelling goes straight into the column names.
const std::array<QString, 5> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};

// Shared by the captions of A-5 and A-7, so a change in wording reaches both lines.
const QString SpecialEducation = QStringLiteral(
    "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - "
    "Licensed Children's Institutions");

// One printed line. The top is shared by its caption, its number and its value boxes. The stem and
// ending enclose the span in the column name: ExtYearSpEd, Grades4TO6 and _CB give
// ExtYearSpEd_Grades4TO6_CB.
struct Line {
    const char* code;
    const char* numberLabel;
    const char* captionLabel;
    int top;
    int captionWidth;
    int captionHeight;
    QString caption;
    QString stem;
    QString ending;
    bool bold;
};

// Lines come in pairs with one stem, the second adding _CB. Tops are written out, not computed: a
// caption's height plus 75 leads to the classroom-based line (1614 + 300 + 75 = 1989), and plus
// 219 to the next pair (1989 + 300 + 219 = 2508). A taller caption therefore means moving every
// line beneath it.
std::vector<Line> lines()
{
    const QString cb = QStringLiteral("_CB");
    return {
        {"A-1", "Item5", "Item4", 1614, 4608, 300, QStringLiteral("Regular ADA"), QStringLiteral("RegularADA"), {},
            false},
        {"A-2", "Label11", "Label7", 1989, 4608, 300, QStringLiteral("Classroom-based ADA included in A-1"),
            QStringLiteral("RegularADA"), cb, false},
        {"A-3", "Item21", "Item28", 2508, 5328, 500,
            QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"),
            QStringLiteral("ExtYearSpEd"), {}, false},
        {"A-4", "Label12", "Label13", 3083, 5328, 300, QStringLiteral("Classroom-based ADA included in A-3"),
            QStringLiteral("ExtYearSpEd"), cb, false},
        {"A-5", "Item37", "Item60", 3602, 5190, 990, SpecialEducation + u' ', QStringLiteral("SpEd_56366"), {},
            false},
        {"A-6", "Label14", "Label15", 4667, 5190, 300, QStringLiteral("Classroom-based ADA included in A-5"),
            QStringLiteral("SpEd_56366"), cb, false},
        {"A-7", "Label16", "Item68", 5186, 5200, 990,
            QStringLiteral("Extended Year ") + SpecialEducation + QStringLiteral(" (Divisor 175)"),
            QStringLiteral("ExtYearSpEd_56366"), {}, false},
        {"A-8", "Label21", "Label20", 6251, 5200, 300, QStringLiteral("Classroom-based ADA included in A-7"),
            QStringLiteral("ExtYearSpEd_56366"), cb, false},
        {"A-9", "Label17", "Item92", 6770, 5200, 500,
            QStringLiteral("ADA Totals (Sum of A-1 through A-7 excluding classroom-based ADA)"),
            QStringLiteral("ADATotal"), {}, true},
        {"A-10", "Label19", "Label18", 7345, 5200, 500,
            QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-8 including only classroom-based ADA)"),
            QStringLiteral("ADATotal"), cb, true},
    };
}

// Makes the bold bound boxes of the residence heading; the line values go through
// frame::addValueBox instead. An empty format is passed for the two name boxes.
ControlLayout boundBox(const QString& name, QRect rect, const QString& column, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = frame::boldFont(), .align = align};
}

std::vector<ControlLayout> detail()
{
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    std::vector<ControlLayout> controls{
        frame::label(QStringLiteral("Item3"), {180, 111, 2840, 300}, QStringLiteral("County of Residence"), true),
        boundBox(QStringLiteral("txtRES_COUNTY_ID"), {3280, 111, 1904, 300}, QStringLiteral("RES_COUNTY_ID"),
            QStringLiteral("00"), Right),
        boundBox(QStringLiteral("Text1"), {5296, 111, 4784, 300}, QStringLiteral("RES_COUNTY_NAME"), QString(), Left),
        frame::label(QStringLiteral("Item8"), {180, 471, 2840, 300}, QStringLiteral("District of Residence"), true),
        boundBox(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {3280, 471, 1904, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("0;(0)"), Right),
        boundBox(QStringLiteral("Text2"), {5296, 471, 4784, 300}, QStringLiteral("RES_SCHOOL_DISTRICT_NAME"),
            QString(), Left),
        {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape3"), .rect = {144, 840, 14106, 45},
            .foreColor = QColor(64, 0, 64)},
        frame::label(QStringLiteral("Label5"), {144, 1095, 5200, 300}, QStringLiteral("Regular ADA"), true),
    };
    // The names and headings run in parallel, and the same index picks the column's left edge.
    // Both must keep the order of Spans, or a heading would stand above another span's figures.
    const std::array<const char*, 5> headingNames{"Item1", "Item2", "Label6", "Label8", "Label10"};
    const std::array<const char*, 5> headings{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
    for (std::size_t i = 0; i < headings.size(); ++i)
        controls.push_back(frame::label(QString::fromLatin1(headingNames[i]),
            {frame::ColumnLeft[i], 1104, frame::CellWidth, frame::CellHeight}, QString::fromLatin1(headings[i]), true,
            Centre));
    for (const Line& line : lines()) {
        controls.push_back(frame::label(QString::fromLatin1(line.captionLabel),
            {144, line.top, line.captionWidth, line.captionHeight}, line.caption, line.bold, Left));
        // The number starts at 5500, just clear of the widest captions, which end at 144 + 5328 =
        // 5472.
        controls.push_back(frame::label(QString::fromLatin1(line.numberLabel), {5500, line.top, 510, frame::CellHeight},
            QString::fromLatin1(line.code), false, Centre));
        // The span must be taken by reference: its address less the start of the array gives the
        // column index, so Grades7TO8 gives 2. A copy would have an address outside the array.
        for (const QString& span : Spans) {
            const QString column = line.stem + u'_' + span + line.ending;
            frame::addValueBox(controls, QStringLiteral("txt") + column, column,
                {frame::ColumnLeft[&span - Spans.data()], line.top, frame::CellWidth, frame::CellHeight},
                frame::Money);
        }
    }
    return controls;
}

ReportLayout buildLayout()
{
    // The 7845 passed here equals the bottom edge of line A-10, 7345 + 500, so look at it again
    // when the last line moves or grows.
    ReportLayout layout = frame::layout(QStringLiteral("rptCS_BA"), 1605, 7845, detail(), 1110);
    // Leaves room for the widest control, the rule under the heading, which ends at 144 + 14106 =
    // 14250.
    layout.reportWidth = 14268;
    // Sections are picked by name, and a name that matches none changes nothing and raises no
    // error.
    for (SectionLayout& section : layout.sections) {
        if (section.name == u"Section3")
            section.keepTogether = true;
        if (section.name == u"Sect65")
            section.height = 2;
    }
    return layout;
}

} // namespace

const ReportLayout& rptCS_BALayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls do no layout work.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptCS_BA()
{
    // Each call makes a separate report that the caller owns, from the one cached layout.
    return std::make_unique<Report>(rptCS_BALayout(), frame::events(QStringLiteral("rptCS_BA")));
}

} // namespace screens::charter
