#pragma once

#include <QDateTime>
#include <QString>

namespace platform::report {

// The placeholders a label caption may hold: "%p" the page number, "%P" the
// number of pages, "%d" the date (short form, "m/d/yyyy"), "%T" the time
// (long form, "h:nn:ss AM/PM"), "%i" the report title. Other text, a "%"
// before any other character included, stays as it is.
struct PlaceholderValues {
    int page = 1;
    int pageCount = 1;
    QDateTime runTime{};
    QString title{};
};

bool hasPlaceholders(const QString& caption);
QString expandPlaceholders(const QString& caption, const PlaceholderValues& values);

} // namespace platform::report
