/*
 * Builds the page from one table: each row of lines becomes a box with its number and caption
 * labels, stacked downwards at a fixed pitch, and the canvas, scroll bars and sentinels take their
 * places from the number of rows. The description is made once and handed to the base class by the
 * constructor. The total is told from the other rows by its column name, which turns its box into
 * a grey one that takes no typing. The list of checked fields is kept by hand beside the table.
 */
#include "screens/selpa_tax/SELPAMENTALHEALTH/ctlSelpaMentalHealth_1.h"

#include <QColor>

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

const QString Module = QStringLiteral("ctlSelpaMentalHealth_1");

// One numbered line: its number, caption, column, kind and, for a text, its
// largest length.
struct Line {
    const char* number;
    const char* caption;
    const char* field;
    FieldKind kind;
    // Zero for dates and numbers, which have no text length; for a text it also picks the width of
    // the box.
    int maxLength;
};

// The order here is the order on the page and of the Tab key, and it gives the labels their index.
// A row added here moves the rows below it down and makes the canvas higher.
const std::array<Line, 12> lines{{
    {"A-1", "Provider Name", "ProviderName", FieldKind::Text, 55},
    {"A-2", "Provider Address", "ProviderAddress", FieldKind::Text, 55},
    {"A-3", "Provider City", "ProviderCity", FieldKind::Text, 55},
    {"A-4", "Provider State", "ProviderState", FieldKind::Text, 2},
    {"A-5", "Provider Zip Code", "ProviderZip", FieldKind::Text, 10},
    {"A-6", "Student Birth Date", "StudentBirthDate", FieldKind::Date, 0},
    {"A-7", "Student Placement Date", "StudentPlacementDate", FieldKind::Date, 0},
    {"A-8", "PELDRIN Student ID", "PELDRINStudentID", FieldKind::Text, 12},
    {"A-9", "Cost of Mental Health Room and Board", "CostOfMHRoomBoard", FieldKind::Number, 0},
    {"A-10", "Cost of Residential Mental Health Services", "CostOfResMHServices", FieldKind::Number, 0},
    {"A-11", "Costs of \"Other\" Related Mental Health Services Provided", "CostOfOtherMHServices",
        FieldKind::Number, 0},
    {"A-12", "Total Mental Health Costs for this Student", "TotalCostOfMHServices", FieldKind::Number, 0},
}};

// Must equal the column of A-12 in the table: if they differ, no row matches and the total becomes
// an ordinary box that can be typed into.
const char* const TotalField = "TotalCostOfMHServices";

// Lines 405 twips apart: number, caption, then the boxes in one column.
constexpr int firstTop = 180;
constexpr int rowPitch = 405;
constexpr int rowHeight = 315;
constexpr int numberLeft = 180;
constexpr int numberWidth = 540;
constexpr int captionLeft = 780;
constexpr int captionWidth = 4620;
constexpr int dollarLeft = 5460;
constexpr int boxLeft = 5700;
constexpr int textWidth = 4500;
constexpr int shortWidth = 1500;
constexpr int idWidth = 2400;

// A text of 55 characters gets 4500, the id of 12 gets 2400, the state of 2 and the zip code of 10
// get 1500; dates and numbers get 1800.
int boxWidth(const Line& line)
{
    if (line.kind == FieldKind::Text) {
        if (line.maxLength > 12)
            return textWidth;
        // The student id shows its twelve widest characters whole.
        return line.maxLength == 12 ? idWidth : shortWidth;
    }
    return shortWidth + 300;
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = Module;
    // Twelve rows give 180 + 12 * 405 = 5040. The last box starts at 4635 and ends at 4950, just
    // above the horizontal bar at 4980.
    const int height = firstTop + int(lines.size()) * rowPitch;
    page.frame.viewport = {0, 0, 10680, height + 180};
    page.frame.canvasPosition = {60, 60};
    page.frame.canvasSize = {10440, height};
    page.frame.horizontalBar = {0, height - 60, 4935, 255};
    page.frame.verticalBar = {10200, 60, 255, 1200};
    page.frame.startSentinel = {240, height - 120, 375, 315};
    page.frame.endSentinel = {240, height - 120, 375, 285};
    // The boxes take tab indexes 1 to 12, so the end sentinel gets 13 and comes after them.
    page.frame.endSentinelTabIndex = int(lines.size()) + 1;
    // Every box is open for every SELPA: the LEA changes nothing.
    page.enablingUnchanged = true;
    // The boxes are the window's own: Tab from A-11 goes on to Save, Shift+Tab
    // from A-1 back to the bar.
    page.boxesOfTheWindow = true;
    int tabIndex = 1;
    int top = firstTop;
    int index = 0;
    for (const Line& line : lines) {
        // A fresh description for each row, so that the settings of a date, a number or the total
        // do not carry over to the next row.
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.kind = line.kind;
        field.tabIndex = tabIndex++;
        field.rect = {boxLeft, top, boxWidth(line), rowHeight};
        field.maxLength = line.maxLength;
        if (line.kind == FieldKind::Date)
            field.slashMovesOn = true;
        if (line.kind == FieldKind::Number) {
            field.digits = 9;
            // The sign shares the index of its row, so the dollar labels run from 8 to 11 and not
            // from 0.
            page.labels.push_back({QStringLiteral("lblDollar"), index, QStringLiteral("$"),
                {dollarLeft, top, 200, rowHeight}});
        }
        if (field.name == QLatin1String(TotalField)) {
            // Shown only: the calculation fills it.
            field.tag = QStringLiteral("disabled");
            field.tabStop = false;
            field.hasProperty = false;
            field.backColor = QColor(0xE0, 0xE0, 0xE0);
        }
        page.fields.push_back(field);
        LabelDescription number{QStringLiteral("lblFields1"), index, QString::fromLatin1(line.number),
            {numberLeft, top, numberWidth, rowHeight}};
        number.bold = true;
        page.labels.push_back(number);
        page.labels.push_back({QStringLiteral("lblFields"), index, QString::fromLatin1(line.caption),
            {captionLeft, top, captionWidth, rowHeight}});
        top += rowPitch;
        ++index;
    }
    return page;
}

} // namespace

const PageDescription& ctlSelpaMentalHealth_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

const QStringList& ctlSelpaMentalHealth_1::checkedFields()
{
    // The same eight boxes, in the same order, as recordAccepted of frmSelpaMentalHealth tests;
    // that code does not read this list, so a change to one needs the other.
    static const QStringList fields{QStringLiteral("ProviderName"), QStringLiteral("ProviderAddress"),
        QStringLiteral("ProviderCity"), QStringLiteral("ProviderState"), QStringLiteral("ProviderZip"),
        QStringLiteral("StudentBirthDate"), QStringLiteral("StudentPlacementDate"),
        QStringLiteral("PELDRINStudentID")};
    return fields;
}

ctlSelpaMentalHealth_1::ctlSelpaMentalHealth_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(Module);
    // The widget itself is disabled as well as described as disabled; a missing box is passed
    // over.
    if (QWidget* total = control(QString::fromLatin1(TotalField)))
        total->setEnabled(false);
}

} // namespace screens::selpa_tax
