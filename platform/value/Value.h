#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// The variant every field, recordset cell and parameter holds, with the
// conversions and arithmetic of the original Basic runtime:
//   - Empty (never assigned) reads as 0 or "" in arithmetic and text;
//   - Null propagates through arithmetic and concatenation with '+';
//   - Long is 32-bit; Double is IEEE double; Date carries date and time
//     without a time zone; String is a QString.
class Value {
public:
    enum class Type { Empty, Null, Boolean, Long, Double, Date, String };

    Value() = default;
    Value(bool b) : m_type(Type::Boolean), m_bool(b) {}
    Value(int i) : m_type(Type::Long), m_long(i) {}
    Value(std::int64_t i); // kept as Long when it fits 32 bits, else Double
    Value(double d) : m_type(Type::Double), m_double(d) {}
    Value(const QDateTime& dt); // keeps the date and time fields; no valid date gives Null
    Value(const QDate& d);
    Value(const QString& s) : m_type(Type::String), m_string(s) {}
    Value(const char* s);

    static Value null()
    {
        Value v;
        v.m_type = Type::Null;
        return v;
    }
    static Value empty() { return Value(); }

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool isEmptyOrNull() const { return isEmpty() || isNull(); }
    bool isNumeric() const; // Boolean, Long, Double, or a String that parses fully as a number
    bool isNumberType() const { return m_type == Type::Boolean || m_type == Type::Long || m_type == Type::Double; }

    // Conversions. Null converts to 0 / "" / false / invalid date here;
    // callers that must distinguish check isNull() first.
    bool toBool() const;          // CBool: nonzero is true; "True"/"False" texts
    // CLng: rounds half to even; text parsed as a number
    std::int32_t toLong() const { return m_type == Type::Long ? m_long : convertedToLong(); }
    // CDbl: text parsed as a number (invalid text gives 0)
    double toDouble() const { return m_type == Type::Double ? m_double : convertedToDouble(); }
    QDateTime toDateTime() const; // CDate: a Date, or text parsed as M/D/YYYY [h:mm:ss AM];
                                  // the wall-clock fields, under Qt::UTC
    QString toString() const;     // CStr: the fixed text of keyText(); Empty and Null give ""

    // The locale-independent text of the value used wherever records are keyed
    // (certificate keys) and wherever a value is written as text:
    //   Double: up to 15 significant digits, "12.75", "100", "-0.5", "1E+15", "1E-05";
    //   Date: "M/D/YYYY", plus " h:mm:ss AM/PM" when the time is not midnight;
    //   Boolean: "True"/"False"; Null and Empty: "".
    QString keyText() const;

    // For the database layer and Qt models.
    QVariant toVariant() const;
    static Value fromVariant(const QVariant& v);

    // Basic arithmetic. Null in either operand gives Null; Empty counts as 0.
    // Text operands are converted as numbers. Division by zero throws.
    friend Value operator+(const Value& a, const Value& b);
    friend Value operator-(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
    friend Value operator/(const Value& a, const Value& b);
    Value operator-() const;

    // Text concatenation ('&'): Null and Empty count as "".
    static Value concat(const Value& a, const Value& b);

    // Three-valued comparison: empty optional when either side is Null.
    // Numbers compare numerically (Empty as 0), texts without regard to case,
    // a number against a text compares numerically when the text is numeric.
    static std::optional<int> compare(const Value& a, const Value& b);

    // Exact identity of type and content (Null == Null here), for tests and maps.
    bool operator==(const Value& other) const
    {
        if (m_type != other.m_type)
            return false;
        switch (m_type) {
        case Type::Empty:
        case Type::Null:
            return true;
        case Type::Boolean:
            return m_bool == other.m_bool;
        case Type::Long:
            return m_long == other.m_long;
        case Type::Double:
            return m_double == other.m_double;
        case Type::Date:
            return m_julianDay == other.m_julianDay && m_msecsOfDay == other.m_msecsOfDay;
        case Type::String:
            return m_string == other.m_string;
        }
        return false;
    }

private:
    // toLong and toDouble of the other types.
    std::int32_t convertedToLong() const;
    double convertedToDouble() const;

    // Values are held by the hundred thousand in recordsets and copied on every
    // read, so they keep no QDateTime (whose copy and destruction are calls into
    // Qt): a Date keeps its day and its time of day as plain numbers. Only the
    // member of the union that the type names is ever read.
    Type m_type = Type::Empty;
    std::int32_t m_msecsOfDay = 0; // Date: the time of day
    union {
        std::int64_t m_julianDay = 0; // Date: the day
        bool m_bool;
        std::int32_t m_long;
        double m_double;
    };
    QString m_string;
};

// Basic Val(): the number a text begins with. Blanks, tabs and line feeds are
// skipped wherever they stand, '.' is the only decimal separator, "&H"/"&O"
// prefixes read hexadecimal and octal, reading stops at the first character
// that cannot continue the number; a text without a leading number gives 0.
double val(const QString& text);

// Shortest text of a double with at most 15 significant digits, as Basic prints it.
QString doubleText(double d);

} // namespace platform
