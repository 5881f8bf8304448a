/*
 * Describes the printed charter status form as data and creates the report object from it. The
 * small helpers build single controls, detailControls turns the question table into the body, and
 * buildLayout puts the sections together. The layout is built once and shared by the reports
 * created here, so a change to a question or a position belongs in the table or in buildLayout.
 */
#include "screens/charter/CHARTERSTATUS/rptCharterStatus.h"

#include "screens/common/FormReportEvents.h"
#include "screens/common/ReportPageFooter.h"

#include <array>

namespace screens::charter {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptCharterStatus");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QColor ruleColour(64, 0, 64);

// The named initialisers must stay in the order in which ControlLayout declares its members, or
// the code does not compile.
ControlLayout label(const QString& name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

ControlLayout districtLine()
{
    // The box runs from 144 to 9044 and so overlaps the period label, which starts at 5674 on the
    // same line. The period is right-aligned, so its text stays at the far end. With wrapping off,
    // a long name is not broken onto a second line.
    ControlLayout line = label(QStringLiteral("lblDistrictName"), {144, 864, 8900, 240}, bold, TextAlign::Left, {});
    line.wordWrap = false;
    return line;
}

// One question of the detail and the column its answer is printed from.
struct Question {
    // Distance from the top of the detail section, in the layout's own units; the answer's line is
    // placed 300 below it.
    int top;
    const char* caption;
    // A column of the report query, not of the saved row: CeaseYN, FirstYearYN and IsMultiYN stand
    // where the screen writes CeaseOperationYN, FirstYearOfOperationYN and IsMulti.
    const char* column;
    // Empty for answers printed as they come. The days use a two-part number format, the second
    // part being for negative values.
    const char* format;
};

// The date comes from the report query's InstructionCommenceDateShown: the
// stored text with the empty mask as Null, so that an empty date prints nothing.
const std::array<Question, 6> questions{{
    {100, "Did the charter school cease operation during the current fiscal year?", "CeaseYN", ""},
    {500, "Is this charter school in its first year of operation?", "FirstYearYN", ""},
    {900, "Enter Date (month, day, year) that instruction commenced", "InstructionCommenceDateShown", "M/d/yyyy"},
    {1300, "Does this charter school operate multiple instructional tracks?", "IsMultiYN", ""},
    {1700, "Single Track Days of Operation", "NumberOfSchDayST", "0;(0)"},
    {2100, "What is the site type of the charter school?", "SiteType", ""},
}};

// Makes three controls for each question: caption, answer and the line under the answer. The third
// question, at top 900, gives lblQuestion3, txtAnswer3 and linAnswer3, with the line at 1200.
// Numbers follow the table's order, so inserting a question renames the controls after it.
std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls;
    int n = 0;
    for (const Question& question : questions) {
        ++n;
        controls.push_back(label(QStringLiteral("lblQuestion%1").arg(n), {144, question.top, 7600, 300}, plain,
            TextAlign::Left, QString::fromLatin1(question.caption)));
        controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtAnswer%1").arg(n),
            .rect = {7808, question.top, 1900, 300}, .dataField = QString::fromLatin1(question.column),
            .format = QString::fromLatin1(question.format), .font = plain, .align = TextAlign::Right});
        // A height of 0 makes this a horizontal line along the lower edge of the answer box.
        controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("linAnswer%1").arg(n),
            .rect = {7808, question.top + 300, 1900, 0}});
    }
    return controls;
}

// Header labels with an empty caption are filled in by name at print time, so renaming one breaks
// that link. The detail height of 2535 must cover the last question: top 2100 plus 300 puts its
// line at 2400. A seventh question at 2500 would need a taller section.
ReportLayout buildLayout()
{
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    return ReportLayout{
        .name = Module,
        .reportWidth = 10035,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = {
                    label(QStringLiteral("lblformname"), {144, 144, 9550, 240},
                        {QStringLiteral("Courier New"), 10.5, true}, Centre, QStringLiteral("lblformname")),
                    filledRule(QStringLiteral("Shape2"), {144, 432, 9550, 45}),
                    label(QStringLiteral("lblCountyName"), {144, 576, 5760, 240}, bold, Left, {}),
                    label(QStringLiteral("lblFiscalYear"), {5674, 576, 4020, 240}, bold, Right, {}),
                    // As wide as the line allows short of the period at its right end, on one
                    // line: a charter school's district and school name runs longer than 7056.
                    districtLine(),
                    label(QStringLiteral("lblperiod"), {5674, 864, 4020, 240}, bold, Right, {}),
                    label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, bold, Left, QStringLiteral("CDS CODE")),
                    label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, bold, Left, {}),
                    label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, bold, Left, {}),
                    label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, bold, Left, {}),
                    label(QStringLiteral("lblcertkey"), {5674, 1152, 4020, 240}, bold, Right, {}),
                    filledRule(QStringLiteral("Shape1"), {144, 1440, 9550, 45}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 2535,
                .keepTogether = true, .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1110,
                .controls = reportPageFooter({.ruleWidth = 9550, .organisationWidth = 9550, .productWidth = 9550,
                    .pageWidth = 9550, .stampLeft = 5880})},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 2},
        },
    };
}

} // namespace

const ReportLayout& rptCharterStatusLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptCharterStatus()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(rptCharterStatusLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::charter
