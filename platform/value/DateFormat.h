#pragma once

#include <QDateTime>
#include <QString>

namespace platform::detail {

// True when a format is a date/time pattern: it holds a date or time token
// (d, m, y, h, n, s, AM/PM, A/P) outside quotes and no digit placeholder.
bool isDatePattern(const QString& fmt);

// Formats date and time fields by a pattern, in English and without regard
// to the locale: d dd ddd dddd, m mm mmm mmmm (minutes after h or before s),
// y (day of the year) yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P a/p,
// "quoted" and \escaped literals, any other character as itself.
QString formatDate(const QDateTime& dt, const QString& pattern);

} // namespace platform::detail
