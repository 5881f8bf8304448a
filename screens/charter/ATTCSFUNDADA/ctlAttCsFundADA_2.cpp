/*
 * Builds the track entry page from one table: twelve lines of five boxes each, with two check
 * boxes set in after line C-11. makeDescription() walks the table twice, first for the boxes and
 * then for the labels, and pageDescription() keeps the one result. The constructor hands that
 * description to TrackEntryPage together with the list from trackBoxes(), which is read back out
 * of the same description. A change to the table therefore reaches the boxes, their tab order,
 * their captions and the track routines together.
 */
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"

#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/CheckBoxText.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::PageDescription;

// One row of the grid. Field names are put together from stem, grade span and ending, so two rows
// may share a stem as long as their endings differ; the same pair on two rows would give two boxes
// one name.
struct Line {
    const char* number;
    // Index of the number's label under the name lblFields1; captionIndex does the same for the
    // caption under lblFields. Labels outside the table draw on the same two sets, such as 13 and
    // 14 for C-1 and C-2, so a new row should take an index that is still free in both places.
    int numberIndex;
    int captionIndex;
    const char* caption;
    int top;
    // The caption's own top (0: the line's), width and height.
    int captionTop;
    int captionWidth;
    int captionHeight;
    const char* stem;
    const char* ending;
    // Every box shows a total (C-13, C-14).
    bool totals;
};

// In line order, which is also the order of the track routines. The caption
// of C-9 takes four lines: it starts right under line C-8.
const std::array<Line, 12> lines{{
    {"C-3", 1501, 1001, "County Community Schools (Divisor 70/135/175)", 3915, 0, 5100, 300,
        "CountyCommunitySchools", "", false},
    {"C-4", 1, 0, "Classroom-based ADA included in C-3", 4350, 0, 5100, 300, "CountyCommunitySchools", "_CB",
        false},
    {"C-5", 4, 2, "Special Zerirovad - Special Day Class", 4770, 0, 5100, 300, "SpEd_SpecialDayClass", "", false},
    {"C-6", 3, 1, "Classroom-based ADA included in C-5", 5180, 0, 5100, 300, "SpEd_SpecialDayClass", "_CB", false},
    {"C-7", 5, 4,
        "Special Zerirovad - Nonpublic, Nonsectatian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        5640, 5555, 5100, 600, "SpEd_56366", "", false},
    {"C-8", 6, 3, "Classroom-based ADA included in C-7", 6250, 0, 5100, 300, "SpEd_56366", "_CB", false},
    {"C-9", 9, 5,
        "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools [EC "
        "56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        6810, 6570, 5100, 810, "ExtYearSpEd_56366", "", false},
    {"C-10", 10, 6, "Classroom-based ADA included in C-9", 7400, 0, 5100, 300, "ExtYearSpEd_56366", "_CB", false},
    {"C-11", 7, 9, "Other County Operated Programs ADA (Divisor 70/135/175)", 8040, 0, 4245, 450, "Other", "",
        false},
    {"C-12", 8, 13, "Classroom-based ADA included in C-11", 9600, 0, 5100, 300, "Other", "_CB", false},
    {"C-13", 0, 7, "ADA Totals (Sum of C-3 through C-11 excluding classroom-based ADA)", 10125, 0, 5100, 450,
        "ADATotal", "", true},
    {"C-14", 11, 8, "Classroom-based ADA Totals (Sum of C-4 through C-12 including only classroom-based ADA)", 10680,
        0, 5100, 450, "ADATotal", "_CB", true},
}};

// Columns stand 1410 apart and a box is 1380 wide, which leaves a gap of 30. The last box ends at
// 11640 + 1380 = 13020, inside the canvas width of 13155.
constexpr std::array<int, 5> columnLefts{6000, 7410, 8820, 10230, 11640};
// Indexed like columnLefts and charterSpans: the same position in each belongs to the same column,
// so a change of order or number has to be made in all of them.
constexpr std::array<const char*, 5> headLabels{
    "lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"};
constexpr std::array<const char*, 5> heads{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
constexpr int headTop = 3480;
constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

// Used to create the boxes and to find them again in the accessors at the end, so both sides keep
// one spelling.
const char* const opportunity = "Other_Opportunity";
const char* const specializedSecondary = "Other_SpecializedSecondarySchools";

// For line C-8 the name is SpEd_56366, an underscore, the span and then _CB; line C-7 gives the
// same name without the ending.
QString fieldName(const Line& line, std::size_t column)
{
    return QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
}

// The two boxes that stand a little off their column, as designed.
int boxLeft(const Line& line, std::size_t column)
{
    // Wrapped in QByteArray because == on two plain char pointers would compare addresses and not
    // text. Column 3 moves from 10230 to 10200, exactly where the box of column 2 ends (8820 +
    // 1380).
    if (QByteArray(line.number) == "C-5" && column == 3)
        return 10200;
    // Column 1 moves from 7410 to 7440 and so ends at 8820, where column 2 begins.
    if (QByteArray(line.number) == "C-8" && column == 1)
        return 7440;
    return columnLefts[column];
}

FieldDescription lineField(const Line& line, std::size_t column, int tabIndex)
{
    FieldDescription field;
    field.name = fieldName(line, column);
    field.tabIndex = tabIndex;
    field.rect = {boxLeft(line, column), line.top, boxWidth, boxHeight};
    // The part after the semicolon is for negative numbers: -1234.5 shows as (1,234.50).
    field.format = QStringLiteral("#,##0.00;(#,##0.00)");
    // The last span is the Total column. The ten entry lines give one such box each, C-13 and C-14
    // five each, so 20 of the 60 line boxes are display-only and 40 are left for typing.
    if (line.totals || column == charterSpans.size() - 1) {
        // Computed by the host's save: shown, never typed.
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = QColor(224, 224, 224);
        field.bold = true;
        field.digits = 10;
    }
    return field;
}

// Both check boxes share the top 8895, which lies between line C-11 at 8040 and line C-12 at 9600.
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

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsFundADA_2");
    page.frame.viewport = {0, 0, 13335, 12120};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {13155, 11655};
    page.frame.horizontalBar = {120, 9840, 4935, 255};
    page.frame.verticalBar = {5160, 3600, 255, 4215};
    page.frame.startSentinel = {720, 1000, 375, 285};
    page.frame.endSentinel = {240, 1000, 375, 285};
    page.frame.endSentinelTabIndex = 70;
    // No box is opened or closed by the LEA.
    page.enablingRule = [](entry::FieldGridControl&, const core::clsGlobalParam&) {};

    // The line boxes take the tab positions 0 to 61, the check boxes 45 and
    // 46 among them; the selector and the days come after the sentinels.
    int tabIndex = 0;
    // C-3 to C-11 take 9 x 5 positions, 0 to 44, the check boxes 45 and 46, and C-12 to C-14 the
    // positions 47 to 61. Moving a row in the table shifts the tab order with it.
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(lineField(line, column, tabIndex++));
        if (QByteArray(line.number) == "C-11") {
            page.fields.push_back(checkBox(opportunity, tabIndex++, 360));
            page.fields.push_back(checkBox(specializedSecondary, tabIndex++, 4680));
        }
    }
    // 105 and 106 lie above every line box, and trackBoxes() relies on that limit to leave the
    // selector and the days out of its list.
    FieldDescription selector = TrackEntryPage::trackList({6000, 1680, 1500, 315});
    selector.tabIndex = 105;
    page.fields.push_back(selector);
    FieldDescription days = TrackEntryPage::trackDays({6000, 2160, 1500, 300});
    days.tabIndex = 106;
    page.fields.push_back(days);

    const bool bold = true;
    page.labels.push_back({QStringLiteral("Label1"), -1, QStringLiteral("Select Track"), {120, 1680, 1695, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 13, QStringLiteral("C-1"), {5505, 1680, 300, 300}, bold,
        Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields"), 1004,
        QStringLiteral("Number of school days from July 1 through June 30"), {120, 2160, 3615, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 14, QStringLiteral("C-2"), {5505, 2160, 300, 300}, bold,
        Qt::AlignHCenter});
    for (std::size_t column = 0; column < heads.size(); ++column)
        page.labels.push_back({QString::fromLatin1(headLabels[column]), -1, QString::fromLatin1(heads[column]),
            {columnLefts[column], headTop, boxWidth, 300}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501,
        QStringLiteral("Check all that are applicable for the ADA reported on Line C-11"), {120, 8520, 5580, 300},
        bold});
    // The captions of the two check boxes stand clear of the boxes, which
    // are as wide as the style draws them.
    page.labels.push_back({QStringLiteral("lblFields"), 12,
        QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"),
        {690, 8895, 3960, 450}});
    page.labels.push_back({QStringLiteral("lblFields"), 11, QStringLiteral("Specialized Secondary Schools [EC 58801]"),
        {5010, 8895, 3645, 300}});
    for (const Line& line : lines) {
        // Numbers of four characters, C-10 to C-14, get a wider label that starts further left:
        // 5400 to 5820 instead of 5505 to 5805, still clear of the first column at 6000.
        const bool wide = QByteArray(line.number).size() > 3;
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {wide ? 5400 : 5505, line.top, wide ? 420 : 300, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {120, line.captionTop ? line.captionTop : line.top, line.captionWidth, line.captionHeight},
            line.totals});
    }
    return page;
}

} // namespace

const PageDescription& ctlAttCsFundADA_2::pageDescription()
{
    // Built at the first call and shared from then on. It needs no page object, so trackBoxes()
    // and the form's list of track values can use it before a page exists.
    static const PageDescription description = makeDescription();
    return description;
}

const QStringList& ctlAttCsFundADA_2::trackBoxes()
{
    static const QStringList names = [] {
        QStringList all;
        // The fields were added in tab order, so the 62 names come out in line order. A new field
        // with a tab index below 105 would join the list and be treated as a track box.
        for (const FieldDescription& field : pageDescription().fields)
            if (field.tabIndex < 105)
                all << field.name;
        return all;
    }();
    return names;
}

ctlAttCsFundADA_2::ctlAttCsFundADA_2(QWidget* parent)
    : TrackEntryPage(pageDescription(), trackBoxes(), parent)
{
    setObjectName(QStringLiteral("ctlAttCsFundADA_2"));
}

// The accessors keep no copy of the state: each goes to the box by its name through the shared
// text helpers.
QString ctlAttCsFundADA_2::Other_Opportunity() const { return checkBoxText(*this, QString::fromLatin1(opportunity)); }
void ctlAttCsFundADA_2::setOther_Opportunity(const QString& newOther_Opportunity)
{
    setCheckBoxText(*this, QString::fromLatin1(opportunity), newOther_Opportunity);
}
QString ctlAttCsFundADA_2::Other_SpecializedSecondarySchools() const
{
    return checkBoxText(*this, QString::fromLatin1(specializedSecondary));
}
void ctlAttCsFundADA_2::setOther_SpecializedSecondarySchools(const QString& newOther_SpecializedSecondarySchools)
{
    setCheckBoxText(*this, QString::fromLatin1(specializedSecondary), newOther_SpecializedSecondarySchools);
}

} // namespace screens::charter
