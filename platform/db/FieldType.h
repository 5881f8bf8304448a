#pragma once

#include "platform/value/Value.h"

#include <QString>

namespace platform::db {

// The logical type of a column, read from the type the schema declares:
//   INTEGER (and every type naming INT)          -> Long
//   DOUBLE, REAL, FLOAT, NUMERIC, DECIMAL ...    -> Double
//   TEXT, VARCHAR, CHAR, MEMO, CLOB ...          -> Text
//   BOOLEAN, BIT, YESNO                          -> Boolean (stored -1/0)
//   DATETIME, DATE, TIMESTAMP, TIME              -> Date (stored "YYYY-MM-DDTHH:MM:SS")
//   nothing declared (expressions) or any other  -> Variant (values kept as stored)
// Declare long texts as TEXT: a type such as MEMO has NUMERIC affinity in SQLite,
// which turns a digits-only text into a number when it is stored.
enum class FieldType { Variant, Boolean, Long, Double, Date, Text };

FieldType fieldTypeFromDeclared(const QString& declaredType);

// The first number in parentheses of a declared type ("TEXT(30)" gives 30);
// 0 when the type declares no size.
int declaredSize(const QString& declaredType);

// The value a field of the given type holds after it is assigned `value`:
// Empty and Null become Null; numbers, Boolean and number texts convert to a
// Long, Double or Boolean field (a Long field rounds as CLng does); a Date
// field takes a date or a date text (ISO-8601 or M/D/YYYY); a Text field takes
// the text of any value; a Variant field keeps the value as given.
// A value that does not convert throws DbError ("Type mismatch").
Value convertToFieldType(const Value& value, FieldType type);

// True when a field of `type` holds `value` unchanged, so that no conversion is
// needed (convertToFieldType would return a copy of it).
inline bool fitsFieldType(const Value& value, FieldType type)
{
    switch (type) {
    case FieldType::Variant:
        return !value.isEmpty();
    case FieldType::Boolean:
        return value.type() == Value::Type::Boolean;
    case FieldType::Long:
        return value.type() == Value::Type::Long;
    case FieldType::Double:
        return value.type() == Value::Type::Double;
    case FieldType::Date:
        return value.type() == Value::Type::Date;
    case FieldType::Text:
        return value.type() == Value::Type::String;
    }
    return false;
}

// The date a stored text stands for: "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" or
// "YYYY-MM-DD HH:MM:SS" (fractions of seconds ignored). Invalid when not one of these.
QDateTime parseStoredDate(const QString& text);

// The text under which a date is stored: "YYYY-MM-DDTHH:MM:SS".
QString storedDateText(const QDateTime& date);

} // namespace platform::db
