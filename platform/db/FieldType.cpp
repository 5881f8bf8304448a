/*
 * Maps the column types a schema declares to logical field types and fits values to them. The type
 * and the size of a declared text are each worked out by a plain function and remembered in a memo
 * per thread. Stored dates are read and written in one ISO layout. convertToFieldType ends in a
 * value the field can hold, in Null or in a DbError.
 */
#include "platform/db/FieldType.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <QRegularExpression>

#include <exception>
#include <initializer_list>

namespace platform::db {

namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool isOneOf(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text == QLatin1String(word))
            return true;
    }
    return false;
}

[[noreturn]] void typeMismatch(const Value& value)
{
    throw DbError(QStringLiteral("Type mismatch: \"%1\" does not fit the field").arg(value.keyText()),
                  DbError::Misuse);
}

// The answers for declared types already read: the same few texts come
// again for every column and every recordset of a table. Kept per thread,
// emptied when it grows past what any schema declares.
template <typename Answer>
class DeclaredTypeMemo {
public:
    // The work has to depend on the text alone, since its answer is handed out again for later
    // calls with the same text.
    template <typename Work>
    Answer of(const QString& declaredType, Work work)
    {
        if (const auto found = m_answers.constFind(declaredType); found != m_answers.constEnd())
            return *found;
        if (m_answers.size() >= 4096)
            m_answers.clear();
        const Answer answer = work(declaredType);
        m_answers.insert(declaredType, answer);
        return answer;
    }

private:
    QHash<QString, Answer> m_answers;
};

// The first hit wins, so the order decides when a name holds several of the words: "INT TEXT" is
// Long because INT is tried before TEXT. Date names must match whole, so "DATETIME2" ends as
// Variant.
FieldType typeOfDeclared(const QString& declaredType)
{
    // Length and precision are cut off first: " decimal(10,2)" leaves "DECIMAL".
    const QString base = declaredType.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    if (base.isEmpty())
        return FieldType::Variant;
    if (base.contains(QLatin1String("BOOL")) || isOneOf(base, {"BIT", "YESNO", "LOGICAL"}))
        return FieldType::Boolean;
    if (isOneOf(base, {"DATETIME", "DATE", "TIMESTAMP", "TIME", "SMALLDATETIME"}))
        return FieldType::Date;
    if (base.contains(QLatin1String("INT")))
        return FieldType::Long;
    if (containsAny(base, {"CHAR", "TEXT", "CLOB", "MEMO", "STRING"}))
        return FieldType::Text;
    if (containsAny(base, {"REAL", "FLOA", "DOUB", "NUMERIC", "DECIMAL", "CURRENCY", "MONEY", "SINGLE"}))
        return FieldType::Double;
    return FieldType::Variant;
}

int sizeOfDeclared(const QString& declaredType)
{
    // Digits right after the opening parenthesis count: "DECIMAL(10,2)" gives 10. A number too
    // large for int gives 0, as toInt does on failure.
    static const QRegularExpression size(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch match = size.match(declaredType);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

FieldType fieldTypeFromDeclared(const QString& declaredType)
{
    thread_local DeclaredTypeMemo<FieldType> memo;
    return memo.of(declaredType, typeOfDeclared);
}

int declaredSize(const QString& declaredType)
{
    thread_local DeclaredTypeMemo<int> memo;
    return memo.of(declaredType, sizeOfDeclared);
}

QDateTime parseStoredDate(const QString& text)
{
    // The time and, within it, the seconds may be absent. The anchors turn away text around the
    // date, such as "2024-01-31Z".
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Without seconds the sixth capture is empty and toInt gives 0: "2024-01-31 08:30" becomes
    // 08:30:00.
    const QTime time = m.captured(4).isEmpty()
        ? QTime(0, 0)
        : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits only; 2024-02-30 passes it and is turned away here.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC); // wall-clock fields, free of time-zone gaps
}

QString storedDateText(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

Value convertToFieldType(const Value& value, FieldType type)
{
    // Comes before the switch, so that a Variant field too holds Null instead of Empty.
    if (value.isEmptyOrNull())
        return Value::null();
    // A case returns when it succeeds; a break leads to the type mismatch at the end.
    try {
        switch (type) {
        case FieldType::Variant:
            return value;
        case FieldType::Text:
            return value.type() == Value::Type::String ? value : Value(value.toString());
        case FieldType::Long:
            if (value.type() == Value::Type::Long)
                return value;
            if (value.isNumeric())
                return Value(value.toLong());
            break;
        case FieldType::Double:
            if (value.type() == Value::Type::Double)
                return value;
            if (value.isNumeric())
                return Value(value.toDouble());
            break;
        case FieldType::Boolean:
            if (value.type() == Value::Type::Boolean)
                return value;
            // Every number but zero is True, 0.5 as well as -1.
            if (value.isNumeric())
                return Value(value.toDouble() != 0.0);
            if (value.type() == Value::Type::String) {
                const QString text = value.toString().trimmed();
                if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    return Value(true);
                if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    return Value(false);
            }
            break;
        case FieldType::Date:
            if (value.type() == Value::Type::Date)
                return value;
            if (value.type() == Value::Type::String) {
                // The stored form is tried first; other texts go to the value's own date
                // conversion.
                QDateTime date = parseStoredDate(value.toString());
                if (!date.isValid())
                    date = value.toDateTime();
                if (date.isValid())
                    return Value(date);
            }
            break;
        }
    } catch (const DbError&) {
        // A DbError keeps its own message and code; other standard exceptions end as a type
        // mismatch.
        throw;
    } catch (const std::exception&) {
        // Conversions of Value throw on overflow or unreadable text.
    }
    typeMismatch(value);
}

} // namespace platform::db
