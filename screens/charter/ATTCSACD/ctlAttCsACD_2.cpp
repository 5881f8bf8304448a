/*
 * Describes the multi-track page as data: a table of twenty lines crossed with five grade-span
 * columns yields the hundred track boxes with their names, places and tab indexes, and the labels
 * beside them. fieldName makes the names both for the boxes on the page and for the list that
 * trackBoxes gives the track routines, so the two agree. Description and list are each built once,
 * on first use, and handed to the TrackEntryPage base. The one piece of behaviour here is the
 * enabling rule, which reads the global gMultiTrackInUse.
 */
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "screens/charter/CharterGradeSpans.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::PageDescription;

// The table's order is that of the track values, not of the screen: D-11 and D-12 come after D-20
// but keep tab indexes 42 to 51, between D-10 and D-13. Moving an entry reorders trackBoxes; top
// and firstTabIndex alone place the line and its tab stops.
struct Line {
    const char* number;
    const char* caption;
    int top;
    // Field names: stem + "_" + span + ending + residence, or for the
    // community day school lines (stem "Cds") stem + short span + ending +
    // residence.
    const char* stem;
    // "_CB" on the classroom-based lines, empty on the lines they are included in.
    const char* ending;
    const char* residence;
    // A line takes five indexes, its Total included: D-3 has 2 to 6, so D-4 starts at 7.
    int firstTabIndex;
    QRect captionSize; // width and height only
    // From D-10 on the label starts 45 further left and is 90 wider, which keeps the middle in
    // place: 5370 + 165 and 5325 + 210 are both 5535.
    int numberLeft;
    int numberWidth;
};

// These captions serve a resident and a non-resident line each, this one D-5 and D-15, so a change
// of wording shows in both sections.
const char* const extendedYear = "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)";
const char* const nonpublic = "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
                              "Nonsectarian Schools - Licensed Children's Institutions";
const char* const nonpublicExtended = "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC "
                                      "56366(a)(7)], and/or Nonpublic, Nonsectarian Schools - Licensed Children's "
                                      "Institutions (Divisor 175)";
const char* const communityDay = "Community Day School [EC 48660] (Divisor 70/135/180)";

constexpr int captionWidth = 5100;
const QRect oneLine{0, 0, captionWidth, 300};
// Height for a caption that needs a second row: D-7 then runs from 4440 to 5040, clear of D-8 at
// 5160.
const QRect wrapped{0, 0, captionWidth, 600};

// In the order the track routines walk them.
const std::array<Line, 20> lines{{
    {"D-3", "Regular ADA", 2715, "RegularADA", "", "_Res", 2, oneLine, 5370, 330},
    {"D-4", "Classroom-based ADA included in D-3", 3150, "RegularADA", "_CB", "_Res", 7, oneLine, 5370, 330},
    {"D-5", extendedYear, 3570, "ExtYearSpEd", "", "_Res", 12, oneLine, 5370, 330},
    {"D-6", "Classroom-based ADA included in D-5", 4005, "ExtYearSpEd", "_CB", "_Res", 17, oneLine, 5370, 330},
    {"D-7", nonpublic, 4440, "SpEd_56366", "", "_Res", 22, wrapped, 5370, 330},
    {"D-8", "Classroom-based ADA included in D-7", 5160, "SpEd_56366", "_CB", "_Res", 27, oneLine, 5370, 330},
    {"D-9", nonpublicExtended, 5610, "ExtYearSpEd_56366", "", "_Res", 32, wrapped, 5370, 330},
    {"D-10", "Classroom-based ADA included in D-9", 6330, "ExtYearSpEd_56366", "_CB", "_Res", 37, oneLine, 5325,
        420},
    {"D-13", "Regular ADA", 7995, "RegularADA", "", "_NRes", 52, oneLine, 5325, 420},
    {"D-14", "Classroom-based ADA included in D-13", 8430, "RegularADA", "_CB", "_NRes", 57, oneLine, 5325, 420},
    {"D-15", extendedYear, 8850, "ExtYearSpEd", "", "_NRes", 62, oneLine, 5325, 420},
    {"D-16", "Classroom-based ADA included in D-15", 9285, "ExtYearSpEd", "_CB", "_NRes", 67, oneLine, 5325, 420},
    {"D-17", nonpublic, 9720, "SpEd_56366", "", "_NRes", 72, wrapped, 5325, 420},
    {"D-18", "Classroom-based ADA included in D-17", 10440, "SpEd_56366", "_CB", "_NRes", 77, oneLine, 5325, 420},
    {"D-19", nonpublicExtended, 10890, "ExtYearSpEd_56366", "", "_NRes", 82, wrapped, 5325, 420},
    {"D-20", "Classroom-based ADA included in D-19", 11610, "ExtYearSpEd_56366", "_CB", "_NRes", 87, oneLine, 5325,
        420},
    {"D-11", communityDay, 6840, "Cds", "", "_Res", 42, oneLine, 5325, 420},
    {"D-12", "Classroom-based ADA included in D-11", 7320, "Cds", "_CB", "_Res", 47, oneLine, 5325, 420},
    {"D-21", communityDay, 12000, "Cds", "", "_NRes", 92, oneLine, 5325, 420},
    {"D-22", "Classroom-based ADA included in D-21", 12480, "Cds", "_CB", "_NRes", 97, oneLine, 5325, 420},
}};

// The boxes that stand a little off their column or line, as designed.
struct Shift {
    const char* field;
    // Absolute position that replaces the computed one, not an offset from it.
    int left;
    int top;
};
const std::array<Shift, 9> shifts{{
    {"RegularADA_Grades4TO6_CB_Res", 7320, 3150},
    {"SpEd_56366_GradesTKTO3_CB_Res", 5880, 5175},
    {"SpEd_56366_Grades9TO12_CB_Res", 10110, 5175},
    {"ExtYearSpEd_56366_Grades4TO6_Res", 7320, 5610},
    {"SpEd_56366_Grades9TO12_CB_NRes", 10110, 10455},
    {"ExtYearSpEd_56366_Grades4TO6_NRes", 7320, 10890},
    {"Cds4TO6_Res", 7320, 6840},
    {"Cds9TO12_Res", 10080, 6840},
    {"Cds4TO6_NRes", 7320, 12000},
}};

// The labels of lines D-8 and D-18 stand with their shifted boxes.
int labelTop(const Line& line)
{
    // The QByteArray makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (QByteArray(line.number) == "D-8")
        return 5175;
    if (QByteArray(line.number) == "D-18")
        return 10455;
    return line.top;
}

// Columns stand 1410 apart, which leaves 30 between boxes 1380 wide. This array and shortSpans are
// indexed by the positions of charterSpans and need an entry for each of them, as the index is not
// checked.
constexpr std::array<int, 5> columnLefts{5880, 7290, 8700, 10110, 11520};
constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
// The Total carries its own underscore because fieldName joins these to the stem without one:
// "Cds4TO6_Res", but "Cds_Total_Res".
constexpr std::array<const char*, 5> shortSpans{"TKTO3", "4TO6", "7TO8", "9TO12", "_Total"};

// The result must match the row's column name exactly, as the boxes are copied by name. D-4 in the
// second column gives "RegularADA" + "_" + "Grades4TO6" + "_CB" + "_Res".
QString fieldName(const Line& line, std::size_t column)
{
    const QString stem = QString::fromLatin1(line.stem);
    const QString tail = QString::fromLatin1(line.ending) + QString::fromLatin1(line.residence);
    if (stem == QLatin1String("Cds"))
        return stem + QString::fromLatin1(shortSpans[column]) + tail;
    return stem + u'_' + QString::fromLatin1(charterSpans[column].span) + tail;
}

FieldDescription lineField(const Line& line, std::size_t column)
{
    FieldDescription field;
    field.name = fieldName(line, column);
    field.tabIndex = line.firstTabIndex + static_cast<int>(column);
    field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
    // moveTo keeps the size, so only the position changes: the 4-6 box of D-4 goes from left 7290
    // to 7320. A shift whose name matches no box has no effect.
    for (const Shift& shift : shifts)
        if (field.name == QLatin1String(shift.field))
            field.rect.moveTo(shift.left, shift.top);
    field.format = QStringLiteral("#,##0.00;(#,##0.00)");
    // The last span is the Total column. It keeps its tab index but is no tab stop.
    if (column == charterSpans.size() - 1) {
        // Computed by the host's save: shown, never typed.
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = QColor(224, 224, 224);
        field.bold = true;
        field.digits = 10;
    }
    return field;
}

// While the school reports by track every control of the page closes.
void applyTrackRule(FieldGridControl& page, const core::clsGlobalParam& /*GParam*/)
{
    // The rule only ever closes: with the flag at zero it returns and reopens nothing that an
    // earlier run closed.
    if (core::gMultiTrackInUse == 0)
        return;
    // The search is recursive, so controls nested inside others are closed too.
    for (QWidget* control : page.findChildren<QWidget*>())
        core::Utilities::DisableControl(control);
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsACD_2");
    page.frame.viewport = {0, 0, 15135, 13035};
    page.frame.canvasPosition = {0, 0};
    // The content has to fit in here: the Total column ends at 11520 + 1380 = 12900, and line D-22
    // at 12480 + 300 = 12780.
    page.frame.canvasSize = {13155, 12900};
    page.frame.horizontalBar = {120, 10680, 4935, 255};
    page.frame.verticalBar = {14400, 1080, 255, 4215};
    // Lies beyond the last box, the Total of D-22 with 97 + 4 = 101; lines added at the end must
    // stay below it.
    page.frame.endSentinelTabIndex = 103;
    page.enablingRule = applyTrackRule;

    page.fields.push_back(TrackEntryPage::trackList({5880, 1200, 1500, 315}));
    page.fields.push_back(TrackEntryPage::trackDays({5880, 1680, 1500, 300}));
    for (const Line& line : lines)
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(lineField(line, column));

    const bool bold = true;
    // Captions and line numbers are two label groups, each counted from 0 in the order of the
    // pushes. Four captions and two numbers come before the table, so D-3 gets caption 4 and
    // number 2; a label inserted earlier renumbers those after it.
    int captionIndex = 0;
    int numberIndex = 0;
    page.labels.push_back({QStringLiteral("lblFields"), captionIndex++, QStringLiteral("Select Track"),
        {120, 1200, captionWidth, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), numberIndex++, QStringLiteral("D-1"),
        {5370, 1200, 330, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFields"), captionIndex++,
        QStringLiteral("Number of school days from July 1 through June 30"), {120, 1680, captionWidth, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), numberIndex++, QStringLiteral("D-2"),
        {5370, 1680, 330, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFields"), captionIndex++, QStringLiteral("Resident ADA "),
        {120, 2280, captionWidth, 300}, bold});
    page.labels.push_back({QStringLiteral("lblFields"), captionIndex++, QStringLiteral("Non-Resident ADA"),
        {120, 7680, 1605, 195}, bold});
    constexpr std::array<const char*, 5> headLabels{
        "lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"};
    constexpr std::array<const char*, 5> heads{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
    // The headings have names of their own and so take -1 instead of a running index.
    for (std::size_t column = 0; column < heads.size(); ++column)
        page.labels.push_back({QString::fromLatin1(headLabels[column]), -1, QString::fromLatin1(heads[column]),
            {columnLefts[column], 2280, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (const Line& line : lines) {
        const int top = labelTop(line);
        page.labels.push_back({QStringLiteral("lblFields1"), numberIndex++, QString::fromLatin1(line.number),
            {line.numberLeft, top, line.numberWidth, 195}, bold});
        page.labels.push_back({QStringLiteral("lblFields"), captionIndex++, QString::fromUtf8(line.caption),
            {120, top, line.captionSize.width(), line.captionSize.height()}});
    }
    return page;
}

} // namespace

// The reference stays valid for the rest of the program, so callers may keep it.
const PageDescription& ctlAttCsACD_2::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// A box's position is five times its line's place in the table plus its column: the first box of
// D-11, the seventeenth line, is at 80.
const QStringList& ctlAttCsACD_2::trackBoxes()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Line& line : lines)
            for (std::size_t column = 0; column < charterSpans.size(); ++column)
                all << fieldName(line, column);
        return all;
    }();
    return names;
}

// Both arguments come from static functions, so they can be called before the base class is
// constructed.
ctlAttCsACD_2::ctlAttCsACD_2(QWidget* parent)
    : TrackEntryPage(pageDescription(), trackBoxes(), parent)
{
    setObjectName(QStringLiteral("ctlAttCsACD_2"));
}

} // namespace screens::charter
