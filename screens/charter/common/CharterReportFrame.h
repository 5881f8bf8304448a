#pragma once

#include "platform/report/ReportEvents.h"
#include "platform/report/ReportLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

namespace screens::charter {

// What the printed charter attendance forms share: the landscape page (a few
// print portrait), the page header that the print routine fills (title,
// county and district names, CDS code, fiscal year, period and certificate
// number), the page footer and the five value columns of the grade spans and
// total.
namespace report {

inline constexpr std::array<int, 5> ColumnLeft{6048, 7692, 9336, 10980, 12624};
// The forms printed on a portrait letter page: their design width, the
// 10800 twips between its margins, and their three value columns, the last
// ending about as far right as the header's right-hand lines.
inline constexpr int PortraitReportWidth = 10800;
inline constexpr std::array<int, 3> PortraitColumnLeft{6048, 7596, 9144};
inline constexpr int CellWidth = 1500;
inline constexpr int CellHeight = 300;
inline const QString Money = QStringLiteral("#,##0.00;(#,##0.00)");

platform::report::ReportFont plainFont();
platform::report::ReportFont boldFont();

platform::report::ControlLayout label(const QString& name, QRect rect, const QString& caption, bool bold = false,
    platform::report::TextAlign align = platform::report::TextAlign::Left);
// A value box bound to a column, with its underline.
void addValueBox(std::vector<platform::report::ControlLayout>& controls, const QString& boxName,
    const QString& column, QRect rect, const QString& format);
// The column heads "TK/K-3" .. "Total" at a top.
void addColumnHeads(std::vector<platform::report::ControlLayout>& controls, int top, const QString& suffix);
// Other column heads, one per value column from the left.
void addColumnHeads(std::vector<platform::report::ControlLayout>& controls, int top, const QString& suffix,
    const QStringList& heads, std::span<const int> columnLefts = ColumnLeft);

// The whole layout: report header, page header (height), detail, page
// footer (height), report footer; the header and footer span the width.
platform::report::ReportLayout layout(const QString& name, int pageHeaderHeight, int detailHeight,
    std::vector<platform::report::ControlLayout> detail, int pageFooterHeight, int reportWidth = 14310);

// The same with the funded ADA reports' page header and footer: the
// district line (which names the school too) runs up to the period, the
// right-hand labels stand further right, and the footer lines sit lower.
platform::report::ReportLayout fundedAdaLayout(const QString& name, int reportWidth, int detailHeight,
    std::vector<platform::report::ControlLayout> detail);

// The whole layout on a portrait page, PortraitReportWidth wide: the
// district line ends before the right-hand lines and wraps under itself,
// pushing the lines below down, rather than run on under the period.
platform::report::ReportLayout portraitLayout(const QString& name, int pageHeaderHeight, int detailHeight,
    std::vector<platform::report::ControlLayout> detail, int pageFooterHeight);

// The block-grant forms' page: portrait, BlockGrantReportWidth wide, with
// the frame's header and footer but for two places. The district line ends
// before where the period's longest text, "Annual", prints, and wraps under
// itself, pushing the lines below down; the version, the page number and
// the print stamp share the footer's last row.
inline constexpr int BlockGrantReportWidth = 10305;
platform::report::ReportLayout blockGrantLayout(const QString& name, int pageHeaderHeight, int detailHeight,
    std::vector<platform::report::ControlLayout> detail);

// Landscape on start-up; printer errors as every form report handles them,
// reported under the report's module name.
platform::report::ReportEvents events(const QString& module);
// The printer errors alone, for a form that sets no page of its own: it
// prints in the printer's orientation, which the print driver sets.
platform::report::ReportEvents portraitEvents(const QString& module);

} // namespace report

} // namespace screens::charter
