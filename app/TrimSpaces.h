#pragma once

#include <QString>

namespace app {

// The text without its leading and trailing space characters. Tabs and line
// breaks are kept: a comment of line breaks is not blank.
inline QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace app
