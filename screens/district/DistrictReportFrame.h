#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

// What the printed district attendance forms share: their controls' helpers
// and the page header (filled by the print driver: title, county and district
// names, CDS code, fiscal year, period, certificate number) and page footer.
namespace screens::district::report {

platform::report::ControlLayout label(const QString& name, QRect rect, const platform::report::ReportFont& font,
    platform::report::TextAlign align, const QString& caption, bool canGrow = false);
platform::report::ControlLayout filledRule(const QString& name, QRect rect);

// The page header; `cdsCaption` is the caption before the CDS code.
std::vector<platform::report::ControlLayout> pageHeaderControls(
    const QString& cdsCaption = QStringLiteral("CDS CODE"));
std::vector<platform::report::ControlLayout> pageFooterControls();

} // namespace screens::district::report
