/*
 * Describes a page of 35 boxes whose behaviour is set cell by cell. Each line of the table names
 * the kind of its five boxes, and makeDescription turns that kind into tag, colour, digits and
 * whether the field has a property. The same table drives setLEAType, which the description
 * carries as the page's enabling rule and which finds boxes by the names makeDescription gave
 * them. Changing a kind in the table can therefore change both the look of a box and whether the
 * period closes it.
 */
#include "screens/district/ATT_SD/ctlATT_SD_2.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/GradeCodeRule.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// The last column starts at 11760 and its boxes end at 13140, just inside the canvas width of
// 13155, so a larger first left would need a wider canvas.
constexpr auto columns = gradeSpanColumns(6120);

// What a box of the page is.
enum class Cell {
    Entry,      // typed by the district
    PeriodRule, // typed, but closed at P-1
    Sum,        // the line's total, computed on save
    Copy,       // a copy of one span, computed on save; no property
    Stored,     // shows and keeps what the row holds; no property
};

struct Line {
    const char* number;
    const char* stem;
    int top;
    int descriptionHeight;
    const char* description;
    std::array<Cell, 5> cells;
    // The Grades 7-8, 9-12 and Total boxes show a blank before a negative's parenthesis.
    bool blankBeforeParenthesis = false;
    bool boldTotal = false;
};

constexpr auto E = Cell::Entry;
constexpr auto P = Cell::PeriodRule;
constexpr auto S = Cell::Sum;
constexpr auto C = Cell::Copy;
constexpr auto St = Cell::Stored;

// Each top leaves room for the caption above it: B-1 starts at 1056 and is 1000 high, so it ends
// at 2056, and B-2 starts at 2074. A text that needs more height must push down the lines after
// it.
const std::array<Line, 7> lines{{
    {"B-1", "ADA_IndStudy", 1056, 1000,
     "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A or in the Attendance "
     "Supplement School District, Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer, and Attendance "
     "Basic Aid Open Enrollment entry screens",
     {E, E, E, E, S}, false, true},
    {"B-2", "ADA_NEIndStudy", 2074, 1100,
     "Full-Time Traditional Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not "
     "included in Section A or in the Attendance Supplement School District, Attendance Basic Aid "
     "Choice/Court-Ordered Voluntary Pupil Transfer, and Attendance Basic Aid Open Enrollment entry screens ",
     {P, P, P, P, S}, false, true},
    {"B-3", "CourseBasedIndStudy", 3192, 1000,
     "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A or in the Attendance "
     "Supplement School District, Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer, and Attendance "
     "Basic Aid Open Enrollment entry screens ",
     {E, E, E, E, S}, true, false},
    {"B-4", "CourseBasedIndStudyNotElig", 4210, 1100,
     "Course Based Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not included "
     "in Section A or in the Attendance Supplement School District, Attendance Basic Aid Choice/Court-Ordered "
     "Voluntary Pupil Transfer, and Attendance Basic Aid Open Enrollment entry screens ",
     {P, P, P, P, S}, true, false},
    {"B-5", "ADA_TransK", 5328, 800,
     "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 through "
     "A-5, TK/K-3 Column, First Year ADA Only)",
     {E, St, St, St, C}, false, true},
    {"B-6", "ADA_Continuation", 6151, 550,
     "ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)",
     {St, St, St, E, C}, false, true},
    {"B-7", "ADA_Opportunity", 6720, 600,
     "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)",
     {St, St, St, St, E}, false, false},
}};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
// Place of the Total column in gradeSpanColumns, counted from 0; it must follow if a span is added
// there.
constexpr std::size_t totalColumn = 4;

// The period rule of this page: the span boxes of the lines not eligible for
// general funding are closed while the program's period is P-1.
constexpr qint32 closedPeriod = 1;

void setLEAType(entry::FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    // The grade rule runs first over the page's controls, so for the eight PeriodRule boxes of B-2
    // and B-4 the period has the last word.
    entry::applyGradeCodeRule(page.Controls(), GParam);
    // The period is the program's, not the screen's copy of it.
    const bool closed = core::gGlobalParam.ReportPeriod == closedPeriod;
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (line.cells[c] != Cell::PeriodRule)
                continue;
            QWidget* box = page.box(QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span));
            // Both states are set, so a later run in another period opens the boxes that a run at
            // P-1 had closed.
            if (closed)
                core::Utilities::DisableControl(box);
            else
                core::Utilities::EnableControl(box);
        }
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_2");
    page.frame.canvasSize = {13155, 7740};
    page.frame.endSentinelTabIndex = 54;
    page.enablingRule = setLEAType;

    int tabIndex = 1;
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Cell cell = line.cells[c];
            const bool total = c == totalColumn;
            FieldDescription field;
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span);
            field.tabIndex = tabIndex++;
            field.rect = {columns[c].left, line.top, boxWidth, boxHeight};
            // Applies to B-3 and B-4 from Grades 7-8 on. The part after the semicolon is for
            // negatives and begins with a blank, so -5 shows as a blank followed by (5.00).
            if (line.blankBeforeParenthesis && c >= 2)
                field.format = QStringLiteral("#,##0.00; (#,##0.00)");
            // Computed totals get 10 digits and the other boxes 7. The Total of B-7 is typed, not
            // computed, so it stays at 7.
            field.digits = total && cell != Cell::Entry ? 10 : 7;
            field.bold = total && line.boldTotal;
            if (cell == Cell::Sum || cell == Cell::Copy || cell == Cell::Stored) {
                field.tag = QStringLiteral("disabled");
                field.backColor = QColor(224, 224, 224);
            }
            // The 2 copies and 10 stored cells have none, which leaves 23 of the 35 boxes with a
            // property.
            field.hasProperty = cell != Cell::Copy && cell != Cell::Stored;
            // The flag for the blank also marks the Totals that the Tab key passes over, those of
            // B-3 and B-4. They still use up tab positions 15 and 20, so the numbers of later
            // boxes do not depend on it.
            field.tabStop = !(total && line.blankBeforeParenthesis);
            page.fields.push_back(field);
        }
    }

    const auto bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), -1, QStringLiteral("Other"), {120, 540, 5280, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 540, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields1"), static_cast<int>(i), QString::fromLatin1(lines[i].number),
            {5505, lines[i].top, 600, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields"), static_cast<int>(i),
            QString::fromLatin1(lines[i].description), {120, lines[i].top, 5280, lines[i].descriptionHeight}});
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_2::pageDescription()
{
    // One description serves all instances, so the enabling rule inside it gets the page as an
    // argument and must keep no state of a single page.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_2::ctlATT_SD_2(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_2"));
}

} // namespace screens::district
