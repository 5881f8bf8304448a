/*
 * Turns a sort text into a list of keys and compares rows by them. Parsing splits the text at
 * commas and matches each part against one pattern; resolving then gives each key its column index
 * through the caller's lookup. Comparison uses those indexes, so it must come after resolving.
 */
#include "platform/db/SortOrder.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <QStringList>

#include <exception>

namespace platform::db {

namespace {

// Nulls first; values that cannot be compared count as equal, so the order
// of the rows before the sort decides.
int compareValues(const Value& a, const Value& b)
{
    const bool aNull = a.isEmptyOrNull();
    const bool bNull = b.isEmptyOrNull();
    // Only a null: 0 - 1 = -1, so a sorts first; both null: 1 - 1 = 0.
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    try {
        return Value::compare(a, b).value_or(0);
    } catch (const std::exception&) {
        return 0;
    }
}

// The keys of a sort text: split at the commas outside [names] and "names".
QStringList splitKeys(const QString& text)
{
    QStringList keys;
    QString current;
    // The character that ends the quoted name being read, null outside one.
    QChar closing;
    for (QChar c : text) {
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        } else if (c == QLatin1Char('"')) {
            closing = QLatin1Char('"'); // a doubled quote closes and opens again
        } else if (c == QLatin1Char(',')) {
            keys.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // The last part has no comma after it. For "a," it is empty, which the pattern in parse
    // rejects.
    keys.append(current);
    return keys;
}

} // namespace

SortOrder SortOrder::parse(const QString& text)
{
    static const QRegularExpression keyPattern(
        QStringLiteral("^\\s*(?:\\[([^\\]]+)\\]|\"((?:[^\"]|\"\")+)\"|([\\w$]+))(?:\\s+(ASC|DESC))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    SortOrder order;
    order.m_text = text;
    if (text.trimmed().isEmpty())
        return order;
    for (const QString& part : splitKeys(text)) {
        const QRegularExpressionMatch match = keyPattern.match(part);
        if (!match.hasMatch()) {
            throw DbError(QStringLiteral("Cannot read the sort order \"%1\" at \"%2\"").arg(text, part),
                          DbError::BadCriteria);
        }
        Key key;
        // Group 1 is a [name], group 2 a "name" with its quotes still doubled, group 3 a bare
        // word.
        if (match.hasCaptured(1))
            key.fieldName = match.captured(1);
        else if (match.hasCaptured(2))
            key.fieldName = match.captured(2).replace(QLatin1String("\"\""), QLatin1String("\""));
        else
            key.fieldName = match.captured(3);
        // Without a direction group 4 is empty, which differs from DESC, so the key ascends.
        key.descending = match.captured(4).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        order.m_keys.push_back(key);
    }
    return order;
}

void SortOrder::resolveFields(const std::function<int(const QString&)>& fieldIndex)
{
    // Until this has run a key's field is -1, which compare would use as an index unchecked.
    for (Key& key : m_keys) {
        key.field = fieldIndex(key.fieldName);
        if (key.field < 0) {
            throw DbError(QStringLiteral("Unknown field \"%1\" in the sort order \"%2\"").arg(key.fieldName, m_text),
                          DbError::BadCriteria);
        }
    }
}

int SortOrder::compare(std::span<const Value> a, std::span<const Value> b) const
{
    // The first key that tells the rows apart decides; later keys only break ties.
    for (const Key& key : m_keys) {
        const int order = compareValues(a[std::size_t(key.field)], b[std::size_t(key.field)]);
        if (order != 0)
            return key.descending ? -order : order;
    }
    return 0;
}

} // namespace platform::db
