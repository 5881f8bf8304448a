/*
 * Splits connection strings into key-value pairs, looks up the database path in them, and opens a
 * connection on it. The lookup takes the first matching key, and opening passes its value on as
 * the path. The writing side quotes values that the splitter could otherwise cut or trim, so the
 * two must change together.
 */
#include "platform/db/ConnectionString.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace platform::db {

namespace {

// The key-value pairs of a connection string, in order. A value in double or
// single quotes runs to its closing quote (a doubled quote stands for one) and
// may hold ";"; any other value runs to the next ";" and is trimmed.
std::vector<std::pair<QString, QString>> pairsOf(const QString& text)
{
    std::vector<std::pair<QString, QString>> pairs;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype equals = text.indexOf(QLatin1Char('='), at);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
        if (equals < 0)
            break;
        if (semicolon >= 0 && semicolon < equals) { // a part without a value
            at = semicolon + 1;
            continue;
        }
        const QString key = text.mid(at, equals - at).trimmed();
        qsizetype start = equals + 1;
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        QString value;
        if (start < text.size() && (text.at(start) == QLatin1Char('"') || text.at(start) == QLatin1Char('\''))) {
            const QChar quote = text.at(start);
            qsizetype i = start + 1;
            for (; i < text.size(); ++i) {
                if (text.at(i) != quote) {
                    value += text.at(i);
                } else if (i + 1 < text.size() && text.at(i + 1) == quote) {
                    value += quote;
                    ++i;
                } else {
                    break;
                }
            }
            // The search starts at the closing quote, so a ";" inside the value does not end the
            // pair; text between that quote and the next ";" is skipped. Without a closing quote
            // the value takes the rest of the string.
            const qsizetype next = text.indexOf(QLatin1Char(';'), i);
            at = next < 0 ? text.size() : next + 1;
        } else {
            const qsizetype next = text.indexOf(QLatin1Char(';'), start);
            value = text.mid(start, next < 0 ? -1 : next - start).trimmed();
            at = next < 0 ? text.size() : next + 1;
        }
        pairs.emplace_back(key, value);
    }
    return pairs;
}

} // namespace

QString dataSourceOf(const QString& connectionString)
{
    // The first match wins, even when its value is empty and a later pair repeats the key.
    for (const auto& [key, value] : pairsOf(connectionString)) {
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            return value;
    }
    return QString();
}

QString connectionStringValue(const QString& value)
{
    // A "=" needs no quotes: the reader splits at the first one, so a value a=b reads back whole.
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\'')) || value.trimmed() != value;
    if (!needsQuotes)
        return value;
    QString quoted = value;
    // For example, a"b is written as "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void openConnectionString(Connection& connection, const QString& connectionString)
{
    const QString path = dataSourceOf(connectionString);
    // Checked before open, which would close a file already open: here the connection stays as it
    // was.
    if (path.isEmpty())
        throw DbError("The connection string names no database file", DbError::Misuse);
    connection.open(path);
}

} // namespace platform::db
