/*
 * Shows the units moved between the SELPA and a partner, and keeps the partner's two ids, two
 * names and the headings in step with what the caller sets. The administrative unit and the
 * district work alike but separately, each with its own school id, which has to be set before its
 * id because the id setter runs the lookup. The transfer type affects just the headings. Ids and
 * names are held in the labels, so the getters return what is on show.
 */
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"

#include "entry/LevelWordRule.h"
#include "screens/county/INFANTFUNDING/InfantFundingPageParts.h"

#include <array>

namespace screens::county {

namespace {

using entry::PageDescription;
using infantFundingPage::label;
using infantFundingPage::unitField;

// These must equal the label names in makeDescription, including case: here it is "lblDistrictId",
// while the allocation page uses "lblDistrictID".
const QString AuId = QStringLiteral("lblAUID");
const QString AuName = QStringLiteral("lblAUName");
const QString DistrictId = QStringLiteral("lblDistrictId");
const QString DistrictName = QStringLiteral("lblDistrictName");

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlInfantFunding_3");
    page.frame.viewport = {0, 0, 10500, 3720};
    page.frame.canvasSize = {10320, 3540};
    page.frame.startSentinel = {240, 3000, 375, 285};
    page.frame.endSentinel = {240, 3000, 375, 285};
    // One above the last box, as the four boxes are numbered 1 to 4.
    page.frame.endSentinelTabIndex = 5;
    page.frame.endWrapsToFirstField = true;
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    page.fields = {
        unitField("TrSDC1", 7665, 1620, "high", 1),
        unitField("TrSDC2", 7665, 2040, "high", 2),
        unitField("TrRs", 7665, 2460, "high", 3),
        unitField("TrDIS", 7680, 2880, "high", 4),
    };
    // Returns the caption and the code of one line as a pair that shares an index. The caption has
    // its own top because the C-4 caption stands at 2940, 60 below its code and box.
    const auto line = [](int index, const char* caption, const char* code, int top, int captionTop) {
        const QString text = QString::fromLatin1(caption);
        return std::array{
            label("lblFields", index, text, {180, captionTop, 6800, 300}, false, Qt::AlignLeft, text + QLatin1Char(':')),
            label("lblFields1", index, QString::fromLatin1(code), {7095, top, 540, 300}, true, Qt::AlignHCenter),
        };
    };
    // Design texts: the constructor sets no type, so the three headings keep these words until
    // setTranType or setLabelCaptions runs.
    page.labels = {
        label("lblAU", -1, QStringLiteral("SELPA AU"), {240, 360, 4700, 300}, true),
        label("lblAUID", -1, QStringLiteral("SELPA AU id"), {5040, 360, 1200, 300}, true),
        label("lblAUName", -1, QStringLiteral("SELPA AUName"), {6360, 360, 3900, 300}, true),
        label("lblDist", -1, QStringLiteral("SELPA District"), {240, 720, 4700, 300}, true),
        label("lblDistrictId", -1, QStringLiteral("SELPA Dist Id"), {5040, 720, 1200, 300}, true),
        label("lblDistrictName", -1, QStringLiteral("SELPA DistName"), {6360, 720, 3900, 300}, true),
        label("lblFieldsHE", -1, QStringLiteral("Transfer In Units"), {7095, 1305, 2400, 300}, true,
            Qt::AlignHCenter),
    };
    // Flattens the four pairs into the label list, giving lblFields and lblFields1 the indexes 0
    // to 3.
    for (const auto& labels : {line(0, "Special Day Class (1 Aide)", "C-1", 1620, 1620),
             line(1, "Special Day Class (2 Aides)", "C-2", 2040, 2040),
             line(2, "Resource Specialist Programs (1 Aide)", "C-3", 2460, 2460),
             line(3, "Designated Instruction & Services", "C-4", 2880, 2940)}) {
        for (const entry::LabelDescription& described : labels)
            page.labels.push_back(described);
    }
    return page;
}

} // namespace

const PageDescription& ctlInfantFunding_3::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlInfantFunding_3::ctlInfantFunding_3(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlInfantFunding_3"));
    // The Tags here are all plain "high", so this call adds tooltips and closes nothing.
    infantFundingPage::applyDesignState(*this,
        {{"TrSDC1", "Special Day Class (1 Aide):"}, {"TrSDC2", "Special Day Class (2 Aides):"},
            {"TrRs", "Resource Specialist Programs (1 Aide):"}, {"TrDIS", "DIS:"}});
}

QString ctlInfantFunding_3::AU_ID() const { return caption(AuId); }

// Shows the id exactly as passed; the trimming happens in the lookup and in the blank test, so
// spaces around an id stay visible and come back from AU_ID.
void ctlInfantFunding_3::setAU_ID(const QString& newAU_ID)
{
    setCaption(AuId, newAU_ID);
    try {
        // Searches LEA type 5 alone, unlike the district lookup, which accepts three types. An
        // exception leaves before setCaption runs, so the old name stays.
        setCaption(AuName, infantFundingPage::directoryName(newAU_ID, m_auSchoolId, "5"));
    } catch (...) {
    }
    // Placed after the try, so a blank id clears the name whatever the lookup did.
    if (newAU_ID.trimmed().isEmpty())
        setCaption(AuName, QString());
}

// Belongs to the administrative unit; the district has its own setter. Neither refreshes a name
// already shown.
void ctlInfantFunding_3::setSCHOOL_ID(qint32 newSCHOOL_ID) { m_auSchoolId = newSCHOOL_ID; }

QString ctlInfantFunding_3::DISTRICT_ID() const { return caption(DistrictId); }

void ctlInfantFunding_3::setDISTRICT_ID(const QString& newDISTRICT_ID)
{
    setCaption(DistrictId, newDISTRICT_ID);
    try {
        // Uses the district's school id, not the unit's, so setting one partner never alters the
        // lookup of the other.
        setCaption(DistrictName, infantFundingPage::directoryName(newDISTRICT_ID, m_districtSchoolId, "3, 2, 5"));
    } catch (...) {
    }
    if (newDISTRICT_ID.trimmed().isEmpty())
        setCaption(DistrictName, QString());
}

void ctlInfantFunding_3::setDISTRICT_SCHOOL_ID(qint32 newSCHOOL_ID) { m_districtSchoolId = newSCHOOL_ID; }

void ctlInfantFunding_3::setTranType(qint16 newTranType)
{
    // Store first: setLabelCaptions reads the member, not an argument.
    m_tranType = newTranType;
    setLabelCaptions();
}

void ctlInfantFunding_3::ctlInfantFunding_33_Enable() { setEnabled(true); }

void ctlInfantFunding_3::ctlInfantFunding_33_Disable() { setEnabled(false); }

void ctlInfantFunding_3::setLabelCaptions()
{
    // Type 1 gives "Sending SELPA AU" and "Transfer in Units"; type 2, and also the initial 0,
    // gives "Receiving SELPA AU" and "Transfer out Units".
    const bool in = m_tranType == 1;
    setCaption(QStringLiteral("lblAU"), in ? QStringLiteral("Sending SELPA AU") : QStringLiteral("Receiving SELPA AU"));
    setCaption(QStringLiteral("lblDist"),
        in ? QStringLiteral("Transferring in SELPA District") : QStringLiteral("Transferring out SELPA District"));
    setCaption(
        QStringLiteral("lblFieldsHE"), in ? QStringLiteral("Transfer in Units") : QStringLiteral("Transfer out Units"));
}

void ctlInfantFunding_3::ClearLabelCaptions()
{
    // Both school ids and the transfer type survive, so a caller that moves to another partner
    // must set the school ids again before the ids.
    for (const QString& name : {AuId, DistrictId, AuName, DistrictName})
        setCaption(name, QString());
}

// Reads the label, not the directory, so the result depends on the last setAU_ID or clearing: it
// is empty after an id that matched no SELPA.
QString ctlInfantFunding_3::SelpaAuName() const { return caption(AuName); }

QString ctlInfantFunding_3::SelpaDistrictName() const { return caption(DistrictName); }

} // namespace screens::county
