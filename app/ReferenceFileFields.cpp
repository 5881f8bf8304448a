/*
 * Cuts delimited lines by plain searches for the delimiter, keeping no state between calls.
 */
#include "app/ReferenceFileFields.h"

namespace app::ReferenceFileFields {

namespace {

bool isBlank(const QString& line)
{
    // A line of spaces is blank even when the space is the delimiter.
    return line.trimmed().isEmpty();
}

} // namespace

int CountColumns(const QString& line, const QString& delimiter)
{
    if (isBlank(line) || delimiter.isEmpty())
        return 0;
    int count = 1;
    for (qsizetype at = line.indexOf(delimiter); at >= 0; at = line.indexOf(delimiter, at + 1))
        ++count;
    return count;
}

std::optional<QString> GetColValue(const QString& line, const QString& delimiter, int n)
{
    if (isBlank(line) || (delimiter != QLatin1String(",") && delimiter != QLatin1String(" ")) || n < 1)
        return std::nullopt;
    qsizetype start = 0;
    // For "a,,b" and n = 2, field 1 ends at 1, so start becomes 2; the next delimiter is at 2 too,
    // which gives an empty text. For "a," start reaches the size 2 and nothing is returned.
    for (int field = 1;; ++field) {
        const qsizetype end = line.indexOf(delimiter, start);
        if (end < 0) {
            // Past the last delimiter: the rest of the line, if anything is left.
            if (field != n || start >= line.size())
                return std::nullopt;
            return line.mid(start);
        }
        if (field == n)
            return line.mid(start, end - start);
        start = end + delimiter.size();
    }
}

} // namespace app::ReferenceFileFields
