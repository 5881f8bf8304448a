/*
 * Lays out the supplemental hours page as data: boxes, labels, question groups and tab positions.
 * A table with one row per hours line feeds makeDescription, which gives each column an entry box,
 * a filler or a display-only total and adds the questions, the date and the headings around them.
 * pageDescription builds the result once, attaches the rule that opens and closes the boxes, and
 * returns that same object on later calls.
 */
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_2.h"

#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"
#include "screens/charter/ATT_CS_BG_U/YesNoAnswer.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

// The part after the semicolon formats negatives: 1250 shows as 1,250 and -1250 as (1,250).
constexpr auto hoursFormat = "#,##0;(#,##0)";
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
// The High School boxes share this left edge. The Elementary boxes carry theirs in the table,
// since D-4 and D-5 stand at 6825 and the other lines at 6840.
constexpr int highLeft = 8445;

// One line of hours: number, top, caption and its label's size, the
// Elementary box (field, left, tab position) and the High School box (field
// or filler, top, tab position); D-6's boxes are the totals.
struct Line {
    // Gives the "D-n" caption and the label indexes, and decides by comparison with totalLine
    // whether the row holds entry boxes or totals.
    int number;
    int top;
    const char* caption;
    QSize captionSize;
    const char* toolTip;
    const char* elementary;
    int elementaryLeft;
    int elementaryTop;
    int elementaryTab;
    // A name that starts with "unused" makes a filler here instead of an hours box.
    const char* high;
    int highTop;
    int highTab;
};

// Tab positions run down the Elementary column (2 to 6), then down the High School column (7 to
// 9); totals and fillers take 21 to 24, after the entry boxes. The boxes have tops of their own
// because some sit lower than their caption: D-3's caption is at 2580 and its boxes at 2595.
const std::array<Line, 6> lines{{
    {1, 1740, "Grades K - 12 Core Instruction", {2130, 195}, "Grades K - 12 Core Instruction",
        "ELEM_SUMMERSCHL_GRADEK12_CORE", 6840, 1740, 2, "HIGH_SUMMERSCHL_GRADEK12_CORE", 1740, 7},
    {2, 2160, "Grades 7 - 12 Remedial Instruction", {2445, 195}, "Grades 7 - 12 Remedial Instruction",
        "ELEM_SUMMERSCHL_GRADE7TO12", 6840, 2160, 3, "HIGH_SUMMERSCHL_GRADE7TO12", 2160, 8},
    {3, 2580, "Grades 2 - 9 for Pupils Retained/Recommended for Retention", {5805, 300},
        "Grades 2 - 9 for Pupils Retained/Recommended for Retention:", "ELEM_SUMMERSCHL_RET_7TO9", 6840, 2595, 4,
        "HIGH_SUMMERSCHL_RET_7TO9", 2595, 9},
    {4, 3000, "Grades 2 - 6 Pupils At Risk of Retention", {2805, 195}, "Grades 2 - 6 Pupils At Risk of Retention",
        "ELEM_SUMMERSCHL_RET_2TO6", 6825, 3000, 5, "unused1", 3000, 22},
    {5, 3480, "Grades 2 - 6 Low STAR Score", {2160, 195}, "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6",
        6825, 3480, 6, "unused3", 3510, 23},
    {6, 3960, "Total Supplemental Instructional Hours", {5805, 300}, "Total Supplemental Instructional Hours",
        "ELEM_SUPPL_INS_HR_TOT", 6840, 3960, 21, "HIGH_SUPPL_INS_HR_TOT", 3960, 24},
}};

constexpr int totalLine = 6;

// Makes a box for whole hours that also takes negatives, which the format shows in parentheses.
// Totals and fillers come from other helpers, so a change here does not reach them.
FieldDescription hoursBox(const char* field, QRect rect, int tabIndex, const char* toolTip)
{
    FieldDescription box;
    box.name = QString::fromLatin1(field);
    box.tag = QStringLiteral("2");
    box.tabIndex = tabIndex;
    box.rect = rect;
    box.format = QString::fromLatin1(hoursFormat);
    box.decimals = 0;
    box.negativeAllowed = true;
    box.backColor = Qt::white;
    box.toolTip = QString::fromLatin1(toolTip);
    return box;
}

// Positions are plain numbers on the 10080 by 5700 canvas. The lowest boxes, those of D-6, start
// at 3960 and end at 4260.
PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_CS_BG_U_2");
    page.frame.viewport = {0, 0, 12375, 8415};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {10080, 5700};
    // Must stay above the tab positions of the date and the hours lines, which end at 24, so that
    // the focus passes through them before it reaches the end.
    page.frame.endSentinelTabIndex = 41;

    page.fields.push_back(YesNoAnswer::group(QStringLiteral("OptionDay"), QStringLiteral("valOptionDay"), 47,
        {120, 0, 9975, 495}, QStringLiteral("OpDayYes"), {8325, 120, 735, 195}, QStringLiteral("OpDayNo"),
        {9120, 120, 615, 195}));
    // The option rectangles count from the group's own corner: Opt2 starts at 800 and is 615 wide,
    // so it ends at 1415, the width of the group.
    page.fields.push_back(YesNoAnswer::group(QStringLiteral("OptionFirstYear"), QStringLiteral("valOptionFirstYear"),
        42, {8440, 600, 1415, 195}, QStringLiteral("Opt1"), {0, 0, 735, 195}, QStringLiteral("Opt2"),
        {800, 0, 615, 195}));
    FieldDescription date;
    date.name = QStringLiteral("Dater");
    date.kind = FieldKind::Date;
    date.tabIndex = 1;
    date.rect = {8445, 840, 1500, 300};
    date.slashMovesOn = true;
    page.fields.push_back(date);

    for (const Line& line : lines) {
        const QRect elementary{line.elementaryLeft, line.elementaryTop, boxWidth, boxHeight};
        const QRect high{highLeft, line.highTop, boxWidth, boxHeight};
        const QString format = QString::fromLatin1(hoursFormat);
        // Both cells of D-6 become display boxes with the same tag and tool tip; the tag "W" sets
        // them apart from the "2" of the entry boxes.
        if (line.number == totalLine) {
            for (const auto& [field, rect, tab] : {std::tuple{line.elementary, elementary, line.elementaryTab},
                     std::tuple{line.high, high, line.highTab}}) {
                FieldDescription total = displayBox(QString::fromLatin1(field), rect, format, tab);
                total.tag = QStringLiteral("W");
                total.toolTip = QString::fromLatin1(line.toolTip);
                page.fields.push_back(total);
            }
        } else {
            page.fields.push_back(hoursBox(line.elementary, elementary, line.elementaryTab, line.toolTip));
            const QString highName = QString::fromLatin1(line.high);
            // D-4 and D-5 have no High School figure; "unused1" and "unused3" only fill the cell.
            // A real column whose name began with this word would lose its entry box.
            if (highName.startsWith(QLatin1String("unused"))) {
                FieldDescription filler = fillerBox(highName, high, format, line.highTab);
                filler.toolTip = QString::fromLatin1(line.toolTip);
                page.fields.push_back(filler);
            } else {
                page.fields.push_back(hoursBox(line.high, high, line.highTab, line.toolTip));
            }
        }
        // Caption indexes are 1000 plus the line number, so D-5 has 1005, but D-6 takes 1007
        // rather than 1006. Code that looks a caption up by index must allow for that jump.
        page.labels.push_back({QStringLiteral("lblFields"), line.number == totalLine ? 1007 : 1000 + line.number,
            QString::fromLatin1(line.caption), {180, line.top, line.captionSize.width(), line.captionSize.height()},
            false, Qt::AlignLeft, QString::fromLatin1(line.toolTip)});
        page.labels.push_back({QStringLiteral("lblFields1"), 1500 + line.number, QStringLiteral("D-%1").arg(line.number),
            {6105, line.top, 600, 300}, true, Qt::AlignHCenter});
    }

    const bool bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), 2,
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"), {200, 120, 5940, 195},
        bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1,
        QStringLiteral("Is this Charter School in its First Year of Operation?"), {180, 600, 4395, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 0,
        QStringLiteral("Enter Date (month, day, year) that instruction commenced"), {180, 840, 4920, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), 5002, QStringLiteral("High School"), {8670, 1260, 1050, 195},
        bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsHE"), 5001, QStringLiteral("Elementary"), {7095, 1260, 960, 195},
        bold, Qt::AlignHCenter});
    // Index 1501 is also that of the D-1 label, but under the name lblFields1, so name and index
    // are needed together to tell the two apart.
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501,
        QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession"),
        {180, 1260, 6315, 480}, bold, Qt::AlignLeft,
        QStringLiteral(
            "Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession")});
    return page;
}

} // namespace

const PageDescription& ctlATT_CS_BG_U_2::pageDescription()
{
    // Created on the first call and kept until the program ends, so references to it stay valid.
    static const PageDescription description = [] {
        PageDescription page = makeDescription();
        // The cast is unchecked: this description may only be given to a ctlATT_CS_BG_U_2. The
        // lambda can reach the private applyLEAType because it is written inside a member
        // function.
        page.enablingRule = [](entry::FieldGridControl& control, const core::clsGlobalParam& GParam) {
            static_cast<ctlATT_CS_BG_U_2&>(control).applyLEAType(GParam);
        };
        return page;
    }();
    return description;
}

} // namespace screens::charter
