#pragma once

#include "platform/db/FieldType.h"

#include <QString>

namespace platform::db {

// What a recordset knows of one of its fields. For fields read from the
// database the base table and column say where the value is written back;
// both are empty for expressions and for in-memory recordsets.
struct FieldDefinition {
    FieldDefinition() = default;
    // A declared field of an in-memory recordset: {"Table_Name", FieldType::Text, 30}.
    FieldDefinition(const QString& name, FieldType type = FieldType::Variant, int definedSize = 0)
        : name(name)
        , type(type)
        , definedSize(definedSize)
    {
    }

    QString name;
    FieldType type = FieldType::Variant;
    int definedSize = 0; // declared size of a text (TEXT(30) gives 30); 0 when none
    QString baseTable;
    QString baseColumn;
};

} // namespace platform::db
