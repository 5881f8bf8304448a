// The infant funding reports' layouts: the orientation the four reports print in.
#include "screens/county/AICF/rptAICF.h"
#include "screens/county/ATTCOE/rptAttCoe.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/NSS/rptNSS.h"

#include <gtest/gtest.h>

using namespace platform::report;

// The four infant funding reports set no orientation of their own: they print
// in the printer's, which their print runs set to portrait. The other forms
// that share the printer-error handler keep their landscape.
TEST(rptInfantFundingTest, OnlyTheInfantFundingReportsFollowThePrinter)
{
    using Factory = std::unique_ptr<Report> (*)();
    const std::pair<Factory, int> reports[] = {
        {&screens::county::createRptInfantFundingAllocation, 0},
        {&screens::county::createRptInfantFundingTransfer, 0},
        {&screens::county::createRptInfantFundingJustification, 0},
        {&screens::county::createRptInfantFundingAllocationData, 0},
        {&screens::county::createRptAICF, 2},
        {&screens::county::createRptAttCoe, 2},
        {&screens::district::createRptATT_SD, 2},
        {&screens::district::createRptNSS, 2},
    };
    for (const auto& [create, orientation] : reports) {
        const auto report = create();
        EXPECT_EQ(report->orientation(), orientation) << report->name().toStdString();
    }
}
