/*
 * Lays out the printed form: a page header of fixed and fillable labels, a detail block made from
 * one table of lines, and a page footer from the shared footer routine. detailHeight and
 * detailControls each walk the table with the same pitch and the same rule for long captions, so
 * the section is as high as the controls placed in it. The layout is built at the first request
 * and kept, and each new report is made from it.
 */
#include "screens/selpa_tax/SELPAMENTALHEALTH/rptSelpaMentalHealth.h"

#include "screens/common/ReportPageFooter.h"

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptSelpaMentalHealth");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QColor ruleColour(64, 0, 64);
// The part after the semicolon is for negatives: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50).
const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

ControlLayout label(const QString& name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

// Rules are drawn as thin filled rectangles; the ones in the header are 45 high.
ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

// One printed line of a student: number, caption, column, and whether it is an amount.
struct Line {
    const char* number;
    const char* caption;
    const char* column;
    // Decides three things at once: whether a dollar sign is printed, where the value stands and
    // how it is aligned, and whether AmountFormat applies.
    bool amount;
};

// Kept apart from the table of the screen's page, so a line added or renamed there has to be
// changed here too. The caption of A-12 is longer than on the screen.
const std::array<Line, 12> lines{{
    {"A-1", "Provider Name", "ProviderName", false},
    {"A-2", "Provider Address", "ProviderAddress", false},
    {"A-3", "Provider City", "ProviderCity", false},
    {"A-4", "Provider State", "ProviderState", false},
    {"A-5", "Provider Zip Code", "ProviderZip", false},
    {"A-6", "Student Birth Date", "StudentBirthDate", false},
    {"A-7", "Student Placement Date", "StudentPlacementDate", false},
    {"A-8", "PELDRIN Student ID", "PELDRINStudentID", false},
    {"A-9", "Cost of Mental Health Room and Board", "CostOfMHRoomBoard", true},
    {"A-10", "Cost of Residential Mental Health Services", "CostOfResMHServices", true},
    {"A-11", "Costs of \"Other\" Related Mental Health Services Provided", "CostOfOtherMHServices", true},
    {"A-12", "Total Mental Health Costs for this Student (Sum of Lines A-9 through A-11)", "TotalCostOfMHServices",
        true},
}};

// A text line of 240 and a gap of 60.
constexpr int linePitch = 300;
constexpr int detailTop = 144;
// The characters of a caption that fit its width on one line.
constexpr int captionChars = 50;

// Must add up as detailControls does. The captions of A-11 (56 characters) and A-12 (74) are over
// the limit, so the height is 288 + 12 * 300 + 2 * 240 = 4368. If the two disagreed, the block
// would end too soon or leave a gap.
int detailHeight()
{
    int height = detailTop + 144;
    for (const Line& line : lines)
        height += linePitch + (int(qstrlen(line.caption)) > captionChars ? 240 : 0);
    return height;
}

std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls;
    int top = detailTop;
    int n = 0;
    for (const Line& line : lines) {
        // Counts from 1, so the labels are lblLine1 to lblLine12; the values are named by their
        // column instead.
        ++n;
        controls.push_back(label(QStringLiteral("lblLine%1").arg(n), {144, top, 600, 240}, bold, TextAlign::Left,
            QString::fromLatin1(line.number)));
        // A caption too long for one line takes two.
        const QString text = QString::fromLatin1(line.caption);
        // The limit of 50 belongs to the width of 5600 and the fixed-pitch font below; a change to
        // either needs a new count.
        const int height = text.size() > captionChars ? 2 * 240 : 240;
        controls.push_back(
            label(QStringLiteral("lblCaption%1").arg(n), {792, top, 5600, height}, plain, TextAlign::Left, text));
        // Only A-9 to A-12 get a sign, named lblDollar9 to lblDollar12.
        if (line.amount)
            controls.push_back(
                label(QStringLiteral("lblDollar%1").arg(n), {6480, top, 200, 240}, plain, TextAlign::Left, QStringLiteral("$")));
        // Texts (short captions) start nearer their caption, so that a provider's
        // longest name prints on its line whole; amounts line up on the right.
        ControlLayout value{.kind = ControlKind::Field, .name = QStringLiteral("txt%1").arg(line.column),
            .rect = line.amount ? QRect(6720, top, 2970, 240) : QRect(3600, top, 6090, 240),
            .dataField = QString::fromLatin1(line.column), .format = line.amount ? AmountFormat : QString(),
            .font = plain, .align = line.amount ? TextAlign::Right : TextAlign::Left};
        // The value has the height of one line, so it must not wrap.
        value.wordWrap = false;
        controls.push_back(value);
        // Moves down 300 after a caption of one line and 540 after one of two: A-11 stands at 3144
        // and A-12 at 3684. The last step leaves 4224, and the margin of 144 makes up the
        // section's height.
        top += linePitch + height - 240;
    }
    return controls;
}

// Labels with an empty caption print blank until the print routine fills them, so a renamed one
// would stay blank. The detail section is kept together, so that a student's block moves to the
// next page rather than being split.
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
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2400,
                .controls = {
                    label(QStringLiteral("lblformname"), {144, 144, 9550, 240},
                        {QStringLiteral("Courier New"), 10.5, true}, Centre, QStringLiteral("lblformname")),
                    filledRule(QStringLiteral("Shape2"), {144, 432, 9550, 45}),
                    label(QStringLiteral("lblCountyName"), {144, 576, 5760, 240}, bold, Left, {}),
                    label(QStringLiteral("lblFiscalYear"), {5674, 576, 4020, 240}, bold, Right, {}),
                    label(QStringLiteral("lblDistrictName"), {144, 864, 5500, 240}, bold, Left, {}),
                    label(QStringLiteral("lblperiod"), {5674, 864, 4020, 240}, bold, Right, {}),
                    label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, bold, Left, QStringLiteral("CDS CODE")),
                    label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, bold, Left, {}),
                    label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, bold, Left, {}),
                    label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, bold, Left, {}),
                    label(QStringLiteral("lblcertkey"), {5674, 1152, 4020, 240}, bold, Right, {}),
                    filledRule(QStringLiteral("Shape1"), {144, 1440, 9550, 45}),
                    label(QStringLiteral("Label5"), {144, 1560, 1440, 240}, bold, Left, QStringLiteral("SELPA Name")),
                    label(QStringLiteral("lblName"), {1680, 1560, 8000, 240}, plain, Left, {}),
                    label(QStringLiteral("Label6"), {144, 1824, 1440, 240}, bold, Left, QStringLiteral("SELPA AU")),
                    label(QStringLiteral("lblAu"), {1680, 1824, 8000, 240}, plain, Left, {}),
                    label(QStringLiteral("Label7"), {144, 2088, 1440, 240}, bold, Left, QStringLiteral("LEA")),
                    label(QStringLiteral("lblLea"), {1680, 2088, 8000, 240}, plain, Left, {}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail,
                .height = detailHeight(), .keepTogether = true,
                .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1110,
                .controls = reportPageFooter({.ruleWidth = 9550, .organisationWidth = 9550, .productWidth = 9550,
                    .pageWidth = 9550, .stampLeft = 5880, .font = bold, .ruleColour = ruleColour})},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 2},
        },
    };
}

} // namespace

const ReportLayout& rptSelpaMentalHealthLayout()
{
    // Built at the first call, when the fonts and colour above exist; later calls return the same
    // object, so the reference stays good while the program runs.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// The caller owns the report; each call makes a new one from the shared layout.
std::unique_ptr<Report> createRptSelpaMentalHealth()
{
    // A layout without code of its own: no printer-error handler.
    return std::make_unique<Report>(rptSelpaMentalHealthLayout());
}

} // namespace screens::selpa_tax
