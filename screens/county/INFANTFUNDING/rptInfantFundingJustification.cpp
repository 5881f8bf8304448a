/*
 * Sets up a one-block report: a bold caption with the stored text under it, between the page
 * header and footer that the shared frame supplies. The layout is built once, on the first
 * request, and each new report is given that same layout with an error handler tied to the same
 * module name.
 */
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/INFANTFUNDING/InfantFundingReportFrame.h"

namespace screens::county {

using namespace platform::report;
namespace frame = infantFundingReport;

namespace {

const QString Module = QStringLiteral("rptInfantFundingJustification");

ReportLayout buildLayout()
{
    // The text begins at 540, clear of the caption that ends at 87 + 240 = 327. The 300 height is
    // one short box, although the text may wrap onto further lines.
    ControlLayout text{.kind = ControlKind::Field, .name = QStringLiteral("txtJustification"),
        .rect = {165, 540, 9870, 300}, .dataField = QStringLiteral("Justification"), .font = frame::plain,
        .align = TextAlign::Left};
    // Both detail controls bring a font of their own, so the 7.5 default does not apply to them.
    return ReportLayout{
        .name = Module,
        .reportWidth = 10080,
        .defaultFont = {QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2265,
                .controls = frame::pageHeader({})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 990, .keepTogether = true,
                .pageBreak = PageBreak::Before,
                .controls = {frame::label(QStringLiteral("Label9"), {180, 87, 3270, 240},
                                 QStringLiteral("Programmatic Justification"), frame::bold),
                    text}},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1029,
                .controls = frame::pageFooter(0)},
        },
    };
}

} // namespace

const ReportLayout& rptInfantFundingJustificationLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptInfantFundingJustification()
{
    // The printer-error handler alone: no orientation of its own, so the
    // portrait its print run sets on the printer holds.
    return std::make_unique<Report>(
        rptInfantFundingJustificationLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
