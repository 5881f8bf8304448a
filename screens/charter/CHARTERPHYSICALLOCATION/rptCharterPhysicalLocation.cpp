/*
 * Describes the printed location list and makes the report from it. The shared charter layout
 * supplies the page header and footer, and this code adds the bound detail line and the heads of
 * its two columns. The finished layout is built once and shared by every report created here.
 */
#include "screens/charter/CHARTERPHYSICALLOCATION/rptCharterPhysicalLocation.h"

#include "screens/charter/common/CharterTolvernReport.h"
#include "screens/common/FormReportEvents.h"

namespace screens::charter {

using namespace platform::report;
using namespace county::report;

namespace {

const QString Module = QStringLiteral("rptCharterPhysicalLocation");
constexpr bool Bold = true;
constexpr TextAlign Centre = TextAlign::Center;

// The heads of the two columns, under the header's CDS code line.
std::vector<ControlLayout> columnHeads()
{
    // The heads stack inside the 2265 high page header: line numbers at 1584, captions at 1872,
    // and the rule from 2160 to 2205. Moving them lower needs a taller header in buildLayout.
    return {
        label(QStringLiteral("Label10"), {576, 1584, 1005, 300}, Bold, QStringLiteral("A-1"), Centre),
        label(QStringLiteral("Label7"), {576, 1872, 990, 300}, Bold, QStringLiteral("County"), Centre),
        label(QStringLiteral("Label11"), {4032, 1584, 2000, 300}, Bold, QStringLiteral("A-2"), Centre),
        label(QStringLiteral("Label8"), {4032, 1872, 2000, 300}, Bold, QStringLiteral("School District"), Centre),
        filledRule(QStringLiteral("Shape3"), {144, 2160, 9330, 45}),
    };
}

std::vector<ControlLayout> detailControls()
{
    // Each box binds the data source column named in its fourth argument, so a renamed column must
    // be renamed here too. The boxes leave gaps across the line: the county id ends at 999 and its
    // name starts at 1152.
    return {
        field(QStringLiteral("txtRES_COUNTY_ID"), {144, 0, 855, 300}, QStringLiteral("RES_COUNTY_ID"),
            QStringLiteral("00")),
        field(QStringLiteral("Text1"), {1152, 0, 2448, 300}, QStringLiteral("RES_COUNTY_NAME"), {}, !Bold,
            TextAlign::Left),
        field(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {3888, 0, 1005, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("0")),
        field(QStringLiteral("Text2"), {5040, 0, 4464, 300}, QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {}, !Bold,
            TextAlign::Left),
    };
}

ReportLayout buildLayout()
{
    // The district and school names wrap under themselves rather than run on
    // under the period.
    const TolvernReportPage page{
        .header = {.height = 2265, .titleWidth = 9336, .upperRuleWidth = 9330,
            .fiscalYear = {5460, 4020}, .period = {5460, 4020}, .certificate = {5460, 4020}, .lowerRuleWidth = 9330},
        .footer = {.ruleWidth = 9330, .pageWidth = 9336, .versionTop = 864},
    };
    // The shared layout has no parameter for column heads here, so they are appended to its page
    // header section afterwards, behind the controls already in it.
    ReportLayout layout = report::charterTolvernReportLayout(Module, 375, false, detailControls(), page);
    for (SectionLayout& section : layout.sections) {
        if (section.kind == SectionKind::PageHeader) {
            for (ControlLayout& head : columnHeads())
                section.controls.push_back(std::move(head));
        }
    }
    return layout;
}

} // namespace

const ReportLayout& rptCharterPhysicalLocationLayout()
{
    // Built on the first call and kept for the life of the program, so a report can be handed this
    // layout without a copy having to be kept by the caller.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Only the error handler is taken from the common form events; the other events stay at their
// defaults. The caller owns the report.
std::unique_ptr<Report> createRptCharterPhysicalLocation()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(
        rptCharterPhysicalLocationLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::charter
