/*
 * Makes the report from a layout built once from the shared Section B lines, together with the
 * event handlers for this module name.
 */
#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ATT_SD/SectionALines.h"
#include "screens/district/ResidenceAttendanceReport.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_SUPP");

// The supplement's lines B-1 and B-2 are the continuation and opportunity lines.
ReportLayout buildLayout()
{
    // Lines are picked by position, so a change in the order of sectionBLines would put another
    // field and text under B-1 and B-2. Entry 0 is not printed here.
    const SectionBLine& continuation = sectionBLines[1];
    const SectionBLine& opportunity = sectionBLines[2];
    return report::residenceAttendanceLayout(Module,
        {{QStringLiteral("B-1"), QString::fromLatin1(continuation.field), QString::fromLatin1(continuation.text), 700},
            {QStringLiteral("B-2"), QString::fromLatin1(opportunity.field), QString::fromLatin1(opportunity.text),
                475}});
}

} // namespace

const ReportLayout& rptATT_SD_SUPPLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_SUPP()
{
    return std::make_unique<Report>(rptATT_SD_SUPPLayout(), formReportEvents(Module));
}

} // namespace screens::district
