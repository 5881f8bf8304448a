#include "screens/county/AICF/rptAICF.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/DistrictReportFrame.h"

namespace screens::county {

using namespace platform::report;
using screens::district::report::label;
using screens::district::report::pageFooterControls;
using screens::district::report::pageHeaderControls;

namespace {

const QString Module = QStringLiteral("rptAICF");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};

ControlLayout field(const QString& column, int top, TextAlign align, const QString& format)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = {11520, top, 1800, 300},
        .dataField = column, .format = format, .font = plain, .align = align};
}

std::vector<ControlLayout> detailControls()
{
    return {
        label(QStringLiteral("lblTitle"), {144, 120, 13900, 300}, bold, TextAlign::Left,
            QStringLiteral("Adults in Correctional Facilities [EC sections 41840 through 41841.8]")),
        label(QStringLiteral("lblA1"), {144, 600, 720, 300}, bold, TextAlign::Left, QStringLiteral("A-1")),
        label(QStringLiteral("lblA1Text"), {1000, 600, 10300, 300}, plain, TextAlign::Left,
            QStringLiteral("Adults in Correctional Facilities ADA (Divisor 85/135/175)")),
        field(QStringLiteral("AdultsInCorrectionalFacilities"), 600, TextAlign::Right,
            QStringLiteral("#,##0.00;(#,##0.00)")),
        label(QStringLiteral("lblCertification"), {144, 1140, 13900, 300}, bold, TextAlign::Left,
            QStringLiteral("Certification")),
        label(QStringLiteral("lblA2"), {144, 1560, 720, 300}, bold, TextAlign::Left, QStringLiteral("A-2")),
        label(QStringLiteral("lblA2Text"), {1000, 1560, 10300, 600}, plain, TextAlign::Left,
            QStringLiteral("By checking the box at A-2, the submitting LEA hereby certifies that it has "
                           "participated in the Adults in Correctional Facilities Program in the prior year."),
            true),
        field(QStringLiteral("AICFParticipation"), 1560, TextAlign::Right, QString()),
    };
}

ReportLayout buildLayout()
{
    return ReportLayout{
        .name = Module,
        .reportWidth = 14316,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = pageHeaderControls()},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 2400, .keepTogether = true,
                .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptAICFLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptAICF()
{
    return std::make_unique<Report>(rptAICFLayout(), formReportEvents(Module));
}

} // namespace screens::county
