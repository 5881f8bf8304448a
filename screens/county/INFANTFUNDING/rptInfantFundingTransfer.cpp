/*
 * Describes the page for a transfer of units: two rows naming the other party, then four lines of
 * values, between the shared frame's header and footer. The direction captions, ids and names come
 * from columns of the record, while the line codes and their captions are fixed here. The layout
 * is built on the first request and then reused for each report created.
 */
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/INFANTFUNDING/InfantFundingReportFrame.h"

namespace screens::county {

using namespace platform::report;
namespace frame = infantFundingReport;

namespace {

const QString Module = QStringLiteral("rptInfantFundingTransfer");

// Takes the control name and the column separately because one does not always follow from the
// other: txtSelpaDistName shows the column SelpaDistrictName.
ControlLayout boldField(const QString& name, const QString& column, QRect rect, TextAlign align = TextAlign::Left,
    const QString& format = QString())
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = frame::bold, .align = align};
}

std::vector<ControlLayout> detailControls()
{
    ControlLayout selpaCaption
        = frame::label(QStringLiteral("lblSelpaCaption"), {180, 111, 4280, 240},
            QStringLiteral("Sending / Receiving SELPA AU"), frame::bold);
    // Hidden by default because this caption starts at the same spot, 180 by 111, as the field
    // txtSELPACaption, and the two would print over each other. The district caption is hidden for
    // the same reason: it spans 399 to 639 and its field starts at 471. A blank form has to make
    // both visible.
    selpaCaption.visible = false;
    ControlLayout districtCaption = frame::label(QStringLiteral("lblDistrictCaption"), {180, 399, 3848, 240},
        QStringLiteral("Transfering in / Transfering out SELPA District"), frame::bold);
    districtCaption.visible = false;
    std::vector<ControlLayout> detail{
        frame::rule(QStringLiteral("Shape4"), 0),
        boldField(QStringLiteral("txtSELPACaption"), QStringLiteral("SELPACaption"), {180, 111, 3488, 240}),
        boldField(QStringLiteral("txtSelpaAU"), QStringLiteral("SelpaAU"), {3280, 111, 1616, 240}, TextAlign::Right,
            QStringLiteral("00")),
        boldField(QStringLiteral("txtSelpaAuName"), QStringLiteral("SelpaAUName"), {5076, 111, 4784, 240}),
        selpaCaption,
        districtCaption,
        boldField(QStringLiteral("txtDISTRICTCaption"), QStringLiteral("DISTRICTCaption"), {180, 471, 3484, 240}),
        boldField(QStringLiteral("txtSelpaDist"), QStringLiteral("SelpaDist"), {3280, 471, 1612, 240},
            TextAlign::Right, QStringLiteral("0;(0)")),
        boldField(QStringLiteral("txtSelpaDistName"), QStringLiteral("SelpaDistrictName"), {5076, 471, 4780, 240}),
        frame::rule(QStringLiteral("Shape5"), 864),
    };
    // One printed line; top is absolute within the detail section. The tops step by 432, and the
    // last line ends at 2415 + 300 = 2715, inside the section's 2811. An added line needs a
    // greater section height.
    struct Line {
        const char* code;
        const char* caption;
        const char* column;
        int top;
    };
    const Line lines[] = {
        {"C-1", "Special Day Class (1 Aide) Severe", "TrSDC1", 1119},
        {"C-2", "Special Day Class (2 Aides) Severe", "TrSDC2", 1551},
        {"C-3", "Resource Specialist Programs (1 Aide)", "TrRS", 1983},
        {"C-4", "Designated Instruction & Services", "TrDIS", 2415},
    };
    for (const Line& line : lines) {
        const QString code = QString::fromLatin1(line.code);
        detail.push_back(frame::label(QStringLiteral("lblCaption") + code, {180, line.top, 5000, 300},
            QString::fromLatin1(line.caption)));
        detail.push_back(frame::label(
            QStringLiteral("lblLine") + code, {5300, line.top, 500, 300}, code, frame::plain, TextAlign::Center));
        // valueBox yields a list of controls for one value, so each is appended in turn. The
        // format has a second part for negatives: in the usual notation -1234.5 prints as
        // (1,234.50).
        for (const ControlLayout& box : frame::valueBox(QString::fromLatin1(line.column), {6160, line.top, 1900, 300},
                 QStringLiteral("#,##0.00;(#,##0.00)")))
            detail.push_back(box);
    }
    return detail;
}

ReportLayout buildLayout()
{
    // The header's right-hand block ends at 6480 + 3588 = 10068, just inside the report width of
    // 10080, so widening it means widening the report. PageBreak::Before on the detail section is
    // what gives each record its own page.
    return ReportLayout{
        .name = Module,
        .reportWidth = 10080,
        .defaultFont = {QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2430,
                .controls = frame::pageHeader({.offset = 144, .leftWidth = 5760, .rightLeft = 6480,
                    .rightWidth = 3588, .certKeyName = "lblcertkey"})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 2811, .keepTogether = true,
                .pageBreak = PageBreak::Before, .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1104,
                .controls = frame::pageFooter(144)},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 3},
        },
    };
}

} // namespace

const ReportLayout& rptInfantFundingTransferLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

// The caller owns the new report; the layout behind it is the shared static one and must not be
// treated as belonging to a single report.
std::unique_ptr<Report> createRptInfantFundingTransfer()
{
    // The printer-error handler alone: no orientation of its own, so the
    // portrait its print run sets on the printer holds.
    return std::make_unique<Report>(
        rptInfantFundingTransferLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
