/*
 * Describes and runs the entry page for one district of residence. The table of lines is expanded
 * into one box per line and grade span, and headings, captions and two check boxes are added to
 * the same page description. That description is built once and handed to the base class, which
 * makes the controls from it. The constructor then closes the boxes that only show totals, and the
 * property methods read and write the check boxes by field name.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/ctlAttCsFundADAAllocation_1.h"

#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/AllocationResidenceHeading.h"
#include "screens/charter/common/CheckBoxText.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::PageDescription;

// How a line's boxes look: the program lines show a negative amount after a
// blank and a regular Total; lines D-9 and D-10 show it without the blank and
// their Total in bold.
enum class Look { Blank, Other };

// One printed line of the page: where its number, caption and boxes stand, and the two parts its
// field names are made of. Number, caption and boxes have their own tops because a caption of
// several lines starts higher than its boxes, as on D-5 with 2835 against 3015.
struct Line {
    const char* number;
    int numberIndex;
    int numberLeft;
    int numberWidth;
    int numberTop;
    int captionIndex;
    const char* caption;
    int captionTop;
    int captionWidth;
    int captionHeight;
    // A field name is the stem, an underscore, the span and then the ending, so a classroom-based
    // line shares the stem of its program and differs only by "_CB".
    const char* stem;
    const char* ending;
    int boxTop;
    // The Total box's top when it stands apart from the spans' row.
    int totalTop;
    bool totals; // every box of the line is a total
    Look look;
};

// The order of the rows sets the tab order, as addLines() numbers the boxes while it walks them.
// The caption indexes must also stay clear of 11 and 12, which addPrograms() uses in the same
// label array; that is why D-9 has 9 and D-10 has 13.
const std::array<Line, 12> lines{{
    {"D-1", 1501, 5220, 330, 1245, 1001, "County Community Schools (Divisor 70/135/175)", 1245, 3885, 300,
        "CountyCommunitySchools", "", 1245, 1245, false, Look::Blank},
    {"D-2", 1502, 5220, 330, 1620, 1002, "Classroom-based ADA included in line D-1", 1620, 2970, 300,
        "CountyCommunitySchools", "_CB", 1620, 1620, false, Look::Blank},
    {"D-3", 1503, 5220, 330, 2010, 1003, "Special Zerirovad - Special Day Class", 2010, 3885, 300,
        "SpEd_SpecialDayClass", "", 2010, 2010, false, Look::Blank},
    {"D-4", 1504, 5220, 330, 2400, 1004, "Classroom-based ADA included in line D-3", 2400, 2970, 300,
        "SpEd_SpecialDayClass", "_CB", 2400, 2400, false, Look::Blank},
    {"D-5", 1505, 5220, 330, 3015, 1005,
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        2835, 4000, 660, "SpEd_56366", "", 3015, 3000, false, Look::Blank},
    {"D-6", 1506, 5220, 330, 3510, 1006, "Classroom-based ADA included in line D-5", 3510, 2970, 300, "SpEd_56366",
        "_CB", 3510, 3510, false, Look::Blank},
    {"D-7", 1507, 5220, 330, 3960, 1007,
        "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools [EC "
        "56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        3840, 5040, 780, "ExtYearSpEd_56366", "", 4020, 4020, false, Look::Blank},
    {"D-8", 1508, 5220, 330, 4680, 1008, "Classroom-based ADA included in line D-7", 4680, 2970, 300,
        "ExtYearSpEd_56366", "_CB", 4680, 4680, false, Look::Blank},
    {"D-9", 9, 5220, 330, 5160, 9, "Other County Operated Programs ADA (Divisor 70/135/175)", 5160, 4245, 300,
        "Other", "", 5160, 5160, false, Look::Other},
    {"D-10", 10, 5130, 420, 6480, 13, "Classroom-based ADA included in D-9", 6480, 5100, 300, "Other", "_CB", 6480,
        6480, false, Look::Other},
    {"D-11", 1509, 5130, 420, 7200, 1009, "ADA Totals (Sum of D-1 through D-9 excluding classroom-based ADA)", 7200,
        3735, 435, "ADATotal", "", 7200, 7200, true, Look::Blank},
    {"D-12", 1510, 5130, 420, 7680, 1010,
        "Classroom-based ADA Totals (Sum of D-2 through D-10 including only classroom-based ADA)", 7680, 3885, 420,
        "ADATotal", "_CB", 7680, 7680, true, Look::Blank},
}};

// The columns' boxes, each heading centred over its column; the heading
// labels of the first two columns are index 2 of their arrays on this page.
constexpr std::array<int, 5> columnLefts{5760, 7320, 9000, 10665, 12240};
// Both arrays are indexed by the position in charterSpans, so they need an entry for each span
// there, with the Total column last.
constexpr std::array<int, 5> headingIndexes{2, 2, 1, 1, 7};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
// The check boxes lie behind the page's end sentinel in the tab order.
constexpr int endSentinelTabIndex = 66;
const QString blankFormat = QStringLiteral("#,##0.00; (#,##0.00)");
const QString otherFormat = QStringLiteral("#,##0.00;(#,##0.00)");

// Builds the box for one line and column. Entry boxes keep the default tab stop, colour and
// digits; a box is closed when it stands in the Total column or when its whole line is a total.
FieldDescription lineField(const Line& line, std::size_t column, int tabIndex)
{
    // The Total column is recognised by being last in charterSpans, not by its name, so a span
    // added after it would take over its role.
    const bool total = column == charterSpans.size() - 1;
    FieldDescription field;
    field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
    field.tabIndex = tabIndex;
    field.rect = {columnLefts[column], total ? line.totalTop : line.boxTop, boxWidth, boxHeight};
    field.format = line.look == Look::Other ? otherFormat : blankFormat;
    field.negativeAllowed = true;
    if (total || line.totals) {
        field.tag = QStringLiteral("disabled");
        field.tabStop = false;
        field.backColor = QColor(0xE0, 0xE0, 0xE0);
        // A Total box gets 10 digits, while the span boxes of D-11 and D-12 get 7.
        field.digits = total ? 10 : 7;
        // Only the Totals of D-9 and D-10 come out bold, as those are the two lines with
        // Look::Other; the Totals of D-11 and D-12 stay regular.
        field.bold = total && line.look == Look::Other;
    }
    return field;
}

// The name must equal the column's, since the property methods below look the box up by it. Both
// check boxes share the top 5895, between the D-9 boxes, which end at 5460, and the D-10 boxes at
// 6480.
FieldDescription checkBox(const char* name, int tabIndex, int left)
{
    FieldDescription field;
    field.name = QString::fromLatin1(name);
    field.kind = FieldKind::CheckBox;
    field.tag = QStringLiteral("chk");
    field.tabIndex = tabIndex;
    field.rect = {left, 5895, 255, 255};
    return field;
}

// The heading labels take the left edge and width of the boxes below them, so centring the text
// centres it over the column. They end at 960 + 195 = 1155, above the first line at 1245.
void addHeading(PageDescription& page)
{
    const bool bold = true;
    addAllocationResidenceHeading(page, 2955);
    for (std::size_t column = 0; column < charterSpans.size(); ++column)
        page.labels.push_back({QString::fromLatin1(charterSpans[column].headingLabel), headingIndexes[column],
            QString::fromLatin1(charterSpans[column].heading), {columnLefts[column], 960, boxWidth, 195}, bold,
            Qt::AlignHCenter});
}

void addLines(PageDescription& page)
{
    // Runs on across all lines, left to right and then down: 12 lines of five columns take 0 to
    // 59, which stays below the end sentinel at 66. Closed boxes use up a number too, although
    // they are no tab stop.
    int tabIndex = 0;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < charterSpans.size(); ++column)
            page.fields.push_back(lineField(line, column, tabIndex++));
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {line.numberLeft, line.numberTop, line.numberWidth, boxHeight}, true, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromUtf8(line.caption),
            {120, line.captionTop, line.captionWidth, line.captionHeight}});
    }
}

// The programs of line D-9, ticked between D-9 and D-10; each check box is
// bare, its caption a label to its right that stands clear of the box as
// wide as the style draws it.
void addPrograms(PageDescription& page)
{
    // The tab indexes 98 and 99 lie past the end sentinel. Each box is 255 wide and its caption
    // starts 75 further on: 360 + 255 + 75 = 690, and 4680 + 255 + 75 = 5010.
    page.fields.push_back(checkBox("Other_Opportunity", 98, 360));
    page.fields.push_back(checkBox("Other_SpecializedSecondarySchools", 99, 4680));
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501,
        QStringLiteral("Check all that are applicable for the ADA reported on Line D-9"), {120, 5520, 5580, 300},
        true});
    page.labels.push_back({QStringLiteral("lblFields"), 12,
        QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"),
        {690, 5895, 3960, 450}});
    page.labels.push_back({QStringLiteral("lblFields"), 11, QStringLiteral("Specialized Secondary Schools [EC 58801]"),
        {5010, 5895, 3645, 300}});
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsFundADAAllocation_1");
    page.frame.viewport = {0, 0, 14295, 8880};
    page.frame.canvasPosition = {0, 0};
    // The canvas has to hold the outermost boxes: the Total column ends at 12240 + 1500 = 13740,
    // and the caption of D-12 at 7680 + 420 = 8100.
    page.frame.canvasSize = {14040, 8355};
    page.frame.endSentinelTabIndex = endSentinelTabIndex;
    // No box is opened or closed by the LEA: the page is enabled only as a whole.
    page.enablingUnchanged = true;
    addHeading(page);
    addLines(page);
    addPrograms(page);
    return page;
}

// These must match the names given to checkBox() in addPrograms().
const QString opportunity = QStringLiteral("Other_Opportunity");
const QString specializedSecondary = QStringLiteral("Other_SpecializedSecondarySchools");

} // namespace

// Static because the constructor passes the description to its base class before the page itself
// exists. It is made on the first call and shared by all pages.
const PageDescription& ctlAttCsFundADAAllocation_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlAttCsFundADAAllocation_1::ctlAttCsFundADAAllocation_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent,
        {.countyId = QStringLiteral("lblCountyID"), .countyName = QStringLiteral("lblCountyName"),
            .districtId = QStringLiteral("lblDistrictID"), .districtName = QStringLiteral("lblDistrictName")},
        // The shared residence is the new-record dialog's: showing a record leaves it.
        entry::ResidenceLookup::SchoolDistricts, entry::ResidencePublishing::PageOnly)
{
    // The loop below closes 20 boxes: the Total of each of the 12 lines and the four spans of D-11
    // and D-12. The check boxes have no part in it, as their kind is not Number.
    setObjectName(QStringLiteral("ctlAttCsFundADAAllocation_1"));
    // The display-only boxes are closed by design, for every LEA.
    for (const FieldDescription& field : description().fields)
        if (field.kind == FieldKind::Number && !field.tabStop)
            box(field.name)->setEnabled(false);
}

QString ctlAttCsFundADAAllocation_1::Other_Opportunity() const { return checkBoxText(*this, opportunity); }

void ctlAttCsFundADAAllocation_1::setOther_Opportunity(const QString& newOther_Opportunity)
{
    setCheckBoxText(*this, opportunity, newOther_Opportunity);
}

QString ctlAttCsFundADAAllocation_1::Other_SpecializedSecondarySchools() const
{
    return checkBoxText(*this, specializedSecondary);
}

// The text goes through the shared check box helper, as for the other program, so both properties
// follow the same rules for what ticks and what clears.
void ctlAttCsFundADAAllocation_1::setOther_SpecializedSecondarySchools(
    const QString& newOther_SpecializedSecondarySchools)
{
    setCheckBoxText(*this, specializedSecondary, newOther_SpecializedSecondarySchools);
}

// Enabling the page does not open the total boxes: Qt leaves a child closed that was disabled by
// its own setEnabled(false), as the constructor does for them.
void ctlAttCsFundADAAllocation_1::ctlAttCsFundADAAllocation_11_Enable() { setEnabled(true); }

void ctlAttCsFundADAAllocation_1::ctlAttCsFundADAAllocation_11_Disable() { setEnabled(false); }

} // namespace screens::charter
