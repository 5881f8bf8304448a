#pragma once

#include "platform/db/FieldType.h"
#include "platform/value/Value.h"

#include <QString>

namespace platform::db {

class Recordset;

// A handle on one field of a recordset: it reads and writes that field of
// whatever row is current when it is used, so it can be taken once and used
// for every row. It must not outlive its recordset.
class Field {
public:
    Field(Recordset& recordset, int index);

    Value value() const;
    void setValue(const Value& value) const;

    int index() const { return m_index; }
    QString name() const;
    FieldType type() const;
    int definedSize() const;
    QString baseTable() const;
    QString baseColumn() const;

private:
    Recordset* m_recordset;
    int m_index;
};

} // namespace platform::db
