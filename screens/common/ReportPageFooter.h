#pragma once

#include "platform/report/ControlLayout.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace screens {

// The names of a page footer's controls, as the print code and each report's
// designer know them.
struct PageFooterNames {
    QString rule = QStringLiteral("Shape6");
    QString organisation = QStringLiteral("Label3");
    QString product = QStringLiteral("Label4");
    QString version = QStringLiteral("lblVersion");
    QString page = QStringLiteral("Label1");
    QString stamp = QStringLiteral("Label2");
};

// Where a report's page footer stands and what it says. The filled bar runs
// from the left margin (144 twips) at `top`; below it, a line step apart, the
// organisation line, the product line, then one line with the version on the
// left, "Page %p of %P" centred and the print date and time ("%d  %T") on the
// right (the version lower where `versionTop` puts it). Every line is 240
// twips high and in `font`.
struct PageFooterPlacement {
    int top = 0;
    int ruleWidth = 0;
    int organisationWidth = 5184;
    int productWidth = 0;
    int pageWidth = 0;
    int stampLeft = 0;
    int stampWidth = 3600;
    int lineStep = 288;
    std::optional<int> versionTop = std::nullopt;
    QString product = QStringLiteral("Gatherix");
    // The version label's caption until the print code fills it.
    QString version = QStringLiteral("lblVersion");
    platform::report::ReportFont font = {QStringLiteral("Courier New"), 9, true};
    QColor ruleColour = QColor(64, 0, 64);
    PageFooterNames names{};
};

// The page footer's controls: the bar, the organisation and product lines,
// the version, the page number and the print stamp, in that order.
std::vector<platform::report::ControlLayout> reportPageFooter(const PageFooterPlacement& placement);

} // namespace screens
