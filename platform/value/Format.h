#pragma once

#include "platform/value/Value.h"

namespace platform {

// Basic Format(value, fmt) for the format strings the program uses:
// numeric sections "#,##0.00;(#,##0.00)", "#,##0.00; (#,##0.00)", "#,##0",
// "#,##0;(#,##0)", zero-padded "00", "00000", "0000000", percent "0.00%",
// and date/time patterns such as "mm/dd/yyyy", "mmm-dd-yyyy", "hh:mm:ss",
// "General Date", "Short Date". Output is locale-independent (',' groups,
// '.' decimals, English month names). Null gives "", Empty formats as 0 for
// numeric formats. A text value that is numeric is formatted as a number;
// other text is returned unchanged.
QString format(const Value& value, const QString& fmt);

} // namespace platform
