// The infant program entitlement on a fixture database: the worked values of
// one member district and each way the calculation fails.

#include "CalculationRecords.h"

#include "calculation/modGeneralRoutines.h"
#include "platform/db/Connection.h"
#include "tests/support/FreshInstallation.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace calculation_tests {
namespace {

using platform::Value;
using platform::db::Connection;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
using sumforge::modGeneralRoutines::DispatchCalculation;

// The code by which DispatchCalculation chooses the infant calculation.
const QString formCode = "INFANTFUNDINGBP";

// The columns the calculation writes, in the order it writes them.
const QStringList writtenColumns{
    "CY1AideRate", "CYDISrate",
    "P1AllocSDC1Se", "P1AllocSDC2Se", "P1AllocSDC1NSe", "P1AllocSDC2Nse", "P1AllocResSplt", "P1AllocDIS",
    "P1AllocSDC1SeOp", "P1AllocSDC2SeOp", "P1AllocSDC1NSeOp", "P1AllocSDC2NseOp", "P1AllocResSpltOp", "P1AllocDISOp",
    "P2AllocSDC1Se", "P2AllocSDC2Se", "P2AllocSDC1NSe", "P2AllocSDC2Nse", "P2AllocResSplt", "P2AllocDIS",
    "P2AllocSDC1SeOp", "P2AllocSDC2SeOp", "P2AllocSDC1NSeOp", "P2AllocSDC2NseOp", "P2AllocResSpltOp", "P2AllocDISOp",
    "P1P2AllocSDC1Se", "P1P2AllocSDC2Se", "P1P2AllocSDC1NSe", "P1P2AllocSDC2Nse", "P1P2AllocResSplt", "P1P2AllocDIS",
    "P1P2AllocSDC1SeOp", "P1P2AllocSDC2SeOp", "P1P2AllocSDC1NSeOp", "P1P2AllocSDC2NseOp", "P1P2AllocResSpltOp",
    "P1P2AllocDISOp", "P1P2TotalAlloc", "P1P2TotalOp",
    "Actual_county", "SchoolDistrictName", "SDCrate", "CYSDCrate", "RSPrate", "CYRSPrate", "DISrate", "Aiderate",
    "CY2AideRate", "SSR", "NSSSR", "SSSR",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16", "C17",
    "C18", "C19",
    "COLASDC", "COLARSP", "COLADIS", "COLAAides",
};

// Runs parallel to recordKey: makeRecord pairs the two lists by index, so a change of order in one
// needs the same change in the other.
const QStringList keyColumns{"Fiscal_Year", "Period_ID", "County_ID", "School_District_ID",
                             "School_ID", "SelpaAuDist", "SelpaAuDistSchoolId"};
// The SELPA's administrative unit (county 31, district 73973) allocating
// units to its member district 10017 of county 19, at P-2 of 2017.
const std::vector<Value> recordKey{2017, 2, 31, 73973, 0, 10017, 0};

// Markers that none of the expected results equals. A column counts as written once its value
// differs from its marker, so a result that happened to equal it would be taken for unwritten.
const Value unsetNumber = -999.25;
const Value unsetText = "unset";

// Decides both the field type and the marker of a column; the district name is the one text among
// the written columns.
bool isText(const QString& column)
{
    return column.compare("SchoolDistrictName", Qt::CaseInsensitive) == 0;
}

// Each of the 24 unit columns, with its P-1 and P-2 values below: the
// averages are 5.5, 2, 1.5, 3, 3, 2 allocated and 3, 2, 2, 4, 1.5 operated.
const char* const allocationInsert =
    "INSERT INTO InfantFundingAllocation (County_ID, School_District_ID, Fiscal_Year, Period_ID, School_ID, "
    "SelpaAuDist, SelpaAuDistSchoolId, "
    "P1AllocSDC1Se, P1AllocSDC2Se, P1AllocSDC1NSe, P1AllocSDC2Nse, P1AllocResSplt, P1AllocDIS, "
    "P1AllocSDC1SeOp, P1AllocSDC2SeOp, P1AllocSDC1NSeOp, P1AllocSDC2NseOp, P1AllocResSpltOp, P1AllocDISOp, "
    "P2AllocSDC1Se, P2AllocSDC2Se, P2AllocSDC1NSe, P2AllocSDC2Nse, P2AllocResSplt, P2AllocDIS, "
    "P2AllocSDC1SeOp, P2AllocSDC2SeOp, P2AllocSDC1NSeOp, P2AllocSDC2NseOp, P2AllocResSpltOp, P2AllocDISOp, "
    "InDTSCert, InDTSClass) VALUES (31, 73973, 2017, ?, 0, 10017, 0, "
    "?, 2, 1, 3, 2, 1,  3, 1, 2, 4, 1, 5,  7, 2, 2, 3, 4, 3,  3, 3, 2, 4, 2, 6,  1.5, 2)";

// Members are public so that the failure cases below can arrange them.
class InfantEntitlement : public ::testing::Test {
public:
    // Builds the state that the cases start from and then alter: one year of rates, one allocation
    // row, the connection string and a record of markers. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        database.open(installation.databasePath());
        // The 2016 rows here and in LeaSelpaParams hold ones in place of the real rates, so a
        // query that ignored the year could pick them up and give visibly different amounts.
        database.execute("INSERT INTO Param (Fiscal_Year, COLASDC, COLARSP, COLADIS, COLAAides, InfantProrationFactor) "
                         "VALUES (2017, 100, 50, 20, 10, 0.5), (2016, 1, 1, 1, 1, 1)");
        // The rate row belongs to the member district (county 19, district 10017) and is found
        // through its Au_County of 31, which is the County_ID of the record.
        database.execute("INSERT INTO LeaSelpaParams (County_Id, School_District_ID, Fiscal_Year, School_ID, "
                         "SchoolDistrictName, Au_County, SDCrate, RSPrate, DISrate, Aiderate, SSR, NSSSR, SSSR) "
                         "VALUES (19, 10017, 2017, 0, 'Mesa Verde Unified', 31, 1000, 500, 180, 90, 0.1, 0.2, 0.3), "
                         "(19, 10017, 2016, 0, 'Mesa Verde Unified', 31, 1, 1, 1, 1, 1, 1, 1)");
        // The two placeholders are Period_ID and P1AllocSDC1Se: this is the P-2 row with 4 units,
        // which average with the fixed 7 of P-2 to 5.5.
        database.execute(allocationInsert, {2, 4});
        useDatabase(installation.databasePath());
        record = makeRecord();
    }

    void useDatabase(const QString& path)
    {
        // The calculation takes its database from this per-thread string, not from the fixture's
        // own connection, so it must be set on the thread that calls calculate().
        sumforge::modGeneralRoutines::SetCurrentConnectionString(
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False");
    }

    // One entitlement record with every written column unset. The key
    // columns are Variant so that a case can give them any value.
    static std::unique_ptr<Recordset> makeRecord(const QString& omittedKey = QString(),
                                                 FieldType nameType = FieldType::Text)
    {
        std::vector<FieldDefinition> fields;
        // Leaving out one key column arranges the failure of a key lookup; the other columns keep
        // their order.
        for (const QString& column : keyColumns) {
            if (column != omittedKey)
                fields.emplace_back(column, FieldType::Variant);
        }
        for (const QString& column : writtenColumns)
            fields.emplace_back(column, isText(column) ? nameType : FieldType::Double);
        auto records = Recordset::createInMemory(fields);
        records->addNew();
        for (int i = 0; i < keyColumns.size(); ++i) {
            if (keyColumns[i] != omittedKey)
                records->setValue(keyColumns[i], recordKey[std::size_t(i)]);
        }
        // When the name column is given a numeric type it cannot take the text marker, so it gets
        // the number instead.
        for (const QString& column : writtenColumns)
            records->setValue(column, isText(column) && nameType == FieldType::Text ? unsetText : unsetNumber);
        records->update();
        return records;
    }

    // Calculates the current record, remembering its values before.
    bool calculate()
    {
        // The snapshot is taken immediately before the dispatch, so changes that a case makes to
        // the record beforehand do not count as written columns. Off a record there is nothing to
        // read and the snapshot stays empty.
        before.clear();
        if (!record->bof() && !record->eof()) {
            for (const QString& column : writtenColumns)
                before.push_back(record->value(column));
        }
        return DispatchCalculation(formCode, *record, nullptr);
    }

    // How many columns, from the first in the order of writing, were written;
    // expects every later one to be unset still.
    int columnsWritten()
    {
        // Counts up to the first column that still equals its snapshot, then requires the rest to
        // be unset too. The count therefore tells exactly where a calculation stopped, provided
        // that writtenColumns keeps the order of writing. Call it only after calculate() has run
        // on a record.
        int written = 0;
        while (written < writtenColumns.size() && !isUnset(written))
            ++written;
        for (int i = written; i < writtenColumns.size(); ++i)
            EXPECT_TRUE(isUnset(i)) << writtenColumns[i].toStdString() << " written out of order";
        return written;
    }

    // Whether every written column still holds the value makeRecord gave it.
    bool untouched()
    {
        // Compares with the markers and not with the snapshot, so it also serves for a record that
        // calculate() never ran on.
        for (const QString& column : writtenColumns) {
            if (record->value(column) != (isText(column) ? unsetText : unsetNumber))
                return false;
        }
        return true;
    }

    bool isUnset(int column)
    {
        // The checked access throws if no snapshot was taken, where plain indexing would read past
        // the end.
        return record->value(writtenColumns[column]) == before.at(std::size_t(column));
    }

    // Members are destroyed in reverse order, so the connection goes before the installation whose
    // database it has open. Keep this declaration ahead of it.
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    Connection database;
    std::unique_ptr<Recordset> record;
    std::vector<Value> before; // the written columns of the record calculated last, before
};

// Each current-year rate is the base rate plus its COLA, for example 1000 + 100 = 1100, and each
// amount uses the lesser of allocated and operated units: the 5.5 allocated against 3 operated
// gives C1 = 3 x (1100 + 100) = 3600. NSSSR raises the resource specialist and DIS amounts as
// well, as in 975 x 0.2 = 195. C17 adds the four raised amounts, 8060 + 6840 + 1170 + 480 = 16550,
// and C18 halves it to 8275.
TEST_F(InfantEntitlement, FillsTheRecordFromTheRatesAndUnits)
{
    ASSERT_TRUE(calculate());
    const Values expected{
        {"CY1AideRate", 100.0}, {"CYDISrate", 200.0},
        {"P1AllocSDC1Se", 4.0}, {"P1AllocSDC2Se", 2.0}, {"P1AllocSDC1NSe", 1.0}, {"P1AllocSDC2Nse", 3.0},
        {"P1AllocResSplt", 2.0}, {"P1AllocDIS", 1.0}, {"P1AllocSDC1SeOp", 3.0}, {"P1AllocSDC2SeOp", 1.0},
        {"P1AllocSDC1NSeOp", 2.0}, {"P1AllocSDC2NseOp", 4.0}, {"P1AllocResSpltOp", 1.0}, {"P1AllocDISOp", 5.0},
        {"P2AllocSDC1Se", 7.0}, {"P2AllocSDC2Se", 2.0}, {"P2AllocSDC1NSe", 2.0}, {"P2AllocSDC2Nse", 3.0},
        {"P2AllocResSplt", 4.0}, {"P2AllocDIS", 3.0}, {"P2AllocSDC1SeOp", 3.0}, {"P2AllocSDC2SeOp", 3.0},
        {"P2AllocSDC1NSeOp", 2.0}, {"P2AllocSDC2NseOp", 4.0}, {"P2AllocResSpltOp", 2.0}, {"P2AllocDISOp", 6.0},
        // (4 + 7) / 2 is a true division.
        {"P1P2AllocSDC1Se", 5.5}, {"P1P2AllocSDC2Se", 2.0}, {"P1P2AllocSDC1NSe", 1.5}, {"P1P2AllocSDC2Nse", 3.0},
        {"P1P2AllocResSplt", 3.0}, {"P1P2AllocDIS", 2.0}, {"P1P2AllocSDC1SeOp", 3.0}, {"P1P2AllocSDC2SeOp", 2.0},
        {"P1P2AllocSDC1NSeOp", 2.0}, {"P1P2AllocSDC2NseOp", 4.0}, {"P1P2AllocResSpltOp", 1.5},
        // DIS operated: 1.5 certificated + 2 classified x (100 / 200).
        {"P1P2AllocDISOp", 2.5}, {"P1P2TotalAlloc", 17.0}, {"P1P2TotalOp", 15.0},
        {"Actual_county", 19.0}, {"SDCrate", 1000.0}, {"CYSDCrate", 1100.0}, {"RSPrate", 500.0},
        {"CYRSPrate", 550.0}, {"DISrate", 180.0}, {"Aiderate", 90.0}, {"CY2AideRate", 200.0}, {"SSR", 0.1},
        {"NSSSR", 0.2}, {"SSSR", 0.3},
        // Severe classes: 3 units at 1100 + 100, 2 (both averages) at 1100 + 200; raised by SSSR.
        {"C1", 3600.0}, {"C2", 2600.0}, {"C3", 6200.0}, {"C4", 1860.0}, {"C5", 8060.0},
        // Non-severe classes: 1.5 units at 1200, 3 at 1300; raised by NSSSR.
        {"C6", 1800.0}, {"C7", 3900.0}, {"C8", 5700.0}, {"C9", 1140.0}, {"C10", 6840.0},
        // Resource specialists: 1.5 units at 550 + 100. DIS: 2 units at 200.
        {"C11", 975.0}, {"C12", 195.0}, {"C13", 1170.0}, {"C14", 400.0}, {"C15", 80.0}, {"C16", 480.0},
        {"C17", 16550.0}, {"C18", 0.5}, {"C19", 8275.0},
        {"COLASDC", 100.0}, {"COLARSP", 50.0}, {"COLADIS", 20.0}, {"COLAAides", 10.0},
    };
    expectFields(*record, expected, "entitlement");
    EXPECT_EQ(record->value("SchoolDistrictName"), Value("Mesa Verde Unified"));
    // The full length of writtenColumns: 2 rates, 24 unit counts, 12 averages, 2 totals, 12
    // rate-row fields, 19 amounts and 4 COLA values.
    EXPECT_EQ(columnsWritten(), 75);
    EXPECT_EQ(record->absolutePosition(), 1);
}

TEST_F(InfantEntitlement, WithoutClassifiedStaffTheDisUnitsAreTheCertificatedOnes)
{
    database.execute("UPDATE InfantFundingAllocation SET InDTSClass = 0");
    // These rates give 3 + 10 = 13 for an aide and 7 + 20 = 27 for DIS. Their ratio has no exact
    // double, but multiplied by 0 classified staff it adds nothing, so the units are exactly 1.5.
    database.execute("UPDATE LeaSelpaParams SET DISrate = 7, Aiderate = 3");
    ASSERT_TRUE(calculate());
    expectFields(*record, {{"P1P2AllocDISOp", 1.5}, {"CYDISrate", 27.0}, {"CY1AideRate", 13.0}}, "no classified staff");
}

TEST_F(InfantEntitlement, AProrationFactorOfOneKeepsTheWholeEntitlement)
{
    // C19 is C17 times C18, so a factor of 1 must leave both amounts equal.
    database.execute("UPDATE Param SET InfantProrationFactor = 1");
    ASSERT_TRUE(calculate());
    expectFields(*record, {{"C18", 1.0}, {"C17", 16550.0}, {"C19", 16550.0}}, "proration 1");
}

TEST_F(InfantEntitlement, ThePeriodOfTheRecordSelectsItsAllocationRow)
{
    database.execute(allocationInsert, {1, 8}); // P-1 row: P1AllocSDC1Se 8
    // Both allocation rows now exist and only the period tells them apart. With the P-1 row the
    // average is (8 + 7) / 2 = 7.5, while the rates stay as they were because the fixture's rate
    // and parameter rows carry no period.
    record->setValue("Period_ID", 1);
    ASSERT_TRUE(calculate());
    expectFields(*record, {{"P1AllocSDC1Se", 8.0}, {"P1P2AllocSDC1Se", 7.5}, {"CY1AideRate", 100.0},
                           {"SDCrate", 1000.0}, {"COLASDC", 100.0}},
                 "P-1");
}

TEST_F(InfantEntitlement, TheFirstMatchingRateRowSuppliesEveryRate)
{
    // A second member-district row under the same administrative unit, from
    // another county: the query matches both.
    database.execute("INSERT INTO LeaSelpaParams (County_Id, School_District_ID, Fiscal_Year, School_ID, "
                     "SchoolDistrictName, Au_County, SDCrate, RSPrate, DISrate, Aiderate, SSR, NSSSR, SSSR) "
                     "VALUES (20, 10017, 2017, 0, 'Other', 31, 2000, 600, 280, 190, 1, 2, 3)");
    ASSERT_TRUE(calculate());
    // Which of the two rows comes first is left open. The county written shows which one was used,
    // and the other fields must then come from that same row; a mixture such as 1000 with 600
    // would fail.
    const bool first = record->value("Actual_county").toLong() == 19;
    expectFields(*record, {{"SDCrate", first ? 1000.0 : 2000.0}, {"RSPrate", first ? 500.0 : 600.0},
                           {"DISrate", first ? 180.0 : 280.0}, {"Aiderate", first ? 90.0 : 190.0},
                           {"SSSR", first ? 0.3 : 3.0}},
                 "one row");
    EXPECT_EQ(record->value("SchoolDistrictName"), Value(first ? "Mesa Verde Unified" : "Other"));
}

TEST_F(InfantEntitlement, ANullDistrictNameIsWrittenAsEmptyText)
{
    database.execute("UPDATE LeaSelpaParams SET SchoolDistrictName = NULL");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(record->value("SchoolDistrictName"), Value(""));
}

// A comparison with Null is not true, so the lesser of a Null and a number is
// the second value: a Null allocation takes the operated units, a Null
// operated count makes the line and every sum over it Null.
TEST_F(InfantEntitlement, NullUnitsInTheLesserOfChoice)
{
    // For the allocation, (Null + 7) / 2 is Null, so the 3 operated units are used and C1 stays 3
    // x 1200 = 3600. For the operated count, (1 + Null) / 2 is Null and so is the lesser of it and
    // 2; from C2 that passes into C3, C17 and C19. The non-severe amounts do not touch either
    // line, so C10 keeps its value.
    database.execute("UPDATE InfantFundingAllocation SET P1AllocSDC1Se = NULL, P2AllocSDC2SeOp = NULL");
    ASSERT_TRUE(calculate());
    expectFields(*record, {{"P1P2AllocSDC1Se", Value::null()}, {"C1", 3600.0}, {"P1P2AllocSDC2SeOp", Value::null()},
                           {"C2", Value::null()}, {"C3", Value::null()}, {"C17", Value::null()},
                           {"C19", Value::null()}, {"P1P2TotalAlloc", Value::null()}, {"C10", 6840.0}},
                 "Null units");
}

TEST_F(InfantEntitlement, WorksOnTheCurrentRecordOnly)
{
    // A second record after the first; the first stays current and untouched.
    record->addNew();
    for (int i = 0; i < keyColumns.size(); ++i)
        record->setValue(keyColumns[i], recordKey[std::size_t(i)]);
    for (const QString& column : writtenColumns)
        record->setValue(column, isText(column) ? unsetText : unsetNumber);
    record->update();
    // The calculation works on whichever record is current, so the position has to be put on the
    // first record before the call.
    record->moveFirst();
    ASSERT_TRUE(calculate());
    EXPECT_EQ(record->absolutePosition(), 1);
    EXPECT_EQ(columnsWritten(), 75);
    record->moveNext();
    EXPECT_TRUE(untouched());
}

TEST_F(InfantEntitlement, WithoutACurrentRecordAnswersFalse)
{
    // Covers both positions off the records, after the last and before the first. Each must be
    // unchanged after the call, since the calculation may not move to a record on its own.
    record->moveLast();
    record->moveNext();
    EXPECT_FALSE(calculate());
    EXPECT_TRUE(record->eof());
    record->moveFirst();
    record->movePrevious();
    EXPECT_FALSE(calculate());
    EXPECT_TRUE(record->bof());
    // untouched() reads the current record, so the position has to return to it first.
    record->moveFirst();
    EXPECT_TRUE(untouched());

    // A recordset with no records is at both ends at once, a third way of having no current
    // record.
    auto empty = Recordset::createInMemory({FieldDefinition("Fiscal_Year")});
    EXPECT_FALSE(DispatchCalculation(formCode, *empty, nullptr));
}

TEST_F(InfantEntitlement, NeverCreatesADatabaseThatIsMissing)
{
    const QString missing = installation.basePath() + "/Data/none.db";
    useDatabase(missing);
    EXPECT_FALSE(calculate());
    // The false answer alone is not enough: opening could create an empty file first and fail only
    // at the first query.
    EXPECT_FALSE(QFile::exists(missing));
}

// One way to make the calculation fail: arrange alters the fixture after SetUp, and columnsWritten
// is how many columns are filled before the failure stops it.
struct FailureCase {
    const char* name;
    std::function<void(InfantEntitlement&)> arrange;
    int columnsWritten;
};

// Joins the fixture to the parameter interface, so each case gets a new database and record from
// the inherited SetUp.
class InfantEntitlementFailure : public InfantEntitlement, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InfantEntitlementFailure, AnswersFalseWithTheColumnsBeforeTheFailureWritten)
{
    // Has to precede calculate(), because some cases replace the record and the snapshot must be
    // taken from the replacement.
    GetParam().arrange(*this);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(columnsWritten(), GetParam().columnsWritten);
    EXPECT_EQ(record->absolutePosition(), 1);
}

// The counts follow the order of work. The connection, the key, the parameter row and the rate row
// are needed before the first write, so failures there leave 0. The two rates come next, then the
// allocation row is needed: 2. The 24 unit counts and 11 averages bring the count to 37, where the
// DIS operated units need a division. The two totals, that value and the county make 41, just
// before the district name, which a Long column refuses.
const FailureCase failureCases[] = {
    {"no_connection_string", [](InfantEntitlement&) { sumforge::modGeneralRoutines::SetCurrentConnectionString(QString()); }, 0},
    {"a_database_that_does_not_exist", [](InfantEntitlement& t) { t.useDatabase(t.installation.basePath() + "/Data/none.db"); }, 0},
    {"a_statement_that_fails", [](InfantEntitlement& t) { t.database.execute("DROP TABLE Param"); }, 0},
    {"a_null_key", [](InfantEntitlement& t) { t.record->setValue("Period_ID", Value::null()); }, 0},
    {"a_fractional_key", [](InfantEntitlement& t) { t.record->setValue("School_ID", 0.5); }, 0},
    {"a_key_that_is_text", [](InfantEntitlement& t) { t.record->setValue("County_ID", "31 OR 1=1"); }, 0},
    {"a_missing_key_column", [](InfantEntitlement& t) { t.record = InfantEntitlement::makeRecord("SelpaAuDistSchoolId"); }, 0},
    {"no_parameter_row_for_the_year", [](InfantEntitlement& t) { t.database.execute("DELETE FROM Param WHERE Fiscal_Year = 2017"); }, 0},
    {"no_rate_row", [](InfantEntitlement& t) { t.database.execute("UPDATE LeaSelpaParams SET Au_County = 30"); }, 0},
    {"no_allocation_row", [](InfantEntitlement& t) { t.database.execute("DELETE FROM InfantFundingAllocation"); }, 2},
    {"a_DIS_rate_of_zero",
     [](InfantEntitlement& t) {
         // Both parts must be zero, since the divisor is their sum: with DISrate alone at 0 it
         // would still be 20 and the division would succeed.
         t.database.execute("UPDATE Param SET COLADIS = 0");
         t.database.execute("UPDATE LeaSelpaParams SET DISrate = 0");
     },
     37},
    {"a_value_its_column_refuses", [](InfantEntitlement& t) { t.record = InfantEntitlement::makeRecord(QString(), FieldType::Long); }, 41},
};

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, which is why the cases are named with underscores.
INSTANTIATE_TEST_SUITE_P(Cases, InfantEntitlementFailure, ::testing::ValuesIn(failureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace calculation_tests
