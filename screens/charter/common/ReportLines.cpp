/*
 * Turns the descriptions of printed grid lines into report controls, and builds the column names
 * those lines bind to. Both functions share one column order, TK/K-3 first and Total last, which
 * also has to be the order of ColumnLeft.
 */
#include "screens/charter/common/ReportLines.h"

#include "screens/charter/common/CharterReportFrame.h"

namespace screens::charter::report {

using namespace platform::report;

std::array<QString, 5> spanColumns(const QString& stem, const QString& tail)
{
    static const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
        QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
    std::array<QString, 5> columns;
    // The stem "ADA" with the tail "_X" gives "ADA_GradesTKTO3_X" as the first name.
    for (size_t i = 0; i < spans.size(); ++i)
        columns[i] = stem + u'_' + spans[i] + tail;
    return columns;
}

void addLines(
    std::vector<ControlLayout>& controls, const std::vector<ReportLine>& lines, int numberLeft, const QString& format)
{
    for (const ReportLine& line : lines) {
        controls.push_back(label(QStringLiteral("lblCaption_") + line.number, {144, line.top, 5175, line.height},
            line.caption, line.bold, TextAlign::Left));
        // A caption of several lines can set its own numberTop to place the number beside a later
        // line of the text.
        const int numberTop = line.numberTop < 0 ? line.top : line.numberTop;
        controls.push_back(label(QStringLiteral("lblLine_") + line.number, {numberLeft, numberTop, 510, CellHeight},
            line.number, false, TextAlign::Center));
        for (size_t i = 0; i < line.columns.size(); ++i) {
            // Skipping keeps the index running, so the columns after a gap still print under their
            // own heads.
            if (line.columns[i].isEmpty())
                continue;
            addValueBox(controls, QStringLiteral("txt") + line.columns[i], line.columns[i],
                {ColumnLeft[i], line.top, CellWidth, CellHeight}, format);
        }
    }
}

} // namespace screens::charter::report
