/*
 * Lays out the page as data: a grid of boxes from the shared Section A lines and grade span
 * columns, two single boxes below it, and then the labels for both. The fields and labels are made
 * in separate passes over the same tables, so a box and its caption stay in step. The finished
 * description is kept in pageDescription and given to ResidencePage by the constructor.
 */
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_1.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"
#include "screens/district/ATT_SD/SectionALines.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

constexpr auto columns = gradeSpanColumns(6000);
// The grade codes of the four span columns; the Total column has none.
constexpr std::array<const char*, 4> spanTags{"K;O;T;3", "4;5;6", "7;8", "9;A;B;C"};

const auto& lines = sectionALines;

// One row with a single box: its top is shared by the box and the line number, while the caption
// has a rectangle of its own.
struct SingleLine {
    const char* number;
    const char* field;
    int top;
    QRect caption;
    const char* text;
};

const std::array<SingleLine, 2> otherLines{{
    {"B-1", "ADA_Continuation", 5265, {120, 5265, 4740, 450},
        "ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)"},
    {"B-2", "ADA_Opportunity", 5880, {120, 5880, 4500, 450},
        "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"},
}};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_SUPP_1");
    page.frame.canvasSize = {13155, 6600};
    page.frame.endSentinelTabIndex = 33;
    page.propertyNamesInCapitals = false;

    // Numbers run along each line and then down: with five columns the first line takes 1 to 5 and
    // the second 6 to 10, and the two single boxes go on from there. An added line shifts the
    // numbers after it, but endSentinelTabIndex is a fixed number set apart from this count.
    int tabIndex = 1;
    for (const SectionALine& line : lines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The Total column is display-only on every line, and a totalsOnly line is so in all
            // its columns. This also keeps spanTags in range: it has four entries, and the fifth
            // column, index 4, never reaches the branch that reads it.
            const bool shownOnly = line.totalsOnly || c == columns.size() - 1;
            FieldDescription field;
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span);
            field.tabIndex = tabIndex++;
            field.rect = {columns[c].left, line.top, boxWidth, boxHeight};
            if (shownOnly) {
                field.tag = QStringLiteral("disabled");
                field.digits = 10;
                field.backColor = QColor(224, 224, 224);
                field.bold = true;
            } else {
                field.tag = QString::fromLatin1(spanTags[c]);
            }
            page.fields.push_back(field);
        }
    }
    for (const SingleLine& line : otherLines) {
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tabIndex = tabIndex++;
        // The single boxes stand in the first span column but get no tag, so they are not tied to
        // that column's grades.
        field.rect = {columns[0].left, line.top, boxWidth, boxHeight};
        page.fields.push_back(field);
    }

    constexpr bool bold = true;
    page.labels = entry::ResidencePage::headingLabels(60, 1002, 1001);
    page.labels.push_back(
        {QStringLiteral("lblFieldsH"), -1, QStringLiteral("Regular ADA"), {120, 960, 5100, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 960, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(lines[i].number),
            {5400, lines[i].top, 600, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.labels.push_back({QStringLiteral("lblFields"), int(i), QString::fromLatin1(lines[i].text),
            lines[i].caption, lines[i].totalsOnly, Qt::AlignLeft});
    page.labels.push_back({QStringLiteral("lblFieldsO"), -1, QStringLiteral("Other"), {120, 4920, 7995, 300}, bold});
    for (std::size_t i = 0; i < otherLines.size(); ++i) {
        const SingleLine& line = otherLines[i];
        // Label indexes go on after the Section A lines, so that lblFields1 and lblFields do not
        // repeat an index: after n lines, B-1 gets n and B-2 gets n + 1.
        page.labels.push_back({QStringLiteral("lblFields1"), int(lines.size() + i), QString::fromLatin1(line.number),
            {5400, line.top, 600, 420}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), int(lines.size() + i), QString::fromLatin1(line.text),
            line.caption, false, Qt::AlignLeft});
    }
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_SUPP_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_SUPP_1::ctlATT_SD_SUPP_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_SUPP_1"));
}

} // namespace screens::district
