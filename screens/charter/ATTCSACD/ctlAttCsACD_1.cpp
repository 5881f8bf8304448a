/*
 * Describes and builds the entry page for the charter attendance figures: a block of questions,
 * then thirty lines of five boxes in resident, non-resident and other sections. The line table
 * drives both the fields and the labels; names, positions, tab order and the closed state of a box
 * follow from its line and column. The finished description is built once and given to the base
 * page, after which the constructor closes the computed boxes. A period rule attached to the
 * description closes further boxes in the first report period.
 */
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/CharterGradeSpans.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::LabelDescription;
using entry::PageDescription;

// How a line's field names are spelt.
enum class Naming {
    // stem + "_" + span + ending + residence: RegularADA_GradesTKTO3_CB_Res.
    BySpan,
    // "Cds" + the span without "Grades" (the Total "Cds_Total") + ending +
    // residence: Cds4TO6_CB_Res, Cds_Total_NRes.
    CommunityDaySchool,
    // The five names of `names`.
    Listed,
};

// How the boxes of a line take input.
enum class Boxes {
    // The spans take input, the Total is computed.
    Spans,
    // Every box is computed.
    Totals,
    // Only the TK/K-3 box takes input; the other spans have no property.
    TransitionalKindergarten,
};

// One row of the page, from which five fields and two labels are made. The numberIndex and
// captionIndex tell apart labels that share the names lblFields1 and lblFields. No two lines share
// either one, and the section headings use 9, 3 and 39, which no captionIndex takes, so a new line
// needs unused values.
struct Line {
    const char* number;
    int numberIndex;
    int captionIndex;
    const char* caption;
    int top;
    QRect captionRect; // left, top (0: the line's), width, height
    Naming naming;
    const char* stem;
    const char* ending;
    const char* residence;
    Boxes boxes;
    // The boxes take a minus sign (the non-classroom-based totals).
    bool negative = false;
    // The lines of "Other": the format with a blank after the semicolon,
    // their grey boxes in the page's font (C-2 excepted).
    bool other = false;
    // Read only for Naming::Listed, by column, with the Total last. C-2 needs it because its names
    // mix "NCBAdaTKTO3" with "NCBAdaGrades4TO6", which no stem and span rule yields.
    std::array<const char*, 5> names{};
};

// Shared by A-5 and B-5, so a change of wording reaches both sections; A-7 and B-7 share the
// extended text in the same way.
const char* const nonpublic = "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
                              "Nonsectarian Schools - Licensed Children's Institutions ";
const char* const nonpublicExtended = "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC "
                                      "56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's "
                                      "Institutions (Divisor 175)";
const char* const extendedYear = "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)";
const char* const communityDay = "Community Day School [EC 48660] (Divisor 70/135/180)";

constexpr int captionWidth = 5100;

// The order of the rows sets the tab order, while `top` alone sets the place on the page, so a row
// moved in one has to be moved in the other. The line numbers inside the captions are plain text
// and do not follow a renumbering. The array size must grow with a new row, and the names must
// match the targets and operands in attCsACDMainTotals.
const std::array<Line, 30> lines{{
    {"A-1", 1501, 1001, "Regular ADA", 3436, {120, 0, captionWidth, 300}, Naming::BySpan, "RegularADA", "", "_Res",
        Boxes::Spans},
    {"A-2", 9, 10, "Classroom-based ADA included in A-1", 3872, {120, 0, captionWidth, 300}, Naming::BySpan,
        "RegularADA", "_CB", "_Res", Boxes::Spans},
    {"A-3", 2, 2, extendedYear, 4308, {120, 0, captionWidth, 420}, Naming::BySpan, "ExtYearSpEd", "", "_Res",
        Boxes::Spans},
    {"A-4", 1, 1, "Classroom-based ADA included in A-3", 4744, {120, 0, captionWidth, 300}, Naming::BySpan,
        "ExtYearSpEd", "_CB", "_Res", Boxes::Spans},
    {"A-5", 3, 11, nonpublic, 5180, {120, 0, captionWidth, 720}, Naming::BySpan, "SpEd_56366", "", "_Res",
        Boxes::Spans},
    {"A-6", 4, 4, "Classroom-based ADA included in A-5", 5916, {120, 0, captionWidth, 300}, Naming::BySpan,
        "SpEd_56366", "_CB", "_Res", Boxes::Spans},
    {"A-7", 5, 5, nonpublicExtended, 6352, {120, 0, captionWidth, 720}, Naming::BySpan, "ExtYearSpEd_56366", "",
        "_Res", Boxes::Spans},
    {"A-8", 6, 6, "Classroom-based ADA included in A-7", 7088, {120, 0, captionWidth, 300}, Naming::BySpan,
        "ExtYearSpEd_56366", "_CB", "_Res", Boxes::Spans},
    {"A-9", 23, 27, communityDay, 7524, {120, 0, captionWidth, 300}, Naming::CommunityDaySchool, "Cds", "", "_Res",
        Boxes::Spans},
    {"A-10", 24, 28, "Classroom-based ADA included in A-9", 7855, {120, 0, captionWidth, 300},
        Naming::CommunityDaySchool, "Cds", "_CB", "_Res", Boxes::Spans},
    {"A-11", 7, 7, "ADA Totals (Sum of A-1 through A-9 excluding classroom-based ADA)", 8291,
        {120, 0, captionWidth, 450}, Naming::BySpan, "ADATotal", "", "_Res", Boxes::Totals},
    {"A-12", 8, 8, "Classroom-based ADA Totals (Sum of A-2 through A-10 including only classroom-based ADA)", 8880,
        {120, 0, captionWidth, 450}, Naming::BySpan, "ADATotal", "_CB", "_Res", Boxes::Totals},
    {"A-13", 25, 29, "Non classroom-based ADA Totals (Difference of A-11 and A-12)", 9360,
        {120, 0, captionWidth, 450}, Naming::BySpan, "ADATotal", "_NCB", "_Res", Boxes::Totals, true},
    {"B-1", 18, 20, "Regular ADA", 10515, {120, 0, captionWidth, 300}, Naming::BySpan, "RegularADA", "", "_NRes",
        Boxes::Spans},
    {"B-2", 17, 19, "Classroom-based ADA included in B-1", 10972, {120, 0, captionWidth, 300}, Naming::BySpan,
        "RegularADA", "_CB", "_NRes", Boxes::Spans},
    {"B-3", 15, 17, extendedYear, 11429, {120, 0, captionWidth, 420}, Naming::BySpan, "ExtYearSpEd", "", "_NRes",
        Boxes::Spans},
    {"B-4", 16, 18, "Classroom-based ADA included in B-3", 11886, {120, 0, captionWidth, 300}, Naming::BySpan,
        "ExtYearSpEd", "_CB", "_NRes", Boxes::Spans},
    {"B-5", 13, 15, nonpublic, 12343, {120, 0, captionWidth, 720}, Naming::BySpan, "SpEd_56366", "", "_NRes",
        Boxes::Spans},
    {"B-6", 14, 16, "Classroom-based ADA included in B-5", 13100, {120, 0, captionWidth, 300}, Naming::BySpan,
        "SpEd_56366", "_CB", "_NRes", Boxes::Spans},
    {"B-7", 12, 14, nonpublicExtended, 13557, {120, 0, captionWidth, 720}, Naming::BySpan, "ExtYearSpEd_56366", "",
        "_NRes", Boxes::Spans},
    {"B-8", 11, 13, "Classroom-based ADA included in B-7", 14314, {120, 0, captionWidth, 300}, Naming::BySpan,
        "ExtYearSpEd_56366", "_CB", "_NRes", Boxes::Spans},
    {"B-9", 26, 30, communityDay, 14771, {120, 0, captionWidth, 300}, Naming::CommunityDaySchool, "Cds", "",
        "_NRes", Boxes::Spans},
    {"B-10", 27, 31, "Classroom-based ADA included in B-9", 15123, {120, 0, captionWidth, 300},
        Naming::CommunityDaySchool, "Cds", "_CB", "_NRes", Boxes::Spans},
    {"B-11", 28, 32, "ADA Totals (Sum of B-1 through B-9 excluding classroom-based ADA)", 15580,
        {120, 0, captionWidth, 450}, Naming::BySpan, "ADATotal", "", "_NRes", Boxes::Totals},
    {"B-12", 29, 33, "Classroom-based ADA Totals (Sum of B-2 through B-10 including only classroom-based ADA)",
        16187, {120, 0, captionWidth, 450}, Naming::BySpan, "ADATotal", "_CB", "_NRes", Boxes::Totals},
    {"B-13", 30, 34, "Non classroom-based ADA Totals (Difference of B-11 and B-12)", 16800,
        {120, 0, 4860, 450}, Naming::BySpan, "ADATotal", "_NCB", "_NRes", Boxes::Totals, true},
    {"C-1", 31, 35,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Sections A and B (Lines "
        "A-1, A-3, A-5, A-7, A-9, B-1, B-3, B-5, B-7 and B-9, TK/K-3 Column,  First Year ADA Only)",
        18000, {120, 17906, 4965, 600}, Naming::BySpan, "ADA_TransK", "", "", Boxes::TransitionalKindergarten,
        false, true},
    {"C-2", 32, 36,
        "Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 not included in A-13 "
        "and B-13",
        18720, {120, 18617, 4965, 450}, Naming::Listed, "", "", "", Boxes::Spans, false, false,
        {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12", "NCBAdaTotal"}},
    {"C-3", 33, 37, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13 and B-13", 19200,
        {120, 19178, 5010, 390}, Naming::BySpan, "CourseBasedIndStudy", "", "", Boxes::Spans, false, true},
    {"C-4", 34, 38,
        "Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and 51745.6, "
        "included in C-2",
        19710, {120, 19680, 5010, 450}, Naming::BySpan, "CourseBasedIndStudyNotElig", "", "", Boxes::Spans, false,
        true},
}};

// Columns stand 1410 apart and boxes are 1380 wide, which leaves 30 between neighbours. The two
// shifted boxes below use up that gap exactly: 7440 plus 1380 ends at 8820, where the next column
// begins.
constexpr std::array<int, 5> columnLefts{6000, 7410, 8820, 10230, 11640};
// The two boxes that stand 30 twips off their column, as designed.
constexpr std::array<std::pair<const char*, int>, 2> offColumnLefts{{
    {"ExtYearSpEd_56366_Grades4TO6_Res", 7440},
    {"SpEd_56366_Grades9TO12_CB_NRes", 10200},
}};
constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
// Fits between caption and first box: captions start at 120 and are 5100 wide, so most end at
// 5220, and the 420 wide number ends at 5925, before the first column at 6000.
constexpr int lineNumberLeft = 5505;
// The part after the semicolon shows negative values in parentheses. It matters for A-13 and B-13,
// the two lines whose boxes take a minus sign.
const QString adaFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString otherFormat = QStringLiteral("#,##0.00; (#,##0.00)");
// Declared ahead of questionRules, which reads it during static initialization; within a source
// file such objects are initialized in the order they are written.
const QColor computedBack(224, 224, 224);

// The spans as the community day school names spell them.
constexpr std::array<const char*, 5> shortSpans{"TKTO3", "4TO6", "7TO8", "9TO12", "_Total"};

// Column 1 of A-10 becomes Cds4TO6_CB_Res and column 1 of A-2 becomes
// RegularADA_Grades4TO6_CB_Res. The switch has no default, so a compiler can warn when a new
// Naming value is left out.
QString fieldName(const Line& line, std::size_t column)
{
    const QString stem = QString::fromLatin1(line.stem);
    const QString tail = QString::fromLatin1(line.ending) + QString::fromLatin1(line.residence);
    switch (line.naming) {
    case Naming::Listed:
        return QString::fromLatin1(line.names[column]);
    case Naming::CommunityDaySchool:
        return stem + QString::fromLatin1(shortSpans[column]) + tail;
    case Naming::BySpan:
        break;
    }
    return stem + u'_' + QString::fromLatin1(charterSpans[column].span) + tail;
}

FieldDescription lineField(const Line& line, std::size_t column, int tabIndex)
{
    // The last entry of charterSpans is taken as the Total. Its size must stay at five, since the
    // same index goes into columnLefts, shortSpans and `names`.
    const bool total = column == charterSpans.size() - 1;
    FieldDescription field;
    field.name = fieldName(line, column);
    field.tabIndex = tabIndex;
    field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
    // Matched by the finished field name, so renaming a stem, span or ending silently drops the
    // shift. moveLeft keeps the width, where setLeft would stretch the box.
    for (const auto& [name, left] : offColumnLefts)
        if (field.name == QLatin1String(name))
            field.rect.moveLeft(left);
    field.format = line.other ? otherFormat : adaFormat;
    field.negativeAllowed = line.negative;
    // Column 0 of C-1 is its one entry box. The test takes in the Total as well, which is why
    // hasProperty further down has to make an exception for it.
    const bool transitionalSpan = line.boxes == Boxes::TransitionalKindergarten && column > 0;
    if (total || line.boxes == Boxes::Totals || transitionalSpan) {
        // Computed by the host's save: shown, never typed.
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = computedBack;
        field.digits = 10;
        field.bold = !line.other;
        // The host's field binding copies the three boxes by name; the page
        // has no property for them.
        field.hasProperty = !transitionalSpan || total;
    } else if (line.boxes == Boxes::TransitionalKindergarten) {
        // Reached only by the TK/K-3 box of C-1, as the other four boxes of that line went into
        // the branch above.
        field.backColor = Qt::white;
    }
    return field;
}

// The head row of a section: its heading and the five column heads.
void addHeadRow(PageDescription& page, int top, int headingIndex, const char* heading,
    const std::array<int, 5>& headIndexes)
{
    // The same five label names serve both sections, so the index must tell them apart:
    // lblGradesKto3 is 5001 in the resident row and 0 in the non-resident row. In each column the
    // two rows pass different indexes.
    constexpr std::array<const char*, 5> headLabels{
        "lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"};
    constexpr std::array<const char*, 5> heads{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
    page.labels.push_back({QStringLiteral("lblFields"), headingIndex, QString::fromLatin1(heading),
        {120, top, captionWidth, 300}, true});
    for (std::size_t column = 0; column < heads.size(); ++column)
        page.labels.push_back({QString::fromLatin1(headLabels[column]), headIndexes[column],
            QString::fromLatin1(heads[column]), {columnLefts[column], top, boxWidth, 300}, true, Qt::AlignHCenter});
}

void addLines(PageDescription& page)
{
    // Numbers run on through computed boxes too, although those are no tab stops: A-1 takes 8 to
    // 12, A-2 13 to 17, and C-4 ends at 157. That stays below the end sentinel's 172; further
    // lines would use up the room between them.
    int tabIndex = 8;
    for (const Line& line : lines)
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(lineField(line, column, tabIndex++));

    addHeadRow(page, 3000, 9, "Regular ADA - Resident", {5001, 5002, 0, 0, 1});
    addHeadRow(page, 10080, 3, "Regular ADA - Non-Resident", {0, 0, 1, 1, 0});
    page.labels.push_back({QStringLiteral("lblFields"), 39, QStringLiteral("Other"), {120, 17640, 600, 195}, true});
    for (const Line& line : lines) {
        const bool totals = line.boxes == Boxes::Totals;
        // The number of C-4 stands level with its caption at 19680, 30 above its boxes. QByteArray
        // compares the text, whereas comparing two char pointers would compare addresses.
        const int numberTop = QByteArray(line.number) == "C-4" ? 19680 : line.top;
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {lineNumberLeft, numberTop, 420, 195}, true, Qt::AlignHCenter});
        // A top of 0 stands for "same as the boxes" and is replaced on a copy. The four lines of
        // the last section give their own: C-1 has its boxes at 18000 and its caption at 17906.
        QRect caption = line.captionRect;
        if (caption.top() == 0)
            caption.moveTop(line.top);
        page.labels.push_back(
            {QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption), caption, totals});
    }
}

// At P-1 the span boxes of C-2 and C-4 close; nothing else opens or closes,
// whatever the LEA (the grade-code rule would close the questions' boxes).
void applyPeriodRule(FieldGridControl& page, const core::clsGlobalParam& /*GParam*/)
{
    // The period comes from the global object, not from the parameter. The static_cast does no
    // check at run time, so this rule may be attached only to the description of a ctlAttCsACD_1
    // page. In other periods it changes nothing.
    if (core::gGlobalParam.ReportPeriod == 1)
        static_cast<ctlAttCsACD_1&>(page).DisableCSControls();
}

// The six captions and their six lists pair up by position and share their tops, from 360 to 2160.
// The last list ends at 2475, above the first head row at 3000.
const CharterQuestionLayout questionLayout{
    {{{120, 360, 8000, 195}, {120, 720, 8000, 195}, {120, 1080, 8000, 195}, {120, 1440, 8000, 195},
        {120, 1800, 8000, 195}, {120, 2160, 8000, 195}}},
    // The lists are wider than the design's, so that "Independent Study"
    // shows whole.
    {{{8445, 360, 1600, 200}, {8445, 720, 1600, 200}, {8445, 1080, 1500, 300}, {8445, 1440, 2100, 315},
        {8445, 1800, 1500, 300}, {8445, 2160, 2100, 315}}},
    {855, 855},
    true,
    // Index 8 is the caption of A-12.
    40,
};

const CharterQuestionRules questionRules{false, false, true, computedBack};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsACD_1");
    page.frame.viewport = {0, 0, 13455, 12645};
    page.frame.canvasPosition = {0, 0};
    // Has to hold the lowest line: the caption of C-4 starts at 19680 and is 450 high, ending at
    // 20130. Lines added below it need a taller canvas.
    page.frame.canvasSize = {13155, 20500};
    page.frame.endSentinelTabIndex = 172;
    // The questions go in first, so their entries come before those of the lines in the
    // description.
    CharterQuestionPage::addQuestions(page, questionLayout);
    addLines(page);
    page.enablingRule = applyPeriodRule;
    return page;
}

} // namespace

const PageDescription& ctlAttCsACD_1::pageDescription()
{
    // Built on the first call and shared by later pages, so nothing that depends on the school or
    // period belongs in it; that is left to the enabling rule.
    static const PageDescription description = makeDescription();
    return description;
}

ctlAttCsACD_1::ctlAttCsACD_1(QWidget* parent)
    : CharterQuestionPage(pageDescription(), questionRules, parent)
{
    // The loop below can look up boxes because the base constructor has already run with the
    // description. Of the 150 line boxes it closes 57: 30 on the six totals lines, the Total on 23
    // entered lines, and four on C-1.
    setObjectName(QStringLiteral("ctlAttCsACD_1"));
    // The computed boxes are closed by design, for every LEA and period.
    for (const FieldDescription& field : description().fields)
        if (field.tag == QLatin1String("disabled"))
            box(field.name)->setEnabled(false);
}

} // namespace screens::charter
