/*
 * Turns tables of lines, sections and totals into one page description of boxes, labels, tab
 * positions and tool tips. makeDescription adds the fields first (questions, date, A-0, the sixty
 * lines with their fillers, the totals) and then the labels, and both passes take their heights
 * from the same tables, so a number, its caption and its box stay level. The positions are
 * absolute: a section that grows pushes nothing down, and the tops below it must be changed by
 * hand. pageDescription builds the result at its first call, attaches the enabling rule and
 * returns the same object from then on.
 */
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"

#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"
#include "screens/charter/ATT_CS_BG_U/YesNoAnswer.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

// The two formats differ only in the blank after the semicolon. Lines A-1 to A-10 and the total
// A-61 take this one; A-0, lines A-11 to A-60, the fillers and the total A-62 take lineFormat.
constexpr auto regularFormat = "#,##0.00; (#,##0.00)";
constexpr auto lineFormat = "#,##0.00;(#,##0.00)";
// An Elementary box ends at 6780 + 1500 = 8280, which leaves 180 before the High School column. A
// High School box ends at 8460 + 1500 = 9960, just inside the canvas width of 10000, so wider
// boxes need a wider canvas too.
constexpr int elementaryLeft = 6780;
constexpr int highLeft = 8460;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
// Boxes 300 high at a step of 420 leave 120 between lines. A section's ten lines take 9 * 420 +
// 300 = 4080 from the first top: the first section ends at 3240 + 4080 = 7320, above the next
// heading at 7560. The third ends at 16920, exactly where the fourth heading begins, so there the
// step has no room to grow.
constexpr int lineStep = 420;

// The values 0 and 1 count: the totals loop casts its index to Column and uses the same index for
// the two-element arrays of Total, so Elementary must stay first.
enum Column { Elementary, High };

// One line: its number (A-n), caption, field (the column), property, value
// column, Tag, tab position, box tool tip and the filler of the other column.
struct Line {
    // Runs from 1 to 60 without a gap. The position on the page comes from this number and not
    // from the row's place in the table.
    int number;
    const char* caption;
    // The box name without its "txt" prefix. It equals the property name from line A-11 on; in the
    // first ten lines the two differ except for G1to31.
    const char* field;
    const char* property;
    // The side that takes input; the filler goes to the other side at the same height.
    Column column;
    // "elem" or "high" in the first ten lines, in step with the column, and "1" in the other
    // fifty. It reaches the field description unchanged.
    const char* tag;
    // Tabbing goes down the whole Elementary column through the six sections (3 to 50) and only
    // then down the High School column (51 to 62). A new line therefore shifts the positions of
    // those after it in its column, and of the High School lines as well.
    int tabIndex;
    const char* toolTip;
    const char* filler;
};

// Lines; each section of ten starts at its own top.
constexpr std::array<Line, 60> lines{{
    {1, "Total Kindergarten", "Kinder1", "KindergartenElementary", Elementary, "elem", 3, "Total Kindergarten:", "GTMaskNum1"},
    {2, "Classroom-based ADA included in line A-1", "ClassKinder1", "KClassRoomADAElem", Elementary, "elem", 4,
        "Classroom-based ADA included in line A-1", "GTMaskNum2"},
    {3, "Total Grades 1 - 3", "G1to31", "G1to31", Elementary, "elem", 5, "Total Grades 1 - 3:", "GTMaskNum3"},
    {4, "Classroom-based ADA included in line A-3", "ClassG1to31", "G1to3ClassRoomADAElem", Elementary, "elem", 6,
        "Classroom-based ADA included in line A-3", "GTMaskNum13"},
    {5, "Total Grades 4 - 6", "G4to61", "Grades4to6Elementary", Elementary, "elem", 7, "Total Grades 4 - 6:", "GTMaskNum17"},
    {6, "Classroom-based ADA included in line A-5", "ClassG4to61", "G4to6ClassRoomADAElem", Elementary, "elem", 8,
        "Classroom-based ADA included in line A-5", "GTMaskNum22"},
    {7, "Total Grades 7 - 8", "G7to81", "Grades7to8Elementary", Elementary, "elem", 9, "Total Grades 7 - 8:", "GTMaskNum23"},
    {8, "Classroom-based ADA included in line A-7", "ClassG7to81", "G7to8ClassRoomADAElem", Elementary, "elem", 10,
        "Classroom-based ADA included in line A-7", "GTMaskNum26"},
    {9, "Total Grades 9 - 12", "G9to121", "Grades9to12High", High, "high", 51, "Total Grades 9 - 12:", "GTMaskNum27"},
    {10, "Classroom-based ADA included in line A-9", "ClassG9to121", "G9to12ClassRoomADAHigh", High, "high", 52,
        "Classroom-based ADA included in line A-9", "GTMaskNum29"},
    {11, "Total Kindergarten", "Kinder2", "Kinder2", Elementary, "1", 11, "Total Kindergarten", "Unused11"},
    {12, "Classroom-based  ADA included in line A-11", "ClassKinder2", "ClassKinder2", Elementary, "1", 12,
        "Classroom-based  ADA included in line A-11:", "Unused12"},
    {13, "Total Grades 1 - 3", "G1to32", "G1to32", Elementary, "1", 13, "Total Grades 1 - 3", "Unused13"},
    {14, "Classroom-based ADA included in line A-13", "ClassG1to32", "ClassG1to32", Elementary, "1", 14,
        "Classroom-based ADA included in line A-13:", "Unused14"},
    {15, "Total Grades 4 - 6", "G4to62", "G4to62", Elementary, "1", 15, "Total Grades 4 - 6", "Unused15"},
    {16, "Classroom-based ADA included in line A-15", "ClassG4to62", "ClassG4to62", Elementary, "1", 16,
        "Classroom-based ADA included in line A-15:", "Unused16"},
    {17, "Total Grades 7 - 8 ", "G7to82", "G7to82", Elementary, "1", 17, "Total Grades 7 - 8 ", "Unused17"},
    {18, "Classroom-based  ADA included in line A-17", "ClassG7to82", "ClassG7to82", Elementary, "1", 18,
        "Classroom-based  ADA included in line A-17", "Unused18"},
    {19, "Total Grades 9 - 12", "G9to122", "G9to122", High, "1", 53, "Total Grades 9 - 12", "Unused19"},
    {20, "Classroom-based ADA included in line A-19", "ClassG9to122", "ClassG9to122", High, "1", 54,
        "Classroom-based ADA included in line A-19", "Unused20"},
    {21, "Total Kindergarten", "Kinder3", "Kinder3", Elementary, "1", 19, "Total Kindergarten", "Unused21"},
    {22, "Classroom-based  ADA included in line A-21", "ClassKinder3", "ClassKinder3", Elementary, "1", 20,
        "Classroom-based  ADA included in line A-21", "Unused22"},
    {23, "Total Grades 1 - 3", "G1to33", "G1to33", Elementary, "1", 21, "Total Grades 1 - 3", "Unused23"},
    {24, "Classroom-based ADA included in line A-23", "ClassG1to33", "ClassG1to33", Elementary, "1", 22,
        "Classroom-based ADA included in line A-23", "Unused24"},
    {25, "Total Grades 4 - 6", "G4to63", "G4to63", Elementary, "1", 23, "Total Grades 4 - 6", "Unused25"},
    {26, "Classroom-based ADA included in line A-25", "ClassG4to63", "ClassG4to63", Elementary, "1", 24,
        "Classroom-based ADA included in line A-25", "Unused26"},
    {27, "Total Grades 7 and 8", "G7to83", "G7to83", Elementary, "1", 25, "Total Grades 7 - 8 ", "Unused27"},
    {28, "Classroom-based  ADA included in line A-27", "ClassG7to83", "ClassG7to83", Elementary, "1", 26,
        "Classroom-based  ADA included in line A-27", "Unused28"},
    {29, "Total Grades 9 - 12", "G9to123", "G9to123", High, "1", 55, "Total Grades 9 - 12", "Unused29"},
    {30, "Classroom-based ADA included in line A-29", "ClassG9to123", "ClassG9to123", High, "1", 56,
        "Classroom-based ADA included in line A-29", "Unused30"},
    {31, "Total Kindergarten", "Kinder4", "Kinder4", Elementary, "1", 27, "Total Kindergarten", "Unused31"},
    {32, "Classroom-based  ADA included in line A-31", "ClassKinder4", "ClassKinder4", Elementary, "1", 28,
        "Classroom-based  ADA included in line A-31", "Unused32"},
    {33, "Total Grades 1 - 3", "G1to34", "G1to34", Elementary, "1", 29, "Total Grades 1 - 3", "Unused33"},
    {34, "Classroom-based ADA included in line A-33", "ClassG1to34", "ClassG1to34", Elementary, "1", 30,
        "Classroom-based ADA included in line A-33", "Unused34"},
    {35, "Total Grades 4 - 6", "G4to64", "G4to64", Elementary, "1", 31, "Total Grades 4 - 6", "Unused35"},
    {36, "Classroom-based ADA included in line A-35", "ClassG4to64", "ClassG4to64", Elementary, "1", 32,
        "Classroom-based ADA included in line A-35", "Unused36"},
    {37, "Total Grades 7 - 8 ", "G7to84", "G7to84", Elementary, "1", 33, "Total Grades 7 - 8 ", "Unused37"},
    {38, "Classroom-based  ADA included in line A-37", "ClassG7to84", "ClassG7to84", Elementary, "1", 34,
        "Classroom-based  ADA included in line A-37", "Unused38"},
    {39, "Total Grades 9 - 12", "G9to124", "G9to124", High, "1", 57, "Total Grades 9 - 12", "Unused39"},
    {40, "Classroom-based ADA included in line A-39", "ClassG9to124", "ClassG9to124", High, "1", 58,
        "Classroom-based ADA included in line A-39", "Unused40"},
    {41, "Total Kindergarten", "RES_ELEM_SP_ED_KINDER", "RES_ELEM_SP_ED_KINDER", Elementary, "1", 35,
        "Total Kindergarten", "GTMaskNum4"},
    {42, "Classroom-based  ADA included in line A-41", "ClassB2Elem", "ClassB2Elem", Elementary, "1", 36,
        "Classroom-based  ADA included in line A-41:", "GTMaskNum8"},
    {43, "Total Grades 1 - 3", "RES_ELEM_SP_ED_56836_1TO3", "RES_ELEM_SP_ED_56836_1TO3", Elementary, "1", 37,
        "Total Grades 1 - 3", "GTMaskNum5"},
    {44, "Classroom-based ADA included in line A-43", "ClassB4Elem", "ClassB4Elem", Elementary, "1", 38,
        "Classroom-based ADA included in line A-43:", "GTMaskNum10"},
    {45, "Total Grades 4 - 6", "RES_ELEM_SP_ED_56836_4TO6", "RES_ELEM_SP_ED_56836_4TO6", Elementary, "1", 39,
        "Total Grades 4 - 6", "GTMaskNum6"},
    {46, "Classroom-based ADA included in line A-45", "ClassB6Elem", "ClassB6Elem", Elementary, "1", 40,
        "Classroom-based ADA included in line A-45:", "GTMaskNum11"},
    {47, "Total Grades 7 - 8 ", "RES_ELEM_SP_ED_56836_7TO8", "RES_ELEM_SP_ED_56836_7TO8", Elementary, "1", 41,
        "Total Grades 7 - 8 ", "GTMaskNum15"},
    {48, "Classroom-based  ADA included in line A-47", "ClassB8Elem", "ClassB8Elem", Elementary, "1", 42,
        "Classroom-based  ADA included in line A-47:", "GTMaskNum18"},
    {49, "Total Grades 9 - 12", "RES_HIGH_SP_ED_56836_9TO12", "RES_HIGH_SP_ED_56836_9TO12", High, "1", 59,
        "Total Grades 9 - 12", "GTMaskNum14"},
    {50, "Classroom-based ADA included in line A-49", "ClassB10High", "ClassB10High", High, "1", 60,
        "Classroom-based ADA included in line A-49:", "GTMaskNum20"},
    {51, "Total Kindergarten", "AdaKSpEdNpsExLci", "AdaKSpEdNpsExLci", Elementary, "1", 43, "Total Kindergarten",
        "GTMaskNum7"},
    {52, "Classroom-based  ADA included in line A-51", "ClassAdaKSpEdNpsExLci", "ClassAdaKSpEdNpsExLci", Elementary,
        "1", 44, "Classroom-based  ADA included in line A-51:", "GTMaskNum16"},
    {53, "Total Grades 1 - 3", "Ada1to3SpEdNpsExLci", "Ada1to3SpEdNpsExLci", Elementary, "1", 45,
        "Total Grades 1 - 3", "GTMaskNum9"},
    {54, "Classroom-based ADA included in line A-53", "ClassAda1to3SpEdNpsExLci", "ClassAda1to3SpEdNpsExLci",
        Elementary, "1", 46, "Classroom-based ADA included in line A-53:", "GTMaskNum19"},
    {55, "Total Grades 4 - 6", "Ada4to6SpEdNpsExLci", "Ada4to6SpEdNpsExLci", Elementary, "1", 47,
        "Total Grades 4 - 6", "GTMaskNum12"},
    {56, "Classroom-based ADA included in line A-55", "ClassAda4to6SpEdNpsExLci", "ClassAda4to6SpEdNpsExLci",
        Elementary, "1", 48, "Classroom-based ADA included in line A-55:", "GTMaskNum21"},
    {57, "Total Grades 7 - 8 ", "Ada7to8SpEdNpsExLci", "Ada7to8SpEdNpsExLci", Elementary, "1", 49,
        "Total Grades 7 - 8 ", "GTMaskNum25"},
    {58, "Classroom-based  ADA included in line A-57", "ClassAda7to8SpEdNpsExLci", "ClassAda7to8SpEdNpsExLci",
        Elementary, "1", 50, "Classroom-based  ADA included in line A-57:", "GTMaskNum28"},
    {59, "Total Grades 9 - 12", "Ada9to12SpEdNpsExLci", "Ada9to12SpEdNpsExLci", High, "1", 61, "Total Grades 9 - 12",
        "GTMaskNum24"},
    {60, "Classroom-based ADA included in line A-59", "ClassAda9to12SpEdNpsExLci", "ClassAda9to12SpEdNpsExLci", High,
        "1", 62, "Classroom-based ADA included in line A-59:", "GTMaskNum30"},
}};

// The six sections: heading, its top and the top of the section's first line.
struct Section {
    // Converted with fromLatin1, like the other texts of these tables, so a character outside
    // Latin-1 would come out wrong.
    const char* heading;
    int headingTop;
    // Set apart from headingTop because headings take one or two rows of text; the gap between the
    // two tops gives the label its height.
    int firstTop;
};

// The order is the order of the line numbers: entry 0 holds A-1 to A-10, entry 5 holds A-51 to
// A-60. lineTop finds a section by division, so sections can't be reordered or given another
// number of lines without changing it.
constexpr std::array<Section, 6> sections{{
    {"Regular Elementary and High School", 1980, 3240},
    {"Extended Year Special Zerirovad Students [E.C. 56345(b)(3)] (Divisor 175 Days)", 7560, 8040},
    {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)] (Divisor 175 Days)", 12240,
        12840},
    {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions (Divisor 175 Days)",
        16920, 17400},
    {"Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions", 21480, 21960},
    {"Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", 26160, 26520},
}};

// The totals: line, caption, Elementary and High School fields, properties
// and tab positions, top and format.
struct Total {
    // 61 and 62 lie beyond the range lineTop can place, which is why each total carries its own
    // top. The number also picks the tag in makeDescription.
    int number;
    const char* caption;
    // In this array and the next two, index 0 is Elementary and index 1 High School.
    const char* fields[2];
    const char* properties[2];
    int tabIndexes[2];
    int top;
    const char* format;
    const char* toolTip;
};

// The last line, A-60, ends at 26520 + 3780 + 300 = 30600, so A-61 at 30840 clears it by 240.
constexpr std::array<Total, 2> totals{{
    {61, "ADA Totals", {"RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT"}, {"ADATotalsElementary", "ADATotalshigh"}, {104, 105},
        30840, regularFormat, "ADA Totals:"},
    {62, "Classroom-based ADA totals", {"ClassTotElem", "ClassTotHigh"}, {"ClassTotElem", "ClassTotHigh"}, {169, 170},
        31290, lineFormat, "Classroom-based ADA totals:"},
}};

// Serves as the caption of A-0 and as the tool tip of both its boxes.
constexpr auto transKCaption = "ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 included in "
                               "Section A (Lines A-1, A-11, A-21, A-31, A-41, A-51, First Year ADA Only)";
// A-0 stands between the heading at 1980 and line A-1 at 3240, outside the regular step, so its
// top is fixed here.
constexpr int transKTop = 2550;

int lineTop(int number) { return sections[(number - 1) / 10].firstTop + lineStep * ((number - 1) % 10); }

int columnLeft(Column column) { return column == Elementary ? elementaryLeft : highLeft; }

// Builds a box that takes input: white, negative figures allowed, size fixed by the page
// constants. The read-only boxes come from displayBox and fillerBox instead.
FieldDescription entryBox(const char* field, const char* property, Column column, int top, const char* tag,
    int tabIndex, const char* format, const char* toolTip)
{
    FieldDescription box;
    box.name = QString::fromLatin1(field);
    box.propertyName = QString::fromLatin1(property);
    box.tag = QString::fromLatin1(tag);
    box.tabIndex = tabIndex;
    box.rect = {columnLeft(column), top, boxWidth, boxHeight};
    box.format = QString::fromLatin1(format);
    box.negativeAllowed = true;
    box.backColor = Qt::white;
    box.toolTip = QString::fromLatin1(toolTip);
    return box;
}

// The numbers stand in a strip from 6150 to 6570, between the captions, which end at 180 + 5900 =
// 6080, and the Elementary boxes at 6780.
LabelDescription lineNumber(int number, int top)
{
    return {QStringLiteral("lblFields1"), number, QStringLiteral("A-%1").arg(number), {6150, top, 420, 195}, true,
        Qt::AlignHCenter};
}

// Adds the two answer groups, the date box and their captions. The order of the fields does not
// set the tab order; each field carries its own tabIndex.
void addQuestions(PageDescription& page)
{
    // The option rectangles count from the corner of their group: Yes at 8325 in a group at 120
    // lands at 8445, in line with the date box below. Moving the group moves its options along.
    FieldDescription ceased = YesNoAnswer::group(QStringLiteral("OptionDay"), QStringLiteral("valOptionDay"), 210,
        {120, 240, 9975, 255}, QStringLiteral("OpDayYes"), {8325, 0, 735, 195}, QStringLiteral("OpDayNo"),
        {9120, 0, 615, 195});
    // Shown in Yes's place at Annual, never chosen.
    ceased.options.push_back({QStringLiteral("OptYesforAnnual"), QStringLiteral("Yes"), 3.0, {7320, 0, 855, 195}});
    // push_back copies the description, so the extra option has to be added before this point; a
    // later change to ceased would not reach the page.
    page.fields.push_back(ceased);
    page.fields.push_back(YesNoAnswer::group(QStringLiteral("OptionFirstYear"), QStringLiteral("valOptionFirstYear"),
        204, {8440, 1080, 1415, 195}, QStringLiteral("OptFirstYearYes"), {0, 0, 735, 195},
        QStringLiteral("OptFirstYearNo"), {800, 0, 615, 195}));

    // The date box comes first among the typed fields, at tab position 1, ahead of A-0 at 2 and
    // line A-1 at 3.
    FieldDescription date;
    date.name = QStringLiteral("Dater");
    date.kind = FieldKind::Date;
    date.tabIndex = 1;
    date.rect = {8445, 1320, 1500, 300};
    date.slashMovesOn = true;
    page.fields.push_back(date);

    const bool bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), 2,
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
        {210, 240, 6900, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 3,
        QStringLiteral("(If 'Yes', enter the number of school days in 'Days of Operation' tab)"),
        {180, 480, 7000, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1,
        QStringLiteral("Is this Charter School in its First Year of Operation?"), {180, 1080, 6000, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 0,
        QStringLiteral("Enter Date (month, day, year) that instruction commenced"), {180, 1320, 6000, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFields1"), 14, QStringLiteral("A"), {7980, 1320, 420, 255}, bold,
        Qt::AlignHCenter});
}

// Collects the page without its enabling rule, which pageDescription adds, because this free
// function has no access to the private applyLEAType.
PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsBgu");
    page.frame.viewport = {50, 120, 10335, 6570};
    page.frame.canvasPosition = {0, 0};
    // Far taller than the viewport of 6570. The last box, total A-62, ends at 31290 + 300 = 31590,
    // so 160 remain below it; further lines need a taller canvas.
    page.frame.canvasSize = {10000, 31750};
    // Lies above the date, the entry lines (1 to 62) and the A-61 totals (104 and 105). The A-62
    // totals, the fillers and the answer groups have higher positions.
    page.frame.endSentinelTabIndex = 106;

    addQuestions(page);

    // Line A-0: the transitional-kindergarten part of the section's
    // kindergarten lines; its High School box only shows what is stored.
    page.fields.push_back(entryBox("ADAForTransKElementary", "ADAForTransKElementary", Elementary, transKTop, "elem",
        2, lineFormat, transKCaption));
    // The counterpart of the entry box in the High School column, made as a display box with the
    // same top and size.
    FieldDescription transKHigh = displayBox(QStringLiteral("ADAForTransKHigh"),
        {highLeft, transKTop, boxWidth, boxHeight}, QString::fromLatin1(lineFormat), 287);
    transKHigh.tag = QStringLiteral("disabled;high");
    // Without this the box would be offered under a property of its own, as the entry boxes are.
    transKHigh.hasProperty = false;
    transKHigh.toolTip = QString::fromLatin1(transKCaption);
    page.fields.push_back(transKHigh);

    // Fillers are numbered 213 to 272 in line order, clear of the answer groups at 204 and 210 and
    // of the A-0 display box at 287. More than 14 further lines would run into that last one.
    int fillerTab = 213;
    for (const Line& line : lines) {
        const int top = lineTop(line.number);
        page.fields.push_back(entryBox(line.field, line.property, line.column, top, line.tag, line.tabIndex,
            line.number <= 10 ? regularFormat : lineFormat, line.toolTip));
        // Line A-9 is a High School line, so its box stands at 8460 and its filler at 6780; for
        // A-1 it is the other way round.
        const Column other = line.column == Elementary ? High : Elementary;
        page.fields.push_back(fillerBox(QString::fromLatin1(line.filler), {columnLeft(other), top, boxWidth, boxHeight},
            QString::fromLatin1(lineFormat), fillerTab++));
    }
    for (const Total& total : totals) {
        // One pass per column: the index picks field name, property, tab position and left edge
        // together, so the arrays in the table must agree in order.
        for (int column = 0; column < 2; ++column) {
            FieldDescription box = displayBox(QString::fromLatin1(total.fields[column]),
                {columnLeft(Column(column)), total.top, boxWidth, boxHeight}, QString::fromLatin1(total.format),
                total.tabIndexes[column]);
            box.propertyName = QString::fromLatin1(total.properties[column]);
            // The A-61 boxes carry their column and "disabled" as two words split by a semicolon;
            // both A-62 boxes carry the same single tag.
            box.tag = total.number == 61 ? QString::fromLatin1(column == 0 ? "elem;disabled" : "high;disabled")
                                         : QStringLiteral("W");
            box.toolTip = QString::fromLatin1(total.toolTip);
            page.fields.push_back(box);
        }
    }

    const bool bold = true;
    // These headings share the top of the first section's heading at 1980 and are not repeated
    // further down the page.
    page.labels.push_back({QStringLiteral("lblFieldsHE"), 5001, QStringLiteral("Elementary"),
        {7095, 1980, 960, 195}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), 5002, QStringLiteral("High School"),
        {8670, 1980, 1050, 195}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        // The first section's gap also holds A-0, so the usual sum (3240 - 1980 - 30 = 1230) would
        // cover that line; it gets one text row of 195. The second section gives 8040 - 7560 - 30
        // = 450, which ends 30 above its first line.
        const int height = i == 0 ? 195 : section.firstTop - section.headingTop - 30;
        // The first heading is kept to 5900 so that it stops before the column headings beside it;
        // the later ones have the row to themselves and may take 9700.
        page.labels.push_back({i == 0 ? QStringLiteral("lblFieldsH") : QStringLiteral("lblFields"),
            i == 0 ? 1501 : 40 + static_cast<int>(i), QString::fromLatin1(section.heading),
            {180, section.headingTop, i == 0 ? 5900 : 9700, height}, bold});
    }
    page.labels.push_back(lineNumber(0, transKTop));
    // The caption is wider than one row allows, so it gets a height of 600 and starts 120 above
    // its box, ending at 3030, before line A-1.
    page.labels.push_back({QStringLiteral("lblFields"), 0, QString::fromLatin1(transKCaption),
        {180, 2430, 5900, 600}, bold, Qt::AlignLeft, QString::fromLatin1(transKCaption)});
    for (const Line& line : lines) {
        const int top = lineTop(line.number);
        page.labels.push_back(lineNumber(line.number, top));
        // The captions of lines stand a little above their boxes.
        const int captionTop = line.number >= 21 && line.number <= 30 ? top - 120 : top;
        // Lines A-21 to A-30 have their captions raised by 120: A-21 has its box and number at
        // 12840 and its caption at 12720.
        page.labels.push_back({QStringLiteral("lblFields"), line.number, QString::fromLatin1(line.caption),
            {180, captionTop, 5900, 255}, false, Qt::AlignLeft, QString::fromLatin1(line.toolTip)});
    }
    // The totals take their height from the table, so number, caption and both boxes move together
    // when top is changed.
    for (const Total& total : totals) {
        page.labels.push_back(lineNumber(total.number, total.top));
        page.labels.push_back({QStringLiteral("lblFields"), total.number, QString::fromLatin1(total.caption),
            {180, total.top, 5900, 255}, false, Qt::AlignLeft, QString::fromLatin1(total.toolTip)});
    }
    return page;
}

} // namespace

// The reference stays valid until the program ends, and controls of this class can share it; it
// must not be treated as per-control state.
const PageDescription& ctlAttCsBgu::pageDescription()
{
    // A function-local static: built once, at the first call, with the language guarding against
    // two threads building it together.
    static const PageDescription description = [] {
        PageDescription page = makeDescription();
        // The cast is unchecked, so this description may only be given to a ctlAttCsBgu. The
        // lambda can call the private applyLEAType because it is written inside a member function;
        // it captures nothing and works on the control passed in.
        page.enablingRule = [](entry::FieldGridControl& control, const core::clsGlobalParam& GParam) {
            static_cast<ctlAttCsBgu&>(control).applyLEAType(GParam);
        };
        return page;
    }();
    return description;
}

} // namespace screens::charter
