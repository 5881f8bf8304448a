#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/INFANTFUNDING/InfantFundingReportFrame.h"

#include <QColor>

#include <algorithm>

namespace screens::county {

using namespace platform::report;
namespace frame = infantFundingReport;

namespace {

const QString Module = QStringLiteral("rptInfantFundingAllocation");
const QString Units = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Dollars = QStringLiteral("#,##0;(#,##0)");
const QString Ratio = QStringLiteral("#,##0.0000;(#,##0.0000)");
const QString Factor = QStringLiteral("#,##0.000000000;(#,##0.000000000)");
const ReportFont dataIdFont{QStringLiteral("Courier New"), 8.25, true};

constexpr int CaptionLeft = 180;
constexpr int CaptionWidth = 5000;
constexpr int CodeLeft = 5300;
constexpr int AllocatedLeft = 6165;
constexpr int OperatedLeft = 7920;
constexpr int ValueWidth = 1500;
constexpr int DataIdLeft = 9570;
// A caption row of Courier New 9 pt: about 46 characters of 5000 twips.
constexpr int CharactersPerRow = 46;
constexpr int RowHeight = 216;

// One row of the worksheet: a heading (no code), or a line with its values.
struct Row {
    const char* code = nullptr; // null: a heading row
    const char* caption = "";
    const char* allocated = nullptr; // a column, "" for a filled cell, null for none
    const char* operated = nullptr;
    const QString* format = &Units;
    bool dollar = false;
    int dataId = 0; // LineItem number
    bool bold = false;
    bool columnHeadings = false; // a heading row with "Allocated" and "Operated"
    bool ruleBefore = false;
};

Row heading(const char* caption, bool columnHeadings = false, bool ruleBefore = false)
{
    return Row{.caption = caption, .bold = true, .columnHeadings = columnHeadings, .ruleBefore = ruleBefore};
}

Row units(const char* code, const char* caption, const char* allocated, const char* operated, int dataId,
    bool bold = false)
{
    return Row{.code = code, .caption = caption, .allocated = allocated, .operated = operated, .dataId = dataId,
        .bold = bold};
}

Row one(const char* code, const char* caption, const char* column, const QString& format, bool dollar, int dataId,
    bool bold = false)
{
    return Row{.code = code, .caption = caption, .operated = column, .format = &format, .dollar = dollar,
        .dataId = dataId, .bold = bold};
}

std::vector<Row> rows()
{
    std::vector<Row> r{heading("P-1", true)};
    const char* settings[] = {"Special Day Class (1 Aide) Severe", "Special Day Class (2 Aides) Severe",
        "Special Day Class (1 Aide) Non-Severe", "Special Day Class (2 Aides) Non-Severe",
        "Resource Specialist Programs (1 Aide)", "Designated Instruction & Services"};
    const char* p1[][2] = {{"P1AllocSDC1Se", "P1AllocSDC1SeOp"}, {"P1AllocSDC2Se", "P1AllocSDC2SeOp"},
        {"P1AllocSDC1NSe", "P1AllocSDC1NSeOp"}, {"P1AllocSDC2Nse", "P1AllocSDC2NseOp"},
        {"P1AllocResSplt", "P1AllocResSpltOp"}, {"P1AllocDIS", "P1AllocDISop"}};
    const char* p2[][2] = {{"P2AllocSDC1Se", "P2AllocSDC1SeOp"}, {"P2AllocSDC2Se", "P2AllocSDC2SeOp"},
        {"P2AllocSDC1NSe", "P2AllocSDC1NSeOp"}, {"P2AllocSDC2Nse", "P2AllocSDC2NseOp"},
        {"P2AllocResSplt", "P2AllocResSpltOp"}, {"P2AllocDIS", "P2AllocDISop"}};
    static const char* codes[] = {"A-1", "A-2", "A-3", "A-4", "A-5", "A-6", "A-7", "A-8", "A-9", "A-10", "A-11",
        "A-12"};
    for (int i = 0; i < 6; ++i)
        r.push_back(units(codes[i], settings[i], p1[i][0], p1[i][1], 1 + i));
    r.push_back(heading("P-2", true, true));
    for (int i = 0; i < 6; ++i)
        r.push_back(units(codes[6 + i], settings[i], p2[i][0], p2[i][1], 7 + i));
    r.push_back(heading("Average Units (For funding, take the lesser units of each column, (P-1 + P-2 Allocated) / 2 "
                        "vs. (P-1 + P-2 Operated) / 2)",
        true, true));
    r.push_back(units("A-13", settings[0], "P1P2AllocSDC1Se", "P1P2AllocSDC1SeOp", 13));
    r.push_back(units("A-14", settings[1], "P1P2AllocSDC2Se", "P1P2AllocSDC2SeOp", 14));
    r.push_back(units("A-15", settings[2], "P1P2AllocSDC1NSe", "P1P2AllocSDC1NseOp", 15));
    r.push_back(units("A-16", settings[3], "P1P2AllocSDC2Nse", "P1P2AllocSDC2NseOp", 16));
    r.push_back(units("A-17", settings[4], "P1P2AllocResSplt", "P1P2AllocResSpltOp", 17));
    r.push_back(units("A-18", settings[5], "P1P2AllocDIS", "", 18));
    r.push_back(units("A-19",
        "Designated Instruction & Services Full - Time Equivalents (Certified Units + (Classified Units * B-12/B-10))",
        "", "P1P2AllocDISOp", 19));
    r.push_back(units("A-20", "Total", "P1P2TotalAlloc", "P1P2TotalOp", 20, true));
    r.push_back(heading("Rates & Ratios"));
    r.push_back(one("B-1", "Base COLA Amount Increase - Special Day Class", "COLASDC", Dollars, true, 21));
    r.push_back(one("B-2", "Base COLA Amount Increase - Resource Specialist Program", "COLARSP", Dollars, true, 22));
    r.push_back(
        one("B-3", "Base COLA Amount Increase - Designated Instruction & Services", "COLADIS", Dollars, true, 23));
    r.push_back(one("B-4", "Base COLA Amount -  Aides", "COLAAides", Dollars, true, 24));
    r.push_back(heading("Special Day Class Base Rate"));
    r.push_back(one("B-5", "Prior Year SDC Base Rate", "SDCrate", Dollars, true, 25));
    r.push_back(one("B-6", "SDC Base Rate (B-1 + B-5)", "CYSDCrate", Dollars, true, 26));
    r.push_back(heading("Resource Specialist Program Base Rate"));
    r.push_back(one("B-7", "Prior Year RSP Base Rate", "RSPrate", Dollars, true, 27));
    r.push_back(one("B-8", "RSP Base Rate (B-2 + B-7)", "CYRSPrate", Dollars, true, 28));
    r.push_back(heading("Designated Instruction & Services Base Rate"));
    r.push_back(one("B-9", "Prior Year DIS Base Rate", "DISrate", Dollars, true, 29));
    r.push_back(one("B-10", "DIS Base Rate (B-3 + B-9)", "CYDISrate", Dollars, true, 30));
    r.push_back(heading("Aide Base Rate"));
    r.push_back(one("B-11", "Prior Year Aide Base Rate", "AideRate", Dollars, true, 31));
    r.push_back(one("B-12", "Aide Base Rate 1 (B-4 + B-11)", "CY1AideRate", Dollars, true, 32));
    r.push_back(one("B-13", "Aide Base Rate 2 (B-12 * 2)", "CY2AideRate", Dollars, true, 33));
    r.push_back(one("B-14", "Support Services Ratio (SSR)", "SSR", Ratio, false, 34));
    r.push_back(one("B-15", "Non-Severe Support Services Ratio (NSSSR)", "NSSSR", Ratio, false, 35));
    r.push_back(one("B-16", "Severe Support Services Ratio (SSSR)", "SSSR", Ratio, false, 36));
    r.push_back(heading("Calculation of Funding for Instructional Personnel Service Units", false, true));
    r.push_back(heading("Special Day Class Severe Units"));
    const char* lesser = " (Use the lesser of the average units of P-1 and P-2 Allocated vs Operated) ";
    static const std::string c1 = std::string("Special Day Class (1 Aide) - Severe Infant Units Calculation") + lesser
        + "Lesser of A-13 * (B-6 + B-12)";
    static const std::string c2 = std::string("Special Day Class (2 Aides) - Severe Infant Units Calculation") + lesser
        + "Lesser of A-14 * (B-6 + B-13)";
    static const std::string c6 = std::string("Special Day Class (1 Aide) - Non Severe Infant Units Calculation")
        + lesser + "Lesser of A-15 * (B-6 + B-12)";
    static const std::string c7 = std::string("Special Day Class (2 Aides) - Non Severe Infant Units Calculation")
        + lesser + "Lesser of A-16 * (B-6 + B-13)";
    static const std::string c11 = std::string("Resource Specialist Program (1 Aide) - Unit Calculation") + lesser
        + "Lesser of A-17 * (B-8 + B-12)";
    r.push_back(one("C-1", c1.c_str(), "C1", Dollars, true, 37));
    r.push_back(one("C-2", c2.c_str(), "C2", Dollars, true, 38));
    r.push_back(one("C-3", "Sub-Total SDC Severe Infant Entitlement      (C-1 + C-2)", "C3", Dollars, true, 39));
    r.push_back(one("C-4", "Severe Support Services Entitlement (C-3 * B-16)", "C4", Dollars, true, 40));
    r.push_back(one("C-5", "Total SDC Severe Entitlement (C-3 + C-4)", "C5", Dollars, true, 41));
    r.push_back(heading("Special Day Class Non-Severe Units"));
    r.push_back(one("C-6", c6.c_str(), "C6", Dollars, true, 42));
    r.push_back(one("C-7", c7.c_str(), "C7", Dollars, true, 43));
    r.push_back(
        one("C-8", "Sub-Total SDC Non - Severe Infant Entitlement          (C-6 + C-7)", "C8", Dollars, true, 44));
    r.push_back(one("C-9", "Non Severe Support Services Entitlement (C-8 * B-15)", "C9", Dollars, true, 45));
    r.push_back(one("C-10", "Total SDC Non-Severe Entitlement (C-8 + C-9)", "C10", Dollars, true, 46));
    r.push_back(heading("Resource Specialist Program Units"));
    r.push_back(one("C-11", c11.c_str(), "C11", Dollars, true, 47));
    r.push_back(one("C-12", "Non Severe Support Services Entitlement (C-11 * B-15)", "C12", Dollars, true, 48));
    r.push_back(one("C-13", "Total RSP Entitlement (C-11 + C-12)", "C13", Dollars, true, 49));
    r.push_back(heading("Designated Instruction & Services Units"));
    r.push_back(one("C-14",
        "Designated Instruction & Services Units Calculation (DIS FTE for Classified Employees converted when "
        "averaging P-1/P-2 DIS Operated Units) Lesser of A-18 or A-19 * B-10",
        "C14", Dollars, true, 50));
    r.push_back(one("C-15", "Non Severe Support Services Entitlement (C-14 * B-15)", "C15", Dollars, true, 51));
    r.push_back(one("C-16", "Total DIS Entitlement (C-14 + C-15)", "C16", Dollars, true, 52));
    r.push_back(one("C-17", "Total State Infant Program Entitlement (C-5 + C-10 + C-13 + C-16)", "C17", Dollars, true,
        53, true));
    r.push_back(one("C-18", "Infant Program Proration Factor", "C18", Factor, false, 54));
    r.push_back(
        one("C-19", "Prorated State Infant Program Entitlement (C-17 * C-18)", "C19", Dollars, true, 55, true));
    return r;
}

// The height a caption takes when wrapped at the caption column's width.
int captionHeight(const QString& caption, int width)
{
    const int perRow = std::max(1, CharactersPerRow * width / CaptionWidth);
    const int lines = std::max<int>(1, int((caption.size() + perRow - 1) / perRow));
    return lines * RowHeight + 24;
}

ControlLayout filledCell(const QString& name, int left, int top)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = {left, top, ValueWidth, 240},
        .foreColor = QColor(64, 0, 64)};
}

struct Detail {
    std::vector<ControlLayout> controls;
    int height = 0;
};

Detail detail()
{
    Detail d;
    auto& c = d.controls;
    c.push_back(frame::label(QStringLiteral("Label9"), {180, 111, 3000, 240}, QStringLiteral("[E.C. 56432]"), frame::bold));
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtActual_County"), .rect = {144, 576, 366, 240},
        .dataField = QStringLiteral("Actual_County"), .format = QStringLiteral("00"), .font = frame::bold});
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtSelpaAuDist"), .rect = {576, 576, 1008, 240},
        .dataField = QStringLiteral("SelpaAuDist"), .font = frame::bold});
    c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtSchoolDistrictName"),
        .rect = {1728, 576, 3888, 240}, .dataField = QStringLiteral("SchoolDistrictName"), .font = frame::bold,
        .canGrow = true});
    c.push_back(frame::label(QStringLiteral("Label10"), {180, 951, 7000, 240},
        QStringLiteral("Comparison of Units Allocated to Units Operated for all settings"), frame::bold));
    c.push_back(frame::label(QStringLiteral("lblDataId"), {DataIdLeft - 60, 1140, 615, 480}, QStringLiteral("Data ID"),
        dataIdFont, TextAlign::Center));
    int top = 1239;
    int index = 0;
    for (const Row& row : rows()) {
        const QString n = QString::number(++index);
        if (row.ruleBefore) {
            c.push_back(frame::rule(QStringLiteral("Shape") + n, top));
            top += 90;
        }
        const ReportFont& font = row.bold ? frame::bold : frame::plain;
        const QString caption = QString::fromLatin1(row.caption);
        if (!row.code) {
            const int width = row.columnHeadings && caption.size() > 10 ? 5730 : 5800;
            const int height = captionHeight(caption, width);
            c.push_back(frame::label(QStringLiteral("lblHeading") + n, {144, top, width, height}, caption, frame::bold));
            if (row.columnHeadings) {
                const int headingsTop = top + height;
                c.push_back(frame::label(QStringLiteral("lblAllocated") + n, {AllocatedLeft, headingsTop, ValueWidth, 240},
                    QStringLiteral("Allocated"), frame::bold, TextAlign::Center));
                c.push_back(frame::label(QStringLiteral("lblOperated") + n, {OperatedLeft, headingsTop, ValueWidth, 240},
                    QStringLiteral("Operated"), frame::bold, TextAlign::Center));
                top = headingsTop + 300;
            } else {
                top += height + 40;
            }
            continue;
        }
        const QString code = QString::fromLatin1(row.code);
        const int height = std::max(300, captionHeight(caption, CaptionWidth));
        c.push_back(frame::label(QStringLiteral("lblCaption") + code, {CaptionLeft, top, CaptionWidth, height}, caption, font));
        c.push_back(frame::label(QStringLiteral("lblLine") + code, {CodeLeft, top, 500, 240}, code, font, TextAlign::Center));
        const auto value = [&](const char* column, int left) {
            if (!column)
                return;
            if (!*column) {
                c.push_back(filledCell(QStringLiteral("Fill") + code, left, top));
                return;
            }
            for (const ControlLayout& box : frame::valueBox(QString::fromLatin1(column), {left, top, ValueWidth, 240}, *row.format))
                c.push_back(box);
        };
        value(row.allocated, AllocatedLeft);
        value(row.operated, OperatedLeft);
        if (row.dollar)
            c.push_back(frame::label(QStringLiteral("lblDollar") + code, {7604, top, 345, 240}, QStringLiteral("$"),
                frame::plain, TextAlign::Center));
        const QString item = QStringLiteral("LineItem") + QString::number(row.dataId);
        c.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + item, .rect = {DataIdLeft, top, 495, 240},
            .dataField = item, .font = dataIdFont, .align = TextAlign::Center});
        top += height + 60;
    }
    c.push_back(frame::rule(QStringLiteral("ShapeEnd"), top));
    d.height = top + 171;
    return d;
}

ReportLayout buildLayout()
{
    Detail body = detail();
    return ReportLayout{
        .name = Module,
        .reportWidth = 10080,
        .defaultFont = {QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2265,
                .controls = frame::pageHeader({})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = body.height,
                .pageBreak = PageBreak::Before, .controls = std::move(body.controls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1029,
                .controls = frame::pageFooter(0)},
        },
    };
}

} // namespace

const ReportLayout& rptInfantFundingAllocationLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptInfantFundingAllocation()
{
    // The printer-error handler alone: no orientation of its own, so the
    // portrait its print run sets on the printer holds.
    return std::make_unique<Report>(
        rptInfantFundingAllocationLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
