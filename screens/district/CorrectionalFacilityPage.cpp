/*
 * Builds two attendance pages from one table of boxes and a pair of variants that hold what
 * differs between them. makeDescription turns a variant into fields, labels and tab order;
 * pageDescription makes both results once and keeps them. The constructor hands the matching
 * description to the base control, then adds the tooltips and closes the boxes that are laid out
 * closed. The table value picks entry 0 or 1 in the variants and in the descriptions, so both
 * arrays must keep the same order.
 */
#include "screens/district/CorrectionalFacilityPage.h"

#include "core/Utilities.h"
#include "platform/ui/GTMaskNum.h"

#include <QColor>

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// What sets the two pages apart.
struct PageVariant {
    const char* moduleName;
    const char* sectionHeading;
    QRect sectionHeadingRect;
    QRect lineB1CaptionRect;
    int lineB2Top;
    int lineB1NumberHeight;
    // The Tag of the B-2 totals: none leaves them out of the grade-code rule.
    const char* totalsTag;
    // Decides whether line C-1, its heading and its two boxes exist on the page at all, not merely
    // whether they are open.
    bool transitionalKindergarten;
    QSize canvasSize;
};

const std::array<PageVariant, 2> variants{{
    {"ctlATT_SD_BS_2", "Classes for Adults ADA (Divisor 85/135/175)", {180, 540, 7995, 330}, {180, 900, 5805, 300},
        1470, 300, "", true, {10560, 5700}},
    {"ctlATT_SD_SUPP_2", "Classes for Adults (ADA) (Divisor 85/135/175)", {180, 540, 3930, 195},
        {180, 900, 2130, 195}, 1380, 420, "disabled", false, {10560, 4470}},
}};

const PageVariant& variantOf(CorrectionalTable table)
{
    return variants[table == CorrectionalTable::BasicAidChoice ? 0 : 1];
}

constexpr int elementaryLeft = 6825;
constexpr int highSchoolLeft = 8445;
// The B-1 captions in variants repeat this 900 as a literal, so moving line B-1 means changing
// both entries there too.
constexpr int lineB1Top = 900;
constexpr int lineC1Top = 2280;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;

const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const QString plainMoney = QStringLiteral("#,##0.00");
const QString correctionalTip = QStringLiteral("Adults in Correctional Facilities ADA");
const QString totalsTip = QStringLiteral("ADA Totals:");
// Serves three times: as the caption of line C-1, as that caption's tooltip and as the tooltip of
// the two C-1 boxes.
const QString lineC1Text = QStringLiteral(
    "ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 included in Section A (Lines A-1 and A-8 "
    "through A-16, First Year ADA Only)");
const QColor laidOutGrey(192, 192, 192);

// One box: its line (B-1, B-2 or C-1), its column, its Tag (nullptr: the
// page's totals Tag), its format, its tooltip, whether it is laid out closed
// and whether it has a property; tab positions follow the table's order on
// each page, Elementary column first.
enum class Line { B1, B2, C1 };
struct BoxRow {
    const char* column;
    Line line;
    bool highSchool;
    const char* tag;
    const QString* format;
    const QString* toolTip;
    bool laidOutClosed;
    bool hasProperty;
};

// Rows keep pointers to the format and tooltip constants above, which live as long as the program;
// a new row must point at such a constant and not at a temporary string.
const std::array<BoxRow, 6> boxes{{
    {"ELEM_ADULT_EDU_CORRECTIONAL", Line::B1, false, "disabled", &money, &correctionalTip, true, true},
    {"ELEM_ADA_TOT", Line::B2, false, nullptr, &money, &totalsTip, true, true},
    {"HIGH_ADULT_EDU_CORRECTIONAL", Line::B1, true, "9;A;B;C", &money, &correctionalTip, false, true},
    {"HIGH_ADA_TOT", Line::B2, true, nullptr, &money, &totalsTip, true, true},
    {"ADAForTransKElementary", Line::C1, false, "K;O;T;3;4;5;6;7;8", &plainMoney, &lineC1Text, false, true},
    {"ADAForTransKHigh", Line::C1, true, "disabled", &plainMoney, &lineC1Text, true, false},
}};

int topOf(Line line, const PageVariant& variant)
{
    switch (line) {
    case Line::B1:
        return lineB1Top;
    case Line::B2:
        return variant.lineB2Top;
    case Line::C1:
        return lineC1Top;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Line lacks its case.
    return lineB1Top;
}

bool onPage(const BoxRow& box, const PageVariant& variant)
{
    return box.line != Line::C1 || variant.transitionalKindergarten;
}

PageDescription makeDescription(const PageVariant& variant)
{
    PageDescription page;
    page.moduleName = QString::fromLatin1(variant.moduleName);
    page.frame.canvasSize = variant.canvasSize;
    page.propertyNamesInCapitals = false;

    // Tab order: the Elementary column down its lines, then the High School column.
    int tabIndex = 1;
    // Indexed by table row. A row that is not on the page keeps 0, but the field loop skips that
    // row, so the 0 reaches no field.
    std::array<int, boxes.size()> tabIndexes{};
    // On the choice page the first pass gives rows 0, 1 and 4 the positions 1, 2 and 3, and the
    // second gives rows 2, 3 and 5 the positions 4, 5 and 6. The supplement page has no C-1 rows
    // and ends at 4.
    for (const bool highSchool : {false, true}) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].highSchool == highSchool && onPage(boxes[i], variant))
                tabIndexes[i] = tabIndex++;
    }
    // The counter already stands one past the last box, 7 on the choice page and 5 on the
    // supplement page, so the sentinel follows every box.
    page.frame.endSentinelTabIndex = tabIndex;

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const BoxRow& row = boxes[i];
        if (!onPage(row, variant))
            continue;
        FieldDescription field;
        field.name = QString::fromLatin1(row.column);
        field.tag = QString::fromLatin1(row.tag ? row.tag : variant.totalsTag);
        field.tabIndex = tabIndexes[i];
        field.rect = {row.highSchool ? highSchoolLeft : elementaryLeft, topOf(row.line, variant), boxWidth, boxHeight};
        field.format = *row.format;
        // This only sets the colour in the description; the constructor does the closing.
        if (row.laidOutClosed)
            field.backColor = laidOutGrey;
        field.hasProperty = row.hasProperty;
        page.fields.push_back(field);
    }

    constexpr bool bold = true;
    const QString heading = QStringLiteral("lblFieldsH");
    const QString caption = QStringLiteral("lblFields");
    const QString number = QStringLiteral("lblFields1");
    // Labels that share a name are told apart by their index: under lblFields and lblFields1, 0
    // belongs to line B-1 and 1 to line B-2.
    page.labels = {
        {QStringLiteral("lblFieldsHE"), -1, QStringLiteral("Elementary"), {6820, 300, 1500, 336}, bold,
            Qt::AlignHCenter},
        {QStringLiteral("lblFieldsHH"), -1, QStringLiteral("High School"), {8440, 300, 1500, 336}, bold,
            Qt::AlignHCenter},
        {heading, 0, QString::fromLatin1(variant.sectionHeading), variant.sectionHeadingRect, bold},
        {caption, 0, QStringLiteral("Adults in Correctional Facilities"), variant.lineB1CaptionRect, false,
            Qt::AlignLeft, correctionalTip},
        {number, 0, QStringLiteral("B-1"), {6105, lineB1Top, 600, variant.lineB1NumberHeight}, bold,
            Qt::AlignHCenter},
        {caption, 1, QStringLiteral("ADA Totals"), {180, variant.lineB2Top, 810, 195}, false, Qt::AlignLeft,
            QStringLiteral("ADA Totals")},
        {number, 1, QStringLiteral("B-2"), {6105, variant.lineB2Top, 600, 300}, bold, Qt::AlignHCenter},
    };
    // The indexes continue those of the list above, so a label added there must not take heading
    // 1, caption 2 or number 2.
    if (variant.transitionalKindergarten) {
        page.labels.push_back({heading, 1, QStringLiteral("Transitional Kindergarten"), {180, 1920, 2625, 195}, bold});
        page.labels.push_back({caption, 2, lineC1Text, {180, lineC1Top, 5115, 750}, false, Qt::AlignLeft, lineC1Text});
        page.labels.push_back({number, 2, QStringLiteral("C-1"), {6105, lineC1Top, 600, 300}, bold, Qt::AlignHCenter});
    }
    return page;
}

} // namespace

const PageDescription& CorrectionalFacilityPage::pageDescription(CorrectionalTable table)
{
    // Both pages are described on the first call, whichever is asked for. The returned reference
    // stays valid until the program ends.
    static const std::array<PageDescription, 2> descriptions{makeDescription(variants[0]), makeDescription(variants[1])};
    return descriptions[table == CorrectionalTable::BasicAidChoice ? 0 : 1];
}

CorrectionalFacilityPage::CorrectionalFacilityPage(CorrectionalTable table, QWidget* parent)
    : FieldGridControl(pageDescription(table), parent)
{
    setObjectName(QString::fromLatin1(variantOf(table).moduleName));
    for (const BoxRow& row : boxes) {
        // The table covers both pages, so on the supplement page the C-1 rows find no box and are
        // passed over.
        platform::ui::GTMaskNum* field = box(QString::fromLatin1(row.column));
        if (!field)
            continue;
        field->setToolTip(*row.toolTip);
        if (row.laidOutClosed)
            core::Utilities::DisableControl(field);
    }
}

} // namespace screens::district
