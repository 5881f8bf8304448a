#pragma once

#include "platform/report/ReportFont.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

namespace platform::report {

// What a control of a section is:
//   Label      - a caption (fixed, or written by code; may hold line breaks
//                and the placeholders "%p", "%P", "%d", "%T", "%i");
//   Field      - the value of a column of the current row, shown with a format;
//   Function   - an aggregate of a column over rows (see Aggregate);
//   Line       - a horizontal or vertical rule drawn with the fore colour;
//   Box        - a rectangle outline in the fore colour;
//   FilledRect - a rectangle filled with the fore colour (rules, shaded cells).
enum class ControlKind { Label, Field, Function, Line, Box, FilledRect };

enum class TextAlign { Left, Right, Center };

// The functions of a Function control. Count counts the rows whose column is
// not Null (all rows when no column is named); Sum, Min, Max and Average skip
// Null values; Sum of no value is 0, the others give Null.
enum class Aggregate { Sum, Count, Min, Max, Average };

// Which rows a Function control covers:
//   Section        - the rows of the section it stands in: its group for a group
//                    header or footer, all rows for the report header or footer,
//                    the current row for the detail;
//   RunningInGroup - from the first row of the enclosing group (the innermost
//                    group for the detail, the next outer group for a group
//                    section) up to the current row or the end of the group;
//   RunningInReport - from the first row of the report up to the same point.
enum class AggregateRange { Section, RunningInGroup, RunningInReport };

// A text whose lines are the records of a list (one LEA, one line of classes
// a line). Where it does not fit on a page, the page may end between its
// records, below its first one, which stays with its headings: the controls
// from `headingsTop` (in twips from the section's top, at or above the
// list's top) down to it. Any other control that fits on a page moves whole
// to the next page.
struct RecordList {
    int headingsTop = 0;
};

// One control as the layout describes it. Geometry in twips, relative to the
// top left corner of its section.
struct ControlLayout {
    ControlKind kind = ControlKind::Label;
    QString name{};
    QRect rect{};          // left, top, width, height
    QString caption{};     // Label
    QString dataField{};   // Field, Function: the column (matched without regard to case)
    QString format{};      // Field, Function: a format of platform::format; empty shows the value's text
    std::optional<ReportFont> font{}; // none: the report's default font
    TextAlign align = TextAlign::Left;
    bool wordWrap = true;  // text breaks at word boundaries within the width
    bool visible = true;
    QColor foreColor = QColor(0, 0, 0);
    QColor backColor{};    // invalid: transparent
    Aggregate aggregate = Aggregate::Sum;             // Function
    AggregateRange range = AggregateRange::Section;   // Function
    int lineWidth = 15;    // Line, Box: pen width in twips
    std::optional<RecordList> recordList{}; // Label, Field: its lines are records
    // Label, Field: a text the page may end between the lines of, for a note
    // that can be longer than its box. Where it does not fit on its page, as
    // many of its lines as fit stay and the rest print at the top of the
    // next page; without it, a text that fits on a page moves whole. Blank
    // lines (of spaces and tabs, or empty) at the end of such a text take no
    // room, so its box grows only down to its last line that prints.
    bool linesDivide = false;
};

} // namespace platform::report
