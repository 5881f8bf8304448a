/*
 * Describes the printed claim form as data: a page header, one detail section per record and a
 * page footer, with controls placed by fixed coordinates. The detail controls are generated from a
 * table of ten lines, while the header is written out control by control. The layout is built
 * once, on first use, and shared by the reports created from it. Control names matter beyond this
 * code, because header and footer labels get their text by name at print time.
 */
#include "screens/selpa_tax/SECOSTPOOL/rptSeCostPool.h"

#include "screens/common/ReportPageFooter.h"

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptSeCostPool");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QColor ruleColour(64, 0, 64);

// A label made with visible false still stands in the layout under its name, so it can be found
// there although it does not print.
ControlLayout label(const QString& name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption,
    bool visible = true)
{
    ControlLayout control{
        .kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
    control.visible = visible;
    return control;
}

// Makes the thick coloured bars of the page header; the thin underlines of the detail lines are
// Line controls instead.
ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

// One printed line of a student: its labels, caption, column, value box and format.
struct Line {
    const char* number;
    const char* captionLabel;
    const char* numberLabel;
    const char* caption;
    // Places the caption, and the number label 21 units lower. The value box has its own top in
    // value, so moving a line means changing both, and underlineTop too where the line has one.
    int top;
    int captionHeight;
    const char* box;
    const char* column;
    QRect value;
    // Empty prints the value without a format. The cost line's format has a second part for
    // negatives, so -1234.5 prints as (1,234.50).
    const char* format;
    // True aligns the value right, false left.
    bool right;
    const char* underline; // null: none
    int underlineTop = 0;
};

// The student ID is text and prints as stored, so its leading zeros stay.
const std::array<Line, 10> lines{{
    {"A-1", "Label5", "Label6", "NPS Name", 399, 300, "Text1", "Name", {5355, 405, 4740, 720}, "", false, nullptr},
    {"A-2", "Item3", "Item4", "NPS Address", 1119, 300, "txtAddress", "Address", {5355, 1125, 4755, 375}, "", false,
        nullptr},
    {"A-3", "Item8", "Item9", "NPS City", 1479, 300, "txtCity", "City", {5355, 1485, 3210, 300}, "", false, nullptr},
    {"A-4", "Item13", "Item14", "NPS State", 1839, 300, "txtState", "State", {5355, 1845, 1905, 300}, "", false,
        nullptr},
    {"A-5", "Item18", "Item19", "NPS Zip Code", 2199, 300, "txtZip", "Zip", {5355, 2205, 1905, 300}, "", false,
        nullptr},
    {"A-6", "Item23", "Item24", "NPS Certification Code", 2559, 300, "txtLicenseNumber", "LicenseNumber",
        {5355, 2565, 1905, 300}, "", true, nullptr},
    {"A-7", "Item28", "Item29", "Student Birth Date", 2919, 300, "txtStudentBirthDate", "StudentBirthDate",
        {5355, 2925, 1905, 300}, "", true, "Line32", 3165},
    {"A-8", "Item33", "Item34", "Student Placement Date", 3279, 300, "txtStudentPlacementDate",
        "StudentPlacementDate", {5355, 3285, 1905, 300}, "", true, "Line37", 3525},
    {"A-9", "Item38", "Item39", "PELDRIN Student ID", 3639, 300, "txtPELDRINStudentID", "PELDRINStudentID",
        {5355, 3645, 1905, 300}, "", true, "Line42", 3900},
    {"A-10", "Item43", "Item44", "Total Nonpublic School Costs for this Student", 3999, 465,
        "txtTotalNonPubSinglePlace", "TotalNonPubSinglePlace", {5355, 4005, 1905, 300}, "#,##0.00;(#,##0.00)", true,
        "Line47", 4245},
}};

// Turns each table line into a caption, a number label and a bound value box, plus a rule where an
// underline is named. Ten lines give 30 controls and four rules; with the two labels added outside
// the loop the section holds 36.
std::vector<ControlLayout> detailControls()
{
    // Hidden, so it takes up its name in the section without printing.
    std::vector<ControlLayout> controls{
        label(QStringLiteral("Label16"), {150, 39, 3704, 300}, bold, TextAlign::Left, QStringLiteral("SELPA District"),
            false),
    };
    for (const Line& line : lines) {
        controls.push_back(label(QString::fromLatin1(line.captionLabel), {150, line.top, 3704, line.captionHeight},
            plain, TextAlign::Left, QString::fromLatin1(line.caption)));
        // For A-7 with top 2919 the number label lands at 2940, next to the value box at 2925,
        // which puts their text roughly level.
        controls.push_back(label(QString::fromLatin1(line.numberLabel), {4365, line.top + 21, 495, 300}, plain,
            TextAlign::Center, QString::fromLatin1(line.number)));
        // dataField binds the box to a column of the report's records, so the column text in the
        // table must match the record's column name exactly.
        ControlLayout value{.kind = ControlKind::Field, .name = QString::fromLatin1(line.box), .rect = line.value,
            .dataField = QString::fromLatin1(line.column), .format = QString::fromLatin1(line.format), .font = plain,
            .align = line.right ? TextAlign::Right : TextAlign::Left};
        controls.push_back(value);
        // The rule has the same left edge and width as the value boxes of the underlined lines,
        // 5355 and 1905. A value box given another width would no longer match its rule.
        if (line.underline) {
            controls.push_back({.kind = ControlKind::Line, .name = QString::fromLatin1(line.underline),
                .rect = {5355, line.underlineTop, 1905, 0}});
        }
    }
    // The currency sign of line A-10, level with its value box at 4005. It starts at 4935, after
    // the number label ends at 4365 + 495 = 4860; moving line A-10 in the table does not move it.
    controls.push_back(label(QStringLiteral("Label20"), {4935, 4005, 495, 300}, plain, TextAlign::Center,
        QStringLiteral("$")));
    return controls;
}

// Assembles the sections in print order. The detail section breaks to a new page before each
// record and is kept together, which gives every student a page. Its height of 5205 has to hold
// the lowest line, whose caption ends at 3999 + 465 = 4464.
ReportLayout buildLayout()
{
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    // Passed as the visible argument of label, hence false.
    constexpr bool hidden = false;
    // The width of 10125 leaves room for the widest detail line, the address box, which ends at
    // 5355 + 4755 = 10110. In the header the county name and fiscal year boxes overlap between
    // 6624 and 7488; their opposite alignment keeps short texts apart.
    return ReportLayout{
        .name = Module,
        .reportWidth = 10125,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2415,
                .controls = {
                    label(QStringLiteral("lblformname"), {144, 144, 9936, 240},
                        {QStringLiteral("Courier New"), 10.5, true}, Centre, QStringLiteral("lblformname")),
                    filledRule(QStringLiteral("Shape2"), {144, 432, 9930, 45}),
                    label(QStringLiteral("lblCountyName"), {144, 576, 7344, 240}, bold, Left, {}),
                    label(QStringLiteral("lblFiscalYear"), {6624, 576, 3444, 240}, bold, Right, {}),
                    label(QStringLiteral("lblDistrictName"), {144, 864, 7344, 240}, bold, Left, {}, hidden),
                    label(QStringLiteral("lblperiod"), {6624, 864, 3444, 240}, bold, Right, {}),
                    label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, bold, Left, QStringLiteral("CDS CODE"),
                        hidden),
                    label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, bold, Left, {}, hidden),
                    label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, bold, Left, {}, hidden),
                    label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, bold, Left, {}, hidden),
                    label(QStringLiteral("lblcertkey"), {5904, 1152, 4170, 240}, bold, Right, {}),
                    filledRule(QStringLiteral("Shape1"), {144, 1440, 9930, 45}),
                    label(QStringLiteral("Label17"), {180, 1479, 1112, 300}, bold, Left, QStringLiteral("SELPA Name")),
                    // Each name's box ends where the next row begins, so a
                    // name that wraps moves the rows and the rule below it.
                    label(QStringLiteral("lblName"), {1476, 1479, 4712, 288}, bold, Left, {}),
                    label(QStringLiteral("Label18"), {180, 1767, 1112, 300}, bold, Left, QStringLiteral("SELPA AU")),
                    label(QStringLiteral("lblAu"), {1476, 1767, 4712, 288}, bold, Left, {}),
                    label(QStringLiteral("Label19"), {180, 2055, 1112, 300}, bold, Left, QStringLiteral("LEA")),
                    label(QStringLiteral("lblLea"), {1476, 2055, 4712, 240}, bold, Left, {}),
                    filledRule(QStringLiteral("Shape3"), {144, 2304, 9930, 45}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 5205, .keepTogether = true,
                .pageBreak = PageBreak::Before, .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1248,
                .controls = reportPageFooter({.top = 144, .ruleWidth = 9936, .productWidth = 9921,
                    .pageWidth = 9924, .stampLeft = 6912, .stampWidth = 3000, .font = bold,
                    .ruleColour = ruleColour})},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 3},
        },
    };
}

} // namespace

const ReportLayout& rptSeCostPoolLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for any report that uses it.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Each call gives the caller a new report to own, while the layout behind it is the shared one.
std::unique_ptr<Report> createRptSeCostPool()
{
    // A layout without code of its own: no printer-error handler.
    return std::make_unique<Report>(rptSeCostPoolLayout());
}

} // namespace screens::selpa_tax
