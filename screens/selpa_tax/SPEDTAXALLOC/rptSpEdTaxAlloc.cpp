/*
 * Describes the printed list of allocated percentages as data and makes report objects from it.
 * buildLayout assembles sections and controls, rptSpEdTaxAllocLayout keeps the one result, and
 * createRptSpEdTaxAlloc gives each new report that shared layout plus an error handler. Detail
 * controls take their values from the record source by column name, while the header lines and the
 * unallocated figure are created without text and have to be filled by control name.
 */
#include "screens/selpa_tax/SPEDTAXALLOC/rptSpEdTaxAlloc.h"

#include "app/reports/PrinterSetupMessage.h"
#include "screens/common/ReportPageFooter.h"
#include "screens/selpa_tax/common/TaxReportFrame.h"

#include <QColor>

namespace screens::selpa_tax {

using namespace platform::report;
using report::field;
using report::label;

namespace {

// Nine decimals are printed even when they are zero: 12.5 comes out as 12.500000000. The detail
// lines and the sum share this format, so the sum can be checked against the lines digit by digit.
const QString Percentage = QStringLiteral("#,##0.000000000");
const QColor Ink(64, 0, 64);
const QColor Grey(64, 64, 64);

// A rule is a filled rectangle, so its thickness is the height of the rectangle: 45 for the rules
// of the page header, 15 for those of the report footer.
ControlLayout rule(const QString& name, QRect rect, const QColor& colour = Ink)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = colour};
}

// A header line the print driver fills: one line, cut at its width.
ControlLayout headerLine(const QString& name, QRect rect, TextAlign align = TextAlign::Left)
{
    ControlLayout line = label(name, rect, true, {}, align);
    // Without this a long name would wrap into the line below: lblCountyName covers 432 to 672 and
    // lblDistrictName starts at 720.
    line.wordWrap = false;
    return line;
}

// Rectangles give left, top, width and height, with the top counted from the start of the section.
// The percentage column is repeated in three sections: Label7, Text8, Function3 and Label13 all
// have left 8352 and width 1440, so they have to be moved together.
ReportLayout buildLayout()
{
    constexpr TextAlign Right = TextAlign::Right;
    // The text is only the control's own name, so the title has to be replaced before printing or
    // the page is headed "lblformname".
    ControlLayout title = label(QStringLiteral("lblformname"), {144, 0, 9936, 240}, true,
        QStringLiteral("lblformname"), TextAlign::Center);
    title.font = ReportFont{QStringLiteral("Courier New"), 10.5, true};
    ControlLayout schoolId = headerLine(QStringLiteral("lblSchoolID"), {3024, 1008, 1440, 240});
    // Hidden, so the CDS code line shows the county and district parts only; the control remains
    // in the layout under its name.
    schoolId.visible = false;
    ControlLayout unused = label(QStringLiteral("Label1"), {4608, 1008, 1264, 240}, true, {});
    unused.visible = false;
    // The record's own school code, carried but never printed.
    ControlLayout recordSchoolId = field(QStringLiteral("Text1"), {1584, 0, 429, 240},
        QStringLiteral("SPEDTAXALLOC.SCHOOL_ID"), QStringLiteral("0;(0)"), true, TextAlign::Left);
    recordSchoolId.visible = false;
    // Adds up TaxPer over the detail rows. Three units with 25.5, 30 and 44.5 print as
    // 100.000000000.
    ControlLayout allocated{.kind = ControlKind::Function, .name = QStringLiteral("Function3"),
        .rect = {8352, 100, 1440, 240}, .dataField = QStringLiteral("TaxPer"), .format = Percentage,
        .font = ReportFont{QStringLiteral("Courier New"), 9, true}, .align = Right, .aggregate = Aggregate::Sum};
    // Section heights leave room for their lowest control: the page header's last rule ends at
    // 1584 + 45 = 1629 within 1680, and the report footer's at 720 + 15 = 735 within 777. A detail
    // row is 300 high for controls of 240, which leaves 60 between lines. Label13, the unallocated
    // percentage, has neither text nor a data field, so unlike Function3 it does not fill itself.
    // Section2 has no controls.
    return ReportLayout{
        .name = QStringLiteral("rptSpEdTaxAlloc"),
        .reportWidth = 10218,
        .defaultFont = ReportFont{QStringLiteral("Courier New"), 9, true},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1680,
                .controls = {
                    title,
                    rule(QStringLiteral("Shape8"), {144, 288, 9930, 45}),
                    headerLine(QStringLiteral("lblCountyName"), {144, 432, 5472, 240}),
                    headerLine(QStringLiteral("lblFiscalYear"), {7056, 432, 3012, 240}, Right),
                    headerLine(QStringLiteral("lblDistrictName"), {144, 720, 5472, 240}),
                    headerLine(QStringLiteral("lblperiod"), {7056, 720, 3012, 240}, Right),
                    label(QStringLiteral("Label8"), {144, 1008, 1440, 240}, true, QStringLiteral("CDS CODE")),
                    headerLine(QStringLiteral("lblCountyID"), {1584, 1008, 570, 240}),
                    headerLine(QStringLiteral("lblDistrictID"), {2160, 1008, 870, 240}),
                    unused,
                    schoolId,
                    headerLine(QStringLiteral("lblcertkey"), {5904, 1008, 4170, 240}, Right),
                    rule(QStringLiteral("Shape7"), {144, 1296, 9930, 45}),
                    label(QStringLiteral("Label6"), {144, 1350, 1440, 240}, true, QStringLiteral("SELPA AU")),
                    label(QStringLiteral("Label7"), {8352, 1350, 1440, 240}, true, QStringLiteral("% Allocated"),
                        Right),
                    rule(QStringLiteral("Shape4"), {144, 1584, 9930, 45}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 300, .keepTogether = true,
                .controls = {
                    recordSchoolId,
                    field(QStringLiteral("Text10"), {260, 0, 1296, 240}, QStringLiteral("RES_SCHOOL_DISTRICT_ID"), {},
                        true, TextAlign::Left),
                    field(QStringLiteral("Text3"), {2016, 0, 5184, 240}, QStringLiteral("ResSchoolDistName"), {}, true,
                        TextAlign::Left),
                    field(QStringLiteral("Text8"), {8352, 0, 1440, 240}, QStringLiteral("TaxPer"), Percentage, false),
                }},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1248,
                .controls = reportPageFooter({.top = 144, .ruleWidth = 9936, .organisationWidth = 6192,
                    .productWidth = 9936, .pageWidth = 9936, .stampLeft = 6048, .stampWidth = 4020,
                    .ruleColour = Ink,
                    .names = {.rule = QStringLiteral("Shape3"), .organisation = QStringLiteral("Label41"),
                        .version = QStringLiteral("LBLVERSION"), .page = QStringLiteral("Label2"),
                        .stamp = QStringLiteral("Label3")}})},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 777, .keepTogether = true,
                .controls = {
                    rule(QStringLiteral("Shape1"), {144, 0, 9930, 15}, Grey),
                    label(QStringLiteral("Label5"), {144, 100, 2580, 240}, true, QStringLiteral("Percentage Allocated")),
                    allocated,
                    label(QStringLiteral("Label12"), {144, 400, 2580, 240}, true,
                        QStringLiteral("Percentage Unallocated")),
                    label(QStringLiteral("Label13"), {8352, 400, 1440, 240}, true, {}, Right),
                    rule(QStringLiteral("Shape2"), {144, 720, 9930, 15}, Grey),
                }},
        },
    };
}

} // namespace

const ReportLayout& rptSpEdTaxAllocLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later reports do not assemble the layout again.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Each call gives the caller a report of its own, while the layout behind it is shared and
// constant.
std::unique_ptr<Report> createRptSpEdTaxAlloc()
{
    // Its own printer-error handler: the no-printer message, else the
    // report's own.
    return std::make_unique<Report>(rptSpEdTaxAllocLayout(),
        ReportEvents{.error = [](Report&, const ReportJobError& error, bool& showError) {
            // showError is a reference to the report's own flag, so a change made to it during
            // this call decides whether the report still shows its error.
            app::reportMissingPrinter(error, showError);
        }});
}

} // namespace screens::selpa_tax
