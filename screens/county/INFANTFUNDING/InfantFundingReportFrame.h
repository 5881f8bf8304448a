#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

// What the infant funding transfer and justification reports share: their
// fonts, rules and value boxes, the page header the print routines fill
// (title, county, fiscal year, period, certificate number, SELPA, its
// administrative unit and the LEA; the district name and the CDS code stay
// hidden) and the page footer, drawn for a portrait page from 144 to 10074.
namespace screens::county::infantFundingReport {

extern const platform::report::ReportFont plain;
extern const platform::report::ReportFont bold;

// Where one report's page header stands: everything `offset` lower, the
// left labels of the county and district lines `leftWidth` wide, the right
// labels from `rightLeft` and `rightWidth` wide, the SELPA, AU and LEA
// labels `nameWidth` wide, the certificate label named `certKeyName`.
struct HeaderPlacement {
    int offset = 0;
    int leftWidth = 7056;
    int rightLeft = 7344;
    int rightWidth = 2724;
    int nameWidth = 3704;
    const char* certKeyName = "lblCertKey";
};

platform::report::ControlLayout label(const QString& name, QRect rect, const QString& caption,
    const platform::report::ReportFont& font = plain,
    platform::report::TextAlign align = platform::report::TextAlign::Left);
// The report's bar, 45 twips high, in its red-violet.
platform::report::ControlLayout rule(const QString& name, int top, int width = 9930, int left = 144);
// A value box, right-aligned, with its thin line just below it.
std::vector<platform::report::ControlLayout> valueBox(
    const QString& column, QRect rect, const QString& format);

std::vector<platform::report::ControlLayout> pageHeader(const HeaderPlacement& placement);
// The footer's rows from `offset` down.
std::vector<platform::report::ControlLayout> pageFooter(int offset);

} // namespace screens::county::infantFundingReport
