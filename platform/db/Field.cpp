/*
 * Forwards each read and write to the recordset under the stored index and keeps no copy, so
 * values come from the recordset's current row and the rest from its field definition.
 */
#include "platform/db/Field.h"

#include "platform/db/Recordset.h"

namespace platform::db {

Field::Field(Recordset& recordset, int index)
    : m_recordset(&recordset)
    , m_index(index)
{
}

Value Field::value() const
{
    return m_recordset->value(m_index);
}

// Const because the handle itself does not change, only the recordset.
void Field::setValue(const Value& value) const
{
    m_recordset->setValue(m_index, value);
}

QString Field::name() const
{
    return m_recordset->fieldDefinition(m_index).name;
}

FieldType Field::type() const
{
    return m_recordset->fieldDefinition(m_index).type;
}

int Field::definedSize() const
{
    return m_recordset->fieldDefinition(m_index).definedSize;
}

QString Field::baseTable() const
{
    return m_recordset->fieldDefinition(m_index).baseTable;
}

QString Field::baseColumn() const
{
    return m_recordset->fieldDefinition(m_index).baseColumn;
}

} // namespace platform::db
