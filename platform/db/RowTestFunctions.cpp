#include "platform/db/RowTestFunctions.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/value/QuotedValue.h"
#include "platform/value/Utf8.h"
#include "platform/value/Value.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <utility>

namespace platform::db {

namespace {

void numbersOnly(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    for (int i = 0; i < count; ++i) {
        const int type = sqlite3_value_type(arguments[i]);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

// The argument as a whole number of 32 bits, when it is stored as an integer that fits.
bool wholeNumber32(sqlite3_value* argument, std::int32_t& number)
{
    if (sqlite3_value_type(argument) != SQLITE_INTEGER)
        return false;
    const sqlite3_int64 value = sqlite3_value_int64(argument);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    number = static_cast<std::int32_t>(value);
    return true;
}

void wholeNumbers(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    std::int32_t number = 0;
    for (int i = 0; i < count; ++i) {
        if (!wholeNumber32(arguments[i], number)) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

void wholeNumberTest(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    std::int32_t values[RowTestMostArguments];
    if (count > RowTestMostArguments) {
        sqlite3_result_error(context, "too many arguments", -1);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!wholeNumber32(arguments[i], values[i])) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    const auto& test = *static_cast<const WholeNumberRowTest::Test*>(sqlite3_user_data(context));
    try {
        sqlite3_result_int(context, test(values, count) ? 1 : 0);
    } catch (const std::exception&) {
        sqlite3_result_error_nomem(context);
    }
}

constexpr int RowTestFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;

// True for a text of the stored date form "YYYY-MM-DDTHH:MM:SS", as the
// pattern '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
// of GLOB matches it: on the text up to its first zero byte.
bool hasStoredDateForm(const unsigned char* text)
{
    // Each test stops at the zero byte that ends a shorter text.
    const auto digits = [text](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (unsigned(text[i] - '0') > 9)
                return false;
        }
        return true;
    };
    return digits(0, 4) && text[4] == '-' && digits(5, 7) && text[7] == '-' && digits(8, 10) && text[10] == 'T'
        && digits(11, 13) && text[13] == ':' && digits(14, 16) && text[16] == ':' && digits(17, 19) && text[19] == 0;
}

bool readsBackAsStoredDate(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_BLOB:
        return false;
    case SQLITE_TEXT:
        break;
    default:
        return true;
    }
    // sqlite3_value_text must come before sqlite3_value_bytes.
    const unsigned char* text = sqlite3_value_text(value);
    const int bytes = sqlite3_value_bytes(value);
    if (bytes == 0 || hasStoredDateForm(text))
        return true;
    // Any other text is read as a date only when it is one, and that date is
    // bound back in the stored form.
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
    const QDateTime read = parseStoredDate(stored);
    return !read.isValid() || storedDateText(read) == stored;
}

// A text of sound UTF-8 without a zero byte, or null.
bool isSoundText(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT)
        return type == SQLITE_NULL;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int bytes = sqlite3_value_bytes(value);
    return std::memchr(text, 0, size_t(bytes)) == nullptr && isValidUtf8(QByteArrayView(text, bytes));
}

// Null, the empty text or a text that parseStoredDate reads as a date.
bool isStoredDate(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT)
        return type == SQLITE_NULL;
    const unsigned char* text = sqlite3_value_text(value);
    const int bytes = sqlite3_value_bytes(value);
    if (bytes == 0)
        return true;
    if (bytes == 19 && hasStoredDateForm(text)) {
        // The form the program writes, read without the general parser.
        const auto number = [text](int from, int to) {
            int n = 0;
            for (int i = from; i < to; ++i)
                n = n * 10 + (text[i] - '0');
            return n;
        };
        return QDate::isValid(number(0, 4), number(5, 7), number(8, 10))
            && QTime::isValid(number(11, 13), number(14, 16), number(17, 19));
    }
    return parseStoredDate(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes)).isValid();
}

bool isFiniteNumber(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
    case SQLITE_INTEGER:
        return true;
    case SQLITE_FLOAT:
        return std::isfinite(sqlite3_value_double(value));
    default:
        return false;
    }
}

void valuesPass(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (count < 1 || sqlite3_value_type(arguments[0]) != SQLITE_TEXT) {
        sqlite3_result_error(context, "values_pass() takes a text of tests first", -1);
        return;
    }
    const unsigned char* tests = sqlite3_value_text(arguments[0]);
    if (sqlite3_value_bytes(arguments[0]) != count - 1) {
        sqlite3_result_error(context, "values_pass() takes one test for each value", -1);
        return;
    }
    for (int i = 1; i < count; ++i) {
        sqlite3_value* value = arguments[i];
        bool passes = true;
        switch (tests[i - 1]) {
        case 'k':
            passes = sqlite3_value_type(value) != SQLITE_NULL;
            break;
        case 't': {
            const int type = sqlite3_value_type(value);
            passes = type != SQLITE_INTEGER && type != SQLITE_FLOAT;
            break;
        }
        case 'd':
            passes = readsBackAsStoredDate(value);
            break;
        case 'w': {
            std::int32_t number = 0;
            passes = sqlite3_value_type(value) == SQLITE_NULL || wholeNumber32(value, number);
            break;
        }
        case 'n':
            passes = isFiniteNumber(value);
            break;
        case 's':
            passes = isSoundText(value);
            break;
        case 'D':
            passes = isStoredDate(value);
            break;
        default:
            sqlite3_result_error(context, "values_pass() knows the tests 'k', 't', 'd', 'w', 'n', 's' and 'D'", -1);
            return;
        }
        if (!passes) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

// The most characters before the decimal point that a bound of amounts_within may ask for.
constexpr int MostBoundedCharacters = 18;

void amountsWithin(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (count < 1 || sqlite3_value_type(arguments[0]) != SQLITE_INTEGER || sqlite3_value_int64(arguments[0]) < 2
        || sqlite3_value_int64(arguments[0]) > MostBoundedCharacters) {
        sqlite3_result_error(context, "amounts_within() takes a number of characters from 2 to 18 first", -1);
        return;
    }
    const int most = int(sqlite3_value_int64(arguments[0]));
    for (int i = 1; i < count; ++i) {
        sqlite3_value* value = arguments[i];
        double number = 0.0;
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            continue;
        case SQLITE_INTEGER:
            number = double(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            number = sqlite3_value_double(value);
            break;
        default:
            sqlite3_result_int(context, 0);
            return;
        }
        if (!amountWithin(number, most)) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

// A real as a message shows it: as a real also when it is whole (12.0), so
// that it does not read as the integer an integer column takes.
QString realText(double number)
{
    QString text = Value(number).toString();
    const bool written = !std::isfinite(number) || text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('E'))
        || text.contains(QLatin1Char('e'));
    if (!written)
        text += QStringLiteral(".0");
    return text;
}

// A blob in hexadecimal digits, X'...', its first bytes when it is long.
QString blobText(QByteArrayView blob)
{
    const qsizetype most = (MostQuotedCharacters - 4) / 2; // beside the X, two apostrophes and an ellipsis
    const bool cut = blob.size() > most;
    const QByteArray digits = blob.first(cut ? most : blob.size()).toByteArray().toHex().toUpper();
    const QString text = QStringLiteral("\"X'%1%2'\"").arg(QString::fromLatin1(digits), cut ? QString(QChar(0x2026)) : QString());
    return cut ? text + cutValueNote(blob.size(), "bytes") : text;
}

void shownValue(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (count != 1) {
        sqlite3_result_error(context, "shown_value() takes one value", -1);
        return;
    }
    sqlite3_value* value = arguments[0];
    QString shown;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        shown = QStringLiteral("\"\"");
        break;
    case SQLITE_INTEGER:
        shown = QLatin1Char('"') + QString::number(sqlite3_value_int64(value)) + QLatin1Char('"');
        break;
    case SQLITE_FLOAT:
        shown = QLatin1Char('"') + realText(sqlite3_value_double(value)) + QLatin1Char('"');
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        shown = quotedUtf8(QByteArrayView(text, sqlite3_value_bytes(value)));
        break;
    }
    default: {
        const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
        shown = blobText(QByteArrayView(blob, sqlite3_value_bytes(value)));
        break;
    }
    }
    const QByteArray utf8 = shown.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

struct RowTestFunction {
    const char* name;
    void (*function)(sqlite3_context*, int, sqlite3_value**);
};

const RowTestFunction rowTestFunctions[] = {
    {"numbers_only", numbersOnly},
    {"whole_numbers", wholeNumbers},
    {"values_pass", valuesPass},
    {"amounts_within", amountsWithin},
    {"shown_value", shownValue},
};

// Whether the connection knows the function already: adding it again would
// replace it, which SQLite refuses while a statement runs and which makes
// every prepared statement of the connection be prepared again.
bool hasFunction(sqlite3* db, const char* name)
{
    const QByteArray probe = QByteArrayLiteral("SELECT ") + name + QByteArrayLiteral("('')");
    sqlite3_stmt* statement = nullptr;
    const bool known = sqlite3_prepare_v2(db, probe.constData(), int(probe.size()), &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return known;
}

} // namespace

bool amountWithin(double number, int most)
{
    // A whole part of n digits is below 10^n; a sign takes one of the
    // characters. An infinity or a NaN fails both comparisons. The bounds
    // come from a table: this runs for every amount of a file.
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
        1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const double positiveBound
        = most >= 0 && most <= MostBoundedCharacters ? PowersOfTen[most] : std::pow(10.0, double(most));
    return std::signbit(number) ? -number < positiveBound / 10.0 : number < positiveBound;
}

void addRowTestFunctions(Connection& connection)
{
    sqlite3* db = connection.handle();
    const int flags = RowTestFlags;
    for (const RowTestFunction& added : rowTestFunctions) {
        if (hasFunction(db, added.name))
            continue;
        if (sqlite3_create_function_v2(db, added.name, -1, flags, nullptr, added.function, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
    }
}

WholeNumberRowTest::WholeNumberRowTest(Connection& connection, const char* name, Test test)
    : m_connection(connection)
    , m_name(name)
    , m_test(std::move(test))
{
    sqlite3* db = connection.handle();
    if (sqlite3_create_function_v2(db, m_name.c_str(), -1, RowTestFlags, &m_test, wholeNumberTest, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
}

WholeNumberRowTest::~WholeNumberRowTest()
{
    try {
        sqlite3_create_function_v2(
            m_connection.handle(), m_name.c_str(), -1, RowTestFlags, nullptr, nullptr, nullptr, nullptr, nullptr);
    } catch (const DbError&) {
        // a connection closed meanwhile holds no function any more
    }
}

} // namespace platform::db
