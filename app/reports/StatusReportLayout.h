#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>
#include <vector>

// What the three LEA status report layouts share: the landscape page, the
// seven sections (a group of lines per district name), the named labels of
// the page header (title, county, fiscal year and period) and of the page
// footer (agency, product and version lines, page count, date and time).
// Each report places those labels itself and adds its own headings, rules
// and bars. The status-report printing fills the county, fiscal year, period,
// Label19 and lblVersion captions and binds the boxes marked "bound when
// printed" (an empty data field) before it prints.
namespace app::statusreports {

// A report's page header: the labels every status report has, at the
// report's own places, and its own headings, rules and bars.
struct StatusPageHeader {
    int height = 0;
    QRect title{};      // Label15, centred
    QRect county{};     // lblCountyName
    QRect fiscalYear{}; // lblFiscalYear, right-aligned
    QRect period{};     // lblperiod, right-aligned
    std::vector<platform::report::ControlLayout> controls{};
};

// A report's page footer: the labels every status report has, at the
// report's own places, and its own rules and bars.
struct StatusPageFooter {
    int height = 0;
    QRect organisation{}; // Label18
    QRect product{};      // Label19
    QRect version{};      // lblVersion
    QRect page{};         // Label16 "Page %p of %P", centred
    QRect stamp{};        // Label17 "%d  %T", right-aligned
    std::vector<platform::report::ControlLayout> controls{};
};

struct StatusReportParts {
    QString name{};  // "rptStatus"
    QString title{}; // the page header's title
    int reportWidth = 0;
    StatusPageHeader pageHeader{};
    int detailHeight = 0;
    std::vector<platform::report::ControlLayout> detail{};
    int groupFooterHeight = 0; // under each district's lines
    std::vector<platform::report::ControlLayout> groupFooter{};
    StatusPageFooter pageFooter{};
    int reportFooterHeight = 0;
    std::vector<platform::report::ControlLayout> reportFooter{};
};

// The page footer of the LEA report, which its revenue-limit variant prints
// too: a bar across the page, then the lines of the footer.
StatusPageFooter leaStatusPageFooter();

platform::report::ReportLayout statusReportLayout(const StatusReportParts& parts);

// A report object of the layout with the two handlers every status report
// has: created landscape, and on a printing error the printer set-up message
// when no printer is installed (the report's own message otherwise).
std::unique_ptr<platform::report::Report> createStatusReport(const platform::report::ReportLayout& layout);

platform::report::ControlLayout statusLabel(const QString& name, QRect rect, const QString& caption,
    platform::report::TextAlign align = platform::report::TextAlign::Left, bool bold = true);
// A box of one line of text: the LEA's name, at the left.
platform::report::ControlLayout statusBox(const QString& name, QRect rect, const QString& column);
// A record count, centred in its column; an empty column: bound when printed.
platform::report::ControlLayout statusCountBox(const QString& name, QRect rect, const QString& column = QString());
// A filled bar.
platform::report::ControlLayout statusRule(
    const QString& name, QRect rect, const QColor& colour = QColor(0, 0, 0));
// A line from the rectangle's top left corner: width 0 for a vertical one,
// height 0 for a horizontal one.
platform::report::ControlLayout statusLine(const QString& name, QRect rect);

} // namespace app::statusreports
