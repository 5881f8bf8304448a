#include "screens/district/ATT_SD_BAOE/rptATT_SD_BAOE.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ATT_SD/SectionALines.h"
#include "screens/district/ResidenceAttendanceReport.h"

#include <array>

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BAOE");

// The heights of the captions of lines B-1 to B-3 on paper.
constexpr std::array<int, 3> captionHeights{900, 480, 475};

ReportLayout buildLayout()
{
    std::vector<report::OtherReportLine> lines;
    for (std::size_t i = 0; i < sectionBLines.size(); ++i)
        lines.push_back({QString::fromLatin1(sectionBLines[i].number), QString::fromLatin1(sectionBLines[i].field),
            QString::fromLatin1(sectionBLines[i].text), captionHeights[i]});
    return report::residenceAttendanceLayout(Module, lines);
}

} // namespace

const ReportLayout& rptATT_SD_BAOELayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_BAOE()
{
    return std::make_unique<Report>(rptATT_SD_BAOELayout(), formReportEvents(Module));
}

} // namespace screens::district
