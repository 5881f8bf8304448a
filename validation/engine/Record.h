#pragma once

#include "validation/engine/Amount.h"
#include "validation/engine/Truth.h"

#include "platform/value/Value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {
class Recordset;
}

namespace ruleforge {

// The current record of a recordset as the rules read it: fields by name
// (without regard to case), figures as Amounts. It reads whatever record is
// current when it is used. A field the recordset lacks, or reading without a
// current record, throws the recordset's error.
class Record {
public:
    explicit Record(const platform::db::Recordset& recordset)
        : m_recordset(&recordset)
    {
    }

    platform::Value value(const QString& field) const;
    Amount amount(const QString& field) const;
    // The plain sum of the fields inside this record; unknown when a term is.
    Amount sum(const QStringList& fields) const;
    bool isNull(const QString& field) const;
    // Exact (case-sensitive) comparison with a text; unknown when the field is Null.
    Truth textIs(const QString& field, const QString& text) const;
    // The field as text, Null as "" (the '&' of Basic).
    QString text(const QString& field) const;
    // The field as a date: a stored date, or a text in the form M/D/YYYY. No
    // value when the field holds only the empty date mask ("__/__/____" or
    // blanks). A Null field is no date and throws std::runtime_error
    // ("Invalid use of Null"); any other text that is no date throws
    // std::runtime_error ("Type mismatch").
    std::optional<QDateTime> date(const QString& field) const;

private:
    const platform::db::Recordset* m_recordset;
};

} // namespace ruleforge
