/*
 * Describes and wraps a grid page with a single multi-line text box. makeDescription builds the
 * layout, pageDescription keeps it, and the constructor hands it to FieldGridControl, whose text
 * and setText the accessors call under the same field name.
 */
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"

#include "entry/LevelWordRule.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

namespace screens::county {

namespace {

// The field's key in the description and in both accessors: a different spelling in one place
// would no longer reach the box.
const QString JustificationField = QStringLiteral("Justification");

entry::PageDescription makeDescription()
{
    entry::PageDescription page;
    page.moduleName = QStringLiteral("ctlInfantFunding_4");
    page.frame.viewport = {0, 0, 10500, 3000};
    page.frame.canvasSize = {8640, 2100};
    // Both sentinels lie at y 3000, below the canvas height of 2100; the end one takes tab index
    // 2, right after the box's 1.
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    page.frame.endSentinelTabIndex = 2;
    page.frame.endWrapsToFirstField = true;
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    entry::FieldDescription justification;
    justification.name = JustificationField;
    justification.kind = entry::FieldKind::MultiLineText;
    justification.tabIndex = 1;
    justification.rect = {240, 720, 8055, 1155};
    justification.maxLength = 255;
    page.fields.push_back(justification);
    page.labels = {infantFundingPage::label("lblFields", 1001,
        QStringLiteral("Justification for Redistribution of Units"), {240, 360, 8055, 300}, true)};
    return page;
}

} // namespace

const entry::PageDescription& ctlInfantFunding_4::pageDescription()
{
    // Built on the first call and kept, so the returned reference stays valid for every later
    // page.
    static const entry::PageDescription description = makeDescription();
    return description;
}

ctlInfantFunding_4::ctlInfantFunding_4(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlInfantFunding_4"));
}

QString ctlInfantFunding_4::Justification() const { return text(JustificationField); }

void ctlInfantFunding_4::setJustification(const QString& newJustification) { setText(JustificationField, newJustification); }

void ctlInfantFunding_4::ctlInfantFunding_4_Enable() { setEnabled(true); }

void ctlInfantFunding_4::ctlInfantFunding_4_Disable() { setEnabled(false); }

} // namespace screens::county
