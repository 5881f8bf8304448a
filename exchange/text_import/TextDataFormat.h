#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace exchange {

// The comma-separated text data file of one program: sections of a header
// line and data lines, each line "TABLE,value,value,...", an "End" line
// before each further section. Values are never quoted, so the reader splits
// at every comma.

// The delimiter of every line.
inline const QString TextDelimiter = QStringLiteral(",");

// The text before the first comma of a line (the whole line without one).
QString lineTableName(const QString& line);
// The text after the first comma of a line (the whole line without one).
QString lineRest(const QString& line);
// True when the rest of the line is exactly "End" (letter case counts).
bool isEndLine(const QString& line);
// True when the text is empty or holds only blanks.
bool isBlankText(QStringView text);

// The number of fields of a line: 0 for an empty or blank line or an empty
// delimiter, else the delimiters plus one.
qint32 CountColumns(const QString& line, const QString& delimiter);

// Field n (from 1) of a line, unchanged; no value for an empty or blank line,
// a delimiter other than "," or " ", n outside the fields, or an empty last
// field.
std::optional<QString> GetColValue(const QString& line, const QString& delimiter, qint32 n);

// Every field of a line at once, as GetColValue gives them (index 0 is field
// 1); an empty list for an empty or blank line.
std::vector<std::optional<QString>> splitFields(const QString& line, const QString& delimiter);

// The text after the first comma of a line (the whole line without one), as
// a view into it.
QStringView lineRestView(QStringView line);

// The fields of a line split at every comma, as views into the line: the
// fields splitFields gives with TextDelimiter, an empty view standing for an
// empty value; nothing for an empty or blank line. The vector's room is
// reused, so splitting many lines allocates once.
void splitFieldViews(QStringView line, std::vector<QStringView>& fields);

// The table whose columns and rows a program's lines carry: the two small
// block-grant programs are stored in ATTCSBGCOE, every other program in its
// own table.
QString storageTableOf(const QString& program);

// The further sections a program's file may carry after its own, in order.
QStringList furtherSectionsOf(const QString& program);

// The largest text data file the import holds in memory.
inline constexpr qint64 MaxTextDataFileBytes = 256LL * 1024 * 1024;

// The number (from 1) of the first line of the bytes that ends with a bare CR
// or LF instead of CR LF; 0 when every line end is CR LF. A last line
// without any line end counts as ended.
qint32 firstLineWithoutCrLf(const QByteArray& bytes);

// The lines of a text data file, read once (single-byte text; CR LF line
// ends; a final line end adds no line). Throws TextFileError for a file that
// cannot be read, is larger than MaxTextDataFileBytes or has a line end other
// than CR LF (naming the first such line).
QStringList readTextDataFile(const QString& path);

// A file that cannot be read or imported, with the text the user is shown.
class TextFileError : public std::runtime_error {
public:
    explicit TextFileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace exchange
