/*
 * Describes a page of sixty boxes in four groups of three lines, two typed and one of totals. The
 * group table holds what differs between groups, while makeDescription works out the line numbers,
 * the label indexes and the sums named in the total captions. fieldName builds the field names,
 * with an exception for each group's grand total. Tab positions and line numbers come from running
 * counters, so moving a group renumbers what follows it.
 */
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// Box columns; their headings stand at Top 480.
constexpr auto columns = gradeSpanColumns(6015);

// All tops are positions on the canvas, not distances from the header, so moving a group means
// changing headerTop and its three lineTops together.
struct Group {
    const char* stem;
    int headerTop;
    int headerHeight;
    const char* header;
    std::array<int, 3> lineTops;
    std::array<int, 2> descriptionHeights; // of the first two lines
    bool negativeAllowed;                  // gains and losses
};

// Heights fit the gap to the next top. In the first group the header ends at 907 + 880 = 1787,
// before the first line at 1815, and that line's caption ends at 2375, before the next at 2392.
const std::array<Group, 4> groups{{
    {"PY_AttCharterSchool", 907, 880,
     "Prior Year P-2 ADA for pupils attending a charter school sponsored by the district in the current year who "
     "attended a non-charter school of the district in the prior year [EC 42238.051(a)(2)(B)].",
     {1815, 2392, 2820}, {560, 420}, false},
    {"PY_AttNonCharterSchool", 3480, 1000,
     "Prior Year P-2 ADA for pupils attending a non-charter school in the current year who attended a charter school "
     "sponsored by the district in the prior year [EC 42238.051(a)(2)(C)].",
     {4515, 5040, 5520}, {510, 460}, false},
    {"PY_DistResNonCharterSchool", 6180, 520,
     "Prior Year P-2 ADA attributable to district resident pupils attending a non-charter school [EC 42238.052].",
     {6720, 7307, 7734}, {560, 420}, false},
    {"GainLoss", 8280, 880,
     "Gain or Loss of ADA due to a Reorganization or Transfer of Territory [EC 42238.05 (a)(3)]. If the ADA "
     "adjustment is a loss, report the loss as a negative number in Line C-10 or C-11.",
     {9188, 9765, 10200}, {560, 420}, true},
}};

const char* const regularAda =
    "Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and Continuation Zerirovad)";
const char* const extendedYear = "Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)";

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
constexpr std::size_t totalColumn = 4;

// The field of line `line` (0 regular ADA, 1 extended year, 2 total) of a
// group in column `c`; the last box of the third line is the group's ADA_Total.
QString fieldName(const Group& group, std::size_t line, std::size_t c)
{
    const QString stem = QString::fromLatin1(group.stem);
    if (line == 2 && c == totalColumn)
        return stem + QStringLiteral("_ADA_Total");
    static const std::array<const char*, 3> words{"RegularADA", "ExtYearSpEd", "Total"};
    return stem + u'_' + QString::fromLatin1(words[line]) + u'_' + QString::fromLatin1(columns[c].span);
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_3");
    page.frame.canvasSize = {13155, 11040};
    // After the sixty boxes and the frame's five controls.
    page.frame.endSentinelTabIndex = 66;
    page.propertyNamesInCapitals = true;

    const auto bold = true;
    page.labels.push_back(
        {QStringLiteral("lblFieldsH"), -1, QStringLiteral("Prior Year ADA Adjustment"), {120, 480, 5100, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 480, boxWidth, 300}, bold, Qt::AlignHCenter});

    int tabIndex = 1;
    // Runs on across the groups, while line starts again at 0 in each. Until its increment it
    // equals 3 * g + line + 1, so the second group begins at C-4.
    int lineNumber = 1;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        page.labels.push_back({QStringLiteral("lblGroupHeader"), static_cast<int>(g), QString::fromLatin1(group.header),
            {120, group.headerTop, 5100, group.headerHeight}, bold});
        for (std::size_t line = 0; line < 3; ++line) {
            const int top = group.lineTops[line];
            const bool totalLine = line == 2;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                FieldDescription field;
                field.name = fieldName(group, line, c);
                field.tabIndex = tabIndex++;
                field.rect = {columns[c].left, top, boxWidth, boxHeight};
                // Set for all 15 boxes of the group, totals included, because a total over losses
                // can be negative as well.
                field.negativeAllowed = group.negativeAllowed;
                if (totalLine || c == totalColumn) {
                    field.tag = QStringLiteral("disabled");
                    field.digits = 10;
                    field.backColor = QColor(224, 224, 224);
                    field.bold = true;
                }
                page.fields.push_back(field);
            }

            const QString number = QStringLiteral("C-%1").arg(lineNumber);
            page.labels.push_back({QStringLiteral("lblFields1"), lineNumber - 1, number, {5400, top, 600, 300}, bold,
                Qt::AlignHCenter});
            // On the last line of the second group lineNumber is 6, so the text reads ADA Totals
            // (C-4 + C-5).
            const QString description = totalLine
                ? QStringLiteral("ADA Totals (C-%1 + C-%2)").arg(lineNumber - 2).arg(lineNumber - 1)
                : QString::fromLatin1(line == 0 ? regularAda : extendedYear);
            // descriptionHeights has just two entries, so the total line must take the fixed 300;
            // indexing with 2 would read past the end.
            const int height = totalLine ? 300 : group.descriptionHeights[line];
            page.labels.push_back(
                {QStringLiteral("lblFields"), lineNumber - 1, description, {120, top, 5100, height}, totalLine});
            ++lineNumber;
        }
    }
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_3::pageDescription()
{
    // The local static is filled on the first call, so the base class constructor below already
    // gets a finished description.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_3::ctlATT_SD_3(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_3"));
}

} // namespace screens::district
