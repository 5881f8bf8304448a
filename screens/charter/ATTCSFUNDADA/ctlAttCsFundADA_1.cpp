/*
 * Builds the funded ADA page from a table of seventeen lines, each turned into five boxes, a
 * number and a caption, below the questions that CharterQuestionPage adds. One Boxes value says
 * how a line takes input, and lineField() turns it into tag, digits, colour and format. The grey
 * of the computed boxes is also how displayOnlyBoxes() finds them, and the constructor disables
 * what it lists. The enabling rule closes further controls by the first-year answer and the
 * period. The two check boxes under line A-9 are read and written as text.
 */
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/CheckBoxText.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

// How the boxes of a line take input.
enum class Boxes {
    // The spans take input; the Total is computed (bold).
    Spans,
    // Every box is computed (bold).
    Totals,
    // The differences of two total lines: computed spans in regular type and
    // a bold Total, all of them able to show a negative amount.
    Differences,
    // Only the TK/K-3 box takes input; the other spans have no property.
    TransitionalKindergarten,
    // The spans take input; the Total is computed (regular type), all in the
    // format with a blank after the semicolon.
    CourseBased,
};

// The two label indexes are given line by line because they follow no sequence: A-1 has 1501 and
// 1001, A-2 has 0 and 0.
struct Line {
    const char* number;
    int numberIndex;
    int numberLeft;
    int captionIndex;
    const char* caption;
    int top;
    int captionWidth;
    int captionHeight;
    bool bold;
    // The field name of a span: stem + "_" + span + ending, unless `names`
    // gives the five names.
    const char* stem;
    const char* ending;
    Boxes boxes;
    // Null in every column unless filled in. B-2 alone uses it, and as its stem is null it has to
    // name all five columns.
    std::array<const char*, 5> names{};
};

constexpr int captionLeft = 120;
constexpr int codeWidth = 480;

// The order sets the tab order. The number texts are also read by the code: boxLeft() looks for
// A-3 and for a leading B, and addLines() for A-9, so renumbering a line moves those special cases
// to another one.
const std::array<Line, 17> lines{{
    {"A-1", 1501, 5505, 1001, "County Community Schools (Divisor 70/135/175)", 4035, 5100, 300, false,
        "CountyCommunitySchools", "", Boxes::Spans},
    {"A-2", 0, 5505, 0, "Classroom-based ADA included in A-1", 4470, 5100, 300, false, "CountyCommunitySchools",
        "_CB", Boxes::Spans},
    {"A-3", 2, 5505, 2, "Special Zerirovad - Special Day Class", 4890, 5100, 300, false, "SpEd_SpecialDayClass", "",
        Boxes::Spans},
    {"A-4", 1, 5505, 1, "Classroom-based ADA included in A-3", 5325, 5100, 300, false, "SpEd_SpecialDayClass",
        "_CB", Boxes::Spans},
    {"A-5", 3, 5505, 3,
        "Special Zerirovad - Nonpublic, Nonsectatian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        5760, 5100, 615, false, "SpEd_56366", "", Boxes::Spans},
    {"A-6", 4, 5505, 4, "Classroom-based ADA included in A-5", 6420, 5100, 300, false, "SpEd_56366", "_CB",
        Boxes::Spans},
    {"A-7", 5, 5505, 5,
        "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools [EC "
        "56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        6810, 5100, 840, false, "ExtYearSpEd_56366", "", Boxes::Spans},
    {"A-8", 6, 5505, 6, "Classroom-based ADA included in A-7", 7710, 5100, 300, false, "ExtYearSpEd_56366", "_CB",
        Boxes::Spans},
    {"A-9", 9, 5505, 9, "Other County Operated Programs ADA (Divisor 70/135/175)", 8160, 4245, 390, false, "Other",
        "", Boxes::Spans},
    {"A-10", 10, 5400, 13, "Classroom-based ADA included in A-9", 9720, 5100, 300, false, "Other", "_CB",
        Boxes::Spans},
    {"A-11", 7, 5400, 7, "ADA Totals (Sum of A-1 through A-9 excluding classroom-based ADA)", 10170, 5100, 450, true,
        "ADATotal", "", Boxes::Totals},
    {"A-12", 8, 5400, 8, "Classroom-based ADA Totals (Sum of A-2 through A-10 including only classroom-based ADA)",
        10680, 5100, 450, true, "ADATotal", "_CB", Boxes::Totals},
    {"A-13", 13, 5400, 10, "Non classroom-based ADA Totals (Difference of A-11 and A-12)", 11190, 5100, 450, true,
        "ADATotal", "_NCB", Boxes::Differences},
    {"B-1", 11, 5400, 14,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, A-3, "
        "A-5, A-7 and A-9, TK/K-3 Column, First Year Only)",
        12195, 5100, 585, false, "ADA_TransK", "", Boxes::TransitionalKindergarten},
    {"B-2", 12, 5400, 16,
        "Non Classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and not included in "
        "A-13",
        12840, 5010, 555, false, nullptr, "", Boxes::Spans,
        {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12", "NCBAdaTotal"}},
    {"B-3", 14, 5400, 20, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13", 13440, 5010,
        390, false, "CourseBasedIndStudy", "", Boxes::CourseBased},
    {"B-4", 15, 5400, 21,
        "Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and 51745.6, "
        "included in B-2",
        13950, 5010, 390, false, "CourseBasedIndStudyNotElig", "", Boxes::CourseBased},
}};

// The columns are 1410 apart and a box is 1380 wide, which leaves a gap of 30 between neighbours.
constexpr std::array<int, 5> columnLefts{6000, 7410, 8820, 10230, 11640};
constexpr std::array<const char*, 5> headLabels{
    "lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"};
constexpr std::array<const char*, 5> heads{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
constexpr int headTop = 3600;
constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
const QString adaFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString blankFormat = QStringLiteral("#,##0.00; (#,##0.00)");
// Marks a box as computed as well as colouring it. A number box for typing must not be given this
// colour in the description, or displayOnlyBoxes() would list it and the constructor would close
// it.
const QColor computedBack(224, 224, 224);

// The boxes that stand a little off their column, as designed.
int boxLeft(const Line& line, std::size_t column)
{
    // The QByteArray makes this a comparison of text; two plain char pointers would be compared by
    // address. At 10200 the box starts just where the Grades 7-8 box ends, 8820 + 1380, so the two
    // touch without overlapping.
    if (QByteArray(line.number) == "A-3" && column == 3)
        return 10200;
    // Holds for all of B-1 to B-4, whose second box stands 30 to the right of the heading above
    // it.
    if (line.number[0] == 'B' && column == 1)
        return 7440;
    return columnLefts[column];
}

QString fieldName(const Line& line, std::size_t column)
{
    // A given name wins over the stem. Without one, A-4 with the span Grades4TO6 gives
    // SpEd_SpecialDayClass_Grades4TO6_CB.
    if (line.names[column])
        return QString::fromLatin1(line.names[column]);
    return QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
}

// A box that shows what the host's save computed: grey, closed.
void showOnly(FieldDescription& field, bool total)
{
    // The spans of A-13 are the ones that come here with total false: they get an empty tag and 7
    // digits, but the same grey and so the same closing.
    field.tag = total ? QStringLiteral("disabled") : QString();
    field.digits = total ? 10 : 7;
    field.backColor = computedBack;
}

FieldDescription lineField(const Line& line, std::size_t column, int tabIndex)
{
    const bool total = column == charterSpans.size() - 1;
    FieldDescription field;
    field.name = fieldName(line, column);
    field.tabIndex = tabIndex;
    field.rect = {boxLeft(line, column), line.top, boxWidth, boxHeight};
    field.format = line.boxes == Boxes::CourseBased ? blankFormat : adaFormat;
    // Typed boxes pass through with the field's defaults, apart from the format set above; the
    // cases change only what is computed or may be negative.
    switch (line.boxes) {
    case Boxes::Spans:
        if (total) {
            showOnly(field, true);
            field.bold = true;
        }
        break;
    case Boxes::Totals:
        showOnly(field, true);
        field.bold = true;
        break;
    // A-13 can fall below zero: were A-11 to hold 100.00 and A-12 120.00, the difference would be
    // -20.00, which is why its boxes have to accept a negative amount.
    case Boxes::Differences:
        showOnly(field, total);
        field.bold = total;
        field.negativeAllowed = true;
        break;
    case Boxes::TransitionalKindergarten:
        // Column 0 is the typed box. hasProperty becomes false for columns 1 to 3 and stays true
        // for the Total, which the save fills as a copy of column 0.
        if (column > 0) {
            showOnly(field, true);
            field.digits = 10;
            field.tabStop = false;
            field.format = blankFormat;
            // The host's field binding copies the three spans by name; the
            // page has no property for them.
            field.hasProperty = total;
        }
        break;
    case Boxes::CourseBased:
        // The Total keeps its regular type here, unlike the Spans case, and is taken out of the
        // tab order.
        if (total) {
            showOnly(field, true);
            field.tabStop = false;
        }
        break;
    }
    return field;
}

// Both check boxes stand at one height, below the boxes of A-9 at 8160 and above A-10 at 9720, so
// only the left edge is passed in.
FieldDescription checkBox(const char* name, int tabIndex, int left)
{
    FieldDescription field;
    field.name = QString::fromLatin1(name);
    field.kind = FieldKind::CheckBox;
    field.tag = QStringLiteral("chk");
    field.tabIndex = tabIndex;
    field.rect = {left, 8895, 255, 255};
    return field;
}

void addLines(PageDescription& page)
{
    // One counter runs through every line and both check boxes: 17 lines of five boxes and two
    // ticks are 87 fields, numbered 8 to 94.
    int tabIndex = 8;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(lineField(line, column, tabIndex++));
        // The programs of A-9 are ticked between.
        if (QByteArray(line.number) == "A-9") {
            // A-1 to A-9 take 8 to 52, so the check boxes get 53 and 54 and A-10 goes on from 55.
            // Adding them after the loop would send the focus back up the page from the last line.
            page.fields.push_back(checkBox("Other_Opportunity", tabIndex++, 360));
            page.fields.push_back(checkBox("Other_SpecializedSecondarySchools", tabIndex++, 4680));
        }
    }

    page.labels.push_back({QStringLiteral("lblFields"), 18, QStringLiteral("ADA"), {120, 2880, 615, 300}, true});
    page.labels.push_back({QStringLiteral("lblFields"), 17,
        QStringLiteral("Report below ADA that is not eligible for funding through the COE's Alternative Zerirovad "
                       "Grant pursuant to EC 2574(c)(4)(A) and (B)."),
        {120, 3240, 10095, 300}});
    for (std::size_t column = 0; column < heads.size(); ++column)
        page.labels.push_back({QString::fromLatin1(headLabels[column]), -1, QString::fromLatin1(heads[column]),
            {columnLefts[column], headTop, boxWidth, 300}, true, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501,
        QStringLiteral("Check all that are applicable for the ADA reported on Line A-9"), {120, 8550, 5580, 300},
        true});
    // The captions of the two check boxes stand clear of the boxes, which
    // are as wide as the style draws them.
    page.labels.push_back({QStringLiteral("lblFields"), 12,
        QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"),
        {690, 8895, 3960, 450}});
    page.labels.push_back({QStringLiteral("lblFields"), 11, QStringLiteral("Specialized Secondary Schools [EC 58801]"),
        {5010, 8895, 3645, 300}});
    // Heads the B lines: it stands between A-13, whose caption ends at 11640, and B-1 at 12195.
    page.labels.push_back({QStringLiteral("lblFieldsH"), 0, QStringLiteral("Other"), {120, 11880, 480, 195}, true});
    for (const Line& line : lines) {
        // The numbers at 5505 are A-1 to A-9 and get 300; the wider ones start at 5400 and get
        // 480. They end at 5805 and 5880, clear of the first column at 6000.
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {line.numberLeft, line.top, line.numberLeft == 5505 ? 300 : codeWidth, 300}, true, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {captionLeft, line.top, line.captionWidth, line.captionHeight}, line.bold});
    }
}

// The first-year "No" closes the date box for good; in the Annual period
// of the context passed in the ceased answer is closed; in the program's
// P-1 period the span boxes of ADA not eligible for funding. Nothing opens,
// and no Tag is read.
void applyEnablingRule(FieldGridControl& grid, const core::clsGlobalParam& GParam)
{
    // The cast is unchecked, so this rule may be set only in the description of this page; another
    // grid type would be undefined behaviour.
    auto& page = static_cast<ctlAttCsFundADA_1&>(grid);
    if (page.optionNo())
        core::Utilities::DisableControl(page.control(QStringLiteral("InstructionCommenceDate")));
    // The option buttons are looked up as child widgets by object name, and one that is not found
    // is passed over.
    if (GParam.ReportPeriod == 3)
        for (const char* option : {"OpDayYes", "OpDayNo"})
            if (QWidget* button = page.findChild<QWidget*>(QString::fromLatin1(option)))
                button->setEnabled(false);
    // Reads the global context and not GParam, so the two period tests can answer for different
    // periods when the caller passes a context of its own.
    if (core::gGlobalParam.ReportPeriod == 1)
        page.DisableCSControls();
}

// The questions stand at the page's head; the site list is wider than the
// design's 1500, so that "Independent Study" shows whole.
const CharterQuestionLayout questionLayout{
    {{{120, 360, 8000, 195}, {120, 720, 8000, 195}, {120, 1080, 8000, 195}, {120, 1440, 8000, 195},
        {120, 1850, 8000, 195}, {120, 2280, 8000, 195}}},
    {{{8445, 360, 1600, 200}, {8445, 720, 1600, 200}, {8445, 1080, 1500, 300}, {8445, 1440, 1500, 315},
        {8445, 1850, 1500, 300}, {8445, 2280, 2100, 315}}},
    {860, 855},
    true,
    15,
    QStringLiteral("Label3"),
};

// These rules go to the base class constructor and not into the description, so a box they turn
// grey is not picked up by displayOnlyBoxes().
const CharterQuestionRules questionRules{
    .answersDisplayOnly = true, .notEligibleBack = computedBack, .datesDisplayOnly = true};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsFundADA_1");
    page.frame.viewport = {0, 0, 13455, 12645};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {13155, 14895};
    // Comes right after the last line box, whose index is 94; a line or check box added to
    // addLines() means raising it.
    page.frame.endSentinelTabIndex = 95;
    CharterQuestionPage::addQuestions(page, questionLayout);
    addLines(page);
    page.enablingRule = applyEnablingRule;
    return page;
}

// Both names have to match the ones addLines() gives its check boxes, as the four accessors below
// find their box by them.
const QString opportunity = QStringLiteral("Other_Opportunity");
const QString specializedSecondary = QStringLiteral("Other_SpecializedSecondarySchools");

} // namespace

const PageDescription& ctlAttCsFundADA_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// Works from the static description, not from the live boxes, so the list is the same for every
// page and period and is made once. From the line table it takes 32 names: 11 Totals of typed
// lines, 10 boxes of A-11 and A-12, 5 of A-13, 4 of B-1 and 2 of B-3 and B-4.
const QStringList& ctlAttCsFundADA_1::displayOnlyBoxes()
{
    static const QStringList names = [] {
        QStringList shown;
        // The test for a number field keeps a check box or question field out even if it were
        // given the same grey.
        for (const FieldDescription& field : pageDescription().fields)
            if (field.kind == FieldKind::Number && field.backColor == computedBack)
                shown << field.name;
        return shown;
    }();
    return names;
}

// The base constructor has to run first, since it makes the boxes that are closed here. The
// enabling rule opens nothing, so they stay closed afterwards.
ctlAttCsFundADA_1::ctlAttCsFundADA_1(QWidget* parent)
    : CharterQuestionPage(pageDescription(), questionRules, parent)
{
    setObjectName(QStringLiteral("ctlAttCsFundADA_1"));
    // The computed boxes are closed by design, for every LEA and period.
    for (const QString& name : displayOnlyBoxes())
        box(name)->setEnabled(false);
}

// Refills the site list with its two answers and leaves none chosen. The context is not read, so
// the result is the same for every period.
void ctlAttCsFundADA_1::SetControlComboClear(core::clsGlobalParam& /*GParam*/)
{
    // The cast is unchecked and relies on Single_Multi being a combo box.
    auto* list = static_cast<QComboBox*>(control(QStringLiteral("Single_Multi")));
    // Clearing and filling would otherwise report changes of the current index as if the user had
    // picked an answer. Signals come back when the function returns.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
    // Has to come last: Qt selects the first item when an empty list is filled, so without this
    // the page would show YES as an answer.
    list->setCurrentIndex(-1);
}

// Closes the page as a whole without touching each control's own setting. When it is enabled
// again, Qt keeps closed whatever was disabled on its own, such as the computed boxes.
void ctlAttCsFundADA_1::ctlAttCsFundADA_11_Disable() { setEnabled(false); }
void ctlAttCsFundADA_1::ctlAttCsFundADA_11_Enable() { setEnabled(true); }

QString ctlAttCsFundADA_1::Other_Opportunity() const { return checkBoxText(*this, opportunity); }
void ctlAttCsFundADA_1::setOther_Opportunity(const QString& newOther_Opportunity)
{
    setCheckBoxText(*this, opportunity, newOther_Opportunity);
}
QString ctlAttCsFundADA_1::Other_SpecializedSecondarySchools() const
{
    return checkBoxText(*this, specializedSecondary);
}
void ctlAttCsFundADA_1::setOther_SpecializedSecondarySchools(const QString& newOther_SpecializedSecondarySchools)
{
    setCheckBoxText(*this, specializedSecondary, newOther_SpecializedSecondarySchools);
}

} // namespace screens::charter
