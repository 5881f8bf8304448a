#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <array>
#include <vector>

namespace screens::charter::report {

// One printed grid line of a charter report: its number, its caption with
// the caption's top and height in twips, and its five columns (TK/K-3 to
// Total); an empty column prints nothing there.
struct ReportLine {
    QString number;
    QString caption;
    int top;
    int height;
    std::array<QString, 5> columns;
    bool bold = false;
    int numberTop = -1; // -1: level with the caption
};

// The five columns of a line: stem_GradesTKTO3 .. stem_Total, each followed by tail.
std::array<QString, 5> spanColumns(const QString& stem, const QString& tail = {});

// Adds the lines, each at its own top: caption at the left, number label at
// numberLeft, the value boxes under the column heads in `format` (empty: the
// stored value as it is).
void addLines(std::vector<platform::report::ControlLayout>& controls, const std::vector<ReportLine>& lines,
    int numberLeft, const QString& format);

} // namespace screens::charter::report
