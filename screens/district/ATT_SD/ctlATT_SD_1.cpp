/*
 * Describes a page of thirty boxes, six lines by five columns, as data for the base class.
 * makeDescription crosses the line table with the column list, makes each field name from a line's
 * stem and a column's span, and then adds headings, numbers and captions. The finished description
 * is built once and shared by the instances of the control.
 */
#include "screens/district/ATT_SD/ctlATT_SD_1.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// Box columns, 1380 wide at a pitch of 1410; their headings stand at Top 540.
constexpr auto columns = gradeSpanColumns(6015);

// Boxes and caption have separate tops so that a box can stand level with the middle of a tall
// caption. In A-3 the caption spans 2370 to 2970 and the box 2520 to 2820, both centred on 2670.
struct Line {
    const char* number;
    const char* stem;
    int top;           // of the line's boxes and line number
    QRect caption;     // Left, Top, Width, Height
    const char* text;
    bool totalsOnly;   // every box of the line is a total
};

const std::array<Line, 6> lines{{
    {"A-1", "RegularADA", 1050, {120, 1050, 5100, 600},
     "Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and Continuation Zerirovad)",
     false},
    {"A-2", "ExtYearSpEd", 1860, {120, 1860, 5100, 300},
     "Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)", false},
    {"A-3", "SpEd_56366", 2520, {120, 2370, 5100, 600},
     "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, Nonsectarian Schools - "
     "Licensed Children's Institutions",
     false},
    {"A-4", "ExtYearSpEd_56366", 3330, {120, 3180, 5100, 600},
     "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
     "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
     false},
    {"A-5", "CommDaySchool", 3990, {120, 3990, 4050, 195}, "Community Day School [EC 48660] (Divisor 70/135/180) ",
     false},
    {"A-6", "ADATotal", 4500, {120, 4500, 5100, 300}, "ADA Totals (Sum of A-1 through A-5)", true},
}};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_1");
    page.frame.canvasSize = {13155, 6120};
    page.frame.endSentinelTabIndex = 41;

    // Tab positions 1 to 30 in reading order.
    int tabIndex = 1;
    for (const Line& line : lines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // True for the last column of every line and for all of A-6, so 20 boxes stay open for
            // entry. The first closed one is the Total of A-1, at tab position 5.
            const bool total = line.totalsOnly || c == columns.size() - 1;
            FieldDescription field;
            // Line A-2 in the second column gives ExtYearSpEd_Grades4TO6, at tab position 5 + 2 =
            // 7.
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span);
            field.tabIndex = tabIndex++;
            field.rect = {columns[c].left, line.top, boxWidth, boxHeight};
            if (total) {
                field.tag = QStringLiteral("disabled");
                field.digits = 10;
                field.backColor = QColor(224, 224, 224);
                field.bold = true;
            }
            page.fields.push_back(field);
        }
    }

    const auto bold = true;
    page.labels.push_back(
        {QStringLiteral("lblFieldsH"), -1, QStringLiteral("Regular ADA"), {120, 540, 5100, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 540, boxWidth, 300}, bold, Qt::AlignHCenter});
    // The label index is the line's place in the table, so A-1 has 0 and A-6 has 5, here and in
    // the captions below. A line put in between shifts the indexes after it.
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields1"), static_cast<int>(i), QString::fromLatin1(lines[i].number),
            {5400, lines[i].top, 600, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields"), static_cast<int>(i), QString::fromUtf8(lines[i].text),
            lines[i].caption, lines[i].totalsOnly, Qt::AlignLeft});
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_1::pageDescription()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the controls made from it.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_1::ctlATT_SD_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_1"));
}

} // namespace screens::district
