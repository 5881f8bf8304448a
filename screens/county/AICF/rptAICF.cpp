#include "screens/county/AICF/rptAICF.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/common/TolvernReportFrame.h"

namespace screens::county {

using namespace platform::report;
using report::field;
using report::label;

namespace {

const QString Module = QStringLiteral("rptAICF");
constexpr bool Bold = true;
// The captions of the two lines run from their numbers up to the boxes,
// which end with the header's rules.
constexpr int CaptionLeft = 1000;
constexpr int BoxLeft = 8274;
constexpr int BoxWidth = 1800;
constexpr int CaptionWidth = BoxLeft - 100 - CaptionLeft;

std::vector<ControlLayout> detailControls()
{
    return {
        label(QStringLiteral("lblTitle"), {144, 120, 9930, 300}, Bold,
            QStringLiteral("Adults in Correctional Facilities [EC sections 41840 through 41841.8]")),
        label(QStringLiteral("lblA1"), {144, 600, 720, 300}, Bold, QStringLiteral("A-1")),
        label(QStringLiteral("lblA1Text"), {CaptionLeft, 600, CaptionWidth, 300}, !Bold,
            QStringLiteral("Adults in Correctional Facilities ADA (Divisor 85/135/175)")),
        field(QStringLiteral("txtAdultsInCorrectionalFacilities"), {BoxLeft, 600, BoxWidth, 300},
            QStringLiteral("AdultsInCorrectionalFacilities"), QStringLiteral("#,##0.00;(#,##0.00)")),
        label(QStringLiteral("lblCertification"), {144, 1140, 9930, 300}, Bold, QStringLiteral("Certification")),
        label(QStringLiteral("lblA2"), {144, 1560, 720, 300}, Bold, QStringLiteral("A-2")),
        label(QStringLiteral("lblA2Text"), {CaptionLeft, 1560, CaptionWidth, 600}, !Bold,
            QStringLiteral("By checking the box at A-2, the submitting LEA hereby certifies that it has "
                           "participated in the Adults in Correctional Facilities Program in the prior year.")),
        field(QStringLiteral("txtAICFParticipation"), {BoxLeft, 1560, BoxWidth, 300},
            QStringLiteral("AICFParticipation"), QString()),
    };
}

} // namespace

const ReportLayout& rptAICFLayout()
{
    // The county forms' portrait page in the printer's orientation, which the
    // print driver sets; a long district name wraps under itself rather than
    // run on under the period, and the print stamp ends with the rules.
    static const ReportLayout layout = report::tolvernReportLayout(Module, 2400, false, detailControls(),
        {.orientation = 0, .header = {.height = 1485},
            .footer = {.height = 1017, .stampLeft = 144 + 9930 - 3600}, .reportFooterHeight = 0});
    return layout;
}

std::unique_ptr<Report> createRptAICF()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(rptAICFLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
