#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>
#include <vector>

// What the three LEA status report layouts share: the landscape page, the
// page header (title, county, fiscal year and period), a group of lines per
// district name, the detail row of one LEA and the page footer (agency,
// product and version lines, page count, date and time). The status-report
// printing fills the county, fiscal year, period, Label19 and lblVersion
// captions and binds the boxes marked "bound when printed" (an empty data
// field) before it prints.
namespace app::statusreports {

struct StatusReportParts {
    QString name{};               // "rptStatus"
    QString title{};              // the page header's title
    int reportWidth = 14400;
    int pageHeaderHeight = 1500;
    int pageFooterHeight = 1080;
    // The page header's two bars, from left 144: at top 864 and at lowerBarTop.
    int barWidth = 14240;
    int lowerBarTop = 1440;
    int rightColumnLeft = 12384; // lblFiscalYear and lblperiod
    int fiscalYearTop = 288;
    int periodTop = 576;
    int dateLeft = 11232;        // Label17 ("%d  %T")
    std::vector<platform::report::ControlLayout> headings{};
    int detailHeight = 480;
    std::vector<platform::report::ControlLayout> detail{};
    int groupFooterHeight = 0; // under each district's lines
    std::vector<platform::report::ControlLayout> groupFooter{};
    int reportFooterHeight = 0;
    std::vector<platform::report::ControlLayout> reportFooter{};
};

platform::report::ReportLayout statusReportLayout(const StatusReportParts& parts);

// A report object of the layout with the two handlers every status report
// has: created landscape, and on a printing error the printer set-up message
// when no printer is installed (the report's own message otherwise).
std::unique_ptr<platform::report::Report> createStatusReport(const platform::report::ReportLayout& layout);

platform::report::ControlLayout statusLabel(const QString& name, QRect rect, const QString& caption,
    platform::report::TextAlign align = platform::report::TextAlign::Left, bool bold = true);
platform::report::ControlLayout statusBox(const QString& name, QRect rect, const QString& column);
platform::report::ControlLayout statusRule(const QString& name, QRect rect);

} // namespace app::statusreports
