/*
 * Builds the printed form of the school row as a list of positioned labels and value boxes, bound
 * to columns by name. A running top position carries through the whole layout: the questions
 * first, then the column heads, then one row for each line, and its final value becomes the height
 * of the detail section. The layout is made once and reused, while each call returns a new report
 * with its own events.
 */
#include "screens/charter/ATTCS/rptAttCs.h"

#include "screens/charter/common/CharterReportFrame.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// The order matches the column positions in frame::ColumnLeft, as both are read with the same
// index.
const std::array<QString, 5> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};

// Shared by A-5 and A-7; the latter puts "Extended Year " before it and the divisor after it, so a
// change of wording reaches both.
const QString SpecialEducation = QStringLiteral(
    "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - "
    "Licensed Children's Institutions");

// Filled by position in the table below, so a new member in the middle would shift the values of
// every row. The trailing members have defaults, which is why most rows stop after the ending.
struct Line {
    const char* code;
    QString caption;
    int height; // the caption's height; the next line starts below it
    QString stem;
    QString ending;
    // Tested column by column, and an empty entry falls back to the composed name.
    std::array<QString, 5> names{}; // when the columns are not stem_span+ending
    // B-1 turns off the three middle columns, leaving its first grade column and the total on
    // paper.
    std::array<bool, 5> printed{true, true, true, true, true};
};

// An empty ending marks the line's full ADA. B-2 leaves stem and ending empty and gives five
// names, while B-1 passes an empty names member just to reach the printed flags after it.
std::vector<Line> lines()
{
    return {
        {"A-1", QStringLiteral("Regular ADA"), 300, QStringLiteral("RegularADA"), {}},
        {"A-2", QStringLiteral("Classroom-based ADA included in A-1"), 300, QStringLiteral("RegularADA"),
            QStringLiteral("_CB")},
        {"A-3", QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"), 500,
            QStringLiteral("ExtYearSpEd"), {}},
        {"A-4", QStringLiteral("Classroom-based ADA included in A-3"), 300, QStringLiteral("ExtYearSpEd"),
            QStringLiteral("_CB")},
        {"A-5", SpecialEducation + u' ', 990, QStringLiteral("SpEd_56366"), {}},
        {"A-6", QStringLiteral("Classroom-based ADA included in A-5"), 300, QStringLiteral("SpEd_56366"),
            QStringLiteral("_CB")},
        {"A-7", QStringLiteral("Extended Year ") + SpecialEducation + QStringLiteral(" (Divisor 175)"), 990,
            QStringLiteral("ExtYearSpEd_56366"), {}},
        {"A-8", QStringLiteral("Classroom-based ADA included in A-7"), 300, QStringLiteral("ExtYearSpEd_56366"),
            QStringLiteral("_CB")},
        {"A-9", QStringLiteral("ADA Totals (Sum of A-1 through A-7 excluding classroom-based ADA)"), 500,
            QStringLiteral("ADATotal"), {}},
        {"A-10",
            QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-8 including only classroom-based ADA)"),
            500, QStringLiteral("ADATotal"), QStringLiteral("_CB")},
        {"A-11", QStringLiteral("Non classroom-based ADA Totals (Difference of A-9 and A-10)"), 500,
            QStringLiteral("ADATotal"), QStringLiteral("_NCB")},
        {"B-1",
            QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A "
                           "(Lines A-1, A-3, A-5 and A-7, TK/K-3 Column, First Year ADA Only)"),
            990, QStringLiteral("ADA_TransK"), {}, {}, {true, false, false, false, true}},
        {"B-2",
            QStringLiteral("Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 "
                           "and not included in A-11"),
            700, {}, {},
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12"), QStringLiteral("NCBAdaTotal")}},
        {"B-3", QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-11"), 500,
            QStringLiteral("CourseBasedIndStudy"), {}},
        {"B-4",
            QStringLiteral("Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) "
                           "and 51745.6, included in B-2"),
            700, QStringLiteral("CourseBasedIndStudyNotElig"), {}},
    };
}

// Appends to the list in reading order and returns the position below the last row. By the heights
// in the table this comes to 13780: the first line starts at 2800, the captions add 8370, the gaps
// 2250 and the "Other" heading 360.
int addDetail(std::vector<ControlLayout>& controls)
{
    // The second text does double duty: it is the column to print and, behind "lbl" or "txt", the
    // name of the control.
    const std::array<std::pair<QString, QString>, 6> answers{{
        {QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
            QStringLiteral("CeaseYN")},
        {QStringLiteral("Is this charter school in its first year of operation?"), QStringLiteral("FirstYearYN")},
        {QStringLiteral("Enter Date (month, day, year) that instruction commenced"),
            QStringLiteral("InstructionCommenceDate")},
        {QStringLiteral("Does this charter school operate multiple instructional tracks?"),
            QStringLiteral("IsMultiYN")},
        {QStringLiteral("Single Track Days of Operation"), QStringLiteral("NumberOfSchDayST")},
        {QStringLiteral("What is the site type of the charter school?"), QStringLiteral("SiteType")},
    }};
    // Six questions at steps of 360 bring this to 2260. The gap of 120 puts the column heads at
    // 2380, and another 420 puts A-1 at 2800.
    int top = 100;
    for (const auto& [caption, column] : answers) {
        controls.push_back(frame::label(QStringLiteral("lbl") + column, {144, top, 9000, 240}, caption));
        // The answers line up with the fourth grade column. The number of days gets a whole-number
        // format, and the other answers an empty one, since they are not all numbers.
        frame::addValueBox(controls, QStringLiteral("txt") + column, column,
            {frame::ColumnLeft[3], top, 3000, frame::CellHeight},
            column == u"NumberOfSchDayST" ? QStringLiteral("#,##0;(#,##0)") : QString());
        top += 360;
    }
    top += 120;
    frame::addColumnHeads(controls, top, QStringLiteral("A"));
    top += 420;
    for (const Line& line : lines()) {
        const QString code = QString::fromLatin1(line.code);
        // The heading takes up space of its own before the first B line, so the position moves
        // down before that line is placed.
        if (code == u"B-1") {
            controls.push_back(frame::label(QStringLiteral("lblOther"), {144, top, 5200, 240}, QStringLiteral("Other"),
                true));
            top += 360;
        }
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + code, {144, top, 5200, line.height},
            line.caption));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + code, {5444, top, 510, frame::CellHeight}, code,
            false, TextAlign::Center));
        for (size_t i = 0; i < Spans.size(); ++i) {
            // A skipped column leaves its place blank. The total of B-1 still lands under its
            // heading, because the position comes from the index and not from a count of printed
            // boxes.
            if (!line.printed[i])
                continue;
            // Composes "RegularADA_Grades4TO6_CB" for A-2 and takes "NCBAdaGrades4TO6" as given
            // for B-2. These must equal the column names that the form's save fills.
            const QString column = line.names[i].isEmpty() ? line.stem + u'_' + Spans[i] + line.ending : line.names[i];
            frame::addValueBox(controls, QStringLiteral("txt") + column, column,
                {frame::ColumnLeft[i], top, frame::CellWidth, frame::CellHeight}, frame::Money);
        }
        // The caption's height decides the step, as it can be taller than the value boxes. A-1 at
        // 2800 with a height of 300 puts A-2 at 3250.
        top += line.height + 150;
    }
    return top;
}

} // namespace

// The static layout is built on the first call, which also means that lines() runs once for all
// reports.
std::unique_ptr<Report> createRptAttCs()
{
    static const ReportLayout layout = [] {
        std::vector<ControlLayout> controls;
        // Kept as a statement of its own: addDetail must have filled the list before it is moved
        // into the layout, and the evaluation order of function arguments would not guarantee
        // that.
        const int height = addDetail(controls);
        return frame::layout(QStringLiteral("rptAttCs"), 1605, height, std::move(controls), 1110);
    }();
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptATTCS")));
}

} // namespace screens::charter
