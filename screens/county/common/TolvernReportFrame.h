#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

// What the printed TOLVERN adjustment forms share: portrait pages whose
// header the print driver fills (title, county and district names, CDS code,
// fiscal year, period, certificate number), their footer, and the controls
// their detail bands are made of.
namespace screens::county::report {

// The design width of the three reports' sections.
constexpr int ReportWidth = 10224;

platform::report::ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption,
    platform::report::TextAlign align = platform::report::TextAlign::Left);
// A count or id from the report row's column, growing with its text.
platform::report::ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format,
    bool bold = false, platform::report::TextAlign align = platform::report::TextAlign::Right);
// The rule under a value box.
platform::report::ControlLayout underline(const QString& name, int left, int top, int width);
platform::report::ControlLayout filledRule(const QString& name, QRect rect);

// The paper side and sizes of a report's page header, footer and rules.
struct ReportPageShape {
    int ruleWidth = ReportWidth - 294; // the full-width rules, from a left edge of 144
    int orientation = 1;               // 1 portrait, 2 landscape
    int headerHeight = 1590;
    int footerHeight = 1110;
    platform::report::PageMargins margins{};
};

// The report's sections around a detail band of `detailHeight` twips that
// is kept whole on one page and starts a new page when `pageBreakBefore`.
platform::report::ReportLayout tolvernReportLayout(const QString& name, int detailHeight, bool pageBreakBefore,
    std::vector<platform::report::ControlLayout> detailControls, const ReportPageShape& shape = {});

} // namespace screens::county::report
