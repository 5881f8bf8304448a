/*
 * Describes the property tax page and decides which of its lines can be filled in. makeDescription
 * turns the moneyLines table into a box and three labels per line, adds the explanation and the
 * residence labels, and installs the enabling rule. The residence setters write the ids into
 * labels and look up the names from what those labels then show. The enabling rule reads the same
 * labels, so the captions are the page's only record of the residence. The decision itself is in
 * taxLinesOpen, which needs neither widgets nor database.
 */
#include "screens/selpa_tax/TAX/ctlTax_1.h"

#include "core/Globals.h"
#include "core/LeaDirectory.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/value/Format.h"

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

// One row of the page. field is the name by which the box is found and its value read, so it must
// agree with the names used in tagOf, in the enabling rule and by the screen. top places the box
// and its labels alike.
struct MoneyLine {
    const char* number;
    const char* field;
    const char* caption;
    int top;
    int captionHeight;
    const char* toolTip; // empty: the caption
};

// Lines in line order, at their places on the canvas (twips).
constexpr std::array<MoneyLine, 16> moneyLines{{
    {"A-1", "Secured", "Secured", 1620, 300, ""},
    {"A-2", "Unsecured", "Unsecured", 2062, 300, ""},
    {"A-3", "HOX", "HOX Subventions", 2505, 300, ""},
    {"A-4", "Subventions", "Misc. Taxes/Other Appropriate Local Revenues or Subventions", 2955, 420, ""},
    {"A-5", "DistributionTimberYieldTax", "Distribution of Timber Yield Taxes", 3405, 300, ""},
    {"A-6", "DistributionPriorYearTax", "Distribution of Prior Year Taxes", 3840, 300, ""},
    {"A-7", "ReleasePriorYearTaxImpound", "Release of Prior Year Tax Impounds [E.C.14240]", 4290, 300, ""},
    {"A-8", "SupplementalTax", "Supplemental Taxes from Increased Assessment", 4740, 220, ""},
    {"A-9", "ZerirovadalRevenueAugmentationFund", "Zerirovadal Revenue Augmentation Fund", 5295, 300, ""},
    {"A-10", "PriorYearRestrictedMonie", "Prior Year Restricted Monies [E.C.2575 (e)]", 5745, 300, ""},
    {"A-11", "Total", "Total (Sum of A-1 through A-10)", 6195, 300, "Total"},
    {"A-12", "CommRedFunds", "Community Redevelopment Funds", 7320, 300, ""},
    {"A-13", "SERAF",
        "Redevelopment Property Tax Trust Fund Residual Distributions [Health and Safety Code sections 34183(a)(4), "
        "34183.5(b)(2)(A) and 34188]",
        7800, 600, ""},
    {"A-14", "RedevAgencyAssetLiquidation",
        "Redevelopment Agency Asset Liquidation [Health and Safety Code sections 34177 and 34179.6]", 8400, 480, ""},
    {"A-15", "CollegeERAF", "College Districts ERAF", 8940, 300, ""},
    {"A-16", "EstExcessERAF", "Excess ERAF", 9480, 300, ""},
}};

// Tab stops in line order, then; Total takes none.
int tabIndexOf(std::size_t line)
{
    // The zero-based place of A-11 in moneyLines; it has to follow when a line is added or removed
    // above Total.
    constexpr std::size_t total = 10;
    if (line == total)
        return 25;
    // Closes the gap that Total leaves: A-1 at index 0 gets 1, A-10 at index 9 gets 10, A-12 at
    // index 11 gets 11 and A-16 at index 15 gets 15. The start sentinel then takes 16.
    return int(line < total ? line + 1 : line);
}

// The Tag words the enabling rule reads: "A" for A-8, "C" for.
QString tagOf(const QString& field)
{
    // The lines tagged A or C are the same three that the enabling rule switches by field name, so
    // the two places have to be kept in step.
    if (field == QLatin1String("SupplementalTax"))
        return QStringLiteral("A");
    if (field == QLatin1String("CollegeERAF") || field == QLatin1String("EstExcessERAF"))
        return QStringLiteral("C");
    if (field == QLatin1String("Total"))
        return QStringLiteral("disabled");
    return QString();
}

// The columns join without overlap: captions end at 180 + 6600 = 6780, the line number covers 6840
// to 7380, the dollar sign 7380 to 7680, and the box ends at 9180 on a canvas 9960 wide.
constexpr int CaptionLeft = 180;
constexpr int CaptionWidth = 6600;
constexpr int NumberLeft = 6840;
constexpr int DollarLeft = 7380;
constexpr int BoxLeft = 7680;
constexpr int BoxWidth = 1500;
constexpr int BoxHeight = 300;

const QString Explanation = QStringLiteral("Explanation");

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlTax_1");
    page.frame.canvasSize = {9960, 11775};
    // The start sentinel follows A-16: Tab from A-16 passes both sentinels,
    // and Shift+Tab from A-1 leaves the page.
    page.frame.startSentinelTabIndex = 16;
    page.frame.endSentinelTabIndex = 56;
    page.propertyNamesInCapitals = false;

    constexpr bool bold = true;
    for (std::size_t i = 0; i < moneyLines.size(); ++i) {
        const MoneyLine& line = moneyLines[i];
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tag = tagOf(field.name);
        field.tabIndex = tabIndexOf(i);
        field.rect = {BoxLeft, line.top, BoxWidth, BoxHeight};
        field.format = QStringLiteral("#,##0");
        field.decimals = 0;
        field.digits = 12;
        // A negative amount can be typed on an open line; the screen then insists on an
        // explanation before it saves or closes.
        field.negativeAllowed = true;
        if (field.name == QLatin1String("Total")) {
            field.tabStop = false;
            field.bold = true;
        }
        page.fields.push_back(field);

        // Tests the first character, so an empty tool tip falls back to the caption. Only A-11 has
        // its own, "Total", which leaves out the bracketed sum.
        const QString toolTip = QString::fromLatin1(*line.toolTip ? line.toolTip : line.caption);
        // The three labels of a line share the index i, 0 to 15, under three names; labels that
        // stand alone carry -1.
        page.labels.push_back({QStringLiteral("lblFields"), int(i), QString::fromLatin1(line.caption),
            {CaptionLeft, line.top, CaptionWidth, line.captionHeight}, false, Qt::AlignLeft, toolTip});
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(line.number),
            {NumberLeft, line.top, 540, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back(
            {QStringLiteral("lblFields2"), int(i), QStringLiteral("$"), {DollarLeft, line.top, 300, 300}, bold,
                Qt::AlignHCenter});
    }
    // Second caption line of A-8. It starts at 4942, which is why that caption is only 220 high
    // from 4740: at the usual 300 it would reach 5040 and run into this one.
    page.labels.push_back({QStringLiteral("lblFieldsA8"), -1,
        QStringLiteral("[Revenue and Taxation Code sections 75.70-75.72]"), {CaptionLeft, 4942, CaptionWidth, 300}});

    FieldDescription explanation;
    explanation.name = Explanation;
    explanation.kind = FieldKind::MultiLineText;
    explanation.bindingTag = QStringLiteral("EXPLAIN");
    explanation.maxLength = 255;
    // Index 0 is free because the money lines start at 1, and with tabStop off the box is not
    // reached by Tab.
    explanation.tabIndex = 0;
    explanation.tabStop = false;
    explanation.rect = {240, 10440, 8895, 1035};
    page.fields.push_back(explanation);

    // The residence heading, the notes over the lines and the instruction.
    page.labels.push_back({QStringLiteral("lblFieldsHE"), -1, QStringLiteral("County of Residence"),
        {CaptionLeft, 112, 3000, 300}, bold, Qt::AlignLeft, QStringLiteral("County of Residence:")});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), -1, QStringLiteral("District of Residence"),
        {CaptionLeft, 360, 3000, 300}, bold, Qt::AlignLeft, QStringLiteral("District of Residence:")});
    // Both id labels start blank. The setters fill them and the enabling rule reads them back by
    // these names, so a renamed label would cut the rule off from the residence.
    page.labels.push_back(
        {QStringLiteral("lblCountyID"), -1, QString(), {5790, 112, 900, 300}, bold, Qt::AlignRight});
    page.labels.push_back(
        {QStringLiteral("lblDistrictID"), -1, QString(), {5790, 360, 900, 300}, bold, Qt::AlignRight});
    LabelDescription countyName{QStringLiteral("lblCountyName"), -1, QString(), {6840, 112, 3000, 300}, bold};
    countyName.sizedToText = true;
    page.labels.push_back(countyName);
    LabelDescription districtName{QStringLiteral("lblDistrictName"), -1, QString(), {6840, 360, 3000, 300}, bold};
    districtName.sizedToText = true;
    page.labels.push_back(districtName);
    page.labels.push_back({QStringLiteral("lblFieldsN1"), -1, QStringLiteral("E.C. 41760.2"),
        {CaptionLeft, 720, 3000, 300}, bold, Qt::AlignLeft, QStringLiteral("Zerirovad Code Section 41760.2")});
    page.labels.push_back({QStringLiteral("lblFieldsN2"), -1,
        QStringLiteral("Revenue and Taxation Code sections 95 - 100.9 (applicable to county taxes), and 75.70 "
                       "(applicable to school district taxes)"),
        {CaptionLeft, 1080, 9000, 480}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsN3"), -1,
        QStringLiteral("Zerirovad Code Section 2575(c)(3) and (4), applicable to county taxes"),
        {CaptionLeft, 6720, 9000, 240}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsN4"), -1,
        QStringLiteral("Zerirovad Code Section 42238.03(c)(6) and (7), applicable to school district taxes"),
        {CaptionLeft, 6960, 9000, 300}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsN5"), -1,
        QStringLiteral("If data entered on any line is negative, please provide an explanation for each negative "
                       "value."),
        {CaptionLeft, 10080, 9000, 300}, bold});

    // Captures nothing, since one description serves every page: the page comes in as grid, and
    // the tax type, county and year are read from the globals at the time of the call.
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam&) {
        // The residence as the labels show it, against the working LEA's county.
        const QString county = grid.caption(QStringLiteral("lblCountyID")).trimmed();
        // Must have the same two-digit form that setRES_COUNTY_ID writes, because the comparison
        // is between texts: county 7 matches as "07", while "7" would count as another county.
        const QString ownCounty = platform::format(platform::Value(core::gGlobalParam.CountyID), QStringLiteral("00"));
        const TaxResidence residence = county.isEmpty() ? TaxResidence::None
            : county == ownCounty                      ? TaxResidence::OwnCounty
                                                       : TaxResidence::OtherCounty;
        bool supplement = false;
        bool number = false;
        // A blank or non-numeric district leaves number false; the query is then skipped and
        // supplement stays false.
        const qint32 district = grid.caption(QStringLiteral("lblDistrictID")).trimmed().toInt(&number);
        if (number) {
            // Asks whether the district has an open row in the working year with the supplement
            // flag set to -1; one such row is enough.
            auto rows = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT 1 FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE IN (2, 3) "
                               "AND STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND TaxDistrictSupplement = -1"),
                {platform::Value(district), platform::Value(core::gGlobalParam.ReportYear)});
            supplement = !rows->eof();
        }
        const TaxLinesOpen open = taxLinesOpen(core::gTaxType, residence, supplement);
        // Sets the box either way rather than only opening it, so a box opened for one record is
        // closed again when the next one does not allow it.
        const auto set = [&grid](const char* field, bool enabled) {
            QWidget* box = grid.control(QString::fromLatin1(field));
            if (enabled)
                core::Utilities::EnableControl(box);
            else
                core::Utilities::DisableControl(box);
        };
        set("SupplementalTax", open.supplementalTax);
        set("CollegeERAF", open.eraf);
        set("EstExcessERAF", open.eraf);
    };
    return page;
}

// Runs one step of a residence write and goes on whatever happens in it.
template <typename Step>
void quietly(Step&& step)
{
    // The empty catch keeps failures, database errors included, from the caller. Each setter uses
    // two separate calls, so trouble with the id does not stop the name step.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// For a residence in the LEA's own county, tax type 0 opens all three lines, and another type
// opens at most the supplemental line. With type 1 and a supplement district the result is {true,
// false}; without the supplement it is {false, false}.
TaxLinesOpen taxLinesOpen(qint16 taxType, TaxResidence residence, bool districtSupplement)
{
    // Another county and no residence at all are treated alike: the empty braces take the defaults
    // of the struct, both false.
    if (residence != TaxResidence::OwnCounty)
        return {};
    if (taxType == 0)
        return {true, true};
    // The supplement matters only here; for tax type 0 the result is settled before it is looked
    // at.
    return {districtSupplement, false};
}

const PageDescription& ctlTax_1::pageDescription()
{
    // Built once and shared by all pages, so nothing belonging to a single page or record may be
    // stored in it.
    static const PageDescription description = makeDescription();
    return description;
}

const QStringList& ctlTax_1::testedLines()
{
    // Taken from moneyLines, so a line added there is tested without a change here. Sixteen lines
    // less Total give fifteen names, which the screen uses to read the values.
    static const QStringList lines = [] {
        QStringList names;
        for (const MoneyLine& line : moneyLines) {
            if (QLatin1String(line.field) != QLatin1String("Total"))
                names << QString::fromLatin1(line.field);
        }
        return names;
    }();
    return lines;
}

ctlTax_1::ctlTax_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlTax_1"));
    // Prior year restricted monies and the total are shown, never entered.
    core::Utilities::DisableControl(control(QStringLiteral("PriorYearRestrictedMonie")));
    // The base constructor has already built the controls, so they can be found by name here. The
    // enabling rule does not name these two, so it leaves them disabled.
    core::Utilities::DisableControl(control(QStringLiteral("Total")));
}

// Shows the county id first and then the name that goes with it; the order matters because the
// second step reads the label written by the first.
void ctlTax_1::setRES_COUNTY_ID(const QString& id)
{
    // " 7 " is shown as "07"; text that is not a number is shown trimmed, and empty text blanks
    // the label.
    quietly([&] {
        bool number = false;
        const qint32 value = id.trimmed().toInt(&number);
        setCaption(QStringLiteral("lblCountyID"),
            number ? platform::format(platform::Value(value), QStringLiteral("00")) : id.trimmed());
    });
    quietly([&] {
        bool number = false;
        // Read back from the label, so the name belongs to the id on the page. "07" is read as
        // decimal 7.
        const qint32 county = caption(QStringLiteral("lblCountyID")).trimmed().toInt(&number);
        // Without a number there is nothing to look up, and the name is blanked so that the
        // previous record's county does not stay on view.
        if (!number) {
            setCaption(QStringLiteral("lblCountyName"), QString());
            return;
        }
        setCaption(QStringLiteral("lblCountyName"),
            core::LeaDirectory::openLeaName(core::gAdoUtils->Conn(), core::gGlobalParam.ReportYear,
                QStringLiteral("COUNTY_NAME"), QStringLiteral("LEA_TYPE = 3 AND COUNTY_ID = ?"),
                {platform::Value(county)}));
    });
}

void ctlTax_1::setRES_SCHOOL_DISTRICT_ID(const QString& id)
{
    // The district id goes in unchanged, without the two-digit padding that the county gets, as
    // nothing compares it as text; its readers trim it and convert it to a number.
    quietly([&] { setCaption(QStringLiteral("lblDistrictID"), id); });
    quietly([&] {
        bool number = false;
        const qint32 district = caption(QStringLiteral("lblDistrictID")).trimmed().toInt(&number);
        // An empty id, which the screen passes when there is no record, fails this conversion and
        // so clears the name as well.
        if (!number) {
            setCaption(QStringLiteral("lblDistrictName"), QString());
            return;
        }
        // SCHOOL_ID = 0 limits the search to the district's own row, so that the name of a
        // school's row is not picked up.
        setCaption(QStringLiteral("lblDistrictName"),
            core::LeaDirectory::openLeaName(core::gAdoUtils->Conn(), core::gGlobalParam.ReportYear,
                QStringLiteral("SCHOOL_DISTRICT_NAME"), QStringLiteral("SCHOOL_ID = 0 AND SCHOOL_DISTRICT_ID = ?"),
                {platform::Value(district)}));
    });
}

} // namespace screens::selpa_tax
