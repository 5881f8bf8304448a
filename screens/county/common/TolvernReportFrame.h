#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <optional>
#include <vector>

// What the printed TOLVERN adjustment forms, and the other county forms that
// print on their pages, share: a page header the print driver fills (title,
// county and district names, CDS code, fiscal year, period, certificate
// number), a page footer, and the controls their detail bands are made of.
// Each report gives the page it prints on (its paper side, section heights
// and where its header and footer put their controls) where that differs
// from the frame's portrait page below.
namespace screens::county::report {

platform::report::ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption,
    platform::report::TextAlign align = platform::report::TextAlign::Left);
// A count or id from the report row's column, growing with its text.
platform::report::ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format,
    bool bold = false, platform::report::TextAlign align = platform::report::TextAlign::Right);
// The rule under a value box.
platform::report::ControlLayout underline(const QString& name, int left, int top, int width);
platform::report::ControlLayout filledRule(const QString& name, QRect rect);

// A line of the page header that stands at the right: its left edge and width.
struct HeaderLine {
    int left;
    int width;
};

// Where a report's page header puts its controls, each line 240 twips high
// and each rule 45, at the frame's rows; widths run from a left edge of 144.
struct TolvernPageHeader {
    int height = 1590;
    int titleWidth = 9930;
    int upperRuleWidth = 9930;
    int countyWidth = 5760;
    int districtWidth = 7056;
    HeaderLine fiscalYear{6054, 4020};
    HeaderLine period{6054, 4020};
    HeaderLine certificate{6054, 4020};
    int lowerRuleWidth = 9930;
};

// Where a report's page footer puts its controls: the bar at `top`, the
// organisation, product and page lines a line step apart below it, the print
// stamp on the page line, the version on the page line unless `versionTop`
// puts it lower.
struct TolvernPageFooter {
    int height = 1110;
    int top = 0;
    int ruleWidth = 9930;
    int productWidth = 9936;
    int pageWidth = 9930;
    int stampLeft = 5880;
    int stampWidth = 3600;
    std::optional<int> versionTop = std::nullopt;
};

// The page a report of the frame prints on, as the report gives it.
struct TolvernReportPage {
    int reportWidth = 10224;
    int orientation = 1; // 1 portrait, 2 landscape, 0 the printer's
    platform::report::PageMargins margins{};
    TolvernPageHeader header{};
    TolvernPageFooter footer{};
    int reportFooterHeight = 2;
};

// The report's sections around a detail band of `detailHeight` twips that
// is kept whole on one page and starts a new page when `pageBreakBefore`.
platform::report::ReportLayout tolvernReportLayout(const QString& name, int detailHeight, bool pageBreakBefore,
    std::vector<platform::report::ControlLayout> detailControls, const TolvernReportPage& page);

} // namespace screens::county::report
