/*
 * Builds the page layouts of the summary reports as data and hands them out by report name. The
 * regular ones start as a Plan, a short description of groups, captions and value columns, which
 * build() turns into positioned sections. The miscellaneous funds list is laid out by hand, and
 * the basic aid layouts come finished from basicAidSummaryLayouts(). buildAll() gathers them all
 * in one map keyed by layout name, which allLayouts() fills on first use and the public functions
 * at the end only read. A column's fields, the line captions and the total captions are matched
 * purely by position, so their order must agree.
 */
#include "printing/summary/SummaryLayouts.h"

#include "platform/report/ReportNameError.h"
#include "printing/summary/BasicAidSummaryLayouts.h"

#include <QColor>

#include <array>
#include <map>
#include <vector>

namespace printing::summary {

using namespace platform::report;

namespace {

// Shared by pageFooter() and the hand-made taxMiscLayout(), so a change here shows in both kinds
// of page footer.
const QString Agency = QStringLiteral("Norvania Davevododi of Zerirovad");
const QString LineNote = QStringLiteral("E - Elementary   H - High  T - Total");
// The default of a Plan for both values and sums. Unlike Sums below it has a second, bracketed
// pattern after the semicolon.
const QString Amounts = QStringLiteral("#,##0.00;(#,##0.00)");
const QString WholeAmounts = QStringLiteral("#,##0;(#,##0)");
// Used for the report totals of the county office layouts, and for the one district column that
// summedAs() singles out.
const QString Sums = QStringLiteral("#,##0.00");

constexpr int Width = 14256;   // design width of the landscape sections
// Leaves 14256 - 3312 = 10944 for the value columns, which columnWidth() shares out evenly. The
// identity fields and line captions must end before this position.
constexpr int ValuesLeft = 3312; // where the value columns start
constexpr int LineHeight = 240;

// build() gives this font to the page header and page footer controls only.
const ReportFont Bold{QStringLiteral("Arial"), 8, true};

// One value column: its heading and the field of each line (elementary,
// high school, total; or a single field), summed in the totals unless it is
// a text column.
struct ValueColumn {
    // The number of fields decides how many lines the column fills: field 0 prints on the first
    // value line, field 1 on the second, and so on.
    QString heading;
    QStringList fields;
    // A text column gets no number format, is left-aligned together with its heading, and is
    // skipped by addSums().
    bool text = false;
    QString sumFormat{}; // its sums' format where it is not the layout's
};

// A group level: its header section and the columns it groups on and shows,
// and its footer section, with a caption and the column sums when it totals.
struct Group {
    // The section names are more than labels: districtLayout() finds its group header by the name
    // "Section6", and the footer name becomes part of the names of the sum controls.
    QString header{};
    QStringList on{};
    // An empty entry is not a column but a line break, see groupHeader().
    QStringList shown{};
    QString footer{};
    QString footerCaption{};
    // With neither a caption nor sums the footer section still exists, but with height 0.
    bool footerSums = false;
};

// The description of one report from which build() makes the whole layout. The defaults suit a
// report with two-decimal amounts, no legend and no note, so a plan names only what differs.
struct Plan {
    QString name{};
    QString pageCaption{};
    std::vector<Group> groups{};   // outermost first
    QStringList detailIdentity{};  // shown at the left of the detail
    // Caption n stands beside field n of each value column. Whether this list is empty also
    // decides where detail() puts the identity fields.
    QStringList lineCaptions{};    // one per value line; empty: one unlabelled line
    QStringList totalCaptions{};   // the report footer's line captions
    std::vector<ValueColumn> columns{};
    // Formats the detail values and also the group footer sums; sumFormat applies to the report
    // footer alone.
    QString valueFormat = Amounts;
    QString sumFormat = Amounts;
    QString footerNote{};
    QStringList legend{};
};

// Makes a fixed label. No font is set here: build() or the caller assigns one afterwards where the
// default is not wanted.
ControlLayout text(const QString& name, QRect rect, const QString& caption, TextAlign align = TextAlign::Left)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .align = align};
}

// Makes a control bound to a data column and names it after that column, so "school_id" becomes
// "txtschool_id". districtLayout() and blockGrant() later replace some of these names, and find
// the controls by dataField rather than by name.
ControlLayout field(const QString& column, QRect rect, const QString& format = {}, TextAlign align = TextAlign::Left)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .align = align};
}

// Makes a summing control. The section is part of the name because the same column can be summed
// in both a group footer and the report footer: "Secured" gives "fnSection5Secured" and
// "fnSect65Secured".
ControlLayout sum(const QString& section, const QString& column, QRect rect, const QString& format)
{
    return {.kind = ControlKind::Function, .name = QStringLiteral("fn") + section + column, .rect = rect,
        .dataField = column, .format = format, .align = TextAlign::Right, .aggregate = Aggregate::Sum};
}

// Integer division, so a small rest stays unused at the right: nine columns get 1216 each, eleven
// get 994 with 10 left over. The lower bound of 1 prevents a division by zero for a plan without
// columns.
int columnWidth(const Plan& plan) { return (Width - ValuesLeft) / int(std::max<size_t>(plan.columns.size(), 1)); }

// The place of a value by column and line, both counted from 0. Headings, values and sums all take
// their horizontal position from here, which is what keeps them aligned down the page.
QRect cell(const Plan& plan, size_t column, int line)
{
    const int width = columnWidth(plan);
    return {ValuesLeft + int(column) * width, line * LineHeight, width - 72, LineHeight};
}

// The number of lines in the tallest column, from which the detail and footer heights are worked
// out. Columns with fewer fields leave their lower lines blank.
int lineCount(const Plan& plan)
{
    // Starting at 1 keeps room for one line even when the plan has no columns.
    int lines = 1;
    for (const ValueColumn& column : plan.columns)
        lines = std::max(lines, int(column.fields.size()));
    return lines;
}

// The sums of every value line under its column, from line `firstLine` of the section on.
void addSums(std::vector<ControlLayout>& controls, const Plan& plan, const QString& section, int firstLine,
    const QString& format)
{
    for (size_t c = 0; c < plan.columns.size(); ++c) {
        if (plan.columns[c].text)
            continue;
        // A format set on the column wins over the caller's in group and report footers alike. The
        // caller passes valueFormat for a group footer and sumFormat for the report footer.
        const QString& columnFormat = plan.columns[c].sumFormat.isEmpty() ? format : plan.columns[c].sumFormat;
        for (int line = 0; line < int(plan.columns[c].fields.size()); ++line)
            controls.push_back(
                sum(section, plan.columns[c].fields[line], cell(plan, c, firstLine + line), columnFormat));
    }
}

// The labels without a caption only reserve a named place here; the report's own text is limited
// to "CDS CODE" and the column headings. The three ID labels follow that caption edge to edge,
// from 1152 to 3312.
SectionLayout pageHeader(const Plan& plan)
{
    std::vector<ControlLayout> controls{
        text(QStringLiteral("lblformname"), {144, 144, Width - 288, LineHeight}, {}, TextAlign::Center),
        text(QStringLiteral("lblCountyName"), {144, 480, 7920, LineHeight}, {}),
        text(QStringLiteral("lblFiscalYear"), {9360, 480, 4752, LineHeight}, {}, TextAlign::Right),
        text(QStringLiteral("lblDistrictName"), {144, 768, 7920, LineHeight}, {}),
        text(QStringLiteral("lblperiod"), {9360, 768, 4752, LineHeight}, {}, TextAlign::Right),
        text(QStringLiteral("Label9"), {144, 1056, 1008, LineHeight}, QStringLiteral("CDS CODE")),
        text(QStringLiteral("lblCountyID"), {1152, 1056, 432, LineHeight}, {}),
        text(QStringLiteral("lblDistrictID"), {1584, 1056, 720, LineHeight}, {}),
        text(QStringLiteral("lblSchoolID"), {2304, 1056, 1008, LineHeight}, {}),
        text(QStringLiteral("lblcertkey"), {10080, 1056, 4032, LineHeight}, {}, TextAlign::Right),
    };
    for (size_t c = 0; c < plan.columns.size(); ++c) {
        // Takes the horizontal position and width of the values below, then moves the box down to
        // the heading row. moveTop() keeps the size, so the headings end at 1344 + 240 = 1584,
        // inside the section's 1680.
        QRect rect = cell(plan, c, 0);
        rect.moveTop(1344);
        controls.push_back(text(QStringLiteral("lblHeading%1").arg(c + 1), rect, plan.columns[c].heading,
            plan.columns[c].text ? TextAlign::Left : TextAlign::Right));
    }
    return {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1680,
        .controls = std::move(controls)};
}

SectionLayout detail(const Plan& plan)
{
    std::vector<ControlLayout> controls;
    // With labelled lines the identity stands on a line of its own above them.
    const int firstValueLine = !plan.lineCaptions.isEmpty() && !plan.detailIdentity.isEmpty() ? 1 : 0;
    // One ID and one name fill the space left of the values exactly: 144 + 864 + 2304 = 3312. A
    // further identity column would run into the first value column.
    int left = 144;
    for (const QString& column : plan.detailIdentity) {
        // The width is chosen from the column's name: anything containing "name" in either case
        // gets the wide box, so "SCHOOL_NAME" gets 2304 and "school_id" 864.
        const int width = column.contains(QLatin1String("name"), Qt::CaseInsensitive) ? 2304 : 864;
        controls.push_back(field(column, {left, 0, width - 72, LineHeight}));
        left += width;
    }
    // The captions stand at 2592 to 3240, which is inside the box of a name field. That is why the
    // identity needs its own line whenever there are captions.
    for (int line = 0; line < plan.lineCaptions.size(); ++line)
        controls.push_back(text(QStringLiteral("lblLine%1").arg(line + 1),
            {2592, (firstValueLine + line) * LineHeight, 648, LineHeight}, plan.lineCaptions[line]));
    for (size_t c = 0; c < plan.columns.size(); ++c) {
        const ValueColumn& column = plan.columns[c];
        // Each field moves down by firstValueLine, the same shift the captions get, so that a
        // value and its caption stay on one line.
        for (int line = 0; line < int(column.fields.size()); ++line)
            controls.push_back(field(column.fields[line], cell(plan, c, firstValueLine + line),
                column.text ? QString() : plan.valueFormat, column.text ? TextAlign::Left : TextAlign::Right));
    }
    return {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail,
        .height = (firstValueLine + lineCount(plan)) * LineHeight + 72, .keepTogether = true,
        .controls = std::move(controls)};
}

// Places the shown columns from left to right, with wide boxes for names and narrow ones for the
// rest. The columns in group.on only control the grouping and need not be shown.
SectionLayout groupHeader(const Group& group)
{
    std::vector<ControlLayout> controls;
    int left = 144;
    int line = 0;
    for (const QString& column : group.shown) {
        // Handled before a field is made, since an empty entry has no data column. Two in a row
        // would leave a blank line.
        if (column.isEmpty()) { // a second line
            ++line;
            left = 144;
            continue;
        }
        const int width = column.contains(QLatin1String("name"), Qt::CaseInsensitive) ? 3600 : 1152;
        controls.push_back(field(column, {left, line * LineHeight, width - 72, LineHeight}));
        left += width;
    }
    return {.name = group.header, .kind = SectionKind::GroupHeader, .height = (line + 1) * LineHeight + 48,
        .groupOn = group.on, .controls = std::move(controls)};
}

// Closes a group. District, county office, ROC/P and block grant plans set neither caption nor
// sums, so their footer is empty and takes no height; the tax plans print a captioned subtotal
// line.
SectionLayout groupFooter(const Plan& plan, const Group& group)
{
    std::vector<ControlLayout> controls;
    if (!group.footerCaption.isEmpty())
        controls.push_back(text(QStringLiteral("lbl") + group.footer, {144, 0, 3024, LineHeight}, group.footerCaption));
    if (group.footerSums)
        addSums(controls, plan, group.footer, 0, plan.valueFormat);
    const int height = controls.empty() ? 0 : lineCount(plan) * LineHeight + 72;
    return {.name = group.footer, .kind = SectionKind::GroupFooter, .height = height, .keepTogether = true,
        .controls = std::move(controls)};
}

// Label3, lblVersion and Label4 share the row at 672. Label3 spans the full width with a centred
// caption, so a long pageCaption would run into the other two.
SectionLayout pageFooter(const Plan& plan)
{
    return {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1056,
        .controls = {
            text(QStringLiteral("Label1"), {144, 96, 7200, LineHeight}, plan.footerNote),
            text(QStringLiteral("Label2"), {144, 384, 5184, LineHeight}, Agency),
            text(QStringLiteral("label13"), {5472, 384, 5184, LineHeight}, {}),
            text(QStringLiteral("Label3"), {144, 672, Width - 288, LineHeight}, plan.pageCaption, TextAlign::Center),
            text(QStringLiteral("lblVersion"), {144, 672, 1728, LineHeight}, {}),
            text(QStringLiteral("Label4"), {Width - 144 - 3024, 672, 3024, LineHeight}, QStringLiteral("%d  %T"),
                TextAlign::Right),
        }};
}

// Prints the totals over the whole report, with an optional legend below them. Caption n belongs
// to value line n, so a plan with three fields per column needs three total captions.
SectionLayout reportFooter(const Plan& plan)
{
    std::vector<ControlLayout> controls;
    for (int line = 0; line < plan.totalCaptions.size(); ++line)
        controls.push_back(text(QStringLiteral("lblTotal%1").arg(line + 1), {144, line * LineHeight, 3024, LineHeight},
            plan.totalCaptions[line]));
    addSums(controls, plan, QStringLiteral("Sect65"), 0, plan.sumFormat);
    // The legend starts 144 below the last total line. For a tax plan with one value line and five
    // legend lines that is at 384, and the section becomes 384 + 5 * 240 = 1584 high.
    const int legendTop = lineCount(plan) * LineHeight + 144;
    for (int line = 0; line < plan.legend.size(); ++line)
        controls.push_back(text(QStringLiteral("lblLegend%1").arg(line + 1),
            {144, legendTop + line * LineHeight, Width - 288, LineHeight}, plan.legend[line]));
    return {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter,
        .height = legendTop + int(plan.legend.size()) * LineHeight, .keepTogether = true,
        .controls = std::move(controls)};
}

// Turns a plan into the finished layout. Section names such as "Section2" and "Sect65" are fixed
// here or in the section functions, whereas the group sections are named by the plan.
ReportLayout build(const Plan& plan)
{
    ReportLayout layout{.name = plan.name, .orientation = 2, .reportWidth = Width,
        .defaultFont = {QStringLiteral("Arial"), 7}};
    layout.sections.push_back({.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader});
    layout.sections.push_back(pageHeader(plan));
    // Headers go in from the outermost group inwards and footers, below, in reverse, so that the
    // sections nest around the detail. With a single group the direction makes no difference.
    for (const Group& group : plan.groups)
        layout.sections.push_back(groupHeader(group));
    layout.sections.push_back(detail(plan));
    for (auto group = plan.groups.rbegin(); group != plan.groups.rend(); ++group)
        layout.sections.push_back(groupFooter(plan, *group));
    layout.sections.push_back(pageFooter(plan));
    layout.sections.push_back(reportFooter(plan));
    // Runs last because it needs the finished sections. Controls outside the page header and page
    // footer get no font of their own here, and the layout's default is Arial 7.
    for (SectionLayout& section : layout.sections)
        for (ControlLayout& control : section.controls)
            if (section.kind == SectionKind::PageHeader || section.kind == SectionKind::PageFooter)
                control.font = Bold;
    return layout;
}

// arg() replaces only the numbered marker and leaves %p and %P in the text: page(2) gives "Section
// 2 Page %p of %P".
QString page(int section) { return QStringLiteral("Section %1 Page %p of %P").arg(section); }

// --- value columns -------------------------------------------------------------------------------------------

// Elementary, high-school and total columns of a stem: ELEM_stem, HIGH_stem, stem.
ValueColumn stem(const char* heading, const char* name)
{
    const QString s = QString::fromLatin1(name);
    // The order elementary, high school, total has to match the "E", "H", "T" captions that
    // district() sets. For "ADA_TOT" the fields are ELEM_ADA_TOT, HIGH_ADA_TOT and ADA_TOT.
    return {QString::fromLatin1(heading), {QStringLiteral("ELEM_") + s, QStringLiteral("HIGH_") + s, s}};
}

// Three named columns.
ValueColumn three(const char* heading, const char* elementary, const char* high, const char* total)
{
    // For data columns whose names follow no common prefix rule. The order of the arguments is the
    // order of the printed lines, as in stem().
    return {QString::fromLatin1(heading),
        {QString::fromLatin1(elementary), QString::fromLatin1(high), QString::fromLatin1(total)}};
}

// A column with a single line. When a plan has only such columns, lineCount() is 1 and the rows
// need no line captions.
ValueColumn one(const char* heading, const char* column)
{
    return {QString::fromLatin1(heading), {QString::fromLatin1(column)}};
}

// The same three data columns appear under different headings: "C-3", "C-1" or "B-1" in district
// layouts, "B-3" or "A-0" in county office ones.
ValueColumn transitionalK(const char* heading)
{
    return three(heading, "ADAForTransKElementary", "ADAForTransKHigh", "ADAForTransK");
}

// --- district attendance ---------------------------------------------------------------------------------------

std::vector<ValueColumn> regularLines()
{
    // Nine columns, shared by the first section of all four district report series, so a change
    // here alters four layouts. Each column is 10944 / 9 = 1216 wide.
    return {stem("A-1", "REGSCHL_KINDER"), stem("A-2", "REGSCHL_GRADE1TO3"), stem("A-3", "REGSCHL_GRADE4TO6"),
        stem("A-4", "REGSCHL_GRADE7TO8"), stem("A-5", "REGSCHL_GRADE9TO12"), stem("A-6", "REGSCHL_CONT"),
        stem("A-7", "REGSCHL_OPP"), stem("A-8", "REGSCHL_HOME"), stem("A-9", "SP_EDU_SP_DAY_CLASS")};
}

// with the community day school columns of the layout.
std::vector<ValueColumn> specialLines(const char* mandatory, const char* other)
{
    // Seven columns starting at "A-10", to which buildAll() appends two or three more. Only the
    // data columns behind "A-12" and "A-13" differ between the reports, hence the two parameters.
    return {stem("A-10", "SP_EDU_NONPUB_56366"), stem("A-11", "SP_EDU_NONPUB_56836"), stem("A-12", mandatory),
        stem("A-13", other), stem("A-14", "EXT_YEAR_SP_EDU_DAY_CLASS"), stem("A-15", "EXT_YEAR_NONPUB_56366"),
        stem("A-16", "EXT_YEAR_NONPUB_56836")};
}

// The columns with the sums of the one headed `heading` in `format`.
std::vector<ValueColumn> summedAs(std::vector<ValueColumn> columns, const char* heading, const QString& format)
{
    for (ValueColumn& column : columns) {
        if (column.heading == QLatin1String(heading))
            column.sumFormat = format;
    }
    return columns;
}

// Joins two column lists, keeping the left one first. The order is also the printed order, because
// cell() places a column by its index.
std::vector<ValueColumn> operator+(std::vector<ValueColumn> first, const std::vector<ValueColumn>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Describes one section of a district report. With byResidence the group also breaks on the county
// of residence and the detail names the district of residence; without it the detail has no
// identity and shows only the E, H and T lines.
Plan district(const char* name, int section, bool byResidence, std::vector<ValueColumn> columns)
{
    Group group{.header = QStringLiteral("Section6"),
        .on = byResidence ? QStringList{QStringLiteral("COUNTY_ID"), QStringLiteral("county_name"),
                                QStringLiteral("school_district_id"), QStringLiteral("school_district_name"),
                                QStringLiteral("res_county_id"), QStringLiteral("res_county_name")}
                          : QStringList{QStringLiteral("COUNTY_ID"), QStringLiteral("county_name"),
                                QStringLiteral("school_district_id"), QStringLiteral("SCHOOL_DISTRICT_NAME")},
        .shown = {QStringLiteral("school_district_id"), QStringLiteral("school_district_name")},
        .footer = QStringLiteral("Section7")};
    // The empty entry starts a second header line, so the county of residence stands below the
    // district and the header grows from 288 to 528.
    if (byResidence)
        group.shown << QString() << QStringLiteral("res_county_id") << QStringLiteral("res_county_name");
    Plan plan{.name = QString::fromLatin1(name), .pageCaption = page(section), .groups = {group},
        .detailIdentity = byResidence ? QStringList{QStringLiteral("res_school_district_id"),
                                            QStringLiteral("res_school_district_name")}
                                      : QStringList{},
        .lineCaptions = {QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("T")},
        .totalCaptions = {QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("T")},
        .columns = std::move(columns), .footerNote = LineNote};
    return plan;
}

// Names the district number and name controls of Section6 as the print steps hide them.
ReportLayout districtLayout(const Plan& plan)
{
    ReportLayout layout = build(plan);
    for (SectionLayout& section : layout.sections) {
        // Only the group header is touched. The comparisons below are exact, so "res_county_id"
        // and the other residence fields keep the names field() gave them.
        if (section.name != u"Section6")
            continue;
        for (ControlLayout& control : section.controls) {
            if (control.dataField == u"school_district_id")
                control.name = QStringLiteral("Text17");
            else if (control.dataField == u"school_district_name")
                control.name = QStringLiteral("Text18");
        }
    }
    return layout;
}

// --- county office ----------------------------------------------------------------------------------------------

Plan countyOffice(const char* name, bool shortCaptions, std::vector<ValueColumn> columns)
{
    // The same list serves for grouping and for display, so each value that starts a new group is
    // also shown in its header. The fields start at 144, 1296, 2448 and 6048, all on one line.
    const QStringList residence{QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
        QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")};
    return {.name = QString::fromLatin1(name), .pageCaption = page(1),
        .groups = {{.header = QStringLiteral("Section6"), .on = residence, .shown = residence,
            .footer = QStringLiteral("Section7")}},
        .lineCaptions = shortCaptions ? QStringList{"E", "H", "T"} : QStringList{"Elem", "High", "Total"},
        .totalCaptions = shortCaptions ? QStringList{"Elementary", "High", "Grand Total"}
                                       : QStringList{"Elem", "High", "Total"},
        .columns = std::move(columns), .sumFormat = Sums, .footerNote = LineNote};
}

// --- taxes ------------------------------------------------------------------------------------------------------

Plan tax(const char* name, int section, std::vector<ValueColumn> columns, QStringList legend)
{
    return {.name = QString::fromLatin1(name), .pageCaption = page(section),
        .groups = {{.header = QStringLiteral("Section4"), .on = {QStringLiteral("ResDistrictType")},
            .shown = {QStringLiteral("ResDistrictType")}, .footer = QStringLiteral("Section5"),
            .footerCaption = QStringLiteral("Sub Total"), .footerSums = true}},
        .detailIdentity = {QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("ResSchoolDistName")},
        .totalCaptions = {QStringLiteral("Grand Total")}, .columns = std::move(columns), .valueFormat = WholeAmounts,
        .sumFormat = WholeAmounts, .legend = std::move(legend)};
}

// The miscellaneous funds list: one line per district of residence in
// Courier New, grouped by district type with a "Sub Total" per group and a
// "Grand Total", its three amount columns at 6768, 8616 and 10464.
ReportLayout taxMiscLayout()
{
    // This list does not go through build(): it is wider, uses other fonts, draws rules and places
    // its columns at fixed positions. The shared Width, columnWidth() and cell() therefore have no
    // effect on it.
    constexpr int ListWidth = 15114;
    const ReportFont plain{QStringLiteral("Courier New"), 9, false};
    const ReportFont bold{QStringLiteral("Courier New"), 9, true};
    const ReportFont title{QStringLiteral("Courier New"), 10.5, true};
    const QColor ink(64, 0, 64);
    const QColor grey(128, 128, 128);
    // Indexed together with `lefts` for headings, values and sums, so both arrays must change
    // together. The columns are 1848 apart and their amounts 1728 wide, which leaves a gap of 120;
    // the last one ends at 12192.
    const std::array<const char*, 3> columns{"RoyaltiesBonuses", "FederalStateCountyLieuofTaxe", "Total"};
    const std::array<int, 3> lefts{6768, 8616, 10464};
    // Adds to text() what this list needs: no word wrap, and the bold font unless another is
    // passed. Only the title passes one.
    const auto label = [&](const QString& name, QRect rect, const QString& caption, TextAlign align = TextAlign::Left,
                           const ReportFont* font = nullptr) {
        ControlLayout control = text(name, rect, caption, align);
        control.font = font ? *font : bold;
        control.wordWrap = false;
        return control;
    };
    // The horizontal lines are thin filled rectangles; the height of the rectangle is the line's
    // thickness.
    const auto rule = [](const QString& name, QRect rect, const QColor& colour) {
        return ControlLayout{.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = colour};
    };
    // Adds the three sums at height `top` of a footer. The same code serves "Sub Total" and "Grand
    // Total", and only the section name keeps the control names apart.
    const auto sums = [&](std::vector<ControlLayout>& controls, const QString& section, int top) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            ControlLayout total = sum(section, QString::fromLatin1(columns[c]), {lefts[c], top, 1728, LineHeight},
                WholeAmounts);
            total.font = bold;
            controls.push_back(total);
        }
    };

    std::vector<ControlLayout> header{
        label(QStringLiteral("lblformname"), {144, 0, 14688, LineHeight}, {}, TextAlign::Center, &title),
        rule(QStringLiteral("Shape2"), {144, 288, 14826, 45}, ink),
        label(QStringLiteral("lblCountyName"), {144, 432, 6768, LineHeight}, {}),
        label(QStringLiteral("lblFiscalYear"), {11952, 432, 2868, LineHeight}, {}, TextAlign::Right),
        label(QStringLiteral("lblDistrictName"), {144, 720, 6768, LineHeight}, {}),
        label(QStringLiteral("lblperiod"), {11952, 720, 2868, LineHeight}, {}, TextAlign::Right),
        label(QStringLiteral("Label9"), {144, 1008, 1440, LineHeight}, QStringLiteral("CDS CODE")),
        label(QStringLiteral("lblCountyID"), {1584, 1008, 570, LineHeight}, {}),
        label(QStringLiteral("lblDistrictID"), {2160, 1008, 870, LineHeight}, {}),
        label(QStringLiteral("lblSchoolID"), {3024, 1008, 1440, LineHeight}, {}),
        label(QStringLiteral("lblcertkey"), {10656, 1008, 4170, LineHeight}, {}, TextAlign::Right),
        rule(QStringLiteral("Shape1"), {144, 1296, 14826, 45}, ink),
    };
    // Numbered from the array index, so the headings are "A-1" to "A-3" in the order of `columns`.
    for (std::size_t c = 0; c < columns.size(); ++c)
        header.push_back(label(QStringLiteral("lblHeading%1").arg(c + 1), {lefts[c], 1440, 1725, LineHeight},
            QStringLiteral("A-%1").arg(c + 1), TextAlign::Right));
    header.push_back(rule(QStringLiteral("Shape3"), {144, 1728, 14826, 45}, grey));

    // The fields are written out instead of made with field() because they set a font and a height
    // of 300, but they keep its "txt" plus column naming.
    std::vector<ControlLayout> detail{
        {.kind = ControlKind::Field, .name = QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), .rect = {144, 0, 720, 300},
            .dataField = QStringLiteral("RES_SCHOOL_DISTRICT_ID"), .font = bold, .wordWrap = false},
        {.kind = ControlKind::Field, .name = QStringLiteral("txtResSchoolDistName"), .rect = {864, 0, 5616, 300},
            .dataField = QStringLiteral("ResSchoolDistName"), .font = bold, .wordWrap = false},
    };
    for (std::size_t c = 0; c < columns.size(); ++c)
        detail.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + QLatin1String(columns[c]),
            .rect = {lefts[c], 0, 1728, 300}, .dataField = QString::fromLatin1(columns[c]), .format = WholeAmounts,
            .font = plain, .align = TextAlign::Right});

    // The rule lies above the caption and the sums, which both start at 48 and end at 288, within
    // the section's height of 303.
    std::vector<ControlLayout> groupFooter{
        rule(QStringLiteral("Line1"), {144, 0, 14820, 15}, grey),
        label(QStringLiteral("lblSection5"), {144, 48, 3024, LineHeight}, QStringLiteral("Sub Total")),
    };
    sums(groupFooter, QStringLiteral("Section5"), 48);

    // Like the group footer, but with a second rule at 288, directly below the sums; it ends at
    // 303 and the section at 354.
    std::vector<ControlLayout> reportFooter{
        rule(QStringLiteral("Line2"), {144, 0, 14820, 15}, grey),
        label(QStringLiteral("lblTotal1"), {144, 48, 3024, LineHeight}, QStringLiteral("Grand Total")),
        rule(QStringLiteral("Line3"), {144, 288, 14820, 15}, grey),
    };
    sums(reportFooter, QStringLiteral("Sect65"), 48);

    // The sections follow the order and the names that build() uses. The local control lists are
    // moved in here and must not be read afterwards.
    return ReportLayout{.name = QStringLiteral("rptTaxMisc_11"), .orientation = 2, .reportWidth = ListWidth,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1800,
                .controls = std::move(header)},
            {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 246,
                .groupOn = {QStringLiteral("ResDistrictType")},
                .controls = {{.kind = ControlKind::Field, .name = QStringLiteral("txtResDistrictType"),
                    .rect = {144, 0, 6048, LineHeight}, .dataField = QStringLiteral("ResDistrictType"),
                    .font = bold, .wordWrap = false}}},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 300, .keepTogether = true,
                .controls = std::move(detail)},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 303,
                .keepTogether = true, .controls = std::move(groupFooter)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1248,
                .controls = {
                    rule(QStringLiteral("Shape6"), {144, 144, 14826, 45}, ink),
                    label(QStringLiteral("Label2"), {144, 288, 5175, LineHeight}, Agency),
                    label(QStringLiteral("label13"), {144, 576, 11664, LineHeight},
                        QStringLiteral("Vavezodararur Gatherix")),
                    label(QStringLiteral("lblVersion"), {144, 864, 1440, LineHeight}, {}),
                    label(QStringLiteral("Label3"), {144, 864, 14667, LineHeight},
                        QStringLiteral("Section 1 Page %p of %P"), TextAlign::Center),
                    label(QStringLiteral("Label4"), {11808, 864, 3000, LineHeight}, QStringLiteral("%d  %T"),
                        TextAlign::Right),
                }},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 354, .keepTogether = true,
                .controls = std::move(reportFooter)},
        }};
}

// --- ROC/P ------------------------------------------------------------------------------------------------------

Plan rocp()
{
    return {.name = QStringLiteral("rptRocpSchoolSummary"), .pageCaption = QStringLiteral("Page %p of %P"),
        .groups = {{.header = QStringLiteral("Section6"),
            .on = {QStringLiteral("ROP"), QStringLiteral("ROPNAME"), QStringLiteral("ROP_DISTRICT"),
                QStringLiteral("ROPDISTNAME")},
            .shown = {QStringLiteral("ROP"), QStringLiteral("ROPNAME"), QString(), QStringLiteral("ROP_DISTRICT"),
                QStringLiteral("ROPDISTNAME")},
            .footer = QStringLiteral("Section7")}},
        .detailIdentity = {QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_NAME")},
        .totalCaptions = {QStringLiteral("Grand Total")},
        .columns = {one("ADA", "ADA")}};
}

// --- charter block grant ----------------------------------------------------------------------------------------

// The nine block-grant sections: the schools of each district with their ADA.
ReportLayout blockGrant(int pass)
{
    // The grouping uses table-qualified names for the two IDs, while the header shows the district
    // ID by its plain column name.
    const QStringList district{QStringLiteral("KIV_LEAS.COUNTY_ID"), QStringLiteral("county_name"),
        QStringLiteral("KIV_LEAS.school_district_id"), QStringLiteral("school_district_name")};
    // The pass number goes into both the report name and the page caption: pass 3 gives
    // "rptATT_CS_BG_USUMMARY_3" and "Section 3 Page %p of %P".
    Plan plan{.name = QStringLiteral("rptATT_CS_BG_USUMMARY_%1").arg(pass), .pageCaption = page(pass),
        .groups = {{.header = QStringLiteral("Section6"), .on = district,
            .shown = {QStringLiteral("school_district_id"), QStringLiteral("school_district_name")},
            .footer = QStringLiteral("Section7")}},
        .detailIdentity = {QStringLiteral("school_id"), QStringLiteral("school_name")},
        .totalCaptions = {QStringLiteral("Grand Total")},
        .columns = {one("ADA", "ADA_TOT")}};
    ReportLayout layout = build(plan);
    for (SectionLayout& section : layout.sections) {
        // Here the detail is renamed, not the group header as in districtLayout(). "Text17"
        // therefore means the school ID in these layouts but the district ID in the district ones.
        if (section.name != u"Section3")
            continue;
        for (ControlLayout& control : section.controls) {
            if (control.dataField == u"school_id")
                control.name = QStringLiteral("Text17");
            else if (control.dataField == u"school_name")
                control.name = QStringLiteral("Text20");
        }
    }
    return layout;
}

// Creates each layout once and files it under its own name. That name is the key callers must use,
// so renaming a layout here changes what summaryLayout() accepts.
std::map<QString, ReportLayout> buildAll()
{
    // The sections of one series continue each other's numbering: "rptATT_SDSUMMARY_11" has "A-1"
    // to "A-9" and "rptATT_SDSUMMARY_22" goes on with "A-10". Adding a column to one can mean
    // renumbering the next, and it narrows all columns of its layout.
    std::vector<ReportLayout> layouts{
        districtLayout(district("rptATT_SDSUMMARY_11", 1, false, regularLines())),
        districtLayout(district("rptATT_SDSUMMARY_22", 2, false,
            specialLines("COMM_DAYSCHL_MandExp", "COMM_DAYSCHL_Other")
                + std::vector{stem("B-1", "ADULT_EDU_CORRECTIONAL"), stem("B-2", "ADA_TOT")})),
        districtLayout(district("rptATT_SDSUMMARY_33", 3, false,
            {stem("C-1", "ADA_IND_STUDY"), stem("C-2", "ADA_NE_IND_STUDY"), transitionalK("C-3")})),
        districtLayout(district("rptATT_SD_BSSUMMARY_11", 1, true, regularLines())),
        districtLayout(district("rptATT_SD_BSSUMMARY_22", 2, true,
            specialLines("SP_EDU_COMM_MandExp", "SP_EDU_COMM_Other")
                + std::vector{stem("B-1", "ADULT_EDU_CORRECTIONAL"), stem("B-2", "ADA_TOT"), transitionalK("C-1")})),
        districtLayout(district("rptATT_SD_BAOE_SUMMARY_11", 1, true, regularLines())),
        districtLayout(district("rptATT_SD_BAOE_SUMMARY_22", 2, true,
            specialLines("SP_EDU_COMM_MandExp", "SP_EDU_COMM_Other")
                + std::vector{stem("A-17", "ADA_TOT"), transitionalK("B-1")})),
        districtLayout(district("rptATT_SD_SUPPSUMMARY_11", 1, true, regularLines())),
        districtLayout(district("rptATT_SD_SUPPSUMMARY_22", 2, true,
            summedAs(specialLines("SP_EDU_COMM_MandExp", "SP_EDU_COMM_Other"), "A-11", Sums)
                + std::vector{stem("B-1", "ADULT_EDU_CORRECTIONAL"), stem("B-2", "ADA_TOT")})),
        build(countyOffice("rptATTCOECCSESUMMARY_11", false,
            {three("A-1", "CountyCommunitySchoolsElementary", "CountyCommunitySchoolsHigh", "CountyCommunitySchools"),
                three("A-2", "SpecialDayClassElementary", "SpecialDayClassHigh", "SpecialDayClass"),
                three("A-3", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh",
                    "SpecialDayClassExtendedYear"),
                three("A-4", "SpEdNpNs56366Elem", "SpAiNpPu38227Ovls", "SpEdNpNs56366"),
                three("A-5", "SpEdExtYr56366Elem", "SpBkKrwRg33907Hect", "SpEdExtYr56366"),
                three("A-6", "NonPublicSchoolsLicensedChildrenInstitutionElementary",
                    "NonPublicSchoolsLicensedChildrenInstitutionHigh", "NonPublicSchoolsLicensedChildrenInstitution"),
                three("A-7", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                    "NonPublicSchoolsLicensedChildrenInstitutionHighExtended",
                    "NonPublicSchoolsLicensedChildrenInstitutionExtended"),
                three("A-8", "TotalADAElementary", "TotalADAHigh", "TotalADA"),
                three("B-1", "ADAStudentsInFulltimeIndependentStudyElementary",
                    "ADAStudentsInFulltimeIndependentStudyHigh", "ADAStudentsInFulltimeIndependentStudy"),
                three("B-2", "ADANotEligForIndependentStudyElementary", "ADANotEligForIndependentStudyHigh",
                    "ADANotEligForIndependentStudy"),
                transitionalK("B-3")})),
        build(countyOffice("rptATTCOECHCCSESUMMARY_11", true,
            {transitionalK("A-0"),
                three("A-1", "CountyCommunitySchoolsElementary", "CountyCommunitySchoolsHigh", "CountyCommunitySchools"),
                three("A-2", "ClassCountyCommunitySchoolsElementary", "ClassCountyCommunitySchoolsHigh",
                    "ClassCountyCommunitySchools"),
                three("A-3", "SpecialDayClassElementary", "SpecialDayClassHigh", "SpecialDayClass"),
                three("A-4", "ClassSpecialDayClassElementary", "ClassSpecialDayClassHigh", "ClassSpecialDayClass"),
                three("A-5", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh",
                    "SpecialDayClassExtendedYear"),
                three("A-6", "ClassSpecialDayClassExtendedYearElementary", "ClassSpecialDayClassExtendedYearHigh",
                    "ClassSpecialDayClassExtendedYear"),
                three("A-7", "SpEdNpNs56366Elem", "SpAiNpPu38227Ovls", "SpEdNpNs56366"),
                three("A-8", "ClassSpEdNpNs56366Elem", "ClassSpAiNpPu38227Ovls", "ClassSpEdNpNs56366")})),
        build(countyOffice("rptATTCOECHCCSESUMMARY_22", true,
            {three("A-9", "SpEdExtYr56366Elem", "SpBkKrwRg33907Hect", "SpEdExtYr56366"),
                three("A-10", "ClassSpEdExtYr56366Elem", "ClassSpBkKrwRg33907Hect", "ClassSpEdExtYr56366"),
                three("A-11", "NonPublicSchoolsLicensedChildrenInstitutionElementary",
                    "NonPublicSchoolsLicensedChildrenInstitutionHigh", "NonPublicSchoolsLicensedChildrenInstitution"),
                three("A-12", "ClassNonPublicSchoolsLicensedChildrenInstitutionElementary",
                    "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh",
                    "ClassNonPublicSchoolsLicensedChildrenInstitution"),
                three("A-13", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                    "NonPublicSchoolsLicensedChildrenInstitutionHighExtended",
                    "NonPublicSchoolsLicensedChildrenInstitutionExtended"),
                three("A-14", "ClassNPSLCIElementaryExtended", "ClassNPSLCIHighExtended", "ClassNPSLCIExtended"),
                three("A-15", "TotalADAElementary", "TotalADAHigh", "TotalADA"),
                three("A-16", "ClassTotalADAElementary", "ClassTotalADAHigh", "ClassTotalADA")})),
        build(tax("rptTaxSUMMARY_11", 1,
            {one("A-1", "Secured"), one("A-2", "Unsecured"), one("A-3", "HOX"), one("A-4", "Subventions"),
                one("A-5", "DistributionTimberYieldTax")},
            {"A-1  :  Secured", "A-2  :  Unsecured", "A-3  :  HOX Subventions",
                "A-4  :  Misc Taxes/Other Appropriate Local Revenues or Subventions",
                "A-5  :  Distribution of Timber Yield Taxes"})),
        build(tax("rptTaxSUMMARY_22", 2,
            {one("A-6", "DistributionPriorYearTax"), one("A-7", "ReleasePriorYearTaxImpound"),
                one("A-8", "SupplementalTax"), one("A-9", "ZerirovadalRevenueAugmentationFund"),
                one("A-10", "PriorYearRestrictedMonie"), one("A-11", "Total")},
            {"A-6  :  Distribution of Prior Year Taxes", "A-7  :  Release of Prior Year Tax Impounds [E.C. 14240]",
                "A-8  :  Supplemental Taxes from Increased Assessment  [Revenue and Tax  Code 75.70-75.72]",
                "A-9  :  Zerirovadal Revenue Augmentation Fund", "A-10 :  Prior Year Restricted Monies [E.C. 2575(e)]",
                "A-11 :  Total"})),
        build(tax("rptTaxSUMMARY_33", 3,
            {one("A-12", "CommRedFunds"), one("A-13", "SERAF"), one("A-14", "RedevAgencyAssetLiquidation"),
                one("A-15", "CollegeERAF"), one("A-16", "EstExcessERAF"),
                {QStringLiteral("Explanation"), {QStringLiteral("Explanation")}, true}},
            {"A-12  :  Community Redevelopment Funds",
                "A-13  :  Redevelopment Property Tax Trust Fund Residual Distributions",
                "[Health and Safety Code sections 34183(a)(4), 34183.5(b)(2)(A) and 34188]",
                "A-14  :  Redevelopment Agency Asset Liquidation [Health and Safety Code sections 34177 and 34179.6]",
                "A-15  :  College Districts ERAF", "A-16  :  Excess ERAF", "Explanation"})),
        taxMiscLayout(),
        build(rocp()),
    };
    for (int pass = 1; pass <= 9; ++pass)
        layouts.push_back(blockGrant(pass));
    // The returned vector is a temporary that lives until the loop ends, so its elements can be
    // moved out.
    for (ReportLayout& layout : basicAidSummaryLayouts())
        layouts.push_back(std::move(layout));
    std::map<QString, ReportLayout> byName;
    for (ReportLayout& layout : layouts)
        byName.emplace(layout.name, std::move(layout));
    return byName;
}

// The map is built on the first call, and C++ guarantees that this happens only once even when
// several threads call at the same time. It is const and is never rebuilt, so pointers to its
// entries stay valid until the program's static objects are destroyed.
const std::map<QString, ReportLayout>& allLayouts()
{
    static const std::map<QString, ReportLayout> layouts = buildAll();
    return layouts;
}

} // namespace

// Returns null for an unknown name. The match is exact, including case. The pointer refers into
// the shared map, so the caller must not delete it.
const ReportLayout* summaryLayout(const QString& name)
{
    const auto found = allLayouts().find(name);
    return found == allLayouts().end() ? nullptr : &found->second;
}

// The names come in the map's sorted key order, not in the order in which buildAll() lists the
// layouts.
QStringList summaryLayoutNames()
{
    QStringList names;
    for (const auto& [name, layout] : allLayouts())
        names << name;
    return names;
}

// Makes a new report, owned by the caller, from the stored layout. Unlike summaryLayout(), it
// reports an unknown name with a ReportNameError that carries the name, so the result is never
// null.
std::unique_ptr<Report> createSummaryReport(const QString& name)
{
    const ReportLayout* layout = summaryLayout(name);
    if (!layout)
        throw ReportNameError(ReportNameError::Kind::Section, name, QStringLiteral("summary reports"));
    return std::make_unique<Report>(*layout);
}

} // namespace printing::summary
