#include "screens/selpa_tax/TAXMISC/ctlTaxMisc_1.h"

#include "core/Utilities.h"
#include "entry/LevelWordRule.h"

#include <QColor>

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

const entry::ResidenceLabelNames residenceLabels{.countyId = QStringLiteral("lblCountyID"),
    .countyName = QStringLiteral("lblCountyName"),
    .districtId = QStringLiteral("lblDistrictID"),
    .districtName = QStringLiteral("lblDistrictName")};

struct MoneyLine {
    const char* number;
    const char* field;
    const char* caption;
    const char* captionTip;
    const char* boxTip;
    int top;
};

// Lines at their places on the canvas (twips).
constexpr std::array<MoneyLine, 3> moneyLines{{
    {"A-1", "RoyaltiesBonuses", "Royalties and Bonuses", "Royalties and Bonuses:", "Royalties and Bonuses:", 1140},
    {"A-2", "FederalStateCountyLieuofTaxe", "Federal, State, County, or Local Payments in Lieu of Taxes",
        "Federal, State, County, or Local Payments in Lieu of Taxes:",
        "Federal, State, County, or Local Payments in Lieu of Taxes:", 1560},
    {"A-3", "Total", "Total", "Total", "Total:", 2040},
}};

constexpr int CaptionLeft = 180;
constexpr int CaptionWidth = 6600;
constexpr int NumberLeft = 6855;
constexpr int DollarLeft = 7305;
constexpr int BoxLeft = 7425;
constexpr int BoxWidth = 1500;
constexpr int BoxHeight = 300;
const QColor DisabledGrey(192, 192, 192);

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlTaxMisc_1");
    page.frame.canvasSize = {10800, 3060};
    page.frame.endSentinelTabIndex = 4;
    page.propertyNamesInCapitals = false;

    constexpr bool bold = true;
    int tabIndex = 1;
    for (std::size_t i = 0; i < moneyLines.size(); ++i) {
        const MoneyLine& line = moneyLines[i];
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tabIndex = tabIndex++;
        field.rect = {BoxLeft, line.top, BoxWidth, BoxHeight};
        field.format = QStringLiteral("#,##0");
        field.decimals = 0;
        field.digits = 12;
        field.negativeAllowed = true;
        if (field.name == QLatin1String("Total")) {
            field.tag = QStringLiteral("disabled");
            field.tabStop = false;
            field.backColor = DisabledGrey;
        }
        page.fields.push_back(field);
        page.labels.push_back({QStringLiteral("lblFields"), int(i), QString::fromLatin1(line.caption),
            {CaptionLeft, line.top, CaptionWidth, 300}, false, Qt::AlignLeft, QString::fromLatin1(line.captionTip)});
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(line.number),
            {NumberLeft, line.top, 420, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields2"), int(i), QStringLiteral("$"),
            {DollarLeft, line.top, 120, 300}, bold, Qt::AlignHCenter});
    }

    // The residence heading; the ids end where the names begin, so a
    // district code of five digits shows whole.
    page.labels.push_back({QStringLiteral("lblFieldsHE"), -1, QStringLiteral("County of Residence"),
        {CaptionLeft, 240, 3000, 300}, bold, Qt::AlignLeft, QStringLiteral("County of Residence:")});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), -1, QStringLiteral("District of Residence"),
        {CaptionLeft, 600, 3000, 300}, bold, Qt::AlignLeft, QStringLiteral("District of Residence:")});
    page.labels.push_back({residenceLabels.countyId, -1, QString(), {6285, 240, 1020, 300}, bold, Qt::AlignRight});
    page.labels.push_back({residenceLabels.districtId, -1, QString(), {6285, 600, 1020, 300}, bold, Qt::AlignRight});
    LabelDescription countyName{residenceLabels.countyName, -1, QString(), {7335, 240, 3000, 300}, bold};
    countyName.sizedToText = true;
    page.labels.push_back(countyName);
    LabelDescription districtName{residenceLabels.districtName, -1, QString(), {7335, 600, 3000, 300}, bold};
    districtName.sizedToText = true;
    page.labels.push_back(districtName);

    // The only Tag is the total's "disabled"; no caption holds a year.
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };
    return page;
}

} // namespace

const PageDescription& ctlTaxMisc_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlTaxMisc_1::ctlTaxMisc_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, residenceLabels, entry::ResidenceLookup::CountyByDistrictsDistrictByBoth,
          entry::ResidencePublishing::PageOnly)
{
    setObjectName(QStringLiteral("ctlTaxMisc_1"));
    core::Utilities::DisableControl(control(QStringLiteral("Total")));
}

} // namespace screens::selpa_tax
