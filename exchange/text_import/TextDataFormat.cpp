/*
 * Turns a text data file into lines, and lines into table names and fields. readTextDataFile
 * checks the size and the line ends before it decodes, so a caller gets either the whole file's
 * lines or a TextFileError. The line helpers cut at the first comma and the splitters at every
 * one; a blank line has no fields. Nothing is kept between calls, and the view functions return
 * pieces of the caller's text, which must outlive them.
 */
#include "exchange/text_import/TextDataFormat.h"

#include <QFile>
#include <QStringDecoder>

namespace exchange {

QString lineTableName(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.left(comma);
}

QString lineRest(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.mid(comma + 1);
}

bool isEndLine(const QString& line)
{
    // Both "TABLE,End" and a bare "End" pass; "TABLE,End," does not, because its rest is "End,".
    return lineRest(line) == QLatin1String("End");
}

QStringView lineRestView(QStringView line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.mid(comma + 1);
}

bool isBlankText(QStringView text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

qint32 CountColumns(const QString& line, const QString& delimiter)
{
    if (isBlankText(line) || delimiter.isEmpty())
        return 0;
    // A trailing delimiter counts an empty last field: "5,7," gives 2 + 1 = 3, the number of
    // entries splitFields returns for it.
    return qint32(line.count(delimiter)) + 1;
}

std::vector<std::optional<QString>> splitFields(const QString& line, const QString& delimiter)
{
    std::vector<std::optional<QString>> fields;
    if (isBlankText(line) || (delimiter != QLatin1String(",") && delimiter != QLatin1String(" ")))
        return fields;
    qsizetype start = 0;
    for (;;) {
        const qsizetype hit = line.indexOf(delimiter, start);
        if (hit < 0) {
            const QString last = line.mid(start);
            // Only an empty last field becomes no value; an empty one further left stays an empty
            // string. "5,,7," gives "5", "", "7" and nullopt.
            fields.push_back(last.isEmpty() ? std::nullopt : std::optional<QString>(last));
            return fields;
        }
        fields.push_back(line.mid(start, hit - start));
        start = hit + delimiter.size();
    }
}

void splitFieldViews(QStringView line, std::vector<QStringView>& fields)
{
    fields.clear();
    if (isBlankText(line))
        return;
    qsizetype start = 0;
    for (;;) {
        const qsizetype hit = line.indexOf(QLatin1Char(','), start);
        if (hit < 0) {
            fields.push_back(line.mid(start));
            return;
        }
        fields.push_back(line.mid(start, hit - start));
        start = hit + 1;
    }
}

std::optional<QString> GetColValue(const QString& line, const QString& delimiter, qint32 n)
{
    const auto fields = splitFields(line, delimiter);
    if (n < 1 || n > qint32(fields.size()))
        return std::nullopt;
    return fields[size_t(n - 1)];
}

QString storageTableOf(const QString& program)
{
    // The upper-case copy serves the comparison only: a program not matched below is returned as
    // it was spelled.
    const QString upper = program.toUpper();
    if (upper == QLatin1String("ATTCSSBC") || upper == QLatin1String("ATTCSEHS"))
        return QStringLiteral("ATTCSBGCOE");
    return program;
}

QStringList furtherSectionsOf(const QString& program)
{
    const QString upper = program.toUpper();
    if (upper == QLatin1String("INFANTFUNDING"))
        return {QStringLiteral("InfantFundingAllocation"), QStringLiteral("InfantFundingTransfer")};
    if (upper == QLatin1String("ATTCSBGCOE"))
        return {QStringLiteral("AttCsBgCoeAda")};
    return {};
}

// For "A\r\nB\nC" the CR LF raises the count to 2, then the bare LF returns 2.
qint32 firstLineWithoutCrLf(const QByteArray& bytes)
{
    qint32 line = 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            // A CR as the very last byte is refused too; testing for the end first keeps the look
            // at the next byte inside the array.
            if (i + 1 == bytes.size() || bytes[i + 1] != '\n')
                return line;
            ++i;
            ++line;
        } else if (c == '\n') {
            return line;
        }
    }
    return 0;
}

QStringList readTextDataFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TextFileError(QStringLiteral("The import file \"%1\" cannot be read.").arg(path));
    if (file.size() > MaxTextDataFileBytes) {
        throw TextFileError(QStringLiteral("The import file is larger than %1 MB and cannot be imported.")
                                .arg(MaxTextDataFileBytes / (1024 * 1024)));
    }
    const QByteArray bytes = file.readAll();
    // The size was first taken before reading; this tests the bytes really read, in case the file
    // grew meanwhile.
    if (bytes.size() > MaxTextDataFileBytes) {
        throw TextFileError(QStringLiteral("The import file is larger than %1 MB and cannot be imported.")
                                .arg(MaxTextDataFileBytes / (1024 * 1024)));
    }
    // Every line ends with CR LF; a file with bare CR or LF line ends was not
    // written by the export and would be read as one line or split wrongly.
    if (const qint32 line = firstLineWithoutCrLf(bytes); line > 0) {
        throw TextFileError(QStringLiteral("Line %1 of the import file does not end with CR LF (carriage return and "
                                           "line feed): the file cannot be imported.").arg(line));
    }
    // Single-byte text in the system code page (Windows-1252 where the writer ran).
    QStringDecoder decode("Windows-1252");
    const QString text = decode.isValid() ? QString(decode(bytes)) : QString::fromLatin1(bytes);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // "A\r\nB\r\n" splits into "A", "B" and "", and the last is dropped. Just one is removed, so a
    // blank line before the end stays a line; an empty file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace exchange
