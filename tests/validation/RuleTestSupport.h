#pragma once

#include "tests/support/FreshInstallation.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/value/Value.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace ruleforge::testing {

using platform::Value;
using platform::db::Recordset;

// Field values of one record, by field name.
using Row = std::vector<std::pair<QString, Value>>;

inline constexpr int County = 7;
inline constexpr int District = 12345;

// The key of a record of county 7, district 12345 in 2017.
Row keyOf(int schoolId = 0, int period = 2);
// `base` with the fields of `changes` set (added or replaced).
Row with(Row base, const Row& changes);

// An in-memory recordset of the rows (fields in the order they first appear,
// untyped, so every value stays as given), standing on its first record.
std::unique_ptr<Recordset> recordsOf(const std::vector<Row>& rows);

// One failure row as the caller reads it.
struct Failure {
    QString severity;
    QString lineName;
    QString lineName2;
    QString fieldName;
    QString caption;
    QString message;
    QString key; // "FiscalYear/PeriodID/CountyID/SchoolDistrictID/School_ID", empty parts for Null
    QString residence = QStringLiteral("/"); // "Res_County_ID/Res_School_District_ID"

    bool operator==(const Failure&) const = default;
};
void PrintTo(const Failure& failure, std::ostream* os);

// The key text of a record of keyOf().
QString keyText(int schoolId = 0, int period = 2);

// The rows of a failure recordset, in their order.
std::vector<Failure> failuresOf(const std::shared_ptr<Recordset>& failures);
// One field of every row, as text.
std::vector<QString> columnOf(const std::shared_ptr<Recordset>& failures, const QString& field);

// Sets the state every failure row of a call carries, as the dispatcher does.
void setCallState(const QString& tableName, int formNo, const QString& whereClause);

// A fresh installation whose database the component reads: the module's
// connection string names it, and rows can be put into its tables.
class InstallationFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void insert(const QString& table, const Row& row);
    QString connectionString() const;

    tests::FreshInstallation installation{tests::DemoData::Excluded};
    platform::db::Connection db;
};

} // namespace ruleforge::testing
