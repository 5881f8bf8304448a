#pragma once

#include "platform/db/FieldType.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringView>

namespace exchange {

// The value a field of `type` holds after it is given the text of a file's
// field: the same value as convertToFieldType(Value(text), type), with plain
// whole and decimal numbers read straight from the text (no text copy, one
// parse). Throws as convertToFieldType does for a text that does not fit.
platform::Value fieldValue(QStringView text, platform::db::FieldType type);

// The text of a number with up to 15 significant digits, as
// QString::number(number, 'g', 15) gives it.
QString significantText(double number);

} // namespace exchange
