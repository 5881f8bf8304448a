#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

// What the printed property tax and miscellaneous funds forms share: the page
// header the print driver fills (title, county and district names, CDS code,
// fiscal year, period, certificate number), the page footer, the residence
// rows at the top of each record and the grid of the money lines. Each record
// prints on a page of its own, kept whole.
namespace screens::selpa_tax::report {

// Whole dollars, negatives in parentheses.
inline const QString WholeDollars = QStringLiteral("#,##0;(#,##0)");

// Where a report's money lines stand: caption, line number, "$" and amount
// (with the rule under it), in twips from the left of the detail.
struct MoneyGrid {
    int captionLeft;
    int captionWidth;
    int numberLeft;
    int dollarLeft;
    int amountLeft;
    int amountWidth = 1900;
};

// One money line: its number, caption, column, top and caption height, and
// whether its caption is bold. Its number, "$" and amount are regular.
struct MoneyLine {
    const char* number;
    const char* caption;
    const char* column;
    int top;
    int captionHeight = 300;
    bool bold = false;
};

platform::report::ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption,
    platform::report::TextAlign align = platform::report::TextAlign::Left);
platform::report::ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format,
    bool bold, platform::report::TextAlign align = platform::report::TextAlign::Right);

// The county and district of residence of the record: captions, ids and
// names, above the record's next row at `nextRowTop`.
std::vector<platform::report::ControlLayout> residenceRows(int nextRowTop);

// Appends the controls of `line` on `grid` to `controls`.
void addMoneyLine(std::vector<platform::report::ControlLayout>& controls, const MoneyGrid& grid, const MoneyLine& line);

// The geometry each report gives the shared frame.
struct TaxReportPage {
    int reportWidth;
    // The width of the page footer's product line.
    int productWidth;
    int detailHeight;
    platform::report::PageMargins margins = {};
    int pageFooterHeight = 1248;
    int reportFooterHeight = 0;
    // Whether the header prints the school code the print driver writes.
    bool schoolIdPrints = true;
    // Where the header's right-aligned fiscal year and period lines begin,
    // and their width.
    int yearLeft = 6624;
    int yearWidth = 3444;
    // The width of the county and district name lines.
    int nameWidth = 7344;
};

// The report `name` on letter paper: the shared page header and footer
// around `detailControls`, a detail that begins a page for every record.
platform::report::ReportLayout taxReportLayout(const QString& name, const TaxReportPage& page,
    std::vector<platform::report::ControlLayout> detailControls);

} // namespace screens::selpa_tax::report
