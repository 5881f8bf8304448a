/*
 * Lays out the infant funding allocation worksheet as one tall detail section between a page
 * header and a page footer, and makes the report that prints it. rows() lists the worksheet top to
 * bottom as data; detail() walks that list, works out how far down each caption may reach, and has
 * addRow() turn each entry into labels, value boxes and a Data ID field. No funding arithmetic
 * happens here: formulas such as "B-1 + B-5" are caption text, and the amounts come from the named
 * columns. The tops are absolute, so rows, rules and the section height have to be moved together.
 * The layout is built once and shared by the reports made from it.
 */
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/INFANTFUNDING/InfantFundingReportFrame.h"

#include <QColor>

#include <algorithm>
#include <string>
#include <tuple>

namespace screens::county {

using namespace platform::report;
namespace frame = infantFundingReport;

namespace {

const QString Module = QStringLiteral("rptInfantFundingAllocation");
// In these formats the part after the semicolon is for negative values, which print in parentheses
// instead of with a minus sign: -1234.5 as units is (1,234.50).
const QString Units = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Dollars = QStringLiteral("#,##0;(#,##0)");
const QString Ratio = QStringLiteral("#,##0.0000;(#,##0.0000)");
const QString Factor = QStringLiteral("#,##0.000000000;(#,##0.000000000)");
const ReportFont dataIdFont{QStringLiteral("Courier New"), 8.25, true};

// The boxes of a line must not run into each other: the caption ends at 180 + 5000 = 5180, before
// the code at 5300; the allocated column ends at 7665, before the operated one at 7920; that one
// ends at 9420, before the Data ID at 9570. The Data ID ends at 10065, just inside the report
// width of 10080, so there is no room to widen a column without shifting others.
constexpr int CaptionLeft = 180;
constexpr int CaptionWidth = 5000;
constexpr int HeadingLeft = 144;
constexpr int HeadingWidth = 5730;
constexpr int CodeLeft = 5300;
constexpr int AllocatedLeft = 6165;
constexpr int OperatedLeft = 7920;
constexpr int ValueWidth = 1500;
// The dollar sign starts inside the allocated column, which reaches to 7665. Rows with a dollar
// sign therefore leave that column empty, as one() does.
constexpr int DollarLeft = 7604;
constexpr int DataIdLeft = 9570;
constexpr int DataIdWidth = 495;
constexpr int RowGap = 60; // between a caption's box and the next row
// In twips, 1440 to the inch, so a little over 24 inches: the detail runs over several pages. It
// must stay below the last rule at 34704, and it also bounds a last row that has no rule under it.
constexpr int DetailHeight = 34875;

// One row of the worksheet at its place: a heading (no code), or a line with
// its values.
struct Row {
    int top = 0;
    const char* code = nullptr; // null: a heading row
    const char* caption = "";
    const char* allocated = nullptr; // a column, "" for a filled cell, null for none
    const char* operated = nullptr;
    // Points at a format rather than holding one, so it must be the address of a QString that
    // outlives the row, such as the constants above.
    const QString* format = &Units;
    bool dollar = false;
    int dataId = 0; // LineItem number
    // Affects lines only; addRow() prints a heading in bold whatever this says.
    bool bold = false;
    // A heading's "Allocated" and "Operated" over the value columns: their
    // top, 0 for none.
    int columnHeadingsTop = 0;
    bool columnHeadingsShown = true;
    int width = HeadingWidth; // a heading's
};

// The default width ends at 144 + 5730 = 5874, short of the value columns at 6165. A wider heading
// is only possible where no column headings or values stand beside it.
Row heading(int top, const char* caption, int width = HeadingWidth)
{
    return Row{.top = top, .caption = caption, .bold = true, .width = width};
}

// A heading with "Allocated" and "Operated" at `headingsTop`.
Row columnsHeading(int top, const char* caption, int headingsTop, bool shown = true)
{
    return Row{.top = top, .caption = caption, .bold = true, .columnHeadingsTop = headingsTop,
        .columnHeadingsShown = shown};
}

// A line with both unit columns, in the default Units format. Pass "" for a column that does not
// apply, to get a filled cell in its place.
Row units(int top, const char* code, const char* caption, const char* allocated, const char* operated, int dataId,
    bool bold = false)
{
    return Row{.top = top, .code = code, .caption = caption, .allocated = allocated, .operated = operated,
        .dataId = dataId, .bold = bold};
}

// A line with a single value, which goes in the operated column's place; `allocated` stays null so
// nothing is drawn to its left. The address of `format` is kept in the row, so a temporary string
// must not be passed.
Row one(int top, const char* code, const char* caption, const char* column, const QString& format, bool dollar,
    int dataId, bool bold = false)
{
    return Row{.top = top, .code = code, .caption = caption, .operated = column, .format = &format, .dollar = dollar,
        .dataId = dataId, .bold = bold};
}

// The rules between the blocks; the one above the rates is hidden.
struct Rule {
    int top;
    bool shown = true;
};
// A rule also limits the caption boxes above it, even when hidden: the "Total" line at 10686 ends
// its box before 11088 instead of reaching for the next heading at 12033.
constexpr Rule Rules[] = {{3888}, {6624}, {11088, false}, {20304}, {34704}};

// The order matters: the codes and columns of each PeriodBlock, and the average lines A-13 to
// A-18, pair with these captions by position.
const char* const Settings[] = {"Special Day Class (1 Aide) Severe", "Special Day Class (2 Aides) Severe",
    "Special Day Class (1 Aide) Non-Severe", "Special Day Class (2 Aides) Non-Severe",
    "Resource Specialist Programs (1 Aide)", "Designated Instruction & Services"};
// The blanks at both ends separate this text from the parts joined before and after it.
const char* const Lesser = " (Use the lesser of the average units of P-1 and P-2 Allocated vs Operated) ";

// The units of P-1 and P-2: each block's six lines, 360 apart, from its first.
struct PeriodBlock {
    const char* heading;
    int headingTop;
    int firstTop;
    const char* codes[6];
    const char* columns[6][2]; // allocated, operated
    // LineItem number of the block's first line; the other five follow on from it.
    int firstItem;
};
// The column names are passed on exactly as spelled here, and their capitals vary ("NSe" and
// "Nse", "SeOp" and "DISop"), so do not even them out.
const PeriodBlock Periods[] = {
    {"P-1", 1239, 1614, {"A-1", "A-2", "A-3", "A-4", "A-5", "A-6"},
        {{"P1AllocSDC1Se", "P1AllocSDC1SeOp"}, {"P1AllocSDC2Se", "P1AllocSDC2SeOp"},
            {"P1AllocSDC1NSe", "P1AllocSDC1NSeOp"}, {"P1AllocSDC2Nse", "P1AllocSDC2NseOp"},
            {"P1AllocResSplt", "P1AllocResSpltOp"}, {"P1AllocDIS", "P1AllocDISop"}},
        1},
    {"P-2", 3969, 4350, {"A-7", "A-8", "A-9", "A-10", "A-11", "A-12"},
        {{"P2AllocSDC1Se", "P2AllocSDC1SeOp"}, {"P2AllocSDC2Se", "P2AllocSDC2SeOp"},
            {"P2AllocSDC1NSe", "P2AllocSDC1NSeOp"}, {"P2AllocSDC2Nse", "P2AllocSDC2NseOp"},
            {"P2AllocResSplt", "P2AllocResSpltOp"}, {"P2AllocDIS", "P2AllocDISop"}},
        7},
};

// Rows must be listed by ascending top, since detail() takes the next entry as the lower limit of
// a caption. The LineItem numbers run through without a gap: A-n is item n, B-n is 20 + n and C-n
// is 36 + n, so C-19 is item 55.
std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const PeriodBlock& block : Periods) {
        r.push_back(columnsHeading(block.headingTop, block.heading, block.headingTop));
        // For example, the fourth line of P-2 (i = 3) lands at 4350 + 1080 = 5430 with code A-10
        // and item 7 + 3 = 10.
        for (int i = 0; i < 6; ++i)
            r.push_back(units(block.firstTop + 360 * i, block.codes[i], Settings[i], block.columns[i][0],
                block.columns[i][1], block.firstItem + i));
    }
    // The long heading text needs more than one row, so "Allocated" and "Operated" stand 528 lower
    // than its top, just above the first line at 7662.
    r.push_back(columnsHeading(6768,
        "Average Units (For funding, take the lesser units of each column, (P-1 + P-2 Allocated) / 2 vs. "
        "(P-1 + P-2 Operated) / 2)",
        7296));
    r.push_back(units(7662, "A-13", Settings[0], "P1P2AllocSDC1Se", "P1P2AllocSDC1SeOp", 13));
    r.push_back(units(8022, "A-14", Settings[1], "P1P2AllocSDC2Se", "P1P2AllocSDC2SeOp", 14));
    r.push_back(units(8382, "A-15", Settings[2], "P1P2AllocSDC1NSe", "P1P2AllocSDC1NseOp", 15));
    r.push_back(units(8742, "A-16", Settings[3], "P1P2AllocSDC2Nse", "P1P2AllocSDC2NseOp", 16));
    r.push_back(units(9102, "A-17", Settings[4], "P1P2AllocResSplt", "P1P2AllocResSpltOp", 17));
    // The last setting is split over two lines: A-18 has only the allocated average and A-19 only
    // the operated one, with a filled cell in the other column. A-19 needs its own caption because
    // its operated units include converted classified units.
    r.push_back(units(9462, "A-18", Settings[5], "P1P2AllocDIS", "", 18));
    r.push_back(units(9822, "A-19",
        "Designated Instruction & Services Full - Time Equivalents (Certified Units + (Classified Units * B-12/B-10))",
        "", "P1P2AllocDISOp", 19));
    r.push_back(units(10686, "A-20", "Total", "P1P2TotalAlloc", "P1P2TotalOp", 20, true));

    // Lines 360 apart, 540 below a caption of two rows, 435 before a heading.
    r.push_back(columnsHeading(12033, "Rates & Ratios", 12033, false));
    r.push_back(one(12414, "B-1", "Base COLA Amount Increase - Special Day Class", "COLASDC", Dollars, true, 21));
    r.push_back(
        one(12774, "B-2", "Base COLA Amount Increase - Resource Specialist Program", "COLARSP", Dollars, true, 22));
    r.push_back(one(13314, "B-3", "Base COLA Amount Increase - Designated Instruction & Services", "COLADIS", Dollars,
        true, 23));
    r.push_back(one(13854, "B-4", "Base COLA Amount -  Aides", "COLAAides", Dollars, true, 24));
    r.push_back(heading(14289, "Special Day Class Base Rate"));
    r.push_back(one(14649, "B-5", "Prior Year SDC Base Rate", "SDCrate", Dollars, true, 25));
    r.push_back(one(15009, "B-6", "SDC Base Rate (B-1 + B-5)", "CYSDCrate", Dollars, true, 26));
    r.push_back(heading(15444, "Resource Specialist Program Base Rate"));
    r.push_back(one(15804, "B-7", "Prior Year RSP Base Rate", "RSPrate", Dollars, true, 27));
    r.push_back(one(16164, "B-8", "RSP Base Rate (B-2 + B-7)", "CYRSPrate", Dollars, true, 28));
    r.push_back(heading(16599, "Designated Instruction & Services Base Rate"));
    r.push_back(one(16959, "B-9", "Prior Year DIS Base Rate", "DISrate", Dollars, true, 29));
    r.push_back(one(17319, "B-10", "DIS Base Rate (B-3 + B-9)", "CYDISrate", Dollars, true, 30));
    r.push_back(heading(17754, "Aide Base Rate"));
    r.push_back(one(18114, "B-11", "Prior Year Aide Base Rate", "AideRate", Dollars, true, 31));
    r.push_back(one(18474, "B-12", "Aide Base Rate 1 (B-4 + B-11)", "CY1AideRate", Dollars, true, 32));
    r.push_back(one(18834, "B-13", "Aide Base Rate 2 (B-12 * 2)", "CY2AideRate", Dollars, true, 33));
    r.push_back(one(19194, "B-14", "Support Services Ratio (SSR)", "SSR", Ratio, false, 34));
    r.push_back(one(19554, "B-15", "Non-Severe Support Services Ratio (NSSSR)", "NSSSR", Ratio, false, 35));
    r.push_back(one(19914, "B-16", "Severe Support Services Ratio (SSSR)", "SSSR", Ratio, false, 36));

    // Each row of a caption takes 216 twips, with 146 between two lines.
    r.push_back(heading(20391, "Calculation of Funding for Instructional Personnel Service Units", 9300));
    r.push_back(heading(20751, "Special Day Class Severe Units"));
    // These captions are static because a Row keeps only the pointer from c_str(). As plain locals
    // they would be destroyed when rows() returns, before addRow() reads them.
    static const std::string c1 = std::string("Special Day Class (1 Aide) - Severe Infant Units Calculation") + Lesser
        + "Lesser of A-13 * (B-6 + B-12)";
    static const std::string c2 = std::string("Special Day Class (2 Aides) - Severe Infant Units Calculation") + Lesser
        + "Lesser of A-14 * (B-6 + B-13)";
    static const std::string c6 = std::string("Special Day Class (1 Aide) - Non Severe Infant Units Calculation")
        + Lesser + "Lesser of A-15 * (B-6 + B-12)";
    static const std::string c7 = std::string("Special Day Class (2 Aides) - Non Severe Infant Units Calculation")
        + Lesser + "Lesser of A-16 * (B-6 + B-13)";
    static const std::string c11 = std::string("Resource Specialist Program (1 Aide) - Unit Calculation") + Lesser
        + "Lesser of A-17 * (B-8 + B-12)";
    // The step to C-2 is 1010, which is four caption rows of 216 plus 146. If a caption grows or
    // shrinks by a row, move every later top by 216, along with the last rule and DetailHeight.
    r.push_back(one(21126, "C-1", c1.c_str(), "C1", Dollars, true, 37));
    r.push_back(one(22136, "C-2", c2.c_str(), "C2", Dollars, true, 38));
    r.push_back(one(23146, "C-3", "Sub-Total SDC Severe Infant Entitlement      (C-1 + C-2)", "C3", Dollars, true, 39));
    r.push_back(one(23724, "C-4", "Severe Support Services Entitlement (C-3 * B-16)", "C4", Dollars, true, 40));
    r.push_back(one(24302, "C-5", "Total SDC Severe Entitlement (C-3 + C-4)", "C5", Dollars, true, 41));
    r.push_back(heading(24664, "Special Day Class Non-Severe Units"));
    r.push_back(one(25026, "C-6", c6.c_str(), "C6", Dollars, true, 42));
    r.push_back(one(26036, "C-7", c7.c_str(), "C7", Dollars, true, 43));
    r.push_back(one(27046, "C-8", "Sub-Total SDC Non - Severe Infant Entitlement          (C-6 + C-7)", "C8", Dollars,
        true, 44));
    r.push_back(one(27624, "C-9", "Non Severe Support Services Entitlement (C-8 * B-15)", "C9", Dollars, true, 45));
    r.push_back(one(28202, "C-10", "Total SDC Non-Severe Entitlement (C-8 + C-9)", "C10", Dollars, true, 46));
    r.push_back(heading(28564, "Resource Specialist Program Units"));
    r.push_back(one(28926, "C-11", c11.c_str(), "C11", Dollars, true, 47));
    r.push_back(
        one(29936, "C-12", "Non Severe Support Services Entitlement (C-11 * B-15)", "C12", Dollars, true, 48));
    r.push_back(one(30514, "C-13", "Total RSP Entitlement (C-11 + C-12)", "C13", Dollars, true, 49));
    r.push_back(heading(30876, "Designated Instruction & Services Units"));
    r.push_back(one(31238, "C-14",
        "Designated Instruction & Services Units Calculation (DIS FTE for Classified Employees converted when "
        "averaging P-1/P-2 DIS Operated Units) Lesser of A-18 or A-19 * B-10",
        "C14", Dollars, true, 50));
    r.push_back(
        one(32248, "C-15", "Non Severe Support Services Entitlement (C-14 * B-15)", "C15", Dollars, true, 51));
    r.push_back(one(32826, "C-16", "Total DIS Entitlement (C-14 + C-15)", "C16", Dollars, true, 52));
    r.push_back(one(33188, "C-17", "Total State Infant Program Entitlement (C-5 + C-10 + C-13 + C-16)", "C17", Dollars,
        true, 53, true));
    // A factor, not an amount, so it has nine decimals and no dollar sign. C-19 multiplies by it
    // but prints in whole dollars, so a check by hand from the printed figures can differ
    // slightly.
    r.push_back(one(33766, "C-18", "Infant Program Proration Factor", "C18", Factor, false, 54));
    r.push_back(
        one(34128, "C-19", "Prorated State Infant Program Entitlement (C-17 * C-18)", "C19", Dollars, true, 55, true));
    return r;
}

// Marks a cell that has no value for its line. It has the size of a one-row value box, so the
// column keeps its shape.
ControlLayout filledCell(const QString& name, int left, int top)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = {left, top, ValueWidth, 240},
        .foreColor = QColor(64, 0, 64)};
}

// Takes its argument by value, so the caller's control is not changed. The hidden control stays in
// the layout under its name.
ControlLayout hidden(ControlLayout control)
{
    control.visible = false;
    return control;
}

// The controls of one row; its caption's box reaches down to `nextTop`, less
// the gap between rows. Returns the box's bottom.
int addRow(std::vector<ControlLayout>& c, const Row& row, int index, int nextTop)
{
    // Captions are read as Latin-1, so a character outside ASCII typed into a UTF-8 source would
    // print wrongly.
    const QString caption = QString::fromLatin1(row.caption);
    // A-1 at 1614 with the next line at 1974 gets 360 - 60 = 300. The floor of 240, one row of
    // text, guards against rows placed too close together; the present rows all get more.
    const int height = std::max(240, nextTop - row.top - RowGap);
    if (!row.code) {
        // Headings have no code, so their controls are named by position in the list: P-1 is
        // lblHeading1 and P-2, after six lines, lblHeading8. Inserting a row renumbers the
        // headings below it.
        const QString n = QString::number(index);
        c.push_back(frame::label(QStringLiteral("lblHeading") + n, {HeadingLeft, row.top, row.width, height}, caption,
            frame::bold));
        if (row.columnHeadingsTop) {
            for (const auto& [name, text, left] : {std::tuple{"lblAllocated", "Allocated", AllocatedLeft},
                     std::tuple{"lblOperated", "Operated", OperatedLeft}}) {
                ControlLayout label = frame::label(QString::fromLatin1(name) + n,
                    {left, row.columnHeadingsTop, ValueWidth, 240}, QString::fromLatin1(text), frame::bold,
                    TextAlign::Center);
                c.push_back(row.columnHeadingsShown ? label : hidden(label));
            }
        }
        return row.top + height;
    }
    const ReportFont& font = row.bold ? frame::bold : frame::plain;
    // The code is part of each control name of the line, so two lines with the same code would
    // produce duplicate names.
    const QString code = QString::fromLatin1(row.code);
    // Only the caption gets the full height. The code, values, dollar sign and Data ID stay 240
    // high at the line's top, level with the first row of a longer caption.
    c.push_back(frame::label(QStringLiteral("lblCaption") + code, {CaptionLeft, row.top, CaptionWidth, height}, caption,
        font));
    c.push_back(frame::label(QStringLiteral("lblLine") + code, {CodeLeft, row.top, 500, 240}, code, font,
        TextAlign::Center));
    // Null and "" mean different things here: null draws nothing, "" draws a filled cell. The null
    // test has to come first because the next one reads the first character.
    const auto value = [&](const char* column, int left) {
        if (!column)
            return;
        if (!*column) {
            c.push_back(filledCell(QStringLiteral("Fill") + code, left, row.top));
            return;
        }
        // valueBox() can give several controls for one value; all of them are needed.
        for (const ControlLayout& box :
            frame::valueBox(QString::fromLatin1(column), {left, row.top, ValueWidth, 240}, *row.format))
            c.push_back(box);
    };
    value(row.allocated, AllocatedLeft);
    value(row.operated, OperatedLeft);
    // The sign is in the plain font even on a bold line.
    if (row.dollar)
        c.push_back(frame::label(QStringLiteral("lblDollar") + code, {DollarLeft, row.top, 345, 240},
            QStringLiteral("$"), frame::plain, TextAlign::Center));
    // The printed Data ID is not `dataId` itself but the content of the column it names: line A-13
    // is bound to LineItem13, which the report's data must supply.
    const QString item = QStringLiteral("LineItem") + QString::number(row.dataId);
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + item,
        .rect = {DataIdLeft, row.top, DataIdWidth, 240}, .dataField = item, .font = dataIdFont,
        .align = TextAlign::Center});
    return row.top + height;
}

// Places the title block first, then the rows, then the rules. While adding rows it also records
// the vertical spans that a page break should not cut.
SectionLayout detail()
{
    SectionLayout section{.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = DetailHeight,
        .keepTogether = true, .pageBreak = PageBreak::Before};
    std::vector<ControlLayout>& c = section.controls;
    c.push_back(
        frame::label(QStringLiteral("Label9"), {180, 111, 3000, 240}, QStringLiteral("[E.C. 56432]"), frame::bold));
    // County, district code and name share one line at 576, in boxes that end before the next
    // begins. The "00" format pads a county of one digit, so 7 prints as 07.
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtActual_County"), .rect = {144, 576, 366, 240},
        .dataField = QStringLiteral("Actual_County"), .format = QStringLiteral("00"), .font = frame::bold});
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtSelpaAuDist"), .rect = {576, 576, 1008, 240},
        .dataField = QStringLiteral("SelpaAuDist"), .font = frame::bold});
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtSchoolDistrictName"),
        .rect = {1728, 576, 3888, 240}, .dataField = QStringLiteral("SchoolDistrictName"), .font = frame::bold});
    c.push_back(frame::label(QStringLiteral("Label10"), {180, 951, 7000, 240},
        QStringLiteral("Comparison of Units Allocated to Units Operated for all settings"), frame::bold));
    // Over the Data ID column, on two rows.
    c.push_back(frame::label(QStringLiteral("lblDataId"), {DataIdLeft, 1140, DataIdWidth, 470},
        QStringLiteral("Data ID"), dataIdFont, TextAlign::Center));
    // Where the detail runs on over the next page, a line's caption stays
    // whole on one page, and a heading with the line below it.
    int headingTop = -1; // of the headings above the next line, -1 for none
    const std::vector<Row> all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        // A caption reaches down to the next row or to the rule below it.
        int nextTop = i + 1 < all.size() ? all[i + 1].top : DetailHeight;
        for (const Rule& rule : Rules) {
            // Only rules strictly below the row's top count, and the nearest wins. A-6 at 3414 has
            // its next row at 3969 but a rule at 3888, so its box is 3888 - 3414 - 60 = 414 high
            // and stops clear of the rule.
            if (rule.top > all[i].top)
                nextTop = std::min(nextTop, rule.top);
        }
        const int bottom = addRow(c, all[i], int(i) + 1, nextTop);
        if (!all[i].code) {
            // Keeps the first of several headings in a row. Those at 20391 and 20751 both belong
            // to C-1, so its span runs from 20391 to the bottom of the C-1 caption at 22076.
            if (headingTop < 0)
                headingTop = all[i].top;
            continue;
        }
        // One span per line, starting at its heading if it has one. The reset after it keeps the
        // next line from being tied to the same heading, which would make spans grow down the
        // whole block.
        section.keepTogetherSpans.push_back({headingTop < 0 ? all[i].top : headingTop, bottom});
        headingTop = -1;
    }
    int n = 0;
    for (const Rule& rule : Rules) {
        // Hidden rules are numbered too, so the names follow the position in Rules: the hidden one
        // is Shape3.
        const ControlLayout bar = frame::rule(QStringLiteral("Shape") + QString::number(++n), rule.top);
        c.push_back(rule.shown ? bar : hidden(bar));
    }
    return section;
}

// Puts the detail between the header and footer that the shared report frame supplies. The layout
// carries the same name, Module, that is given to the error handler.
ReportLayout buildLayout()
{
    return ReportLayout{
        .name = Module,
        .reportWidth = 10080,
        .defaultFont = {QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2265,
                .controls = frame::pageHeader({.nameWidth = 7448})},
            detail(),
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1029,
                .controls = frame::pageFooter(0)},
        },
    };
}

} // namespace

const ReportLayout& rptInfantFundingAllocationLayout()
{
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // language makes this initialization safe when threads call at the same time.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Each call gives the caller a new Report to own, made from the one shared layout.
std::unique_ptr<Report> createRptInfantFundingAllocation()
{
    // The printer-error handler alone: no orientation of its own, so the
    // portrait its print run sets on the printer holds.
    return std::make_unique<Report>(
        rptInfantFundingAllocationLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
