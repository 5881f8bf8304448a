// Infant funding: the main record against its allocation and transfer rows.
#include "RuleTestSupport.h"

#include "validation/modGeneralRoutines.h"
#include "validation/modRulesSELPA.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesSELPA;

QString allocatedMessage(const char* period)
{
    return QString(
        "Sum of %1 Allocated Units (B-1 to B-6) of all records of Allocation must be equal to Total "
        "Allocated of Infant Funding + (Sum of Transfer In - Sum of Transfer Out) of all records of Transfer")
        .arg(period);
}

const Failure rule1{
    "E", "B-1", "B-001", "InSeSDC1", "Allocation", "Allocation must have at least one record", keyText()};
const Failure rule2{"E", "A-5", "A-005", "InAllocTotal", "Total",
    "Sum of P1 Operated Units of all records of Allocation must be equal to Total Operated of Infant Funding",
    keyText()};
const Failure rule3{"E", "A-5", "A-005", "InAllocTotal", "Total",
    "Sum of P2 Operated Units of all records of Allocation must be equal to Total Operated of Infant Funding",
    keyText()};
const Failure rule4{"E", "D-1", "D-001", "Justification", "Justification for redistribution of Units",
    "Justification must be filled", keyText()};
const Failure rule5{"E", "A-6", "A-006", "InDTSCert", "Certificated",
    "Sum of DIS FTE Certificated of Allocation must be equal to DIS FTE Certificated of Infant Funding", keyText()};
const Failure rule6{"E", "A-7", "A-007", "InDTSClass", "Classified",
    "Sum of DIS FTE Classified of Allocation must be equal to DIS FTE Classified of Infant Funding", keyText()};
const Failure rule7{"E", "A-5", "A-005", "InAllocTotal", "Total", allocatedMessage("P1"), keyText()};
const Failure rule8{"E", "A-5", "A-005", "InAllocTotal", "Total", allocatedMessage("P2"), keyText()};
const Failure rule9Certificated{"E", "B-7", "B-007", "InDTSCert", "Certificated",
    "DIS FTE Certificated or Classified of Allocation must be greater than zero", keyText()};
const Failure rule9Classified{"E", "B-8", "B-008", "InDTSClass", "Classified",
    "DIS FTE Certificated or Classified of Allocation must be greater than zero", keyText()};
const Failure unexpected{
    "E", "A-1", "A-001", "InfantFunding", "", "Unexpected Error generated in Rule Validation Engine", "////"};

const QStringList unitKinds{"SDC1Se", "SDC2Se", "SDC1NSe", "SDC2Nse", "ResSplt", "DIS"};

class InfantFundingRules : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        setCallState("InfantFunding", 102, "where");
    }

    // The main record; every total and kind 0 unless changed.
    void addMain(const Row& changes = {})
    {
        Row row = keyRow();
        for (const char* column : {"InOpSDC1", "InOpSDC2", "InOpRs", "InOpDIS", "InOpTotal", "InAllocSDC1",
                 "InAllocSDC2", "InAllocRs", "InAllocDIS", "InAllocTotal", "InDTSCert", "InDTSClass"})
            row.emplace_back(column, 0.0);
        row.emplace_back("Justification", "");
        insert("InfantFunding", with(row, changes));
    }

    // An allocation row for one SELPA district; every unit 0 unless changed.
    void addAllocation(int selpaDistrict, const Row& changes = {})
    {
        Row row = with(keyRow(), {{"SelpaAuDist", selpaDistrict}, {"InDTSCert", 0.0}, {"InDTSClass", 0.0}});
        for (const char* period : {"P1", "P2"}) {
            for (const QString& kind : unitKinds) {
                row.emplace_back(QString(period) + "Alloc" + kind, 0.0);
                row.emplace_back(QString(period) + "Alloc" + kind + "Op", 0.0);
            }
        }
        insert("InfantFundingAllocation", with(row, changes));
    }

    void addTransfer(int type, int selpaDistrict, double units)
    {
        insert("InfantFundingTransfer",
            with(keyRow(),
                {{"SelpaAU", 1}, {"SelpaDist", selpaDistrict}, {"TrType", type}, {"TrSDC1", units}, {"TrSDC2", 0.0},
                    {"TrRs", 0.0}, {"TrDIS", 0.0}}));
    }

    std::vector<Failure> check()
    {
        const auto screen = recordsOf({keyOf()});
        return failuresOf(RulesINFANTFUNDING(*screen, nullptr));
    }

    static Row keyRow()
    {
        return {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", 2}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
            {"SCHOOL_ID", 0}};
    }
};

TEST_F(InfantFundingRules, WithoutAllocationRowsOnlyTheAllocationRuleFires)
{
    addMain();
    EXPECT_EQ(check(), std::vector<Failure>{rule1});
}

TEST_F(InfantFundingRules, OperatedUnitsOfEachPeriodAddUpToTheTotalOperated)
{
    addMain({{"InOpTotal", 6.0}, {"InOpSDC1", 6.0}, {"InAllocSDC1", 6.0}});
    addAllocation(1, {{"P1AllocSDC1SeOp", 2.5}, {"P1AllocSDC2SeOp", 0.5}, {"P2AllocSDC1SeOp", 2.0}});
    addAllocation(2, {{"P1AllocResSpltOp", 3.0}, {"P2AllocResSpltOp", 3.0}});
    EXPECT_EQ(check(), std::vector<Failure>{rule3});
}

TEST_F(InfantFundingRules, ARowWithAnEmptyTermAddsNothingToItsSum)
{
    addMain({{"InOpTotal", 6.0}});
    addAllocation(1, {{"P1AllocSDC1SeOp", 3.0}, {"P1AllocSDC2SeOp", Value::null()}, {"P2AllocSDC1SeOp", 3.0}});
    addAllocation(2, {{"P1AllocSDC1SeOp", 3.0}, {"P2AllocSDC1SeOp", 3.0}});
    EXPECT_EQ(check(), std::vector<Failure>{rule2});
}

TEST_F(InfantFundingRules, RedistributedUnitsNeedAJustification)
{
    struct Case {
        Value justification;
        bool fires;
    };
    const Case cases[] = {{"   ", true}, {Value::null(), true}, {"Moved to a new site", false}};
    for (const Case& c : cases) {
        db.execute("DELETE FROM InfantFunding");
        db.execute("DELETE FROM InfantFundingAllocation");
        addMain({{"InOpSDC1", 1.0}, {"InAllocSDC1", 2.0}, {"Justification", c.justification}});
        addAllocation(1);
        EXPECT_EQ(check(), c.fires ? std::vector<Failure>{rule4} : std::vector<Failure>{})
            << c.justification.keyText().toStdString();
    }
}

TEST_F(InfantFundingRules, AllocatedUnitsMatchTheTotalAllocatedWithTransfers)
{
    addMain({{"InAllocTotal", 10.0}});
    addAllocation(1, {{"P1AllocSDC1Se", 7.0}, {"P1AllocDIS", 5.0}, {"P2AllocSDC2Nse", 11.0}});
    addTransfer(1, 1, 2.0);
    addTransfer(1, 2, 1.0);
    addTransfer(2, 3, 1.0);
    EXPECT_EQ(check(), std::vector<Failure>{rule8});
}

TEST_F(InfantFundingRules, OperatedDisUnitsNeedDisStaff)
{
    addMain({{"InOpTotal", 2.0}, {"InOpDIS", 2.0}, {"InAllocDIS", 2.0}, {"InAllocTotal", 2.0}});
    addAllocation(
        1, {{"P1AllocDISOp", 2.0}, {"P2AllocDISOp", Value::null()}, {"P1AllocDIS", 2.0}, {"P2AllocDIS", 2.0}});
    addAllocation(2, {{"P2AllocSDC1SeOp", 2.0}});
    // Row 1 adds nothing to the DIS operated total (an empty term); row 2 adds 0.
    EXPECT_TRUE(check().empty());

    db.execute("UPDATE InfantFundingAllocation SET P2AllocDISOp = 0 WHERE SelpaAuDist = 1");
    EXPECT_EQ(check(), (std::vector<Failure>{rule9Certificated, rule9Classified}));
}

TEST_F(InfantFundingRules, RowsStandInRuleOrderAllKeyedToTheScreensRecord)
{
    addMain({{"InOpTotal", 5.0}, {"InOpRs", 1.0}, {"InDTSCert", 1.0}, {"InDTSClass", 1.0}, {"InAllocTotal", 4.0},
        {"Justification", Value::null()}});
    EXPECT_EQ(check(), (std::vector<Failure>{rule1, rule2, rule3, rule4, rule5, rule6, rule7, rule8}));
}

TEST_F(InfantFundingRules, FailuresEndTheCheckWithTheUnexpectedErrorRow)
{
    // Without a main record the totals count as 0 until the redistribution test reads it.
    EXPECT_EQ(check(), (std::vector<Failure>{rule1, unexpected}));

    addMain({{"InOpTotal", Value::null()}});
    addAllocation(1);
    EXPECT_EQ(check(), std::vector<Failure>{unexpected});
}

TEST_F(InfantFundingRules, TheUnexpectedErrorRowNeverCarriesTheConnectionString)
{
    const QString connection = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + installation.basePath()
        + "/Data/missing.db;Jet OLEDB:Database Password=s3cret;Persist Security Info=False";
    modGeneralRoutines::SetCurrentConnectionString(connection);
    const auto screen = recordsOf({keyOf()});
    const auto failures = RulesINFANTFUNDING(*screen, nullptr);
    ASSERT_EQ(failuresOf(failures), std::vector<Failure>{unexpected});
    for (const char* field : {"Where_Clause", "Where_Clause_Description", "Error_Msg"}) {
        const QString text = columnOf(failures, field).front();
        EXPECT_FALSE(text.contains("s3cret")) << field;
        EXPECT_FALSE(text.contains("Provider=")) << field;
    }
}

} // namespace
} // namespace ruleforge::testing
