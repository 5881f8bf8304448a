/*
 * Describes one attendance page of the charter screen as data and builds the widget from it. The
 * table of thirteen lines is the source of the boxes, number labels, captions and the list of
 * column names, so its order also sets the tab order. makeDescription puts the shared questions on
 * the page first, then the lines, and the result is built once and shared by all instances. The
 * constructor passes it to CharterQuestionPage and then closes the computed boxes.
 */
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"

#include "platform/ui/GTMaskNum.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// How the three boxes of a line take input.
enum class Boxes {
    // Elementary and High School are typed ("elem", "high"); the Total is
    // computed.
    ByLevel,
    // All three are computed.
    Totals,
    // Only the Elementary box is typed, at every level (no Tag); the High
    // School and Total boxes have no property and are never opened.
    TransitionalKindergarten,
};

// One printed line of the page: its number, its caption and three boxes, all placed at the same
// top.
struct Line {
    const char* number;
    // Index of the number label under the name lblFields1; captionIndex does the same under
    // lblFields. An index must be free within its name: for lblFields, 7 is already taken by the
    // Total heading.
    int numberIndex;
    int captionIndex;
    const char* caption;
    int top;
    int captionHeight;
    // The Elementary, High School and Total columns.
    std::array<const char*, 3> columns;
    Boxes boxes;
    // The captions of the total lines stand in bold.
    bool bold = false;
};

// The size must equal the number of entries. More entries do not compile, while fewer would leave
// an empty line with nameless boxes at the top of the page.
const std::array<Line, 13> lines{{
    {"A-1", 1502, 1002, "County Group Home and Institution Pupils [EC 42238.18]", 3690, 300,
        {"CountyGroupHomeInstitutionPupilsElementary", "CountyGroupHomeInstitutionPupilsHigh",
            "CountyGroupHomeInstitutionPupilsTotal"},
        Boxes::ByLevel},
    {"A-2", 1, 1, "Classroom-based ADA included in A-1", 4185, 300,
        {"CountyGroupHomeInstitutionPupilsElementary_CB", "CountyGroupHomeInstitutionPupilsHigh_CB",
            "CountyGroupHomeInstitutionPupilsTotal_CB"},
        Boxes::ByLevel},
    {"A-3", 1503, 1003, "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", 4695, 300,
        {"JuvenileHallsHomesCampsElementary", "JuvenileHallsHomesCampsHigh", "JuvenileHallsHomesCampsTotal"},
        Boxes::ByLevel},
    {"A-4", 2, 2, "Classroom-based ADA included in A-3", 5190, 300,
        {"JuvenileHallsHomesCampsElementary_CB", "JuvenileHallsHomesCampsHigh_CB", "JuvenileHallsHomesCampsTotal_CB"},
        Boxes::ByLevel},
    {"A-5", 1504, 1004,
        "Probation Referred, On Probation or Parole, Expelled pursuant to EC 48915(a) or (c) [EC 2574(c)(4)(A)]",
        6180, 600, {"ProbationElementary", "ProbationHigh", "ProbationTotal"}, Boxes::ByLevel},
    {"A-6", 3, 3, "Classroom-based ADA included in A-5", 6825, 300,
        {"ProbationElementary_CB", "ProbationHigh_CB", "ProbationTotal_CB"}, Boxes::ByLevel},
    {"A-7", 4, 5, "ADA Totals (Sum of A-1 through A-5 excluding classroom-based ADA)", 7335, 600,
        {"TotalADAElementary", "TotalADAHigh", "TotalADA"}, Boxes::Totals, true},
    {"A-8", 5, 6, "Classroom-based ADA Totals (Sum of A-2 through A-6 including only classroom-based ADA)", 7980,
        480, {"TotalADAElementary_CB", "TotalADAHigh_CB", "TotalADA_CB"}, Boxes::Totals, true},
    {"A-9", 6, 9, "Non classroom-based ADA Totals (Difference of A-7 and A-8)", 8520, 450,
        {"TotalADAElementary_NCB", "TotalADAHigh_NCB", "TotalADA_NCB"}, Boxes::Totals, true},
    {"B-1", 7, 10,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, A-3 "
        "and A-5,  Elementary Column, First Year ADA Only)",
        9600, 690, {"ADAForTransKElem", "ADAForTransKHigh", "ADAForTransKTotal"}, Boxes::TransitionalKindergarten},
    {"B-2", 8, 11,
        "Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and not included in "
        "A-9",
        10380, 600, {"NCBAdaElem", "NCBAdaHigh", "NCBAdaTotal"}, Boxes::ByLevel},
    {"B-3", 9, 12, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-9", 11010, 600,
        {"CourseBasedIndStudyElem", "CourseBasedIndStudyHigh", "CourseBasedIndStudyTotal"}, Boxes::ByLevel},
    {"B-4", 10, 13,
        "Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and 51745.6, "
        "included in B-2",
        11640, 600,
        {"CourseBasedIndStudyNotEligElem", "CourseBasedIndStudyNotEligHigh", "CourseBasedIndStudyNotEligTotal"},
        Boxes::ByLevel},
}};

// The computed boxes that the page gives no property: their host copies
// them by name.
const QStringList withoutProperty{"TotalADA_NCB", "ADAForTransKHigh", "ADAForTransKTotal", "NCBAdaTotal",
    "CourseBasedIndStudyTotal", "CourseBasedIndStudyNotEligTotal"};

// The columns stand 1560 apart, a box width of 1500 and a gap of 60. Captions end at 120 + 5300 =
// 5420, before the number labels at 5535, which end at 5955, before the first box at 6015.
constexpr std::array<int, 3> columnLefts{6015, 7575, 9135};
constexpr std::array<const char*, 3> levelTags{"elem", "high", "disabled"};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
constexpr int captionWidth = 5300;
const QColor computedBack(224, 224, 224);

// Builds the description of one box from its line and column (0 Elementary, 1 High School, 2
// Total). The High School box of A-1, for example, is placed at left 7575 and top 3690 with the
// tag "high".
FieldDescription lineField(const Line& line, std::size_t column, int tabIndex)
{
    FieldDescription field;
    field.name = QString::fromLatin1(line.columns[column]);
    field.tabIndex = tabIndex;
    field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
    field.format = QStringLiteral("#,##0.00; (#,##0.00)");
    field.negativeAllowed = true;
    // In A-1 only the Total is computed, in A-7 all three boxes are, and in B-1 the High School
    // and Total boxes are. Over the thirteen lines this gives 20 computed and 19 typed boxes.
    const bool computed = column == 2 || line.boxes == Boxes::Totals
        || (line.boxes == Boxes::TransitionalKindergarten && column > 0);
    if (computed) {
        // The constructor finds the boxes to close by this tag.
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = computedBack;
        field.digits = 10;
        field.hasProperty = !withoutProperty.contains(field.name);
    } else if (line.boxes == Boxes::TransitionalKindergarten) {
        // Only the Elementary box of B-1 comes here.
        field.backColor = Qt::white;
    } else {
        field.tag = QString::fromLatin1(levelTags[column]);
    }
    return field;
}

void addLines(PageDescription& page)
{
    // The 39 boxes take the tab indexes 8 to 46, line by line and from left to right. The same 8
    // stands in makeDescription and must change with this one.
    int tabIndex = 8;
    for (const Line& line : lines)
        for (std::size_t column = 0; column < columnLefts.size(); ++column)
            page.fields.push_back(lineField(line, column, tabIndex++));

    const bool bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501,
        QStringLiteral("ALTERNATIVE ZERIROVAD GRANT ADA (Use divisor 70/135/175)"), {120, 2880, 5700, 195}, bold});
    // The headings use the lefts and width of the boxes, so they stay centred above their columns
    // when those move.
    page.labels.push_back({QStringLiteral("lblFieldsHE"), 0, QStringLiteral("Elementary"),
        {columnLefts[0], 2880, boxWidth, 195}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), 0, QStringLiteral("High School"),
        {columnLefts[1], 2880, boxWidth, 195}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields"), 7, QStringLiteral("Total"),
        {columnLefts[2], 2880, boxWidth, 195}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 0, QStringLiteral("Juvenile Court Schools ADA"),
        {120, 3360, captionWidth, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 5, QStringLiteral("Non-Juvenile Court Schools ADA"),
        {120, 5640, captionWidth, 195}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 4, QStringLiteral("Other"), {120, 9225, 1500, 195}, bold});
    for (const Line& line : lines) {
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {5535, line.top, 420, 195}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {120, line.top, captionWidth, line.captionHeight}, line.bold});
    }
}

const CharterQuestionLayout questionLayout{
    {{{120, 360, 8200, 195}, {120, 820, 8200, 195}, {120, 1200, 8200, 195}, {120, 1560, 8200, 195},
        {120, 1920, 8200, 195}, {120, 2280, 8200, 195}}},
    // The lists are wider than the design's, so that "Independent Study"
    // shows whole.
    {{{8440, 360, 1600, 200}, {8440, 820, 1600, 200}, {8440, 1200, 1500, 300}, {8440, 1560, 2100, 315},
        {8440, 1920, 1500, 300}, {8440, 2280, 2100, 315}}},
    {855, 855},
    true,
    8,
};

// Filled by a lambda so that the object can be const although its members are set one by one.
const CharterQuestionRules questionRules = [] {
    CharterQuestionRules rules;
    rules.answersDisplayOnly = true;
    rules.datesDisplayOnly = true;
    rules.notEligibleBack = QColor(0xC0, 0xC0, 0xC0);
    // The typed boxes of lines B-2 and B-4. The names must match those in the line table; the
    // totals of these lines are left out, as computed boxes have their own grey.
    rules.notEligibleBoxes = {"NCBAdaElem", "NCBAdaHigh", "CourseBasedIndStudyNotEligElem",
        "CourseBasedIndStudyNotEligHigh"};
    return rules;
}();

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoeCS_1");
    page.frame.viewport = {0, 0, 11100, 12645};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {10800, 12600};
    // 8 + 13 * 3 = 47, one past the last box, and it follows the table when a line is added.
    page.frame.endSentinelTabIndex = 8 + static_cast<int>(lines.size() * columnLefts.size());
    CharterQuestionPage::addQuestions(page, questionLayout);
    addLines(page);
    // The rule is stored as a function here, not called.
    page.enablingRule = CharterQuestionPage::levelAndPeriodRule;
    return page;
}

} // namespace

const PageDescription& ctlAttCoeCs_1::pageDescription()
{
    // Built on the first call and not at load time, because it reads the tables and rules of this
    // file, some of which are themselves set up while the program starts.
    static const PageDescription description = makeDescription();
    return description;
}

// The 39 box names, line by line as Elementary, High School, Total. Names without a property are
// included too.
const QStringList& ctlAttCoeCs_1::lineColumns()
{
    static const QStringList columns = [] {
        QStringList all;
        for (const Line& line : lines)
            for (const char* column : line.columns)
                all << QString::fromLatin1(column);
        return all;
    }();
    return columns;
}

// The description is static, so it can be passed to the base before this object is complete. The
// boxes are looked up by name only in the body, once the base has been constructed.
ctlAttCoeCs_1::ctlAttCoeCs_1(QWidget* parent)
    : CharterQuestionPage(pageDescription(), questionRules, parent)
{
    setObjectName(QStringLiteral("ctlAttCoeCs_1"));
    // The computed boxes are closed by design, for every LEA and period.
    for (const FieldDescription& field : description().fields)
        if (field.tag == QLatin1String("disabled"))
            box(field.name)->setEnabled(false);
}

} // namespace screens::charter
