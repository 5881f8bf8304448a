// The component's module state and the key texts of the infant entitlement.

#include "calculation/clsCalculate.h"
#include "calculation/modGeneralRoutines.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
namespace general = sumforge::modGeneralRoutines;

// Two objects that never refer to each other act as writer and reader, so a value can pass between
// them only through state held outside both. The PY string must still read empty after the current
// one is set, which holds only while nothing earlier on this thread has set it.
TEST(ConnectionStrings, AreSharedByAllObjectsOfAThreadAndKeptApart)
{
    sumforge::clsCalculate writer;
    sumforge::clsCalculate reader;
    writer.setConnectionString("Data Source=/tmp/current.db");
    EXPECT_EQ(reader.ConnectionString(), "Data Source=/tmp/current.db");
    EXPECT_EQ(general::CurrentConnectionString(), "Data Source=/tmp/current.db");
    EXPECT_EQ(reader.PYConnectionString(), QString());

    reader.setPYConnectionString("Data Source=/tmp/prior.db");
    EXPECT_EQ(writer.PYConnectionString(), "Data Source=/tmp/prior.db");
    EXPECT_EQ(writer.ConnectionString(), "Data Source=/tmp/current.db");

    // Another thread has its own pair, empty until written.
    QString otherCurrent = "unset", otherPrior = "unset";
    // The lambda writes to locals of this test by reference, so the join has to come before they
    // are read. Both start as "unset", which tells an empty answer from no answer.
    std::thread([&] {
        sumforge::clsCalculate other;
        otherCurrent = other.ConnectionString();
        otherPrior = other.PYConnectionString();
        other.setConnectionString("Data Source=/tmp/other.db");
    }).join();
    EXPECT_EQ(otherCurrent, QString());
    EXPECT_EQ(otherPrior, QString());
    // The other thread's last act was to set its own current string; this thread must not see
    // /tmp/other.db.
    EXPECT_EQ(reader.ConnectionString(), "Data Source=/tmp/current.db");
}

// An entitlement record: its key and its SELPA member district and school.
std::unique_ptr<Recordset> entitlementRecord(const std::vector<Value>& key, FieldType type = FieldType::Long)
{
    // Values are stored by index below, so this order is also the order of the key vectors passed
    // in.
    const QStringList columns{"Fiscal_Year", "Period_ID", "County_ID", "School_District_ID", "School_ID",
                              "SelpaAuDist", "SelpaAuDistSchoolId"};
    std::vector<FieldDefinition> fields;
    for (const QString& column : columns)
        fields.emplace_back(column, type);
    auto records = Recordset::createInMemory(fields);
    // An empty key adds no record, which leaves bof and eof both true.
    if (key.empty())
        return records;
    records->addNew();
    for (int i = 0; i < int(key.size()); ++i)
        records->setValue(i, key[std::size_t(i)]);
    records->update();
    return records;
}

const std::vector<Value> sampleKey{2017, 2, 19, 64733, 0, 10017, 0};

TEST(KeyWhereText, NamesTheRecordsKeyLineByLine)
{
    auto records = entitlementRecord(sampleKey);
    EXPECT_EQ(general::BuildKeyWhereText(*records),
              "\rWHERE Fiscal_Year = 2017\rAND Period_ID = 2\rAND County_ID = 19\rAND School_District_ID = 64733"
              "\rAND School_ID = 0\rAND SelpaAuDist = 10017\rAND SelpaAuDistSchoolId = 0");
    // The SELPA condition reads the same record under other names: Au_County takes County_ID (19)
    // and School_District_ID takes SelpaAuDist (10017), not the record's own School_District_ID
    // (64733).
    EXPECT_EQ(general::BuildSelpaWhereText(*records),
              "\rWHERE Fiscal_Year = 2017\rAND Au_County = 19\rAND School_District_ID = 10017\rAND School_ID = 0");
}

TEST(KeyWhereText, BindsTheSameValuesItWrites)
{
    auto records = entitlementRecord(sampleKey);
    const general::KeyCondition key = general::keyCondition(*records);
    EXPECT_EQ(key.sql, "\rWHERE Fiscal_Year = ?\rAND Period_ID = ?\rAND County_ID = ?\rAND School_District_ID = ?"
                       "\rAND School_ID = ?\rAND SelpaAuDist = ?\rAND SelpaAuDistSchoolId = ?");
    // Placeholders bind by position, so the values must come in the order of the columns in the
    // text; otherwise a county would be compared with a period.
    EXPECT_EQ(key.parameters, sampleKey);
    const general::KeyCondition selpa = general::selpaCondition(*records);
    EXPECT_EQ(selpa.parameters, (std::vector<Value>{2017, 19, 10017, 0}));
}

// With no current record to read a key from, both builders answer with empty text and do not
// throw.
TEST(KeyWhereText, IsEmptyForARecordsetWithoutRecords)
{
    auto records = entitlementRecord({});
    ASSERT_TRUE(records->bof() && records->eof());
    EXPECT_EQ(general::BuildKeyWhereText(*records), QString());
    EXPECT_EQ(general::BuildSelpaWhereText(*records), QString());
}

// Only whole numbers reach a statement as key values.
TEST(KeyWhereText, RefusesKeysThatAreNotWholeNumbers)
{
    // Null and Empty are separate cases, and 1e12 is refused for its size although it is whole.
    const std::vector<std::pair<const char*, Value>> badFiscalYears{
        {"Null", Value::null()}, {"Empty", Value()}, {"fraction", 2017.5}, {"text", "2017 OR 1=1"},
        {"number text", "2017"}, {"too large", 1e12},
    };
    for (const auto& [name, fiscalYear] : badFiscalYears) {
        std::vector<Value> key = sampleKey;
        // Fiscal_Year is part of both conditions, so one bad value here reaches both builders. The
        // Variant type lets the field hold text and fractions as they are.
        key[0] = fiscalYear;
        auto records = entitlementRecord(key, FieldType::Variant);
        EXPECT_THROW(general::BuildKeyWhereText(*records), std::invalid_argument) << name;
        EXPECT_THROW(general::BuildSelpaWhereText(*records), std::invalid_argument) << name;
    }
    std::vector<Value> wholeDouble = sampleKey;
    wholeDouble[0] = 2017.0;
    auto records = entitlementRecord(wholeDouble, FieldType::Variant);
    // A double without a fraction is accepted and written as an integer; the closing \r in the
    // expected prefix rules out "2017.0".
    EXPECT_TRUE(general::BuildKeyWhereText(*records).startsWith("\rWHERE Fiscal_Year = 2017\r"));
}

TEST(KeyWhereText, AMissingKeyColumnIsAnError)
{
    // The only column present holds a valid year, so the error comes from a column lookup and has
    // another type than the one for a bad value.
    auto records = Recordset::createInMemory({FieldDefinition("Fiscal_Year", FieldType::Long)});
    records->addNew();
    records->setValue(0, 2017);
    records->update();
    EXPECT_THROW(general::BuildKeyWhereText(*records), platform::db::DbError);
}

} // namespace
