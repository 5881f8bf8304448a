// Which calculation a form code reaches, and what the codes without one,
// the empty recordset and the all-charter-district code answer.

#include "CalculationRecords.h"

#include "calculation/modGeneralRoutines.h"

#include <gtest/gtest.h>

namespace calculation_tests {
namespace {

using platform::Value;
using platform::db::Recordset;
using sumforge::modGeneralRoutines::DispatchCalculation;

// A district attendance record with stale totals, on the second of three records.
class DistrictRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        records = recordsetWith(columnsOf(formulasFor("ATT_SD")));
        for (int i = 1; i <= 3; ++i)
            addRecord(*records, {{"RegularADA_GradesTKTO3", 10.0 * i}, {"RegularADA_Grades9TO12", double(i)},
                                 {"RegularADA_Total", 999.0}, {"ADATotal_Total", 999.0}});
        records->setAbsolutePosition(2);
    }

    void expectTotals(double regularTotal, double adaTotal, const std::string& context)
    {
        expectFields(*records, {{"RegularADA_Total", regularTotal}, {"ADATotal_Total", adaTotal}}, context);
    }

    std::unique_ptr<Recordset> records;
};

TEST_F(DistrictRecords, TheCodeIsComparedInUpperCase)
{
    for (const char* code : {"ATT_SD", "att_sd", "Att_Sd"}) {
        SetUp();
        EXPECT_TRUE(DispatchCalculation(code, *records, nullptr)) << code;
        EXPECT_EQ(records->absolutePosition(), 2) << code;
        for (int i = 1; i <= 3; ++i) {
            records->setAbsolutePosition(i);
            expectTotals(11.0 * i, 11.0 * i, std::string(code) + " record " + std::to_string(i));
        }
    }
}

TEST_F(DistrictRecords, ACodeWithoutCalculationAnswersTrueUntouched)
{
    // The code is not trimmed: blanks make it another code.
    for (const char* code : {" ATT_SD", "ATT_SD ", "ATT_SD_X", "NOTES", ""}) {
        SetUp();
        int moves = 0;
        QObject::connect(records.get(), &Recordset::currentRowChanged, [&] { ++moves; });
        EXPECT_TRUE(DispatchCalculation(code, *records, nullptr)) << '"' << code << '"';
        EXPECT_EQ(moves, 0) << '"' << code << '"';
        expectTotals(999.0, 999.0, std::string("\"") + code + '"');
    }
}

TEST_F(DistrictRecords, TheAllCharterDistrictCodeAnswersFalseUntouched)
{
    records->setAbsolutePosition(3);
    int moves = 0;
    QObject::connect(records.get(), &Recordset::currentRowChanged, [&] { ++moves; });
    EXPECT_FALSE(DispatchCalculation("AttCsAcd", *records, nullptr));
    EXPECT_EQ(records->absolutePosition(), 3);
    EXPECT_EQ(moves, 0);
    expectTotals(999.0, 999.0, "ATTCSACD");
}

TEST(DispatchOfAnEmptyRecordset, AnswersTrueExceptForTheTwoCodesThatSayOtherwise)
{
    const std::vector<std::pair<const char*, bool>> answers{
        {"ATTCOE", true},       {"ATTCOEDISTFUNDADA", true}, {"FOSTERYOUTHNSHS", true},  {"ATT_SD", true},
        {"ATT_SD_BS", true},    {"ATT_SD_BAOE", true},       {"ATT_SD_SUPP", true},      {"BRL_SD_NSES_ADA", true},
        {"BRL_SD_NSHS_ADA", true}, {"NSS", true},            {"ATTCSACD", false},        {"ATTCOECS", true},
        {"ATTCOECSTRACK", true}, {"CS_BA", true},            {"INFANTFUNDING", true},    {"INFANTFUNDINGBP", false},
        {"SELPAMENTALHEALTH", true}, {"TAX", true},          {"TAXMISC", true},
    };
    for (const auto& [code, answer] : answers) {
        // Fields of no particular form: an empty recordset is not read at all.
        auto empty = recordsetWith({"Fiscal_Year", "Total"});
        EXPECT_EQ(DispatchCalculation(code, *empty, nullptr), answer) << code;
        EXPECT_TRUE(empty->bof() && empty->eof()) << code;
    }
}

// The county-operated charter screen's track page has no county school
// tuition fund lines; a track table without those columns fails on the
// first record before anything is written.
TEST(CountyCharterTrackRows, WithoutTheTuitionFundColumnsAnswerFalseUnwritten)
{
    QStringList columns = columnsOf(formulasFor("ATTCOECSTRACK"));
    columns.removeIf([](const QString& column) { return column.contains("CtySchlTutFund"); });
    auto records = recordsetWith(columns);
    addRecord(*records, {{"CtyGrpHomeE", 1.0}, {"CtyGrpHomeT", 999.0}});
    addRecord(*records, {{"CtyGrpHomeE", 2.0}, {"CtyGrpHomeT", 999.0}});
    records->moveLast();
    EXPECT_FALSE(DispatchCalculation("ATTCOECSTRACK", *records, nullptr));
    EXPECT_EQ(records->absolutePosition(), 2);
    records->moveFirst();
    expectFields(*records, {{"CtyGrpHomeT", 999.0}}, "first track");
}

} // namespace
} // namespace calculation_tests
