#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <array>
#include <vector>

namespace screens::charter::acd {

// One printed line of the all-charter-district reports: its number, its
// caption (and the caption's height in twips) and its five columns.
struct ReportLine {
    QString number;
    QString caption;
    int height;
    std::array<QString, 5> columns; // empty: nothing printed in that column
};

// The lines of one residence ("_Res" or "_NRes") in page order: the four
// entered lines whole and classroom-based, then community day school; with
// totals the three ADA total lines follow. `letter` numbers them ("A", "B",
// "D"), from `first`.
std::vector<ReportLine> residenceLines(const QString& residence, const QString& letter, int first, bool totals);

// Adds a group of lines from `top` and returns the top below it.
int addLines(std::vector<platform::report::ControlLayout>& controls, const std::vector<ReportLine>& lines, int top);

} // namespace screens::charter::acd
