/*
 * Checks how a form key is resolved to a report designer name and how a report object is built
 * from such a key. The first test runs a table of keys through the name lookup alone; the second
 * goes through the factory, where a key without a designer must give a null pointer.
 */
#include "app/GetReport.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

using app::modMain::GetReport;
using app::modMain::reportDesignerName;

TEST(ReportLookup, KeysAreUpperCasedAndComparedWhole)
{
    // The designer name isn't simply "rpt" plus the key: INFANTFUNDINGBP and
    // InfantFundingAllocation both lead to rptInfantFundingAllocation.
    const struct {
        const char* key;
        const char* designer;
    } cases[] = {
        {"ATT_SD", "rptATT_SD"}, {"Att_Sd", "rptATT_SD"}, {"rptcertpage", "rptCertPage"},
        {"MulvLeaNotes", "rptMulvLeaNotes"}, {"AttCsFundADATrack", "rptAttCsFundADATrack"},
        {"INFANTFUNDINGBP", "rptInfantFundingAllocation"}, {"InfantFundingAllocation", "rptInfantFundingAllocation"},
        {"TAX", "rptTax"}, {"TAXMISC", "rptTaxMisc"},
        // No report: the migrant certification, a blank, partial or unknown key.
        {"MIGRANTCERT", ""}, {"", ""}, {"ATT_SD ", ""}, {" ATT_SD", ""}, {"INFANTFUNDING", ""}, {"ATT_S", ""},
        {"ATT_SD%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(reportDesignerName(QString::fromLatin1(c.key)), QString::fromLatin1(c.designer));
    }
}

TEST(ReportLookup, EachCallMakesANewReportOfTheDesignerAndNoneWithoutOne)
{
    const auto first = GetReport(QStringLiteral("att_sd"));
    const auto second = GetReport(QStringLiteral("ATT_SD"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both pointers are still held here, so differing addresses prove two objects; a released
    // first report could have lent its address to the second.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->name(), "rptATT_SD");

    for (const char* key : {"MIGRANTCERT", "", "ATT_SD ", "INFANTFUNDING", "NOSUCHFORM"})
        EXPECT_EQ(GetReport(QString::fromLatin1(key)), nullptr) << key;
    const auto allocation = GetReport(QStringLiteral("SELPAADAALLOC"));
    ASSERT_NE(allocation, nullptr);
    EXPECT_EQ(allocation->name(), "rptSelpaADAAlloc");
    // The certificate page is found in any letter case.
    const auto page = GetReport(QStringLiteral("rptcertpage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "rptCertPage");
}

} // namespace
