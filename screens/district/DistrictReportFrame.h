#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

// What the printed district attendance forms share: their controls' helpers
// and the page header (filled by the print driver: title, county and district
// names, CDS code, fiscal year, period, certificate number) and page footer.
namespace screens::district::report {

platform::report::ControlLayout label(const QString& name, QRect rect, const platform::report::ReportFont& font,
    platform::report::TextAlign align, const QString& caption);
platform::report::ControlLayout filledRule(const QString& name, QRect rect);

// Where a report's page header puts its lines: the title at `titleTop` and
// the rows below it at their steps; the bars `ruleWidth` wide, the county and
// district names `nameWidth` wide, the fiscal year, period and certificate
// number from `rightLeft`, `rightWidth` wide. `cdsCaption` is the caption
// before the CDS code.
struct PageHeaderPlacement {
    QString cdsCaption = QStringLiteral("CDS CODE");
    int titleTop = 144;
    int ruleWidth = 14106;
    int nameWidth = 6912;
    int rightLeft = 10080;
    int rightWidth = 4020;
};

std::vector<platform::report::ControlLayout> pageHeaderControls(const PageHeaderPlacement& placement = {});
std::vector<platform::report::ControlLayout> pageFooterControls();

} // namespace screens::district::report
