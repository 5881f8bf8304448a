/*
 * Builds the control lists for the page header and page footer that several printed forms share.
 * label and filledRule fill in one control layout each, and pageHeaderControls places them from a
 * PageHeaderPlacement, shifting all its rows together when the title moves. The footer comes from
 * the common report footer, given this frame's widths, font and rule colour.
 */
#include "screens/district/DistrictReportFrame.h"

#include "screens/common/ReportPageFooter.h"

#include <QColor>

namespace screens::district::report {

using namespace platform::report;

namespace {

const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QColor ruleColour(64, 0, 64);

} // namespace

ControlLayout label(const QString& name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

std::vector<ControlLayout> pageHeaderControls(const PageHeaderPlacement& p)
{
    // Short names for the alignments used in the list below.
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    // How far the lines stand below (or above) the district forms' places.
    const int t = p.titleTop - 144;
    // The right-hand lines share their tops with the left-hand ones: fiscal year beside county,
    // period beside district, certificate number beside the CDS code.
    const auto right = [&](const char* name, int top, const QString& caption) {
        return label(QString::fromLatin1(name), {p.rightLeft, top + t, p.rightWidth, 240}, bold, Right, caption);
    };
    return {
        label(QStringLiteral("lblformname"), {144, 144 + t, 14000, 240}, {QStringLiteral("Courier New"), 10.5, true},
            TextAlign::Center, QStringLiteral("lblformname")),
        filledRule(QStringLiteral("Shape2"), {144, 432 + t, p.ruleWidth, 45}),
        label(QStringLiteral("lblCountyName"), {144, 576 + t, p.nameWidth, 240}, bold, Left, {}),
        label(QStringLiteral("lblDistrictName"), {144, 864 + t, p.nameWidth, 240}, bold, Left, {}),
        label(QStringLiteral("Label9"), {144, 1152 + t, 1440, 240}, bold, Left, p.cdsCaption),
        label(QStringLiteral("lblCountyID"), {1584, 1152 + t, 570, 240}, bold, Left, {}),
        label(QStringLiteral("lblDistrictID"), {2160, 1152 + t, 870, 240}, bold, Left, {}),
        label(QStringLiteral("lblSchoolID"), {3024, 1152 + t, 1440, 240}, bold, Left, {}),
        right("lblFiscalYear", 576, QStringLiteral("lblFiscalYear")),
        right("lblperiod", 864, QStringLiteral("lblperiod")),
        right("lblcertkey", 1152, {}),
        filledRule(QStringLiteral("Shape1"), {144, 1440 + t, p.ruleWidth, 45}),
    };
}

std::vector<ControlLayout> pageFooterControls()
{
    // The rule width equals the default ruleWidth of the header; a report that passes another
    // width to the header does not change the footer.
    return reportPageFooter({.ruleWidth = 14106, .productWidth = 14000, .pageWidth = 14000, .stampLeft = 10544,
        .font = bold, .ruleColour = ruleColour});
}

} // namespace screens::district::report
