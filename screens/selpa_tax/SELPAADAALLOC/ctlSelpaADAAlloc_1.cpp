/*
 * Builds the description of a one-page form from a table of five lines and creates the page from
 * it. One flag per line decides whether its box can be typed in, and it drives the tab stop, the
 * sign rule, the background and, in the constructor, the enabled state. The page calculates
 * nothing itself: the total is an ordinary box that is filled from outside.
 */
#include "screens/selpa_tax/SELPAADAALLOC/ctlSelpaADAAlloc_1.h"

#include "screens/selpa_tax/common/SelpaUnitRecords.h"

#include <QColor>

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

struct Line {
    const char* number;
    const char* caption;
    const char* field;
    bool typed;
};

// The order sets position and tab index, so the two typed lines get tab indexes 3 and 4.
const std::array<Line, 5> lines{{
    {"A-1", "Attendance COE", "AttCOE", false},
    {"A-2", "Attendance District Funded County Programs ", "AttCoeDistFundADA", false},
    {"A-3", "Attendance COE Allocated to this SELPA", "AttCOEAllocated", true},
    {"A-4", "Attendance District Funded County Programs Allocated to this SELPA", "AttCoeDistFundADAAllocated", true},
    {"A-5", "Total ADA Allocated to this SELPA (A-3 + A-4)", "TotalAllocated", false},
}};

constexpr int FirstLineTop = 1020;
constexpr int LineSpacing = 480;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlSelpaADAAlloc_1");
    page.frame.canvasSize = {10080, 5820};
    // One past the five lines' tab indexes; a sixth line needs this raised.
    page.frame.endSentinelTabIndex = 6;
    page.enablingUnchanged = true;

    constexpr bool bold = true;
    page.labels = {
        {QStringLiteral("lblFieldsHE"), 0, QStringLiteral("SELPA"), {180, 360, 600, 195}, bold, Qt::AlignLeft, {},
            true},
        // The id ends where the name begins, so a five-digit id never runs into it.
        {QStringLiteral("lblCountyID"), -1, QString(), {6090, 360, 900, 195}, bold, Qt::AlignRight},
        {QStringLiteral("lblCountyName"), -1, QString(), {7080, 360, 75, 195}, bold, Qt::AlignLeft, {}, true},
    };
    // For the third line, i = 2: top is 1020 + 2 * 480 = 1980, the tab index is 3, and its labels
    // get the indexes 1003 and 1503.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const int top = FirstLineTop + int(i) * LineSpacing;
        const int index = int(i) + 1;
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tag = QStringLiteral("elem");
        field.tabIndex = index;
        field.rect = {7065, top, 1500, 300};
        field.format = QStringLiteral("#,##0.00; (#,##0.00)");
        // Negative amounts are barred only where the user types; the shown figures may be
        // negative.
        field.negativeAllowed = !line.typed;
        field.tabStop = line.typed;
        if (!line.typed)
            field.backColor = QColor(0xC0, 0xC0, 0xC0);
        page.fields.push_back(field);
        page.labels.push_back({QStringLiteral("lblFields"), 1000 + index, QString::fromLatin1(line.caption),
            {180, top, 5900, 390}});
        page.labels.push_back({QStringLiteral("lblFields1"), 1500 + index, QString::fromLatin1(line.number),
            {6375, top, 540, 195}, bold, Qt::AlignHCenter});
    }
    return page;
}

} // namespace

// Made once and shared by every page object, so the constructor and other callers see the same
// description.
const PageDescription& ctlSelpaADAAlloc_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlSelpaADAAlloc_1::ctlSelpaADAAlloc_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlSelpaADAAlloc_1"));
    // The county figures and the total are shown only, for every LEA.
    for (const FieldDescription& field : description().fields)
        if (!field.tabStop)
            box(field.name)->setEnabled(false);
}

void ctlSelpaADAAlloc_1::setRES_SCHOOL_DISTRICT_ID(const QString& id)
{
    // Looks the unit up across any year, the same choice the screen makes for its records.
    showSelpaUnit(*this, id, UnitYears::Any);
}

} // namespace screens::selpa_tax
