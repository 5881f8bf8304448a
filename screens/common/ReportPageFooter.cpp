/*
 * Turns a placement into the six controls of a page footer, deriving the vertical positions from
 * the bar's top and the line step.
 */
#include "screens/common/ReportPageFooter.h"

namespace screens {

using platform::report::ControlKind;
using platform::report::ControlLayout;
using platform::report::TextAlign;

std::vector<ControlLayout> reportPageFooter(const PageFooterPlacement& p)
{
    constexpr int left = 144;
    constexpr int lineHeight = 240;
    // With top 1000 and the default step of 288, the organisation line stands at 1144, the product
    // line at 1432 and the page line at 1720.
    const int organisationTop = p.top + 144;
    const int productTop = organisationTop + p.lineStep;
    const int pageTop = productTop + p.lineStep;
    // The placement is captured by reference, which holds because the helper is used only before
    // this function returns.
    const auto line = [&p](const QString& name, QRect rect, const QString& caption, TextAlign align) {
        return ControlLayout{.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption,
            .font = p.font, .align = align};
    };
    // The bar is 45 high, so 99 stays free above the organisation line.
    return {
        ControlLayout{.kind = ControlKind::FilledRect, .name = p.names.rule, .rect = {left, p.top, p.ruleWidth, 45},
            .foreColor = p.ruleColour},
        line(p.names.organisation, {left, organisationTop, p.organisationWidth, lineHeight},
            QStringLiteral("Norvania Davevododi of Zerirovad"), TextAlign::Left),
        line(p.names.product, {left, productTop, p.productWidth, lineHeight}, p.product, TextAlign::Left),
        line(p.names.version, {left, p.versionTop.value_or(pageTop), 1440, lineHeight}, p.version, TextAlign::Left),
        line(p.names.page, {left, pageTop, p.pageWidth, lineHeight}, QStringLiteral("Page %p of %P"),
            TextAlign::Center),
        line(p.names.stamp, {p.stampLeft, pageTop, p.stampWidth, lineHeight}, QStringLiteral("%d  %T"),
            TextAlign::Right),
    };
}

} // namespace screens
