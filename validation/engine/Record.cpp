/*
 * Reads single fields of a recordset's current record and converts them to the figures, texts,
 * dates and truth values that rule conditions use. Nothing is cached: each call goes back to the
 * recordset, so moving it changes what the same Record returns.
 */
#include "validation/engine/Record.h"

#include "platform/db/Recordset.h"
#include "platform/value/MaskedDate.h"

#include <QDate>

#include <stdexcept>

namespace ruleforge {

using platform::Value;

Value Record::value(const QString& field) const
{
    return m_recordset->value(field);
}

Amount Record::amount(const QString& field) const
{
    return Amount::of(value(field));
}

Amount Record::sum(const QStringList& fields) const
{
    // The total starts as a known zero, so an empty field list gives 0 and not an unknown amount.
    Amount total(0.0);
    for (const QString& field : fields)
        total += amount(field);
    return total;
}

bool Record::isNull(const QString& field) const
{
    return value(field).isEmptyOrNull();
}

Truth Record::textIs(const QString& field, const QString& text) const
{
    const Value v = value(field);
    if (v.isEmptyOrNull())
        return Truth::unknown();
    return v.toString() == text;
}

QString Record::text(const QString& field) const
{
    return value(field).toString();
}

std::optional<QDateTime> Record::date(const QString& field) const
{
    const Value v = value(field);
    // Null has to be tested before isEmptyOrNull, which would also accept it and return no value
    // instead of throwing.
    if (v.isNull())
        throw std::runtime_error("Invalid use of Null");
    if (v.isEmptyOrNull())
        return std::nullopt;
    if (v.type() == Value::Type::Date)
        return v.toDateTime();
    if (v.type() == Value::Type::String) {
        // A date box's text: an empty box names no date; unfilled places of
        // a typed date ("1_/5_/2015") are closed up before it is read.
        const QString text = v.toString();
        if (platform::isBlankDateText(text))
            return std::nullopt;
        const QString filled = platform::filledDateText(text.trimmed());
        const QDate typed = QDate::fromString(filled, QStringLiteral("MM/dd/yyyy"));
        if (typed.isValid())
            return QDateTime(typed, QTime(0, 0));
    }
    // Numbers and texts that did not parse above get a last general conversion here before they
    // are refused.
    const QDateTime date = v.toDateTime();
    if (!date.isValid())
        throw std::runtime_error("Type mismatch");
    return date;
}

} // namespace ruleforge
