/*
 * Lays out one allocation record as a grid of ten lines by the grade spans and makes a page of it.
 * A static table gives each line its texts and places; makeDescription() turns it into named
 * fields and labels, and pageDescription() keeps the result for the life of the program. The
 * constructor hands that description to ResidencePage and then disables the boxes marked as no tab
 * stop. Boxes and headings are matched to charterSpans by position, so the column arrays have to
 * stay in step with it.
 */
#include "screens/charter/ATTCSADAALLOCATION/ctlAttCsADAAllocation_1.h"

#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/AllocationResidenceHeading.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::PageDescription;

struct Line {
    const char* number;
    const char* stem;
    const char* ending;
    const char* caption;
    int captionTop;
    int captionHeight;
    int numberTop;
    int boxTop;
    bool totals; // every box of the line is a total
};

// Lines come in pairs that share a stem: the odd one has no ending, the even one ends in _CB. The
// order here sets the tab order and the label indexes, so a line put in the middle renumbers all
// those after it.
const std::array<Line, 10> lines{{
    {"D-1", "RegularADA", "", "Regular ADA", 1320, 195, 1320, 1245, false},
    {"D-2", "RegularADA", "_CB", "Classroom-based ADA included in line D-1", 1680, 195, 1680, 1620, false},
    {"D-3", "ExtYearSpEd", "", "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 2040, 420, 2040,
        2010, false},
    {"D-4", "ExtYearSpEd", "_CB", "Classroom-based ADA included in line D-3", 2520, 195, 2520, 2505, false},
    // D-5's caption takes three lines at its width: 585 high, not 420, or its last line is cut.
    {"D-5", "SpEd_56366", "",
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        2880, 585, 3000, 3015, false},
    {"D-6", "SpEd_56366", "_CB", "Classroom-based ADA included in line D-5", 3465, 195, 3465, 3510, false},
    {"D-7", "ExtYearSpEd_56366", "",
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        3840, 780, 3960, 4020, false},
    {"D-8", "ExtYearSpEd_56366", "_CB", "Classroom-based ADA included in line D-7", 4680, 195, 4680, 4665, false},
    {"D-9", "ADATotal", "", "ADA Totals (Sum of D-1 through D-7 excluding classroom-based ADA)", 5160, 435, 5160,
        5160, true},
    {"D-10", "ADATotal", "_CB", "Classroom-based ADA Totals (Sum of D-2 through D-8 including only classroom-based ADA)",
        5640, 420, 5760, 5640, true},
}};

// The columns' boxes and headings; the heading labels of the first two
// columns are index 2 of their arrays on this page.
constexpr std::array<int, 5> boxLefts{5040, 6600, 8280, 9945, 11520};
constexpr std::array<int, 5> headingLefts{5055, 6615, 8280, 9960, 11535};
constexpr std::array<int, 5> headingIndexes{2, 2, 1, 1, 7};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCsADAAllocation_1");
    page.frame.viewport = {0, 0, 13455, 6960};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {13200, 6555};
    page.frame.endSentinelTabIndex = 56;
    // No box is opened or closed by the LEA.
    page.enablingRule = [](entry::FieldGridControl&, const core::clsGlobalParam&) {};

    // Boxes are numbered across a line and then down. With five columns the first box of D-2 gets
    // 5 and the last of D-10 gets 49, below the end sentinel's 56.
    int tabIndex = 0;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < charterSpans.size(); ++column) {
            // The last entry of charterSpans has to be the Total column; reordering that array
            // would close a typed span and leave the computed column open.
            const bool total = column == charterSpans.size() - 1;
            FieldDescription field;
            // With the span Grades4TO6, line D-2 gives RegularADA_Grades4TO6_CB. A changed stem or
            // ending would no longer match the row's column.
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
                + QString::fromLatin1(line.ending);
            field.tabIndex = tabIndex++;
            field.rect = {boxLefts[column], line.boxTop, boxWidth, boxHeight};
            field.format = QStringLiteral("#,##0.00; (#,##0.00)");
            field.negativeAllowed = true;
            // A total column or a total line is enough to close a box, so D-1 has one closed box
            // and D-9 has all five. The clear tab stop is what the constructor looks for.
            if (total || line.totals) {
                field.tag = QStringLiteral("disabled");
                field.tabStop = false;
                field.backColor = QColor(0xE0, 0xE0, 0xE0);
                // The Total column gets the wider limit on every line; the spans of D-9 and D-10
                // stay at 7 although they too are computed.
                field.digits = total ? 10 : 7;
            }
            page.fields.push_back(field);
        }
    }

    const bool bold = true;
    addAllocationResidenceHeading(page, 2970);
    for (std::size_t column = 0; column < charterSpans.size(); ++column)
        page.labels.push_back({QString::fromLatin1(charterSpans[column].headingLabel), headingIndexes[column],
            QString::fromLatin1(charterSpans[column].heading), {headingLefts[column], 960, boxWidth, 195}, bold,
            Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Counts from 1, so D-1 gets the label indexes 1501 and 1001. The tests below for 9 and 10
        // therefore mean D-9, whose caption is narrower, and D-10, whose number starts further
        // left.
        const int index = static_cast<int>(i) + 1;
        page.labels.push_back({QStringLiteral("lblFields1"), 1500 + index, QString::fromLatin1(line.number),
            {index == 10 ? 4455 : 4500, line.numberTop, 540, 195}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), 1000 + index, QString::fromUtf8(line.caption),
            {120, line.captionTop, index == 9 ? 3735 : 3885, line.captionHeight}});
    }
    return page;
}

} // namespace

const PageDescription& ctlAttCsADAAllocation_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

// pageDescription() is static, so it can be called here before the base class is constructed. The
// boxes can be closed only in the body, once the base has made them.
ctlAttCsADAAllocation_1::ctlAttCsADAAllocation_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent,
        {.countyId = QStringLiteral("lblCountyID"), .countyName = QStringLiteral("lblCountyName"),
            .districtId = QStringLiteral("lblDistrictID"), .districtName = QStringLiteral("lblDistrictName")},
        entry::ResidenceLookup::SchoolDistricts, entry::ResidencePublishing::PageOnly)
{
    setObjectName(QStringLiteral("ctlAttCsADAAllocation_1"));
    // The display-only boxes are closed by design, for every LEA.
    for (const FieldDescription& field : description().fields)
        if (!field.tabStop)
            box(field.name)->setEnabled(false);
}

void ctlAttCsADAAllocation_1::ctlAttCsADAAllocation_11_Disable() { setEnabled(false); }

void ctlAttCsADAAllocation_1::ctlAttCsADAAllocation_11_Enable() { setEnabled(true); }

} // namespace screens::charter
