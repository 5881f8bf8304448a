/*
 * Builds the layouts of three reports in code, as lists of labels, bound fields and lines placed
 * by coordinates in twips, 1440 to the inch. Each builder collects the controls of its detail
 * block while moving a running `top` downwards, then hands them to frame, which adds the page
 * header, the page footer and the school line the reports share. Nothing is calculated here:
 * formulas appear only as printed text, and each figure comes from the data column its field
 * names. Each finished layout is kept in a function-local static, from which the create functions
 * make a new Report per call.
 */
#include "printing/calculation/TrackLayouts.h"

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <QStringList>

namespace printing::calculation {

using namespace platform::report;

namespace {

// 10800 twips are 7.5 inches. The right edge of every column has to stay within this width, so a
// change of a column's start or width below must be checked against it.
constexpr int ReportWidth = 10800;
constexpr int PageHeaderHeight = 1550;
constexpr int PageFooterHeight = 1248;
// 240 twips are 12 points, room for one line of the 9-point default font.
constexpr int LineHeight = 240;

// The part after the semicolon formats negative values: -1234 is shown as (1,234).
const QString Amount = QStringLiteral("#,##0;(#,##0)");
const QString Ada = QStringLiteral("#,##0.00;(#,##0.00)");

ReportFont courier(bool bold = false, double size = 9)
{
    return {QStringLiteral("Courier New"), size, bold};
}

ControlLayout label(const QString& name, QRect rect, const QString& caption, bool bold = false,
    TextAlign align = TextAlign::Left)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = courier(bold),
        .align = align};
}

// The control's name comes from the column, "txt" before school_id giving txtschool_id, so binding
// a column twice in one layout would produce two controls of the same name.
ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align = TextAlign::Right)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = courier(), .align = align, .wordWrap = false};
}

ControlLayout rule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::Line, .name = name, .rect = rect};
}

// An amount: its box (in Courier New of `size` points) and the short rule
// 20 twips beneath it.
void addAmount(std::vector<ControlLayout>& controls, const QString& column, QRect rect, const QString& format,
    double size = 9)
{
    // The rule's position uses top plus height because QRect::bottom() is one less than that sum.
    // A box at 480 with height 240 gets its rule at 740, so rows must be spaced by more than 260.
    ControlLayout box = field(column, rect, format);
    box.font = courier(false, size);
    controls.push_back(box);
    controls.push_back(
        rule(QStringLiteral("Line") + column, {rect.left(), rect.top() + rect.height() + 20, rect.width(), 0}));
}

// The page header: title, LEA lines, CDS code, fiscal year and period, the certificate line.
std::vector<ControlLayout> pageHeader(const QString& certKeyName)
{
    return {
        {.kind = ControlKind::Label, .name = QStringLiteral("lblformname"), .rect = {0, 0, ReportWidth, 300},
            .font = courier(true, 10.5), .align = TextAlign::Center},
        rule(QStringLiteral("Line10"), {0, 400, ReportWidth, 0}),
        label(QStringLiteral("lblCountyName"), {0, 480, 6000, LineHeight}, QString(), true),
        label(QStringLiteral("lblDistrictName"), {0, 780, 7000, LineHeight}, QString(), true),
        label(QStringLiteral("lblCDS"), {0, 1080, 1300, LineHeight}, QStringLiteral("CDS CODE"), true),
        label(QStringLiteral("lblCountyID"), {1300, 1080, 500, LineHeight}, QString(), true),
        label(QStringLiteral("lblDistrictID"), {1800, 1080, 900, LineHeight}, QString(), true),
        label(QStringLiteral("lblSchoolID"), {2700, 1080, 1100, LineHeight}, QString(), true),
        label(QStringLiteral("lblFiscalYear"), {7200, 480, 3600, LineHeight}, QString(), true, TextAlign::Right),
        label(QStringLiteral("lblperiod"), {7200, 780, 3600, LineHeight}, QString(), true, TextAlign::Right),
        label(certKeyName, {6000, 1080, 4800, LineHeight}, QString(), true, TextAlign::Right),
        rule(QStringLiteral("Line11"), {0, 1400, ReportWidth, 0}),
    };
}

// The lowest line ends at 860 + 240 = 1100, within the 1248 of PageFooterHeight; a line added
// below needs that constant raised.
std::vector<ControlLayout> pageFooter()
{
    return {
        rule(QStringLiteral("Line20"), {0, 60, ReportWidth, 0}),
        label(QStringLiteral("lblAgency"), {0, 160, 7000, LineHeight}, QStringLiteral("Norvania Davevododi of Zerirovad")),
        label(QStringLiteral("label4"), {0, 460, 7000, LineHeight}, QString()),
        label(QStringLiteral("lblVersion"), {0, 860, 2400, LineHeight}, QString()),
        label(QStringLiteral("lblPage"), {3600, 860, 3600, LineHeight}, QStringLiteral("Page %p of %P"), false,
            TextAlign::Center),
        label(QStringLiteral("lblDate"), {7200, 860, 3600, LineHeight}, QStringLiteral("%d  %T"), false,
            TextAlign::Right),
    };
}

// The first line of every detail block: the charter school's id, number and name.
std::vector<ControlLayout> schoolLine()
{
    return {
        label(QStringLiteral("lblSchoolName"), {0, 60, 1500, LineHeight}, QStringLiteral("School Name"), true),
        field(QStringLiteral("school_id"), {1500, 60, 1000, LineHeight}, QStringLiteral("0000000"), TextAlign::Left),
        label(QStringLiteral("lblCharterNumber"), {2600, 60, 700, LineHeight}, QString()),
        field(QStringLiteral("school_name"), {3400, 60, 7400, LineHeight}, QString(), TextAlign::Left),
    };
}

// `detail` is placed relative to the top of the detail section and joins the school line there, so
// detailHeight has to cover the lowest control of both. The section names are the keys by which
// captions are set, as "Sect65" for the report footer, and must stay as they are. Without a
// `reportFooter` that section is still present, with height 0 and no controls.
ReportLayout frame(const QString& name, const QString& certKeyName, std::vector<ControlLayout> detail,
    int detailHeight, std::vector<ControlLayout> reportFooter = {}, int reportFooterHeight = 0)
{
    std::vector<ControlLayout> controls = schoolLine();
    controls.insert(controls.end(), detail.begin(), detail.end());
    return ReportLayout{
        .name = name,
        .orientation = 1,
        .reportWidth = ReportWidth,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader, .height = 0},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = PageHeaderHeight,
                .controls = pageHeader(certKeyName)},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = detailHeight,
                .keepTogether = true, .controls = controls},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = PageFooterHeight,
                .controls = pageFooter()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = reportFooterHeight,
                .controls = std::move(reportFooter)},
        },
    };
}

// One figure line: code, caption (two lines where long), the bound amount and its rule.
void figureLine(std::vector<ControlLayout>& controls, int top, const char* code, const char* caption,
    const char* column, const QString& format)
{
    const QString name = QLatin1String(column);
    controls.push_back(label(QStringLiteral("lblCode") + name, {0, top, 600, LineHeight}, QLatin1String(code), true));
    controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("lblCaption") + name,
        .rect = {700, top, 7400, 2 * LineHeight}, .caption = QLatin1String(caption), .font = courier()});
    addAmount(controls, name, {8300, top, 2400, LineHeight}, format);
}

ReportLayout singleTrackAdj()
{
    struct Line {
        const char* code;
        const char* caption;
        const char* column;
        // True for a line that shows a factor, which needs five decimals; as a whole amount, a
        // factor of 0.97143 would show as 1.
        bool factor;
    };
    static constexpr Line Lines[] = {
        {"A-1", "Single Track Penalty Factor", "SinglePenaltyFactor", true},
        {"B-1", "Total In-Lieu of Property Taxes ($)", "ActinLieuPropTax", false},
        {"B-2", "Total In Lieu of Property Taxes Adjustment for Charter Operating less than 175 days (A-1 * B-1) ($)",
            "TrackInLieu", false},
        {"C-1", "Total State Aid Portion of General Purpose Entitlement ($)", "TotStAidBG", false},
        {"C-2", "Total State Aid for Charter Operating less than 175 days (A-1 * C-1) ($)", "TrackBlockGrant", false},
    };
    std::vector<ControlLayout> detail;
    int top = 480;
    for (const Line& line : Lines) {
        figureLine(detail, top, line.code, line.caption, line.column,
            line.factor ? QStringLiteral("#,##0.00000;(#,##0.00000)") : Amount);
        // Two lines for the caption and one as a gap: the lines start at 480, 1200, 1920, 2640 and
        // 3360, which leaves `top` at 4080 and the section height at 4200.
        top += 3 * LineHeight;
    }
    return frame(QStringLiteral("rptSingleTrackAdj"), QStringLiteral("lblcertkey"), detail, top + 120);
}

ReportLayout trackPenalty()
{
    std::vector<ControlLayout> detail;
    const QStringList headings{QStringLiteral("Minimum School days Title V Sec. 11960"),
        QStringLiteral("Actual Days Operated"), QStringLiteral("Days Under-Operated"),
        QStringLiteral("Adjustment Factor")};
    const QStringList formulas{
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C = (A-B)"), QStringLiteral("D = (C/A)")};
    // The stems end the column names, and their order must match the headings and formulas: the
    // first of each belongs to column A, the last to column D.
    const QStringList stems{
        QStringLiteral("Normal"), QStringLiteral("Actual"), QStringLiteral("DiffOp"), QStringLiteral("Penalty")};
    constexpr int FirstColumn = 2000;
    // The four columns start at 2000, 4200, 6400 and 8600. Each is 2100 wide, with 100 left
    // between neighbours, so the last one ends at 10700.
    constexpr int ColumnWidth = 2200;
    for (int c = 0; c < 4; ++c) {
        detail.push_back({.kind = ControlKind::Label, .name = QStringLiteral("lblHeading%1").arg(c + 1),
            .rect = {FirstColumn + c * ColumnWidth, 420, ColumnWidth - 100, 3 * LineHeight}, .caption = headings[c],
            .font = courier(true), .align = TextAlign::Center});
        detail.push_back(label(QStringLiteral("lblFormula%1").arg(c + 1),
            {FirstColumn + c * ColumnWidth, 1140, ColumnWidth - 100, LineHeight}, formulas[c], true,
            TextAlign::Center));
    }
    // A column name is the row's prefix and the stem, such as SingleNormal or BPenalty. The fourth
    // column is a ratio and gets six decimals: 175 minimum and 140 actual days give 35 days under
    // and a factor of 35 / 175, shown as 0.200000.
    const auto row = [&](int top, const QString& caption, const QString& prefix) {
        detail.push_back(label(QStringLiteral("lblRow") + prefix, {0, top, FirstColumn - 100, LineHeight}, caption));
        for (int c = 0; c < 4; ++c) {
            addAmount(detail, prefix + stems[c], {FirstColumn + c * ColumnWidth, top, ColumnWidth - 100, LineHeight},
                c == 3 ? QStringLiteral("#,##0.000000;(#,##0.000000)") : Amount);
        }
    };
    int top = 1500;
    row(top, QStringLiteral("Single Track"), QStringLiteral("Single"));
    top += 2 * LineHeight;
    detail.push_back(label(QStringLiteral("lblMultiTrack"), {0, top, 3000, LineHeight}, QStringLiteral("Multi Track"), true));
    // `top` is raised before each row, so Track A starts at 1980 + 360 = 2340 and Track E at 3780.
    // After the loop it still holds the start of the last row, which is why the section height
    // adds two more lines for that row, its rules and a margin.
    for (const char* track : {"A", "B", "C", "D", "E"}) {
        // Room for the rules under the amounts of the row above.
        top += LineHeight + 120;
        row(top, QStringLiteral("Track ") + QLatin1String(track), QLatin1String(track));
    }
    return frame(QStringLiteral("rptTrackPenalty"), QStringLiteral("lblCertKey"), detail, top + 2 * LineHeight);
}

ReportLayout adaTrack()
{
    struct Column {
        // The first letter of the bound column's name, which differs from the letter printed in
        // the formula from the fifth column on: the column with the prefix F is headed "E =
        // (C*D)".
        const char* letter;
        const char* heading;
        const char* formula;
    };
    static constexpr Column Columns[] = {
        {"A", "Total Reported ADA", "A"},
        {"B", "Total Reported Classroom based ADA", "B"},
        {"C", "Total Non Classroom based ADA", "C = (A-B)"},
        {"D", "Non Classroom based ADA Adjustment", "(Sum of B / Sum of A)"},
        {"E", "Non Classroom based ADA Adjustment Factor", "D"},
        {"F", "Total Adjusted Non Classroom based ADA", "E = (C*D)"},
        {"G", "Total Adjusted ADA", "F = (B+E)"},
    };
    constexpr int FirstColumn = 1000;
    // Seven columns of 1400 from 1000 on, each 1340 wide: the last starts at 9400 and ends at
    // 10740. This is why the report uses 7.5 points for its headings and amounts.
    constexpr int ColumnWidth = 1400;
    std::vector<ControlLayout> detail;
    for (int c = 0; c < 7; ++c) {
        detail.push_back({.kind = ControlKind::Label, .name = QStringLiteral("lblHeading%1").arg(c + 1),
            .rect = {FirstColumn + c * ColumnWidth, 420, ColumnWidth - 60, 4 * LineHeight},
            .caption = QLatin1String(Columns[c].heading), .font = courier(true, 7.5), .align = TextAlign::Center});
        // Two lines: "(Sum of B / Sum of A)" takes both.
        detail.push_back({.kind = ControlKind::Label, .name = QStringLiteral("lblFormula%1").arg(c + 1),
            .rect = {FirstColumn + c * ColumnWidth, 1420, ColumnWidth - 60, 2 * LineHeight},
            .caption = QLatin1String(Columns[c].formula), .font = courier(true, 7.5), .align = TextAlign::Center});
    }
    const QStringList grades{QStringLiteral("KinderADA"), QStringLiteral("G1to3ADA"), QStringLiteral("G4to6ADA"),
        QStringLiteral("G7to8ADA"), QStringLiteral("G9to12ADA")};
    // The track appears in a column name as this suffix, not as its letter: Track A has none,
    // Track C has "2". Column F of grades 4 to 6 in Track C is thus FG4to6ADA2, and that track's
    // total in column A is ATot2.
    const QStringList suffixes{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4")};
    const QStringList tracks{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
        QStringLiteral("E")};
    // A track's block stays on one page, its title with its rows.
    std::vector<KeepTogetherSpan> blocks;
    int top = 2000;
    for (int t = 0; t < 5; ++t) {
        blocks.push_back({.top = top});
        detail.push_back(label(QStringLiteral("lblTrack") + tracks[t], {0, top, 2000, LineHeight},
            QStringLiteral("Track ") + tracks[t], true));
        top += LineHeight + 30;
        // The sixth pass is the total row. `grades` holds five entries, so index 5 must not be
        // read from it.
        for (int g = 0; g <= 5; ++g) {
            const bool total = g == 5;
            const QString stem = total ? QStringLiteral("Tot") : grades[g];
            detail.push_back(label(QStringLiteral("lblGrade%1_%2").arg(t).arg(g), {0, top, FirstColumn - 60, LineHeight},
                total ? QStringLiteral("Total") : QStringLiteral("A-%1").arg(g + 1), total));
            for (int c = 0; c < 7; ++c) {
                const QString letter = QLatin1String(Columns[c].letter);
                // The total row leaves the adjustment factor column blank, so no field is bound to
                // a column such as ETot.
                if (total && letter == u"E")
                    continue;
                const QString format =
                    total && letter == u"D" ? QStringLiteral("#,##0.000;(#,##0.000)") : Ada;
                addAmount(detail, letter + stem + suffixes[t],
                    {FirstColumn + c * ColumnWidth, top, ColumnWidth - 60, LineHeight}, format, 7.5);
            }
            // Room for the rules under the amounts.
            top += LineHeight + 60;
        }
        // Set before the gap is added, so the space between two tracks belongs to neither block. A
        // track takes 270 for its title and 6 * 300 for its rows: the first block runs from 2000
        // to 4070, the second starts at 4310.
        blocks.back().bottom = top;
        top += LineHeight;
    }
    std::vector<ControlLayout> legend;
    const QStringList names{QStringLiteral("Kindergarten"), QStringLiteral("Grades 1 - 3"),
        QStringLiteral("Grades 4 - 6"), QStringLiteral("Grades 7 - 8"), QStringLiteral("Grades 9 - 12")};
    // Explains the row codes A-1 to A-5 of the tracks, so `names` must keep the order of `grades`.
    // It stands in the report footer and is therefore printed once, after the last school.
    for (int g = 0; g < 5; ++g) {
        legend.push_back(label(QStringLiteral("lblLegendCode%1").arg(g + 1), {0, 60 + g * LineHeight, 600, LineHeight},
            QStringLiteral("A-%1").arg(g + 1), true));
        legend.push_back(label(QStringLiteral("lblLegend%1").arg(g + 1), {700, 60 + g * LineHeight, 4000, LineHeight},
            names[g]));
    }
    ReportLayout layout
        = frame(QStringLiteral("rptADATrack"), QStringLiteral("lblCertKey"), detail, top, legend, 6 * LineHeight + 120);
    // The whole detail block is 13550 twips high; with the page header and footer it comes to
    // 16348, more than the 15840 of an 11-inch sheet. These spans mark where it may not be split.
    // Their positions are measured in the detail section, like the controls.
    detailSection(layout).keepTogetherSpans = std::move(blocks);
    return layout;
}

} // namespace

// Built on the first call and then shared; the reference stays valid until the program ends. The
// builders use the constants Amount and Ada, so the layouts should be requested only after this
// file's static objects exist.
const ReportLayout& rptSingleTrackAdjLayout()
{
    static const ReportLayout layout = singleTrackAdj();
    return layout;
}

const ReportLayout& rptTrackPenaltyLayout()
{
    static const ReportLayout layout = trackPenalty();
    return layout;
}

const ReportLayout& rptADATrackLayout()
{
    static const ReportLayout layout = adaTrack();
    return layout;
}

// Each call gives the caller a report of its own, while the layout it is made from is the one
// shared instance.
std::unique_ptr<Report> createRptSingleTrackAdj()
{
    return std::make_unique<Report>(rptSingleTrackAdjLayout());
}

std::unique_ptr<Report> createRptTrackPenalty()
{
    return std::make_unique<Report>(rptTrackPenaltyLayout());
}

std::unique_ptr<Report> createRptADATrack()
{
    return std::make_unique<Report>(rptADATrackLayout());
}

} // namespace printing::calculation
