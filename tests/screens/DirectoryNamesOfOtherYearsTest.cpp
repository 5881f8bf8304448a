// The names the residence and partner headings show for an LEA, read from
// the LEA directory: the working year's row when there is one, else an open
// row of another year. And which residence pages hand the ids they show on
// to the shared gResCountyID / gResSchoolDistrictID.
#include "entry/ResidencePage.h"
#include "screens/charter/ATTCSADAALLOCATION/ctlAttCsADAAllocation_1.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/ctlAttCsFundADAAllocation_1.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/ctlCharterPhysicalLocation_1.h"
#include "screens/charter/CS_BA/ctlCS_BA_1.h"
#include "screens/county/AECOE/ctlAeCoe_1.h"
#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/ctlCountyTOLVERNDataAdj_1.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/ctlCountyTOLVERNDataAuditAdj_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_1.h"
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_1.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"
#include "screens/selpa_tax/TAXMISC/ctlTaxMisc_1.h"

#include "tests/entry/EntryTestDatabase.h"

#include <functional>
#include <memory>

namespace {

using entry::ResidenceLabelNames;
using entry::ResidencePage;

// County 7 and its district 70010 are open only in the year before the
// working one (2017), as is the SELPA 70010 / 7001; county 8 and district
// 80010 are open in both years under other names.
class DirectoryNamesOfOtherYears : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // The SELPA shares county 7 and district 70010 with the district's own row and differs
        // from it by SCHOOL_ID 7001 and LEA_TYPE 5. A lookup therefore needs the school id to tell
        // the two names apart.
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
            " SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES"
            " (2016, 7, 70010, 0, 'Larkspur', 'Larkspur Valley School District', 3, 'OPEN'),"
            " (2016, 7, 70010, 7001, 'Larkspur', 'Larkspur Regional SELPA', 5, 'OPEN'),"
            " (2016, 8, 80010, 0, 'Old Birch', 'Old Birch Unified', 3, 'OPEN'),"
            " (2017, 8, 80010, 0, 'Birch', 'Birch Unified', 3, 'OPEN');");
    }

    void TearDown() override
    {
        // These globals outlive the test, so they are cleared here lest a later test start with a
        // residence chosen by this one.
        core::gResCountyID = 0;
        core::gResSchoolDistrictID = 0;
        EntryTestDatabase::TearDown();
    }

    // What a page is given and what it must then show. The ids are text because the page setters
    // take text.
    struct Shown {
        const char* county;
        const char* district;
        const char* countyName;
        const char* districtName;
    };
    // The first residence can only be named from its 2016 row. The second has a row in both years,
    // so "Old Birch" in a heading would mean that the 2016 row was taken although 2017 has one.
    static constexpr Shown Residences[] = {
        {"7", "70010", "Larkspur", "Larkspur Valley School District"},
        {"8", "80010", "Birch", "Birch Unified"},
    };
};

// The pages do not agree on what their heading labels are called. These two sets give the names by
// which caption() is asked in the table of pages below.
const ResidenceLabelNames ShortLabels{QStringLiteral("lblCountyID"), QStringLiteral("lblCountyName"),
    QStringLiteral("lblDistrictID"), QStringLiteral("lblDistrictName")};
const ResidenceLabelNames ResLabels{QStringLiteral("lblRES_COUNTY_ID"), QStringLiteral("lblRES_COUNTY_NAME"),
    QStringLiteral("lblRES_SCHOOL_DISTRICT_ID"), QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")};

// Gives pages of different types one signature, so that the table below can keep their makers in a
// single column and create each page only when its turn comes.
template <typename Page>
std::unique_ptr<ResidencePage> make()
{
    return std::make_unique<Page>();
}

TEST_F(DirectoryNamesOfOtherYears, EveryResidencePageNamesTheLeaAndOnlySomePublishTheIds)
{
    // A row with {} for its labels uses the names that a default ResidenceLabelNames holds. The
    // last column tells whether setting the ids on the page must also change the shared globals.
    const struct {
        const char* page;
        std::function<std::unique_ptr<ResidencePage>()> make;
        ResidenceLabelNames labels;
        bool publishes;
    } pages[] = {
        {"ctlAeCoe_1", make<screens::county::ctlAeCoe_1>, ShortLabels, false},
        {"ctlAttCoeDistFundADA_1", make<screens::county::ctlAttCoeDistFundADA_1>, ShortLabels, false},
        {"ctlAttCsADAAllocation_1", make<screens::charter::ctlAttCsADAAllocation_1>, ShortLabels, false},
        {"ctlAttCsFundADAAllocation_1", make<screens::charter::ctlAttCsFundADAAllocation_1>, ShortLabels, false},
        {"ctlCountyTOLVERNDataAdj_1", make<screens::county::ctlCountyTOLVERNDataAdj_1>, ShortLabels, false},
        {"ctlTaxMisc_1", make<screens::selpa_tax::ctlTaxMisc_1>, ShortLabels, false},
        {"ctlCountyTOLVERNDataAuditAdj_1", make<screens::county::ctlCountyTOLVERNDataAuditAdj_1>, ResLabels, true},
        {"ctlCS_BA_1", make<screens::charter::ctlCS_BA_1>, ResLabels, true},
        {"ctlCharterPhysicalLocation_1", make<screens::charter::ctlCharterPhysicalLocation_1>, ResLabels, true},
        {"ctlATT_SD_SUPP_1", make<screens::district::ctlATT_SD_SUPP_1>, {}, true},
        {"ctlATT_SD_BS_1", make<screens::district::ctlATT_SD_BS_1>, {}, true},
        {"ctlATT_SD_BAOE_1", make<screens::district::ctlATT_SD_BAOE_1>, {}, true},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const std::unique_ptr<ResidencePage> page = p.make();
        // Both residences go through the same page object, so the second round also shows that new
        // ids replace the names of the first.
        for (const Shown& r : Residences) {
            SCOPED_TRACE(r.district);
            // 99 and 99999 belong to neither residence. They are put back in each round, because
            // otherwise the ids published for the first residence would still be there when the
            // second is checked.
            core::gResCountyID = 99;
            core::gResSchoolDistrictID = 99999;
            page->setRES_COUNTY_ID(QString::fromLatin1(r.county));
            page->setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(r.district));
            EXPECT_EQ(page->caption(p.labels.countyName), QString::fromLatin1(r.countyName));
            EXPECT_EQ(page->caption(p.labels.districtName), QString::fromLatin1(r.districtName));
            // With county 8, ctlCS_BA_1 must move the global from 99 to 8, while ctlAeCoe_1 must
            // leave it at 99.
            EXPECT_EQ(core::gResCountyID, p.publishes ? QString::fromLatin1(r.county).toInt() : 99);
            EXPECT_EQ(core::gResSchoolDistrictID, p.publishes ? QString::fromLatin1(r.district).toInt() : 99999);
        }
    }
}

TEST_F(DirectoryNamesOfOtherYears, TheTaxPageNamesTheResidenceTheSameWay)
{
    // This page is driven through its own type instead of the table of ResidencePage makers. Only
    // its names are checked here, not the shared ids.
    screens::selpa_tax::ctlTax_1 page;
    for (const Shown& r : Residences) {
        SCOPED_TRACE(r.district);
        page.setRES_COUNTY_ID(QString::fromLatin1(r.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(r.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(r.countyName));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(r.districtName));
    }
}

TEST_F(DirectoryNamesOfOtherYears, TheInfantFundingPartnersAreNamedTheSameWay)
{
    screens::county::ctlInfantFunding_2 allocation;
    screens::county::ctlInfantFunding_3 transfer;
    for (const Shown& r : Residences) {
        SCOPED_TRACE(r.district);
        // School id 0 is the one the directory gives to a district's own row, so the name expected
        // is the district's and not that of a school or SELPA within it.
        allocation.setDISTRICT_SCHOOL_ID(0);
        allocation.setDISTRICT_ID(QString::fromLatin1(r.district));
        EXPECT_EQ(allocation.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(r.districtName));
        transfer.setDISTRICT_SCHOOL_ID(0);
        transfer.setDISTRICT_ID(QString::fromLatin1(r.district));
        // This page is asked for the partner's name through a method, where the allocation page
        // above is asked for the caption of a label.
        EXPECT_EQ(transfer.SelpaDistrictName(), QString::fromLatin1(r.districtName));
    }
    // After the loop the page still holds district 80010 and school 0. The SELPA is picked by
    // school id 7001 together with the AU id.
    transfer.setSCHOOL_ID(7001);
    // The blanks around the id are deliberate: it must still match 70010, whose SELPA row exists
    // only for 2016.
    transfer.setAU_ID(QStringLiteral(" 70010 "));
    EXPECT_EQ(transfer.SelpaAuName(), u"Larkspur Regional SELPA");
}

} // namespace
