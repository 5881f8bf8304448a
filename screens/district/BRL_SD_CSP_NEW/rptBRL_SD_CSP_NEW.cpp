#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"

#include "app/reports/PrinterSetupMessage.h"
#include "screens/common/ReportPageFooter.h"

namespace screens::district {

using namespace platform::report;

namespace {

const ReportFont plain{QStringLiteral("Courier New"), 8, false};
const ReportFont bold{QStringLiteral("Courier New"), 8, true};
const QColor ruleColour(64, 0, 64);

// `lines`: a text of whole lines (a list, figures), each line printed on a
// line of its own rather than wrapped at the box's width.
ControlLayout label(const QString& name, QRect rect, const ReportFont& font, const QString& caption,
    TextAlign align = TextAlign::Left, bool lines = false)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align,
        .wordWrap = !lines};
}

ControlLayout rule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

// The listings and totals are fixed-pitch text whose columns start at these
// characters: the first column's figures end at the sixth, the others are
// left aligned. Written in a pitch wide enough that every column has room
// for its heading above it.
const ReportFont listingPlain{QStringLiteral("Courier New"), 11, false};
const ReportFont listingBold{QStringLiteral("Courier New"), 11, true};
constexpr int Pitch = 132; // twips per character of an 11 point Courier New
constexpr int Left = 144;
constexpr int ColumnGap = 200;
const ReportFont columnHeading{QStringLiteral("Arial"), 7.5, false};
const std::vector<int> excessColumns{0, 12, 21, 31, 42, 56};
const std::vector<int> modifiedColumns{0, 12, 21, 31, 44, 57, 63, 76};

QStringList legendsOf(char letter, int size, bool modified)
{
    const QString l = QString(QLatin1Char(letter));
    QStringList legends{l + QStringLiteral("-1: Average Class Enrollment Size"),
        l + QStringLiteral("-2: Number of Classes of This Size"),
        l + QStringLiteral("-3: Total Pupils (%1-1 * %1-2)").arg(l),
        l + QStringLiteral("-4: Approved Limit of Enrollment (%1-2 * %2)").arg(l).arg(size),
        l + QStringLiteral("-5: Excess Enrollment (%1-3 - %1-4)").arg(l)};
    if (modified)
        legends << l + QStringLiteral("-6: Fraction of Period in Session")
                << l + QStringLiteral("-7: Modified Excess Enrollment (%1-5 * %1-6)").arg(l);
    return legends;
}

// The worksheet's controls, and the stretches of it that print on one page
// when they fit one: each block and each comparison, a calculation's title
// with the first of them. Each stretch starts where the one before it ends,
// so a stretch moved to the next page keeps the blank space above it there.
struct Worksheet {
    std::vector<ControlLayout> controls;
    std::vector<KeepTogetherSpan> blocks;

    void keep(int bottom) { blocks.push_back({blocks.empty() ? 0 : blocks.back().bottom, bottom}); }
};

// One block of the worksheet from `top` down: its heading, each column's
// legend above the column (wrapped within it), and the two labels the print
// routine fills: the listing, whose lines are the block's records, and the
// total. Labels that grow push what lies below them down. The block is kept
// together, with the title above it when it has one.
void addBlock(Worksheet& sheet, int& top, int n, const char* heading, const QStringList& legends,
    const char* listing, const char* total)
{
    std::vector<ControlLayout>& controls = sheet.controls;
    controls.push_back(label(QStringLiteral("lblHeading%1").arg(n), {Left, top, 9000, 240}, bold,
        QString::fromLatin1(heading)));
    const std::vector<int>& columns = legends.size() > 5 ? modifiedColumns : excessColumns;
    for (qsizetype c = 0; c < legends.size(); ++c) {
        const int from = columns[size_t(c)];
        const int width = (columns[size_t(c) + 1] - from) * Pitch - ColumnGap;
        controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("lblLegend%1_%2").arg(n).arg(c + 1),
            .rect = {Left + from * Pitch, top + 260, width, 190}, .caption = legends[c], .font = columnHeading,
            .align = TextAlign::Left, .wordWrap = true});
    }
    ControlLayout lines = label(QString::fromLatin1(listing), {Left, top + 500, 13900, 260}, listingPlain, {},
        TextAlign::Left, true);
    lines.recordList = RecordList{.headingsTop = top};
    controls.push_back(std::move(lines));
    controls.push_back(label(QString::fromLatin1(total), {Left, top + 780, 13900, 260}, listingBold, {},
        TextAlign::Left, true));
    sheet.keep(top + 1040);
    top += 1120;
}

// The comparison figures stand right of their legends, the longest of which
// (F-3) is 93 characters of 8 point Courier New.
constexpr int ComparisonLeft = 9400;

// A comparison: its legend and, right of it, the figures the print routine fills.
struct Comparison {
    const char* legend;
    int legendWidth;
    bool legendGrows;
    const char* text;
    const char* figures;
    int height;
};

// The comparison at `top`, kept together.
void addComparison(Worksheet& sheet, int top, const Comparison& c)
{
    sheet.controls.push_back(label(QString::fromLatin1(c.legend), {144, top, c.legendWidth, c.height}, plain,
        QString::fromLatin1(c.text), TextAlign::Left, c.legendGrows));
    sheet.controls.push_back(label(QString::fromLatin1(c.figures), {ComparisonLeft, top, 2000, c.height}, plain, {},
        TextAlign::Right, true));
    sheet.keep(top + c.height);
}

// A calculation's title at `top`, kept with the block or comparison below it.
void addTitle(Worksheet& sheet, int& top, const char* name, const char* title)
{
    sheet.controls.push_back(label(QString::fromLatin1(name), {144, top, 9000, 240}, bold, QString::fromLatin1(title)));
    top += 300;
}

Worksheet worksheet()
{
    Worksheet sheet;
    int top = 60;
    addTitle(sheet, top, "lblKinderTitle", "Kindergarten Excess Enrollment Calculation");
    addBlock(sheet, top, 1, "Kindergarten Full Second Period", legendsOf('A', 33, false), "lblKinderFull",
        "lblKinderFullTotal");
    addBlock(sheet, top, 2, "Kindergarten Less Than Full Second Period", legendsOf('B', 33, true),
        "lblKinderLess", "lblKinderLessTotal");
    addComparison(sheet, top,
        {"lblKinderCompLegend", 7000, false,
            "\r\nE-1: Total Classes (A-2 + B-2)\r\nE-2: Total Pupils Enrolled (A-3 + B-3)\r\n"
            "E-3: Average Number of Pupils Per Class (E-2 / E-1)\r\n"
            "E-4: Total Excess Enrollment (A-5 + B-7)",
            "lblKinderComp", 1100});
    top += 1200;
    addTitle(sheet, top, "lblGradeTitle", "Grades 1-3 Excess Enrollment Calculation");
    addBlock(sheet, top, 3, "Grades 1-3 Full Second Period", legendsOf('C', 30, false), "lblGradeFull",
        "lblGradeFullTotal");
    addBlock(sheet, top, 4, "Grades 1-3 Less Than Full Second Period", legendsOf('D', 30, true), "lblGradeLess",
        "lblGradeLessTotal");
    addComparison(sheet, top,
        {"lblGradeCompLegend", 7000, false,
            "\r\nE-5: Total Classes (C-2 + D-2)\r\nE-6: Total Pupils Enrolled (C-3 + D-3)\r\n"
            "E-7: Average Number of Pupils Per Class (E-6 / E-5)\r\n"
            "E-8: Total Excess Enrollment (C-5 + D-7)",
            "lblGradeComp", 1100});
    top += 1200;
    addTitle(sheet, top, "lblGrade48Title", "Grades 4-8 Average Enrollment Calculation");
    addComparison(sheet, top,
        {"lblGrade48Legend", 9100, true,
            "\r\nF-1: Number of Pupils Enrolled\r\nF-2: Number of Full-Time Equivalent Classroom Teachers\r\n"
            "F-3: Average Number of Pupils Enrolled Per Full-Time Equivalent Classroom Teacher (F-1 / F-2)",
            "lblGrade48comp", 900});
    return sheet;
}

ReportLayout buildLayout()
{
    const Worksheet sheet = worksheet();
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    return ReportLayout{
        .name = QStringLiteral("rptBRL_SD_CSP_NEW"),
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
             .controls = {
                 label(QStringLiteral("lblFormName"), {144, 144, 14000, 240}, {QStringLiteral("Courier New"), 10.5, true},
                       QStringLiteral("lblFormName"), Centre),
                 rule(QStringLiteral("Shape2"), {144, 432, 14106, 45}),
                 label(QStringLiteral("lblCountyName"), {144, 576, 6912, 240}, bold, {}, Left),
                 label(QStringLiteral("lblDistrictName"), {144, 864, 6912, 240}, bold, {}, Left),
                 label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, bold, QStringLiteral("CDS CODE"), Left),
                 label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, bold, {}, Left),
                 label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, bold, {}, Left),
                 label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, bold, {}, Left),
                 label(QStringLiteral("LBLFISCALYEAR"), {10080, 576, 4020, 240}, bold, QStringLiteral("lblFiscalYear"),
                       Right),
                 label(QStringLiteral("LBLPERIOD"), {10080, 864, 4020, 240}, bold, QStringLiteral("lblperiod"), Right),
                 label(QStringLiteral("lblCertKey"), {10080, 1152, 4020, 240}, bold, {}, Right),
                 rule(QStringLiteral("Shape1"), {144, 1440, 14106, 45}),
             }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 7600,
             .keepTogetherSpans = sheet.blocks, .controls = sheet.controls},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
             .controls = reportPageFooter({.ruleWidth = 14106, .productWidth = 14000, .pageWidth = 14000,
                 .stampLeft = 10544, .font = bold, .ruleColour = ruleColour,
                 .names = {.product = QStringLiteral("label4")}})},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptBRL_SD_CSP_NEWLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptBRL_SD_CSP_NEW()
{
    return std::make_unique<Report>(rptBRL_SD_CSP_NEWLayout(),
        ReportEvents{.error = [](Report&, const ReportJobError& error, bool& showError) {
            app::reportMissingPrinter(error, showError);
        }});
}

} // namespace screens::district
