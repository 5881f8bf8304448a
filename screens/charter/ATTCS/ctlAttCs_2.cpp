/*
 * Lays out the entry page for one track at a time and passes it, with the list of its ADA box
 * names, to the shared track page. Eight lines crossed with the grade spans give forty boxes,
 * placed below a track list and a box for school days. The description is built once and shared,
 * and the name list is then read back from it, so the two cannot drift apart. All ADA names end in
 * "_Track", which is what that list selects by and what the form's track formulas expect.
 */
#include "screens/charter/ATTCS/ctlAttCs_2.h"

#include "screens/charter/CharterGradeSpans.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;


// A row of the ADA grid; stem and ending frame the span in the box name, and the suffix "_Track"
// is added when the box is made.
struct Line {
    const char* number;
    const char* stem;
    const char* ending;
    const char* caption;
    int top;
    int captionHeight;
};

// Starts at C-3 because C-1 and C-2 are the track list and the school days, which are added
// separately. The order sets tab order, label indexes and the order of the names given to the base
// class.
const std::array<Line, 8> lines{{
    {"C-3", "RegularADA", "", "Regular ADA", 1920, 300},
    {"C-4", "RegularADA", "_CB", "Classroom-based ADA included in C-3", 2310, 300},
    {"C-5", "ExtYearSpEd", "", "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 2670, 390},
    {"C-6", "ExtYearSpEd", "_CB", "Classroom-based ADA included in C-5", 3120, 300},
    {"C-7", "SpEd_56366", "",
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        3510, 660},
    {"C-8", "SpEd_56366", "_CB", "Classroom-based ADA included in C-7", 4200, 300},
    {"C-9", "ExtYearSpEd_56366", "",
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)], and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions - (Divisor 175)",
        4590, 660},
    {"C-10", "ExtYearSpEd_56366", "_CB", "Classroom-based ADA included in C-9", 5280, 300},
}};

constexpr std::array<int, 5> columnLefts{5925, 7605, 9240, 10920, 12600};
// These texts are separate from charterSpans, yet stand over its boxes, so both must keep the same
// column order.
constexpr std::array<const char*, 5> headings{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCs_2");
    page.frame.canvasSize = {14280, 5880};
    // The grid uses tab indexes 2 to 41 (8 lines of 5 boxes), so the sentinel comes after the last
    // box.
    page.frame.endSentinelTabIndex = 43;
    // No box is opened or closed by the LEA.
    page.enablingRule = [](entry::FieldGridControl&, const core::clsGlobalParam&) {};

    page.fields.push_back(TrackEntryPage::trackList({5925, 600, 1500, 315}));
    page.fields.push_back(TrackEntryPage::trackDays({5925, 1080, boxWidth, boxHeight}));

    // Counts on across lines: C-3 takes 2 to 6, C-4 takes 7 to 11.
    int tabIndex = 2;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < charterSpans.size(); ++column) {
            const bool total = column == charterSpans.size() - 1;
            FieldDescription field;
            // The line's ending goes in before the suffix, giving for example
            // "RegularADA_Total_CB_Track" for a span named "Total". Swapping the two would break
            // the match with the form's "_CB_Track" columns.
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
                + QString::fromLatin1(line.ending) + QStringLiteral("_Track");
            field.tabIndex = tabIndex++;
            field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
            field.format = QStringLiteral("#,##0.00; (#,##0.00)");
            field.negativeAllowed = true;
            // The total is computed at save, so it is closed to typing and skipped by Tab. The
            // grade boxes get no level tag, as the empty enabling rule above has no use for one.
            if (total) {
                field.tag = QStringLiteral("disabled");
                field.tabStop = false;
                field.backColor = QColor(224, 224, 224);
                field.digits = 10;
            } else {
                field.backColor = Qt::white;
            }
            page.fields.push_back(field);
        }
    }

    const bool bold = true;
    page.labels.push_back({QStringLiteral("Label1"), -1, QStringLiteral("Select Track"), {240, 600, 1695, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 0, QStringLiteral("C-1"), {5340, 600, 420, 300}, bold,
        Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields"), 0,
        QStringLiteral("Number of school days from July 1 through June 30"), {240, 1080, 3615, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 1, QStringLiteral("C-2"), {5340, 1080, 420, 300}, bold,
        Qt::AlignHCenter});
    for (std::size_t column = 0; column < headings.size(); ++column)
        page.labels.push_back({QStringLiteral("lblFieldsH"), static_cast<int>(column),
            QString::fromLatin1(headings[column]), {columnLefts[column], 1560, boxWidth, 195}, bold,
            Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // C-10 is the last line and has one character more than the others, so its label starts 60
        // further left and is 120 wider.
        const bool wide = i == lines.size() - 1;
        // Number labels start at index 2, since C-1 and C-2 hold 0 and 1. Captions start at 1,
        // after the school-days caption at 0, so C-10 ends up with 9 and 8.
        page.labels.push_back({QStringLiteral("lblFields1"), static_cast<int>(i) + 2, QString::fromLatin1(line.number),
            {wide ? 5280 : 5340, line.top, wide ? 540 : 420, 195}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), static_cast<int>(i) + 1, QString::fromUtf8(line.caption),
            {240, line.top, 5000, line.captionHeight}});
    }
    return page;
}

// The 40 track boxes in line order.
QStringList trackBoxes()
{
    QStringList names;
    // Filters the finished description instead of composing the names again, so a line added to
    // the table is picked up here without further change.
    for (const FieldDescription& field : ctlAttCs_2::pageDescription().fields)
        if (field.name.endsWith(QLatin1String("_Track")))
            names << field.name;
    return names;
}

} // namespace

const PageDescription& ctlAttCs_2::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// Both arguments come from functions that do not touch this object, and trackBoxes reads the same
// shared description, so the order in which they are evaluated does not matter.
ctlAttCs_2::ctlAttCs_2(QWidget* parent)
    : TrackEntryPage(pageDescription(), trackBoxes(), parent)
{
    setObjectName(QStringLiteral("ctlAttCs_2"));
}

} // namespace screens::charter
