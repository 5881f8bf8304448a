// Printed forms that share a header, footer or detail builder with others,
// each with its own places, widths, weights and section heights beside one
// that keeps the shared values; and controls no form of theirs prints.
#include "app/reports/rptStatus.h"
#include "app/reports/rptStatusRevLt.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "platform/report/ReportNameError.h"
#include "screens/charter/ATTCS/rptAttCs.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"
#include "screens/county/ATTCOE/rptAttCoe.h"
#include "screens/county/ATTCOE/rptAttCoeBgADA.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"
#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"
#include "screens/selpa_tax/SECOSTPOOL/rptSeCostPool.h"
#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/rptSelpaMentalHealth.h"
#include "screens/selpa_tax/TAX/rptTax.h"
#include "screens/selpa_tax/TAXMISC/rptTaxMisc.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/RectPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace platform::report;
using Create = std::unique_ptr<Report> (*)();

// One control of a report and what it must be; only what is given is checked.
struct Place {
    const char* section;
    const char* control;
    QRect rect;
    std::optional<ControlKind> kind = std::nullopt;
    std::optional<bool> bold = std::nullopt;
};

struct PlacesCase {
    const char* name;
    Create create;
    std::vector<Place> places;
};

void PrintTo(const PlacesCase& c, std::ostream* os) { *os << c.name; }

constexpr auto Label = ControlKind::Label;
constexpr auto Line = ControlKind::Line;
constexpr auto Bar = ControlKind::FilledRect;

const PlacesCase PlacesCases[] = {
    // The county office form's own header on the district forms' frame, and
    // lines, not bars, under its figures.
    {"rptAttCoe", screens::county::createRptAttCoe,
        {
            {"Section1", "lblformname", {144, 144, 14000, 240}},
            {"Section1", "Shape2", {144, 432, 14000, 45}, Bar},
            {"Section1", "lblCountyName", {144, 576, 7344, 240}},
            {"Section1", "lblDistrictName", {144, 864, 7344, 240}},
            {"Section1", "lblFiscalYear", {10144, 576, 4000, 240}},
            {"Section1", "lblperiod", {10144, 864, 4000, 240}},
            {"Section1", "lblcertkey", {10144, 1152, 4000, 240}},
            {"Section1", "Shape1", {144, 1440, 14000, 45}, Bar},
            {"Section3", "lnCountyGroupHomeInstitutionPupilsElementary", {7488, 1220, 1900, 0}, Line},
            {"Section3", "lnADAForTransKTotal", {11684, 7573, 1900, 0}, Line},
        }},
    {"rptATT_SD", screens::district::createRptATT_SD,
        {
            {"Section1", "Shape2", {144, 432, 14106, 45}, Bar},
            {"Section1", "lblCountyName", {144, 576, 6912, 240}},
            {"Section1", "lblFiscalYear", {10080, 576, 4020, 240}},
            {"Section1", "lblcertkey", {10080, 1152, 4020, 240}},
            {"Section1", "Shape1", {144, 1440, 14106, 45}, Bar},
        }},
    // The SELPA, AU and LEA names: narrow on the transfer and justification
    // reports, wide on the allocation worksheet; a line high, so that a name
    // that wraps pushes the rows below it down.
    {"rptInfantFundingJustification", screens::county::createRptInfantFundingJustification,
        {
            {"Section1", "lblName", {1476, 1335, 3704, 240}},
            {"Section1", "lblAu", {1476, 1623, 3704, 240}},
            {"Section1", "lblLea", {1476, 1911, 3704, 240}},
        }},
    {"rptInfantFundingTransfer", screens::county::createRptInfantFundingTransfer,
        {
            {"Section1", "lblName", {1476, 1479, 3704, 240}},
            {"Section1", "lblAu", {1476, 1767, 3704, 240}},
            {"Section1", "lblLea", {1476, 2055, 3704, 240}},
        }},
    {"rptInfantFundingAllocation", screens::county::createRptInfantFundingAllocation,
        {
            {"Section1", "lblName", {1476, 1335, 7448, 240}},
            {"Section1", "lblLea", {1476, 1911, 7448, 240}},
        }},
    // The SELPA ADA form's names stop short of its year and period; the tax
    // forms' boxes reach under them (the report engine ends a long name short
    // of their texts). The miscellaneous funds form's money lines follow the
    // property tax form's pattern.
    {"rptSelpaADAAlloc", screens::selpa_tax::createRptSelpaADAAlloc,
        {
            {"Section1", "lblCountyName", {144, 576, 5760, 240}},
            {"Section1", "lblDistrictName", {144, 864, 5760, 240}},
            {"Section1", "lblFiscalYear", {6480, 576, 3588, 240}},
        }},
    {"rptTaxMisc", screens::selpa_tax::createRptTaxMisc,
        {
            {"Section1", "lblCountyName", {144, 576, 7344, 240}},
            {"Section1", "lblDistrictName", {144, 864, 7344, 240}},
            {"Section3", "lblLine_A-3", {6884, 1695, 500, 300}, Label, false},
        }},
    // The property tax form's line numbers, "$" and amounts are regular; only
    // the total's caption is bold.
    {"rptTax", screens::selpa_tax::createRptTax,
        {
            {"Section1", "lblCountyName", {144, 576, 7344, 240}},
            {"Section3", "lblLine_A-1", {7172, 2487, 500, 300}, Label, false},
            {"Section3", "lblDollar_A-1", {7612, 2487, 500, 300}, Label, false},
            {"Section3", "lblLine_A-11", {7172, 6567, 500, 300}, Label, false},
            {"Section3", "lblDollar_A-11", {7612, 6567, 500, 300}, Label, false},
            {"Section3", "txtTotal", {8032, 6567, 1900, 300}, ControlKind::Field, false},
            {"Section3", "lblCaption_A-11", {144, 6567, 6870, 300}, Label, true},
        }},
    // The student ID's underline stands a little lower than the others.
    {"rptSeCostPool", screens::selpa_tax::createRptSeCostPool,
        {
            {"Section3", "Line32", {5355, 3165, 1905, 0}, Line},
            {"Section3", "Line42", {5355, 3900, 1905, 0}, Line},
            {"Section3", "Line47", {5355, 4245, 1905, 0}, Line},
        }},
};

class ReportOwnPlaces : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(ReportOwnPlaces, EachControlStandsAsItsOwnFormHasIt)
{
    const PlacesCase& c = GetParam();
    const std::unique_ptr<Report> report = c.create();
    ASSERT_EQ(report->name(), QLatin1String(c.name));
    for (const Place& p : c.places) {
        SCOPED_TRACE(std::string(p.section) + " " + p.control);
        const ControlLayout* control = nullptr;
        try {
            control = &report->section(QLatin1String(p.section)).control(QLatin1String(p.control)).layout();
        } catch (const ReportNameError&) {
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_EQ(control->rect, p.rect);
        if (p.kind) {
            EXPECT_EQ(int(control->kind), int(*p.kind));
        }
        if (p.bold) {
            ASSERT_TRUE(control->font.has_value());
            EXPECT_EQ(control->font->bold, *p.bold);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportOwnPlaces, ::testing::ValuesIn(PlacesCases),
    [](const ::testing::TestParamInfo<PlacesCase>& info) { return std::string(info.param.name); });

// Section heights, each report's own beside one that shares its builder, with
// every control within its section.
TEST(ReportOwnSections, EachSectionIsAsHighAsItsFormHasIt)
{
    const struct {
        const char* name;
        Create create;
        std::vector<std::pair<const char*, int>> heights;
    } cases[] = {
        {"rptATT_SD_BS", screens::district::createRptATT_SD_BS, {{"Section1", 1380}, {"Section3", 8565}, {"Sec45", 960}}},
        {"rptATT_SD_SUPP", screens::district::createRptATT_SD_SUPP, {{"Section1", 1485}, {"Sec45", 1017}}},
        {"rptATT_CS_BG_U_11", screens::charter::createRptATT_CS_BG_U_11, {{"Section1", 1515}, {"Section3", 46927}}},
        {"rptATT_CS_BG_U_22", screens::charter::createRptATT_CS_BG_U_22, {{"Section3", 46927}}},
        {"rptATT_CS_RL", screens::charter::createRptATT_CS_RL, {{"Section1", 1350}, {"Section3", 42420}}},
        {"rptAttCoeBgADA", screens::county::createRptAttCoeBgADA,
            {{"Section1", 1380}, {"Section3", 26880}, {"Sec45", 960}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Report> report = c.create();
        ASSERT_EQ(report->name(), QLatin1String(c.name));
        for (const auto& [section, height] : c.heights) {
            const ReportSection& s = report->section(QLatin1String(section));
            EXPECT_EQ(s.height(), height) << section;
            // Its controls end within it, as they stand on its form.
            for (const ReportControl& control : s.controls()) {
                const QRect& r = control.layout().rect;
                EXPECT_LE(r.top() + r.height(), height) << section << " " << control.name().toStdString();
            }
        }
    }
}

// Controls that none of these forms prints: the status reports' extra bars
// and rules, a closing rule, a heading and a note that belongs to the page.
TEST(ReportOwnSections, ControlsTheFormsDoNotHaveAreNotThere)
{
    const struct {
        const char* name;
        Create create;
        std::vector<std::pair<const char*, const char*>> absent;
        // One that stays, beside them.
        std::pair<const char*, const char*> kept;
    } cases[] = {
        {"rptStatus", app::createRptStatus, {{"Section7", "Line3"}, {"Section7", "Line4"}}, {"Section7", "lblLegend1"}},
        {"rptStatusRevLt", app::createRptStatusRevLt, {{"Section2", "Line1"}, {"Section2", "Line2"}},
            {"Section2", "Label36"}},
        {"rptSelpaMentalHealth", screens::selpa_tax::createRptSelpaMentalHealth, {{"Section3", "shpStudentEnd"}},
            {"Section3", "txtTotalCostOfMHServices"}},
        {"rptAttCs", screens::charter::createRptAttCs, {{"Section3", "lblRegularADA"}}, {"Section3", "lblOther"}},
        {"rptCharterTOLVERNDataAuditAdj", screens::charter::createRptCharterTOLVERNDataAuditAdj,
            {{"Section3", "Label14"}}, {"Section3", "Label5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Report> report = c.create();
        ASSERT_EQ(report->name(), QLatin1String(c.name));
        for (const auto& [section, name] : c.absent)
            EXPECT_THROW(report->section(QLatin1String(section)).control(QLatin1String(name)), ReportNameError)
                << name;
        EXPECT_NO_THROW(report->section(QLatin1String(c.kept.first)).control(QLatin1String(c.kept.second)));
    }
}

// Names too long for their boxes wrap within them and push the lines below
// them down: none prints cut, and none runs under another text or a bar.
TEST(ReportOwnSections, ALongNameWrapsClearOfEverythingElseOnThePage)
{
    const QString selpa = QStringLiteral("Marrowmere and Fenwick Counties Consortium Regional SELPA");
    const QString district = QStringLiteral("Alder Creek Joint Union Elementary School District");
    const struct {
        const char* name;
        Create create;
        std::vector<std::pair<const char*, QString>> captions;
        std::vector<const char*> wrapped;
    } cases[] = {
        {"rptSelpaADAAlloc", screens::selpa_tax::createRptSelpaADAAlloc,
            {{"lblCountyName", QStringLiteral("County : Marrowmere")},
                {"lblDistrictName", QStringLiteral("District : ") + selpa},
                {"lblFiscalYear", QStringLiteral("Fiscal Year:  2017-18")}, {"lblperiod", QStringLiteral("P-2")}},
            {"lblDistrictName"}},
        {"rptInfantFundingJustification", screens::county::createRptInfantFundingJustification,
            {{"lblName", selpa}, {"lblAu", QStringLiteral("Fenwick County SELPA")}, {"lblLea", district}},
            {"lblName", "lblLea"}},
        {"rptInfantFundingTransfer", screens::county::createRptInfantFundingTransfer,
            {{"lblName", selpa}, {"lblAu", QStringLiteral("Fenwick County SELPA")}, {"lblLea", district}},
            {"lblName", "lblLea"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Report> report = c.create();
        ReportSection& header = report->section(QStringLiteral("Section1"));
        for (const auto& [control, caption] : c.captions)
            header.control(QLatin1String(control)).setCaption(caption);
        const PageModel model = report->layoutPages();
        EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
        ASSERT_GE(model.pageCount(), 1);
        const std::vector<PageItem>& items = model.pages.front().items;
        for (const char* wrapped : c.wrapped) {
            SCOPED_TRACE(wrapped);
            const auto name = std::find_if(
                items.begin(), items.end(), [&](const PageItem& item) { return item.control == QLatin1String(wrapped); });
            ASSERT_NE(name, items.end());
            EXPECT_GT(name->rect.height(), 240) << "wrapped onto a second line";
            // What the box grew by, below its first line.
            const QRect grown = name->rect.adjusted(0, 240, 0, 0);
            for (const PageItem& other : items) {
                if (&other != &*name) {
                    EXPECT_FALSE(grown.intersects(other.rect)) << other.control.toStdString();
                }
            }
        }
    }
}

} // namespace
