#pragma once

#include <QString>
#include <QStringList>

namespace platform::detail {

// The sections of a numeric format, split at ';' outside quotes and escapes:
// positive;negative;zero;null.
QStringList formatSections(const QString& fmt);

// Formats a finite number by a numeric format: digit placeholders '0' and
// '#', '.' decimals, ',' grouping (or scaling by 1000 just left of the point),
// '%', "quoted" and \escaped literals, any other character as itself.
// The number is taken at 15 significant digits and rounded half away from
// zero. A number that rounds to zero is formatted by the zero section.
QString formatNumber(double x, const QString& fmt);

// The section that formats Null (the fourth), or "" when there is none.
QString formatNull(const QString& fmt);

} // namespace platform::detail
