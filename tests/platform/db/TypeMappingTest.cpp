/*
 * Checks how declared column types, logical field types and stored SQLite values map onto each
 * other. Two tables of cases drive the functions that need no database: one reads a declaration,
 * the other converts a value to a field type. The other database tests each open a fresh temporary
 * database and fill it with createLeaTable, so no test sees another's changes. Writes go in
 * through a live recordset and are read back with plain SQL, reads go the other way round, so a
 * mistake made alike in both directions still shows.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace platform::db::test {

// One declaration with the logical type and the length expected from it. A size of 0 means that
// the declaration names no length.
struct DeclaredTypeCase {
    const char* declared;
    FieldType type;
    int size;
    // googletest finds this by argument lookup and prints it in place of the struct's raw bytes.
    // The quotes keep the empty declaration visible in a test listing.
    friend void PrintTo(const DeclaredTypeCase& c, std::ostream* out) { *out << '"' << c.declared << '"'; }
};

class DeclaredTypeTest : public ::testing::TestWithParam<DeclaredTypeCase> {};

// Type and size come from two separate functions fed the same string. Both checks are EXPECT, so a
// wrong type doesn't hide a wrong size.
TEST_P(DeclaredTypeTest, MapsToLogicalTypeAndSize)
{
    const DeclaredTypeCase& c = GetParam();
    EXPECT_EQ(fieldTypeFromDeclared(QString::fromLatin1(c.declared)), c.type) << c.declared;
    EXPECT_EQ(declaredSize(QString::fromLatin1(c.declared)), c.size) << c.declared;
}

// The cases fix that letter case and blanks inside the parentheses don't matter, that the first of
// two numbers is the size, so NUMERIC(10,2) gives 10, and that an empty declaration or BLOB falls
// back to Variant.
INSTANTIATE_TEST_SUITE_P(Schema, DeclaredTypeTest, ::testing::Values(
    DeclaredTypeCase{"INTEGER", FieldType::Long, 0},
    DeclaredTypeCase{"int", FieldType::Long, 0},
    DeclaredTypeCase{"BIGINT", FieldType::Long, 0},
    DeclaredTypeCase{"DOUBLE", FieldType::Double, 0},
    DeclaredTypeCase{"REAL", FieldType::Double, 0},
    DeclaredTypeCase{"FLOAT", FieldType::Double, 0},
    DeclaredTypeCase{"NUMERIC(10,2)", FieldType::Double, 10},
    DeclaredTypeCase{"TEXT", FieldType::Text, 0},
    DeclaredTypeCase{"TEXT(30)", FieldType::Text, 30},
    DeclaredTypeCase{"varchar( 255 )", FieldType::Text, 255},
    DeclaredTypeCase{"CHAR(20)", FieldType::Text, 20},
    DeclaredTypeCase{"MEMO", FieldType::Text, 0},
    DeclaredTypeCase{"BOOLEAN", FieldType::Boolean, 0},
    DeclaredTypeCase{"BIT", FieldType::Boolean, 0},
    DeclaredTypeCase{"DATETIME", FieldType::Date, 0},
    DeclaredTypeCase{"date", FieldType::Date, 0},
    DeclaredTypeCase{"", FieldType::Variant, 0},
    DeclaredTypeCase{"BLOB", FieldType::Variant, 0}));

TEST(TypeMappingTest, StoresBooleansAsMinusOneAndZeroAndDatesAsIsoText)
{
    TempDatabase db;
    db.createLeaTable();
    auto rs = Recordset::openLive(db.connection, QStringLiteral("SELECT * FROM Lea WHERE Name = 'birch'"));
    rs->setValue(QStringLiteral("Active"), Value(true));
    // A leap day with a one-digit minute and second: the stored text has to pad them, giving
    // 23:05:09 and not 23:5:9.
    rs->setValue(QStringLiteral("Checked"), Value(QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9))));
    rs->setValue(QStringLiteral("Note"), Value::null());
    rs->update();

    // typeof tells the storage class, and CAST turns the value into text inside the database. Both
    // are expressions without a base column, so the mapping to Boolean or Date can't change what
    // is compared here.
    const auto stored = db.connection.query(QStringLiteral(
        "SELECT typeof(Active), CAST(Active AS TEXT), typeof(Checked), CAST(Checked AS TEXT), typeof(Note) "
        "FROM Lea WHERE Name = 'birch'"));
    EXPECT_EQ(stored->value(0).toString(), QStringLiteral("integer"));
    EXPECT_EQ(stored->value(1).toString(), QStringLiteral("-1"));
    EXPECT_EQ(stored->value(2).toString(), QStringLiteral("text"));
    EXPECT_EQ(stored->value(3).toString(), QStringLiteral("2024-02-29T23:05:09"));
    // A null is stored as NULL itself, not as empty text, whose typeof would be text.
    EXPECT_EQ(stored->value(4).toString(), QStringLiteral("null"));

    // The same recordset is written a second time, so it has to stay on its row and remain
    // writable after update().
    rs->setValue(QStringLiteral("Active"), Value(false));
    rs->update();
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT CAST(Active AS TEXT) FROM Lea WHERE Name = 'birch'")).toString(),
              QStringLiteral("0"));
}

TEST(TypeMappingTest, ReadsStoredValuesAsTheirLogicalType)
{
    TempDatabase db;
    db.createLeaTable();
    // Any nonzero number reads as true, as older files may hold 1 for Yes.
    db.connection.execute(QStringLiteral("UPDATE Lea SET Active = 1 WHERE Name = 'birch'"));
    // The order is needed: the checks below walk the rows one by one with moveNext() and expect
    // Alder first.
    auto rs = db.connection.query(QStringLiteral("SELECT * FROM Lea ORDER BY County_ID, District_ID"));

    EXPECT_EQ(rs->value(QStringLiteral("County_ID")), Value(1));
    EXPECT_EQ(rs->value(QStringLiteral("Amount")), Value(1.5));
    EXPECT_EQ(rs->value(QStringLiteral("Active")), Value(true));
    EXPECT_EQ(rs->value(QStringLiteral("Checked")), Value(QDateTime(QDate(2024, 1, 31), QTime(8, 15))));
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("Alder"));
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Active")), Value(true));
    // A NULL in a date column reads as a null value, not as an invalid date.
    EXPECT_TRUE(rs->value(QStringLiteral("Checked")).isNull());
    rs->moveNext();
    EXPECT_TRUE(rs->value(QStringLiteral("Amount")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("Note")).isNull());
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Active")), Value(false));
}

TEST(TypeMappingTest, ExpressionColumnsKeepTheirStoredValues)
{
    TempDatabase db;
    db.createLeaTable();
    auto rs = db.connection.query(QStringLiteral("SELECT count(*) AS n, max(Amount) AS top, 'x' || Name AS label FROM Lea"));
    // A computed column belongs to no table, so there is no declaration to map. Its type is
    // Variant and its value keeps the class the database gave it: 4 as an integer, 4.5 as a
    // double.
    EXPECT_EQ(rs->fieldDefinition(0).type, FieldType::Variant);
    EXPECT_TRUE(rs->fieldDefinition(0).baseTable.isEmpty());
    EXPECT_EQ(rs->value(QStringLiteral("n")), Value(4));
    EXPECT_EQ(rs->value(QStringLiteral("top")), Value(4.5));
    // Name stands beside aggregates without a GROUP BY, so its value is taken from one of the
    // rows. Only the type is checked.
    EXPECT_EQ(rs->value(QStringLiteral("label")).type(), Value::Type::String);
}

TEST(TypeMappingTest, TextThatIsNoDateStaysText)
{
    TempDatabase db;
    db.createLeaTable();
    db.connection.execute(QStringLiteral("UPDATE Lea SET Checked = '__/__/____' WHERE Name = 'birch'"));
    auto rs = db.connection.query(QStringLiteral("SELECT Checked FROM Lea WHERE Name = 'birch'"));
    // Text that can't be read as a date comes back unchanged instead of as null or an error, so
    // what the user's file holds isn't lost on reading.
    EXPECT_EQ(rs->value(0), Value("__/__/____"));
}

// A value, the field type it is written to and the value expected. The label is also turned into
// the test's name, so it has to be unique in the table.
struct ConversionCase {
    const char* label;
    Value given;
    FieldType type;
    Value expected;
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.label; }
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, WritingConvertsToTheFieldType)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(convertToFieldType(c.given, c.type), c.expected) << c.label;
}

// A default-made Value counts as null, and null stays null for Long and Text alike. True becomes
// -1 in a Long field, the same number a Boolean field stores, and Variant passes its value through
// untouched.
INSTANTIATE_TEST_SUITE_P(Fields, ConversionTest, ::testing::Values(
    ConversionCase{"empty to null", Value(), FieldType::Long, Value::null()},
    ConversionCase{"null stays null in text", Value::null(), FieldType::Text, Value::null()},
    ConversionCase{"number text to long", Value("42"), FieldType::Long, Value(42)},
    ConversionCase{"double to long", Value(7.0), FieldType::Long, Value(7)},
    ConversionCase{"true to long", Value(true), FieldType::Long, Value(-1)},
    ConversionCase{"long to double", Value(3), FieldType::Double, Value(3.0)},
    ConversionCase{"number to text", Value(12), FieldType::Text, Value("12")},
    ConversionCase{"minus one to boolean", Value(-1), FieldType::Boolean, Value(true)},
    ConversionCase{"zero to boolean", Value(0), FieldType::Boolean, Value(false)},
    ConversionCase{"False text to boolean", Value("False"), FieldType::Boolean, Value(false)},
    ConversionCase{"iso text to date", Value("2024-03-01T10:00:00"), FieldType::Date,
                   Value(QDateTime(QDate(2024, 3, 1), QTime(10, 0)))},
    ConversionCase{"variant keeps type", Value(2.5), FieldType::Variant, Value(2.5)}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) {
        // googletest takes only letters, digits and underscores in a parameter name, so "true to
        // long" becomes true_to_long. A label with other punctuation would be rejected when the
        // tests are registered.
        return QString::fromLatin1(info.param.label).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// A value that doesn't convert throws instead of turning into null or zero, so a bad entry can't
// replace stored data unnoticed.
TEST(ConversionTest, ValueThatDoesNotFitIsRefused)
{
    EXPECT_THROW(convertToFieldType(Value("abc"), FieldType::Long), DbError);
    EXPECT_THROW(convertToFieldType(Value("abc"), FieldType::Double), DbError);
    EXPECT_THROW(convertToFieldType(Value("maybe"), FieldType::Boolean), DbError);
    EXPECT_THROW(convertToFieldType(Value("not a date"), FieldType::Date), DbError);
    // A valid date with a null QTime, which Qt takes as midnight. Even such a whole day isn't
    // turned into a number.
    EXPECT_THROW(convertToFieldType(Value(QDateTime(QDate(2024, 1, 1), QTime())), FieldType::Long), DbError);
}

} // namespace platform::db::test
