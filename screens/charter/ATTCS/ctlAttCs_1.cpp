/*
 * Describes a data-entry page as data and hands it to the shared question page, which gets
 * everything it needs through its constructor. A table of fifteen lines is crossed with the grade
 * spans: each pair becomes one numeric box, and each line adds a number label and a caption. The
 * page description is built on first use, questions first and lines after, and then shared by
 * every instance. Box names are the link to the stored row and to the form's total formulas, so a
 * changed stem or ending has to change there too.
 */
#include "screens/charter/ATTCS/ctlAttCs_1.h"

#include "platform/ui/GTMaskNum.h"
#include "screens/charter/CharterGradeSpans.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// How the boxes of a line take their Tags: the level words of the spans
// (the total "disabled"), all "disabled", or none but the total's.
enum class Boxes { ByLevel, Totals, Open, TransitionalKindergarten };

// One row of the form. The two indexes tell apart labels that share a name: number labels are all
// "lblFields1" and captions all "lblFields", so each index must stay unique within its own column
// of the table.
struct Line {
    const char* number;
    int numberIndex;
    int captionIndex;
    const char* caption;
    int top;
    int captionHeight;
    // The property name of a span: stem + "_" + span + ending, unless
    // `names` gives the five names.
    const char* stem;
    // Follows the span, so a classroom-based line shares its stem with the line above it and
    // differs by "_CB" alone.
    const char* ending;
    Boxes boxes;
    // The boxes of the lines under "Other" stand 15 twips right of the
    // headings, all but the 9-12 box.
    bool shifted;
    // Null entries mean that the name is composed. B-2 has a null stem, which works because it
    // fills all five names and the stem is then not read.
    std::array<const char*, 5> names{};
};

// The order here is also the tab order, since addLines numbers the boxes row by row. Positions are
// not derived from it: each line carries its own top, so an inserted line needs the tops below it
// moved by hand.
const std::array<Line, 15> lines{{
    {"A-1", 1501, 1001, "Regular ADA", 2805, 300, "RegularADA", "", Boxes::ByLevel, false},
    {"A-2", 0, 0, "Classroom-based ADA included in A-1", 3301, 300, "RegularADA", "_CB", Boxes::ByLevel, false},
    {"A-3", 1502, 1002, "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 3810, 450, "ExtYearSpEd",
        "", Boxes::ByLevel, false},
    {"A-4", 1, 1, "Classroom-based ADA included in A-3", 4307, 300, "ExtYearSpEd", "_CB", Boxes::ByLevel, false},
    {"A-5", 1503, 1003,
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Instructions",
        4815, 615, "SpEd_56366", "", Boxes::ByLevel, false},
    {"A-6", 2, 2, "Classroom-based ADA included in A-5", 5430, 300, "SpEd_56366", "_CB", Boxes::ByLevel, false},
    {"A-7", 1504, 1004,
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        5940, 645, "ExtYearSpEd_56366", "", Boxes::ByLevel, false},
    {"A-8", 3, 3, "Classroom-based ADA included in A-7", 6585, 300, "ExtYearSpEd_56366", "_CB", Boxes::ByLevel,
        false},
    {"A-9", 1505, 5, "ADA Totals (Sum of A-1 through A-7 excluding classroom-based ADA)", 6975, 450, "ADATotal", "",
        Boxes::Totals, false},
    {"A-10", 4, 6, "Classroom-based ADA Totals (Sum of A-2 through A-8 including only classroom-based ADA)", 7500,
        450, "ADATotal", "_CB", Boxes::Totals, false},
    {"A-11", 7, 10, "Non classroom-based ADA Totals (Difference of A-9 and A-10)", 8040, 450, "ADATotal", "_NCB",
        Boxes::Totals, false},
    {"B-1", 5, 4,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, A-3, "
        "A-5 and A-7, TK/K-3 Column, First Year ADA Only)",
        9240, 675, "ADA_TransK", "", Boxes::TransitionalKindergarten, false},
    {"B-2", 6, 9,
        "Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and not included in "
        "A-11",
        9960, 600, nullptr, "", Boxes::ByLevel, true,
        {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12", "NCBAdaTotal"}},
    {"B-3", 14, 20, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-11", 10560, 450,
        "CourseBasedIndStudy", "", Boxes::Open, true},
    {"B-4", 15, 21,
        "Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and 51745.6, "
        "included in B-2",
        11070, 450, "CourseBasedIndStudyNotElig", "", Boxes::Open, true},
}};

// Runs parallel to charterSpans and is indexed by the same column number. Boxes of 1500 leave a
// gap of 60 between the first two columns (6015 + 1500 = 7515, next at 7575), and the last one
// ends at 13995, inside the canvas width of 14280.
constexpr std::array<int, 5> columnLefts{6015, 7575, 9240, 10920, 12495};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
// The part after the semicolon formats negatives, in parentheses: 1234.5 shows as 1,234.50 and -2
// as (2.00).
const QString adaFormat = QStringLiteral("#,##0.00; (#,##0.00)");

// Gives the property name that ties a box to its column. With stem "RegularADA", ending "_CB" and
// a span "Grades4TO6" it yields "RegularADA_Grades4TO6_CB"; for B-2 the explicit name is returned
// unchanged.
QString spanName(const Line& line, std::size_t column)
{
    if (line.names[column])
        return QString::fromLatin1(line.names[column]);
    return QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
}

// Settles place, name and access of one box. Access is decided in two steps: first whether the box
// is display-only, then, for open boxes, which tag or colour the line's kind calls for.
// Boxes::Open matches no branch, so its grade boxes keep the defaults of FieldDescription.
FieldDescription spanField(const Line& line, std::size_t column, int tabIndex)
{
    // Relies on the total being the last entry of charterSpans; a span appended after it would
    // turn the total into an entry box.
    const bool total = column == charterSpans.size() - 1;
    FieldDescription field;
    field.name = spanName(line, column);
    field.tabIndex = tabIndex;
    // On B-2 the first box moves from 6015 to 6030, while the 9-12 box in column 3 stays at 10920.
    const int left = columnLefts[column] + (line.shifted && column != 3 ? 15 : 0);
    field.rect = {left, line.top, boxWidth, boxHeight};
    field.format = adaFormat;
    field.negativeAllowed = true;
    bool displayOnly = total || line.boxes == Boxes::Totals;
    // B-1 takes input in its first column alone. Columns 1 to 3 are closed and lose their
    // property, whereas the total is closed but keeps it, because the save stores a value there.
    if (line.boxes == Boxes::TransitionalKindergarten && column > 0) {
        displayOnly = true;
        // Its host copies the three grade boxes by name; the page has no
        // property for them.
        field.hasProperty = total;
    }
    // Closed boxes leave the tab chain and turn grey. The digit count is set here alone: 10 for a
    // total, 7 for a grade column such as those of A-9.
    if (displayOnly) {
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = QColor(224, 224, 224);
        field.digits = total ? 10 : 7;
    } else if (line.boxes == Boxes::ByLevel) {
        field.tag = QString::fromLatin1(charterSpans[column].levelTag);
    } else if (line.boxes == Boxes::TransitionalKindergarten) {
        field.backColor = Qt::white;
    }
    return field;
}

// The questions stand at the page's head; the lists are wider than the
// design's 1500, so that "Independent Study" shows whole.
const CharterQuestionLayout questionLayout{
    {{{120, 120, 8000, 195}, {120, 465, 8000, 195}, {120, 840, 8000, 195}, {120, 1200, 8000, 195},
        {120, 1560, 8000, 195}, {120, 1920, 8000, 195}}},
    {{{8445, 120, 1600, 200}, {8440, 465, 1500, 195}, {8445, 840, 1500, 300}, {8440, 1200, 2100, 315},
        {8440, 1560, 1500, 300}, {8440, 1920, 2100, 315}}},
    {860, 859},
    false,
};

const CharterQuestionRules questionRules{true, true, false, QColor(0xC0, 0xC0, 0xC0)};

void addLines(PageDescription& page)
{
    // Fifteen lines of five boxes take tab indexes 8 to 82, which stays below the end sentinel's
    // 120.
    int tabIndex = 8;
    for (const Line& line : lines)
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(spanField(line, column, tabIndex++));

    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501, QStringLiteral("Regular ADA"), {120, 2400, 1500, 195},
        true});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 4, QStringLiteral("Other"), {120, 8745, 1500, 195}, true});
    for (std::size_t column = 0; column < charterSpans.size(); ++column)
        page.labels.push_back({QString::fromLatin1(charterSpans[column].headingLabel), charterSpans[column].headingIndex,
            QString::fromLatin1(charterSpans[column].heading), {columnLefts[column], 2520, boxWidth, 195}, true,
            Qt::AlignHCenter});
    for (const Line& line : lines) {
        // The text is compared through QByteArray because comparing two char pointers would
        // compare addresses. A-11 joins the B lines in the narrower label, which ends at 6015,
        // exactly where the first column of boxes begins.
        const bool sectionA = line.number[0] == 'A' && QByteArray(line.number) != "A-11";
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {sectionA ? 5385 : 5475, line.top, sectionA ? 600 : 540, 300}, true, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {120, line.top, 5000, line.captionHeight}});
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCs_1");
    page.frame.viewport = {0, 120, 14415, 12645};
    page.frame.canvasPosition = {0, 120};
    page.frame.canvasSize = {14280, 12240};
    page.frame.endSentinelTabIndex = 120;
    CharterQuestionPage::addQuestions(page, questionLayout);
    addLines(page);
    page.enablingRule = CharterQuestionPage::levelAndPeriodRule;
    return page;
}

} // namespace

// The static is filled on the first call and lives until the program ends, so references to it
// stay valid for every page.
const PageDescription& ctlAttCs_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// The description is fetched before this object exists, which is allowed because pageDescription
// is static.
ctlAttCs_1::ctlAttCs_1(QWidget* parent)
    : CharterQuestionPage(pageDescription(), questionRules, parent)
{
    setObjectName(QStringLiteral("ctlAttCs_1"));
}

} // namespace screens::charter
