/*
 * Builds the printed allocation as a report layout: the residence rows, the column heads and ten
 * lines of five value boxes in the detail section. detail() works out the controls, makeLayout()
 * puts them in the common charter frame, and the finished layout is kept and shared by every
 * report made from it. Each value box is bound to a column whose name is put together from stem,
 * span and ending.
 */
#include "screens/charter/ATTCSADAALLOCATION/rptAttCsADAAllocation.h"

#include "screens/charter/common/CharterReportFrame.h"
#include "screens/charter/common/ResidenceReportRows.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// The order has to follow frame::ColumnLeft, which is read with the same index; swapping two
// entries would print a span's figures under another span's heading.
const std::array<QString, 5> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};

// Ends in a space. D-5 prints it as it stands, while D-7 trims it before adding " (Divisor 175)",
// so that only one space comes between the two texts.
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
    bool bold;
};

std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    frame::addResidenceRows(
        controls, 324, 255, QStringLiteral("RES_COUNTY_NAME"), QStringLiteral("RES_SCHOOL_DISTRICT_NAME"));
    frame::addColumnHeads(controls, 1104, QStringLiteral("D"));

    // Tops are set by hand from the caption heights. D-5 starts at 3602 and is 990 high, so it
    // ends at 4592, and D-6 follows 75 lower at 4667. A taller caption means moving every line
    // below it.
    const std::array<Line, 10> lines{{
        {"D-1", QStringLiteral("Regular ADA"), 4608, 300, 1614, "RegularADA", "", false},
        {"D-2", QStringLiteral("Classroom-based ADA included in D-1"), 4608, 300, 1989, "RegularADA", "_CB", false},
        {"D-3", QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"), 5328, 500, 2508,
            "ExtYearSpEd", "", false},
        {"D-4", QStringLiteral("Classroom-based ADA included in D-3"), 5328, 300, 3083, "ExtYearSpEd", "_CB", false},
        {"D-5", SpecialEducation, 5190, 990, 3602, "SpEd_56366", "", false},
        {"D-6", QStringLiteral("Classroom-based ADA included in D-5"), 5190, 300, 4667, "SpEd_56366", "_CB", false},
        {"D-7", QStringLiteral("Extended Year ") + SpecialEducation.trimmed() + QStringLiteral(" (Divisor 175)"), 5200,
            990, 5186, "ExtYearSpEd_56366", "", false},
        {"D-8", QStringLiteral("Classroom-based ADA included in D-7"), 5200, 300, 6251, "ExtYearSpEd_56366", "_CB",
            false},
        {"D-9", QStringLiteral("ADA Totals (Sum of D-1 through D-7 excluding classroom-based ADA)"), 5200, 500, 6770,
            "ADATotal", "", true},
        {"D-10",
            QStringLiteral("Classroom-based ADA Totals (Sum of D-2 through D-10 including only classroom-based ADA)"),
            5200, 300, 7403, "ADATotal", "_CB", true},
    }};
    for (const Line& line : lines) {
        const QString code = QString::fromLatin1(line.code);
        // Only the caption follows the line's bold flag; the code beside it stays regular on the
        // total lines too.
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + code,
            {144, line.top, line.captionWidth, line.captionHeight}, line.caption, line.bold));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + code, {5500, line.top, 510, 300}, code, false,
            TextAlign::Center));
        for (size_t i = 0; i < Spans.size(); ++i) {
            // Line D-6 with the span Grades7TO8 gives SpEd_56366_Grades7TO8_CB, and its box is
            // that name with txt in front.
            const QString column = QString::fromLatin1(line.stem) + u'_' + Spans[i] + QString::fromLatin1(line.ending);
            frame::addValueBox(controls, QStringLiteral("txt") + column, column,
                {frame::ColumnLeft[i], line.top, frame::CellWidth, frame::CellHeight}, frame::Money);
        }
    }
    return controls;
}

ReportLayout makeLayout()
{
    ReportLayout layout = frame::layout(QStringLiteral("rptAttCsADAAllocation"), 1605, 7920, detail(), 1110);
    // One district of residence never runs over two pages.
    detailSection(layout).keepTogether = true;
    return layout;
}

} // namespace

const ReportLayout& rptAttCsADAAllocationLayout()
{
    static const ReportLayout layout = makeLayout();
    return layout;
}

// Each call makes a new report with its own event handlers; the layout alone is shared, so it must
// not be changed through one of them.
std::unique_ptr<Report> createRptAttCsADAAllocation()
{
    return std::make_unique<Report>(
        rptAttCsADAAllocationLayout(), frame::events(QStringLiteral("rptAttCsADAAllocation")));
}

} // namespace screens::charter
