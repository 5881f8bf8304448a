#include "screens/charter/common/CharterTolvernReport.h"

#include <utility>

namespace screens::charter::report {

using namespace platform::report;

ReportLayout charterTolvernReportLayout(const QString& name, int detailHeight, bool pageBreakBefore,
    std::vector<ControlLayout> detailControls, const county::report::ReportPageShape& shape)
{
    ReportLayout layout
        = county::report::tolvernReportLayout(name, detailHeight, pageBreakBefore, std::move(detailControls), shape);
    // "District: <district> : <school>" runs on under the right-aligned
    // period, which stays short.
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            if (control.name == QLatin1String("lblDistrictName"))
                control.rect.setWidth(shape.ruleWidth - 1000);
        }
    }
    return layout;
}

} // namespace screens::charter::report
