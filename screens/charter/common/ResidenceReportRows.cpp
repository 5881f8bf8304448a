/*
 * Lays out the two residence rows and the closing rule of a report band. Each row is a bold
 * caption, a right-aligned code and a left-aligned name, placed by fixed offsets from the
 * caption's left edge, so moving the caption moves the whole row.
 */
#include "screens/charter/common/ResidenceReportRows.h"

#include "screens/charter/common/CharterReportFrame.h"

#include <QColor>

namespace screens::charter::report {

using namespace platform::report;

namespace {

// The caption is 2840 twips wide, so 260 stay free before the code box at 3100. A code box 1904
// wide ends at 5004, which leaves 112 before the name; a wider one has to keep clear of
// NameOffset.
constexpr int CodeOffset = 3100; // the code box's left, from the caption's
constexpr int NameOffset = 5116; // the name box's left, from the caption's

void addRow(std::vector<ControlLayout>& controls, int captionLeft, int top, const QString& caption,
    const QString& codeColumn, int codeWidth, const QString& format, const QString& nameColumn, int nameWidth)
{
    controls.push_back(label(QStringLiteral("lbl") + codeColumn, {captionLeft, top, 2840, 240}, caption, true));
    controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + codeColumn,
        .rect = {captionLeft + CodeOffset, top, codeWidth, 240}, .dataField = codeColumn, .format = format,
        .font = boldFont(), .align = TextAlign::Right});
    controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + nameColumn,
        .rect = {captionLeft + NameOffset, top, nameWidth, 240}, .dataField = nameColumn, .font = boldFont(),
        .align = TextAlign::Left});
}

} // namespace

void addResidenceRows(std::vector<ControlLayout>& controls, int captionLeft, int top,
    const QString& countyNameColumn, const QString& districtNameColumn)
{
    addRow(controls, captionLeft, top, QStringLiteral("County of Residence"), QStringLiteral("RES_COUNTY_ID"), 1904,
        QStringLiteral("00"), countyNameColumn, 4784);
    addRow(controls, captionLeft, top + 360, QStringLiteral("District of Residence"),
        QStringLiteral("RES_SCHOOL_DISTRICT_ID"), 1900, QStringLiteral("0;(0)"), districtNameColumn, 4780);
    // The district row ends at top + 600 (360 down, 240 high), so the rule starts 9 twips below
    // it. Its left edge is fixed at 144 and does not follow `captionLeft`.
    controls.push_back({.kind = ControlKind::FilledRect, .name = QStringLiteral("ShapeResidence"),
        .rect = {144, top + 609, 14106, 45}, .foreColor = QColor(64, 0, 64)});
}

} // namespace screens::charter::report
