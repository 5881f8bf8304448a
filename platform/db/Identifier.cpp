/*
 * Quotes names for SQL text and compares them with only the letters A to Z folded, so that lookups
 * here agree with SQLite.
 */
#include "platform/db/Identifier.h"

namespace platform::db {

namespace {

bool isAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

QChar asciiLower(QChar c)
{
    return isAsciiUpper(c) ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace

// For example, a"b becomes "a""b".
QString quoteIdentifier(const QString& name)
{
    QString quoted;
    quoted.reserve(name.size() + 2);
    quoted += QLatin1Char('"');
    for (QChar c : name) {
        if (c == QLatin1Char('"'))
            quoted += QLatin1Char('"');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString foldedIdentifier(const QString& name)
{
    // Looks for the first capital, so that a name without one is returned without building a new
    // string; folding then starts there.
    qsizetype first = 0;
    while (first < name.size() && !isAsciiUpper(name[first]))
        ++first;
    if (first == name.size())
        return name;
    QString folded = name;
    for (qsizetype i = first; i < folded.size(); ++i)
        folded[i] = asciiLower(folded[i]);
    return folded;
}

bool sameIdentifier(const QString& a, const QString& b)
{
    // Folding replaces one character by one, so names of different length cannot be equal.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

bool containsIdentifier(const QStringList& names, const QString& name)
{
    for (const QString& candidate : names) {
        if (sameIdentifier(candidate, name))
            return true;
    }
    return false;
}

} // namespace platform::db
