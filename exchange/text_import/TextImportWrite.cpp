#include "exchange/text_import/TextImportWrite.h"

#include "app/FormCertKeys.h"
#include "app/GetSortOrder.h"
#include "app/RunProgress.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyCRC32.h"
#include "core/clsTableCols.h"
#include "entry/CertificateKeys.h"
#include "entry/HeldRowKeys.h"
#include "entry/StatusRowLines.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/TextImportDatabaseFailure.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/SortOrder.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <QHash>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace exchange {

using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

// The wait window's words for the rows of a section taken so far: each one
// written or skipped at the user's answer.
const QString RowsGoneThrough = QStringLiteral("Rows gone through");

// A database error that is not a refusal of the statement's values (a
// constraint, a value too big or of the wrong type: DbError::isRefusal) fails
// the file as a failure of the database, naming its cause, whether or not it
// ended the transaction; a refusal is left to the caller.
void unlessRefused(const platform::db::DbError& error)
{
    if (!error.isRefusal())
        databaseFailed(error);
}

// A step of the writing, where a database error that no statement of it named
// (a look-up, a read of the rows written, the import's own transaction) is a
// failure of the database: it fails the file naming its cause, never as a
// refusal.
template <class Step>
decltype(auto) failingAsTheDatabase(Step step)
{
    try {
        return step();
    } catch (const platform::db::DbError& failure) {
        databaseFailed(failure);
    }
}

// A row the database refuses fails the whole file: what was written of it is
// undone with the import's transaction, and the failure names the line and
// the database's reason (without the statement, which tells the user nothing).
// Any other database error fails it as a failure of the database.
[[noreturn]] void rowRefused(const TextSection& section, size_t r, const platform::db::DbError& error)
{
    unlessRefused(error);
    throw TextImportRefusal(
        QStringLiteral("the database refused the row of Line %1: %2").arg(section.lines[r]).arg(error.message()).toStdString());
}

enum class KeyKind { Number, Text };

struct KeyColumn {
    const char* column;
    const char* label;
    KeyKind kind;
    bool inSections;
};

// The key columns that tell imported rows apart, in filter order.
constexpr KeyColumn KeyColumns[] = {
    {"FISCAL_YEAR", "FISCAL_YEAR", KeyKind::Number, true},
    {"PERIOD_ID", "PERIOD_ID", KeyKind::Number, true},
    {"COUNTY_ID", "COUNTY_ID", KeyKind::Number, true},
    {"SCHOOL_DISTRICT_ID", "SCHOOL_DISTRICT_ID", KeyKind::Number, true},
    {"SCHOOL_ID", "SCHOOL_ID", KeyKind::Number, true},
    {"RES_SCHOOL_DISTRICT_ID", "RES_SCHOOL_DISTRICT_ID", KeyKind::Number, true},
    {"RES_COUNTY_ID", "RES_COUNTY_ID", KeyKind::Number, true},
    {"ROP", "ROP", KeyKind::Number, true},
    {"ROP_DISTRICT", "ROP_DISTRICT", KeyKind::Number, true},
    {"TYPE", "TYPE", KeyKind::Number, true},
    {"FORM_NO", "form_no", KeyKind::Number, true},
    {"SelpaLocation", "SELPALOCATION", KeyKind::Number, true},
    {"LCILicenseNumber", "LCILICENSENUMBER", KeyKind::Text, true},
    {"Code", "CODE", KeyKind::Text, true},
    {"NpsNpaTypeID", "NPSNPATYPEID", KeyKind::Number, true},
    {"LicenseNumber", "LICENSENUMBER", KeyKind::Text, true},
    {"SelpaAUDist", "SelpaAUDist", KeyKind::Number, true},
    {"SelpaAUDistSchoolId", "SelpaAUDistSchoolId", KeyKind::Number, true},
    {"SelpaAU", "SelpaAU", KeyKind::Number, true},
    {"SelpaAuSchoolId", "SelpaAuSchoolId", KeyKind::Number, true},
    {"SelpaDist", "SelpaDist", KeyKind::Number, true},
    {"SelpaDistSchoolId", "SelpaDistSchoolId", KeyKind::Number, true},
    {"TrType", "TrType", KeyKind::Number, true},
    {"GRADE", "GRADE", KeyKind::Text, true},
    {"FULL_PERIOD", "FULL_PERIOD", KeyKind::Number, true},
    {"AVG_CLASS_ENROLL_SIZE", "AVG_CLASS_ENROLL_SIZE", KeyKind::Number, true},
    {"NO_CLASSES_SIZE", "NO_CLASSES_SIZE", KeyKind::Number, true},
    {"FRACTION_IN_SESSION", "FRACTION_IN_SESSION", KeyKind::Number, true},
    {"PELDRINStudentID", "PELDRINStudentID", KeyKind::Text, false},
    {"SelectedCountyID", "SelectedCountyID", KeyKind::Number, false},
    {"SelectedDistrictID", "SelectedDistrictID", KeyKind::Number, false},
};

// True when the database keeps a column of this declared type without
// turning texts compared with it into numbers: TEXT affinity, or none.
bool hasTextAffinity(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return false;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return true;
    return type.isEmpty() || type.contains(QLatin1String("BLOB"));
}

// Conditions on key columns, with the values bound.
struct Filter {
    QString text;
    std::vector<Value> values;

    void add(const QString& column, const Value& value)
    {
        if (!text.isEmpty())
            text += QStringLiteral(" AND ");
        text += platform::db::quoteIdentifier(column) + QStringLiteral(" IS ?");
        values.push_back(value);
    }
    const QString& where() const { return text; }
    bool isEmpty() const { return text.isEmpty(); }
};

struct RowFilters {
    Filter row;
    Filter group;
};

// The text naming a row's LEA group: its group columns' values, each closed by "|".
QString groupKeyText(const RowFilters& filters)
{
    QString text;
    for (const Value& value : filters.group.values)
        text += value.keyText() + QLatin1Char('|');
    return text;
}

// The key columns of a section's table that tell its rows apart, found once
// for all its rows: the row filter's columns in filter order, and which of
// them make up the LEA group.
struct FilterShape {
    struct Part {
        int column;
        QString label;
        KeyKind kind;
        bool group;
        bool textAffinity; // the column compares its texts as texts (TEXT or no affinity)
    };
    std::vector<Part> parts;
    QString rowWhere;
    QString groupWhere;

    FilterShape(const TextSection& section, const QStringList& keys, bool sections, bool schoolKeyed)
    {
        Filter row;
        Filter group;
        for (const KeyColumn& key : KeyColumns) {
            if (sections && !key.inSections)
                continue;
            const QString column = QLatin1String(key.column);
            const int at = section.columnIndex(column);
            if (at < 0 || !keys.contains(column, Qt::CaseInsensitive))
                continue;
            const bool inGroup = column == QLatin1String("FISCAL_YEAR") || column == QLatin1String("PERIOD_ID")
                || column == QLatin1String("COUNTY_ID") || column == QLatin1String("SCHOOL_DISTRICT_ID")
                || (schoolKeyed && column == QLatin1String("SCHOOL_ID"));
            parts.push_back({at, QLatin1String(key.label), key.kind, inGroup,
                             hasTextAffinity(section.columns[size_t(at)].declaredType)});
            row.add(section.columns[size_t(at)].name, Value::null());
            if (inGroup)
                group.add(section.columns[size_t(at)].name, Value::null());
        }
        rowWhere = row.text;
        groupWhere = group.text;
    }

    RowFilters of(const TextSection& section, size_t r) const
    {
        RowFilters f;
        f.row.text = rowWhere;
        f.group.text = groupWhere;
        for (const Part& part : parts) {
            const Value& value = section.rows[r][size_t(part.column)];
            f.row.values.push_back(value);
            if (part.group)
                f.group.values.push_back(value);
        }
        return f;
    }

    // The values of row r in the group's columns.
    std::vector<Value> groupValues(const TextSection& section, size_t r) const
    {
        std::vector<Value> values;
        for (const Part& part : parts) {
            if (part.group)
                values.push_back(section.rows[r][size_t(part.column)]);
        }
        return values;
    }

    // True when row r holds these group values (type and content, as
    // groupValues gave them for a row), so that their group texts are the same.
    bool sameGroup(const std::vector<Value>& values, const TextSection& section, size_t r) const
    {
        size_t n = 0;
        for (const Part& part : parts) {
            if (part.group && !(values[n++] == section.rows[r][size_t(part.column)]))
                return false;
        }
        return true;
    }

    // The key of the row as the overwrite question shows it.
    QString description(const TextSection& section, size_t r) const
    {
        QStringList shown;
        for (const Part& part : parts) {
            const Value& value = section.rows[r][size_t(part.column)];
            shown << part.label + QLatin1Char('=')
                    + (part.kind == KeyKind::Text ? QStringLiteral("'%1'").arg(value.toString()) : value.toString());
        }
        return shown.join(QStringLiteral(" and "));
    }
};

qint32 intOf(const TextSection& s, size_t r, const char* column)
{
    return s.value(r, QLatin1String(column)).toLong();
}

// The like keys (see RowWriter) of the rows written, in a filter of a size
// that does not grow with them: it tells for sure that a key was not added,
// or that it may have been, and a row whose key may be a written row's is
// looked up in the database.
class WrittenLikeKeys {
public:
    // Room for about `rows` keys: up to a million, a key not added is taken
    // for one added about once in five hundred times; more rows share the
    // room of a million.
    explicit WrittenLikeKeys(size_t rows)
    {
        size_t bits = size_t(1) << 12;
        while (bits < rows * 32 && bits < (size_t(1) << 25))
            bits <<= 1;
        m_mask = bits - 1;
        m_bitCount = bits;
    }

    void add(size_t key)
    {
        if (m_words.empty())
            m_words.assign(m_bitCount / 64, 0);
        const auto [word, bits] = placeOf(key);
        m_words[word] |= bits;
    }
    bool mayHold(size_t key) const
    {
        if (m_words.empty())
            return false;
        const auto [word, bits] = placeOf(key);
        return (m_words[word] & bits) == bits;
    }

private:
    // The word of a key and its three bits there (one word: one memory read a key).
    std::pair<size_t, quint64> placeOf(size_t key) const
    {
        quint64 h = quint64(key) + 0x9e3779b97f4a7c15ULL; // splitmix64: the key's bits spread over the word
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
        h ^= h >> 31;
        const quint64 bits = (quint64(1) << (h & 63)) | (quint64(1) << ((h >> 6) & 63)) | (quint64(1) << ((h >> 12) & 63));
        return {size_t(h >> 18) & (m_mask >> 6), bits};
    }

    size_t m_mask = 0;
    size_t m_bitCount = 0;
    std::vector<quint64> m_words; // made at the first key added
};

// For tests only (failRowsTogetherAt): the inserts of rows together left
// until the one that fails as a fault of the program; 0 when none does.
std::atomic<int> rowsTogetherFailingIn{0};

// Whether this insert of rows together is the one failRowsTogetherAt set to fail.
bool rowsTogetherFailNow()
{
    return rowsTogetherFailingIn.load() > 0 && rowsTogetherFailingIn.fetch_sub(1) == 1; // one writing thread
}

// Writes the rows of one table, each replacing its stored namesake; the
// statements of a section are prepared once and run for every row, the
// values bound straight from the checked rows.
class RowWriter {
public:
    // rows: about how many rows the writer writes.
    RowWriter(Connection& connection, const QString& table, const FilterShape& shape, size_t rows)
        : m_connection(connection), m_quoted(platform::db::quoteIdentifier(table)), m_shape(shape), m_written(rows)
    {
        QStringList names;
        QStringList marks;
        for (const auto& column : platform::db::Catalog(connection).columns(table)) {
            names << platform::db::quoteIdentifier(column.name);
            marks << QStringLiteral("?");
        }
        m_insertHead = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_quoted, names.join(QStringLiteral(", ")));
        m_rowMarks = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
        m_insert = m_insertHead + m_rowMarks;
        m_width = size_t(names.size());
    }

    // The hashes of the like keys of the section's rows into likes, made on
    // the worker threads; may run beside the writing of other rows. Two
    // rows of one hash are taken as alike: a row taken for another's
    // namesake is only looked up in the database.
    void likeKeys(const TextSection& section, std::vector<std::optional<size_t>>& likes) const
    {
        likes.assign(section.rows.size(), std::nullopt);
        forEachChunk(section.rows.size(), [&](size_t from, size_t to) {
            for (size_t row = from; row < to; ++row) {
                if (const std::optional<QByteArray> like = likeKey(section, row))
                    likes[row] = qHash(*like);
            }
        });
    }

    // True when a stored row meets the row filter of row r, whose like key
    // (likeKeys) is `like`.
    bool exists(const TextSection& section, size_t r, std::optional<size_t> like)
    {
        if (!mayBeStored(section, r, like))
            return false;
        if (!m_exists) {
            m_exists = std::make_unique<platform::db::Statement>(m_connection, QStringLiteral("SELECT 1 FROM ") + m_quoted
                                                                     + QStringLiteral(" WHERE ") + m_shape.rowWhere
                                                                     + QStringLiteral(" LIMIT 1"));
        }
        m_exists->reset();
        bindFilter(*m_exists, section, r);
        const bool found = m_exists->step();
        m_exists->reset();
        return found;
    }

    // Replaces the stored rows of row r's filter (none for a new row) by the
    // row, with its fresh certificate key, in one transaction. Throws when
    // the database refuses it (nothing is changed then).
    void write(const TextSection& section, size_t r, const Value& certificateKey, bool stored, std::optional<size_t> like)
    {
        if (!m_insertStatement) {
            m_insertStatement = std::make_unique<platform::db::Statement>(m_connection, m_insert);
            m_certificateColumn = section.columnIndex(QStringLiteral("CERT_KEY"));
        }
        if (!stored) {
            runInsert(section.rows[r], certificateKey); // one statement: written whole or not at all
            remember(like);
            return;
        }
        platform::db::TransactionGuard transaction(m_connection);
        if (!m_delete) {
            m_delete = std::make_unique<platform::db::Statement>(m_connection, QStringLiteral("DELETE FROM ") + m_quoted
                                                                     + QStringLiteral(" WHERE ") + m_shape.rowWhere);
        }
        m_delete->reset();
        bindFilter(*m_delete, section, r);
        m_delete->runBound();
        runInsert(section.rows[r], certificateKey);
        transaction.commit();
        remember(like);
    }

    // True when row r, whose like key is `like`, surely has no stored
    // namesake, told from what the writer holds without asking the database
    // (exists() would say false).
    bool surelyNew(const TextSection& section, size_t r, std::optional<size_t> like) const
    {
        return !m_unlikeUnknown && like && m_lastGroup && m_lastGroupWasEmpty && m_shape.sameGroup(*m_lastGroup, section, r)
            && !m_written.mayHold(*like);
    }

    // Takes a row queued for insertTogether (or write) as written, for the
    // look-ups of later rows.
    void rememberQueued(std::optional<size_t> like) { remember(like); }

    // The rows inserted together by insertTogether.
    static constexpr size_t RowsTogether = 32;

    // Inserts RowsTogether new rows (positions in the section, their
    // certificate keys beside) in one statement, in their order: all of them
    // or, when the database refuses one, none (it throws then).
    void insertTogether(const TextSection& section, const std::vector<std::pair<size_t, Value>>& rows)
    {
        const size_t width = m_width;
        if (!m_together) {
            const QStringList groups(qsizetype(RowsTogether), m_rowMarks);
            m_together = std::make_unique<platform::db::Statement>(m_connection, m_insertHead + groups.join(QStringLiteral(", ")));
            m_certificateColumn = section.columnIndex(QStringLiteral("CERT_KEY"));
        }
        platform::db::Statement& insert = *m_together;
        insert.reset();
        if (rowsTogetherFailNow() || rows.size() != RowsTogether || insert.parameterCount() != int(width * RowsTogether))
            throw std::logic_error("the rows do not fit the statement");
        const bool known = m_togetherKnown;
        m_togetherKnown = false; // until every parameter is bound
        m_togetherBound.resize(width * RowsTogether);
        for (size_t n = 0; n < RowsTogether; ++n) {
            const std::vector<Value>& row = section.rows[rows[n].first];
            if (row.size() != width)
                throw std::logic_error("the row does not fit the statement");
            for (size_t c = 0; c < width; ++c) {
                const Value& value = int(c) == m_certificateColumn ? rows[n].second : row[c];
                Value& bound = m_togetherBound[n * width + c];
                if (known && sameBinding(bound, value))
                    continue;
                insert.bind(int(n * width + c) + 1, value);
                bound = value;
            }
        }
        m_togetherKnown = true;
        insert.runBound();
    }

private:
    // A row's filter can only be met by a stored row of the same LEA group
    // (the group's columns are among the filter's), and by a row this writer
    // wrote only when their filter values are alike. So a row of a group that
    // held no rows when the writer first met it, and whose filter values are
    // like those of no row written since, has no stored namesake: it is not
    // looked up. Where that cannot be told, the database is asked.
    bool mayBeStored(const TextSection& section, size_t r, std::optional<size_t> like)
    {
        if (m_unlikeUnknown)
            return true;
        if (!like || !groupWasEmpty(section, r))
            return true;
        return m_written.mayHold(*like);
    }

    void remember(std::optional<size_t> like)
    {
        if (like)
            m_written.add(*like);
        else
            m_unlikeUnknown = true; // a later row might equal it unseen: every row is looked up from now on
    }

    // The filter values of row r in a form that rows whose filters the
    // database finds equal share: numbers by their value, texts with ASCII
    // letters in one case and no trailing blanks, Null (and NaN, stored as
    // Null) as Null. No value for a row with a text the column may compare
    // as a number, or a date.
    std::optional<QByteArray> likeKey(const TextSection& section, size_t r) const
    {
        QByteArray key;
        for (const FilterShape::Part& part : m_shape.parts) {
            const Value& value = section.rows[r][size_t(part.column)];
            switch (value.type()) {
            case Value::Type::Empty:
            case Value::Type::Null:
                key += 'N';
                break;
            case Value::Type::Boolean:
            case Value::Type::Long:
            case Value::Type::Double: {
                double number = value.toDouble();
                if (std::isnan(number)) {
                    key += 'N';
                    break;
                }
                if (number == 0)
                    number = 0; // -0 is stored as 0
                key += 'n';
                key.append(reinterpret_cast<const char*>(&number), sizeof number);
                break;
            }
            case Value::Type::String: {
                if (!part.textAffinity)
                    return std::nullopt;
                QString text = value.toString();
                qsizetype end = text.size();
                while (end > 0 && text[end - 1] == u' ')
                    --end;
                text.truncate(end);
                for (QChar& c : text) {
                    if (c >= u'A' && c <= u'Z')
                        c = QChar(c.unicode() + (u'a' - u'A'));
                }
                const QByteArray utf8 = text.toUtf8();
                const qint32 size = qint32(utf8.size());
                key += 's';
                key.append(reinterpret_cast<const char*>(&size), sizeof size);
                key += utf8;
                break;
            }
            case Value::Type::Date:
                return std::nullopt;
            }
        }
        return key;
    }

    // True when the LEA group of row r held no stored rows when the writer
    // first met a row with exactly its group values.
    bool groupWasEmpty(const TextSection& section, size_t r)
    {
        if (m_lastGroup && m_shape.sameGroup(*m_lastGroup, section, r))
            return m_lastGroupWasEmpty;
        QByteArray group;
        std::vector<Value> values;
        for (const FilterShape::Part& part : m_shape.parts) {
            if (!part.group)
                continue;
            const Value& value = section.rows[r][size_t(part.column)];
            values.push_back(value);
            const QByteArray text = value.keyText().toUtf8();
            const qint32 size = qint32(text.size());
            group += char('0' + int(value.type()));
            group.append(reinterpret_cast<const char*>(&size), sizeof size);
            group += text;
            if (value.type() == Value::Type::Double) {
                const double number = value.toDouble();
                group.append(reinterpret_cast<const char*>(&number), sizeof number);
            }
        }
        auto found = m_groupWasEmpty.constFind(group);
        if (found == m_groupWasEmpty.constEnd()) {
            if (!m_groupProbe) {
                m_groupProbe = std::make_unique<platform::db::Statement>(m_connection, QStringLiteral("SELECT 1 FROM ") + m_quoted
                    + (m_shape.groupWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_shape.groupWhere)
                    + QStringLiteral(" LIMIT 1"));
            }
            m_groupProbe->reset();
            m_groupProbe->bindAll(values);
            const bool empty = !m_groupProbe->step();
            m_groupProbe->reset();
            found = m_groupWasEmpty.insert(group, empty);
        }
        m_lastGroup = m_shape.groupValues(section, r);
        m_lastGroupWasEmpty = *found;
        return *found;
    }

    void bindFilter(platform::db::Statement& statement, const TextSection& section, size_t r) const
    {
        if (int(m_shape.parts.size()) != statement.parameterCount())
            statement.bindAll(m_shape.of(section, r).row.values); // reports the mismatch
        int position = 1;
        for (const FilterShape::Part& part : m_shape.parts)
            statement.bind(position++, section.rows[r][size_t(part.column)]);
    }

    // Binds the row and runs the insert. A parameter keeps its binding from
    // one row to the next, so a value the row shares with the row bound
    // before (the LEA's columns, mostly) is not bound again.
    void runInsert(const std::vector<Value>& row, const Value& certificateKey)
    {
        platform::db::Statement& insert = *m_insertStatement;
        insert.reset();
        if (int(row.size()) != insert.parameterCount())
            insert.bindAll(row); // reports the mismatch
        const bool known = m_boundKnown && m_bound.size() == row.size();
        m_boundKnown = false; // until every parameter is bound
        m_bound.resize(row.size());
        for (size_t c = 0; c < row.size(); ++c) {
            const Value& value = int(c) == m_certificateColumn ? certificateKey : row[c];
            if (known && sameBinding(m_bound[c], value))
                continue;
            insert.bind(int(c) + 1, value);
            m_bound[c] = value;
        }
        m_boundKnown = true;
        insert.runBound();
    }

    // True when binding b would bind what a bound: the same type and the
    // same content, numbers to the bit (-0 and 0 apart).
    static bool sameBinding(const Value& a, const Value& b)
    {
        if (a.type() != b.type())
            return false;
        if (a.type() == Value::Type::Double) {
            const double x = a.toDouble();
            const double y = b.toDouble();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        return a == b;
    }

    Connection& m_connection;
    QString m_quoted;
    const FilterShape& m_shape;
    QString m_insertHead; // "INSERT INTO table (columns) VALUES "
    QString m_rowMarks;   // "(?, ?, ...)": one row's parameters
    QString m_insert;     // of one row
    size_t m_width = 0;   // the table's columns
    int m_certificateColumn = -1;
    std::unique_ptr<platform::db::Statement> m_exists;
    std::unique_ptr<platform::db::Statement> m_delete;
    std::unique_ptr<platform::db::Statement> m_insertStatement;
    std::vector<Value> m_bound; // what the insert's parameters hold, while m_boundKnown
    bool m_boundKnown = false;
    std::unique_ptr<platform::db::Statement> m_together; // insertTogether's
    std::vector<Value> m_togetherBound;
    bool m_togetherKnown = false;
    std::unique_ptr<platform::db::Statement> m_groupProbe;
    QHash<QByteArray, bool> m_groupWasEmpty; // by the exact group values
    std::optional<std::vector<Value>> m_lastGroup; // the group values of the last row met
    bool m_lastGroupWasEmpty = false;
    WrittenLikeKeys m_written; // the hashes of the filter values of the rows written, as likeKey gives them
    bool m_unlikeUnknown = false;
};

// The certificate key of every row of a section, from its values as the
// screens key them: each value as its field holds it, keyed by the screens'
// rule row by row (a CS_BA row's district substituted by its own LEA, as the
// screens do). Where the rows do not fit the table's fields, or a row's key
// needs a recordset to tell (and report) it, the rows are keyed on a
// recordset of them, which reports what is missing.
// The screens' key rule over a section's rows held as the table's fields
// hold them, a range of rows at a time (ranges on several threads at once).
class RowKeyRule {
public:
    RowKeyRule(Connection& connection, const TextSection& section)
        : m_empty(Recordset::openDetached(connection, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(section.storageTable)
                                                          + QStringLiteral(" WHERE 1 <> 1"))),
          m_fields(fieldsOf(*m_empty)), m_rule(section.storageTable, *m_empty, connection)
    {
    }

    // False when no row can be keyed here: keyed on a recordset then.
    bool keysRows() const { return m_rule.findsEveryColumn(); }
    const std::vector<platform::db::FieldDefinition>& fields() const { return m_fields; }

    // The keys of the rows [from, to) into keys; the first row that cannot be
    // keyed here, and what it threw (null for a row whose key needs a
    // recordset), when there is one: the rows after it are not keyed.
    std::optional<std::pair<size_t, std::exception_ptr>> key(const TextSection& section, size_t from, size_t to,
        std::vector<Value>& keys) const
    {
        const platform::db::FieldType keyType = m_fields[size_t(m_rule.certKeyField())].type;
        std::vector<Value> held(m_fields.size(), Value::null());
        for (size_t r = from; r < to; ++r) {
            const auto& row = section.rows[r];
            std::exception_ptr thrown;
            std::optional<qint32> key;
            try {
                if (row.size() <= m_fields.size()) {
                    for (size_t c = 0; c < m_fields.size(); ++c) {
                        const Value value = c < row.size() ? row[c] : Value::null();
                        const platform::db::FieldType type = m_fields[c].type;
                        held[c] = platform::db::fitsFieldType(value, type) ? value : platform::db::convertToFieldType(value, type);
                    }
                    key = m_rule.keyOf(held);
                }
                if (key) {
                    const Value stamped(*key);
                    keys[r] = platform::db::fitsFieldType(stamped, keyType) ? stamped : platform::db::convertToFieldType(stamped, keyType);
                }
            } catch (...) {
                thrown = std::current_exception();
            }
            if (!key || thrown)
                return std::pair{r, thrown};
        }
        return std::nullopt;
    }

    // key() over the rows [from, to) on the worker threads: true when every
    // row was keyed, else the earliest stop, as a walk in row order meets it.
    bool keyOnWorkers(const TextSection& section, size_t from, size_t to, std::vector<Value>& keys,
        std::optional<std::pair<size_t, std::exception_ptr>>& stop) const
    {
        std::mutex stopsGuard;
        std::vector<std::pair<size_t, std::exception_ptr>> stops;
        forEachChunk(to - from, [&](size_t begin, size_t end) {
            if (auto found = key(section, from + begin, from + end, keys)) {
                const std::lock_guard lock(stopsGuard);
                stops.push_back(std::move(*found));
            }
        });
        if (stops.empty())
            return true;
        stop = *std::min_element(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return false;
    }

private:
    static std::vector<platform::db::FieldDefinition> fieldsOf(const Recordset& empty)
    {
        std::vector<platform::db::FieldDefinition> fields;
        for (int i = 0; i < empty.fieldCount(); ++i)
            fields.push_back(empty.fieldDefinition(i));
        return fields;
    }

    std::unique_ptr<Recordset> m_empty;
    std::vector<platform::db::FieldDefinition> m_fields;
    entry::modCOE::HeldRowKeys m_rule;
};

std::vector<Value> certificateKeys(const TextSection& section, const RowKeyRule& rule)
{
    const std::vector<platform::db::FieldDefinition>& fields = rule.fields();
    std::vector<Value> keys;
    if (rule.keysRows()) {
        keys.assign(section.rows.size(), Value::null());
        std::optional<std::pair<size_t, std::exception_ptr>> stop;
        if (rule.keyOnWorkers(section, 0, section.rows.size(), keys, stop))
            return keys;
        if (stop->second)
            std::rethrow_exception(stop->second);
        keys.clear();
    }

    auto rows = Recordset::createInMemory(fields);
    for (const auto& row : section.rows) {
        rows->addNew();
        for (size_t c = 0; c < row.size(); ++c)
            rows->setValue(int(c), row[c]);
        rows->update();
    }
    keys.reserve(section.rows.size());
    for (int i = 1; i <= rows->recordCount(); ++i) {
        rows->setAbsolutePosition(i);
        entry::modCOE::SetCertKeysInRs(section.storageTable, *rows, true);
        keys.push_back(rows->value(QStringLiteral("CERT_KEY"))); // reports a missing field
    }
    return keys;
}

// True when the rows already stand in the order (ties in either order): the
// key's rows mostly come back in it, and a stable sort then changes nothing.
bool inOrder(const Recordset& rows, const QString& order)
{
    platform::db::SortOrder sort = platform::db::SortOrder::parse(order);
    sort.resolveFields([&](const QString& name) { return rows.fieldIndex(name); });
    const int fields = rows.fieldCount();
    std::vector<Value> previous(static_cast<size_t>(fields));
    std::vector<Value> current(static_cast<size_t>(fields));
    for (int position = 1; position <= rows.recordCount(); ++position) {
        for (int f = 0; f < fields; ++f)
            current[size_t(f)] = rows.valueAt(position, f);
        if (position > 1 && sort.compare(previous, current) > 0)
            return false;
        std::swap(previous, current);
    }
    return true;
}

// The group certificate number and row count of the rows under a filter
// that are lines (statusRowLinesCondition; empty: every row).
std::pair<qint32, qint32> groupKey(Connection& connection, const QString& table, const Filter& group,
    const QString& lines = QString())
{
    QString where = group.isEmpty() ? QStringLiteral("1 = 1") : group.where();
    if (!lines.isEmpty())
        where += QStringLiteral(" AND (") + lines + QLatin1Char(')');
    auto rows = Recordset::openDetached(
        connection, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table) + QStringLiteral(" WHERE ") + where,
        group.values);
    const qint32 count = rows->recordCount();
    if (count == 0)
        return {0, 0};
    QString order = app::modMain::GetSortOrder(core::clsGlobalParam(), table);
    order.replace(QStringLiteral(" Order by "), QString());
    if (!order.isEmpty() && !inOrder(*rows, order))
        rows->setSort(order);
    rows->moveFirst();
    return {app::modMain::genFormCertKey(*rows), count};
}

// The group certificate number and row count of a group whose every stored
// row the import wrote (no stored rows before it, none replaced), made from
// the rows in memory where that is sure to give what reading them back and
// groupKey would: the rows stand in the key's order, which no two of them
// share, and every value the order or the number takes (the key columns, the
// certificate key) is one the database gives back unchanged: a whole number
// in an integer column, a finite number (not -0) in a number column, a plain
// text in a text column. Where that cannot be told, the rows are read back.
// The group's rows are told apart (Long group values, see wholeNumberGroup)
// and delete nothing of another group, so the caller knows which rows these are.
// The rows of one LEA group written so far, as HeldGroupKey holds them in
// the least room: per row a record of the values its order compares (whole
// numbers in four bytes, other numbers in eight, texts by the number
// HeldGroupKey gives them) and its certificate key. The latest rows are in
// memory, in blocks that do not move as rows follow; earlier ones may have
// gone to HeldGroupKey's spill file, in runs sorted in the order.
class HeldGroupRows {
public:
    size_t size() const { return m_size + m_spilled; }
    size_t inMemory() const { return m_size; }
    bool usable() const { return m_usable; }

private:
    friend class HeldGroupKey;

    std::byte* append(size_t recordBytes)
    {
        if (m_blocks.empty() || m_blocks.back().size() == BlockRows * recordBytes) {
            m_blocks.emplace_back();
            if (m_blocks.size() > 1)
                m_blocks.back().reserve(BlockRows * recordBytes); // the first grows with the group
        }
        std::vector<std::byte>& block = m_blocks.back();
        block.resize(block.size() + recordBytes);
        ++m_size;
        return block.data() + block.size() - recordBytes;
    }
    const std::byte* record(size_t row, size_t recordBytes) const
    {
        return m_blocks[row / BlockRows].data() + (row % BlockRows) * recordBytes;
    }
    void clearMemory()
    {
        m_blocks = {};
        m_size = 0;
    }

    struct Run {
        qint64 offset; // in the spill file
        size_t rows;
    };
    static constexpr size_t BlockRows = 4096;
    std::vector<std::vector<std::byte>> m_blocks;
    size_t m_size = 0; // the rows in memory
    std::vector<Run> m_runs;
    size_t m_spilled = 0;
    bool m_usable = true;
};

// The rows in memory all groups hold at most before they go to the spill
// file (some 8 MB of records of class size rows).
std::atomic<size_t> heldRowsInMemory{256 * 1024};

class HeldGroupKey {
public:
    // lines: the condition on the rows that are lines (statusRowLinesCondition).
    HeldGroupKey(Connection& connection, const TextSection& section, const FilterShape& shape, const QString& lines)
        : m_columns(section.columns)
    {
        if (!lines.isEmpty())
            return; // a group of rows that are not all lines is read back
        QString order = app::modMain::GetSortOrder(core::clsGlobalParam(), section.storageTable);
        order.replace(QStringLiteral(" Order by "), QString());
        if (order.isEmpty())
            return;
        std::vector<int> groupColumns;
        for (const FilterShape::Part& part : shape.parts) {
            if (part.group)
                groupColumns.push_back(part.column);
        }
        auto fields = Recordset::openDetached(connection, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(section.storageTable)
                                                              + QStringLiteral(" WHERE 1 <> 1"));
        if (fields->fieldCount() != int(section.columns.size()))
            return;
        for (int f = 0; f < fields->fieldCount(); ++f) {
            if (fields->fieldDefinition(f).name.compare(section.columns[size_t(f)].name, Qt::CaseInsensitive) != 0)
                return;
        }
        try {
            platform::db::SortOrder::parse(order).resolveFields([&](const QString& name) { return fields->fieldIndex(name); });
        } catch (const std::exception&) {
            return; // groupKey reports it
        }
        const int certificate = fields->fieldIndex(QStringLiteral("CERT_KEY"));
        if (certificate < 0 || !kept(*fields, certificate))
            return;
        // The key's columns in its order; those of the LEA group hold the same
        // values in every row of a group and are left out of the comparison.
        const core::clsMyCollection keys = core::clsTableCols().getPKeys(section.storageTable);
        for (int i = 1; i <= keys.Count(); ++i) {
            const int field = fields->fieldIndex(keys.Item(i).toString());
            if (field < 0 || field == certificate || !kept(*fields, field))
                return;
            const platform::db::FieldType type = fields->fieldDefinition(field).type;
            m_orderFields.push_back({field, type});
            if (std::find(groupColumns.begin(), groupColumns.end(), field) == groupColumns.end())
                m_compared.push_back({field, type});
        }
        m_usable = !m_orderFields.empty() && !m_compared.empty();
        if (!m_usable)
            return;
        for (const OrderField& field : m_compared) {
            m_offsets.push_back(m_recordBytes);
            m_recordBytes += field.type == platform::db::FieldType::Double ? sizeof(double) : sizeof(qint32);
            if (field.type == platform::db::FieldType::Text)
                m_texts.try_emplace(field.field);
        }
        m_certificateOffset = m_recordBytes;
        m_recordBytes += sizeof(qint32);
    }

    // Row r of the section, written with this certificate key, joins the
    // group's rows; rows whose number must be read back let the group's go.
    void add(HeldGroupRows& rows, const TextSection& section, size_t r, const Value& certificate)
    {
        if (!m_usable || !rows.usable())
            return;
        if (certificate.type() != Value::Type::Long) {
            drop(rows);
            return;
        }
        const std::vector<Value>& row = section.rows[r];
        for (const OrderField& field : m_orderFields) {
            if (!keptValue(row[size_t(field.field)], field.type)) {
                drop(rows);
                return;
            }
        }
        std::byte* record = rows.append(m_recordBytes);
        ++m_inMemory;
        for (size_t n = 0; n < m_compared.size(); ++n) {
            const OrderField& field = m_compared[n];
            const Value& value = row[size_t(field.field)];
            std::byte* at = record + m_offsets[n];
            if (field.type == platform::db::FieldType::Double) {
                const double number = value.toDouble();
                std::memcpy(at, &number, sizeof number);
            } else if (field.type == platform::db::FieldType::Text) {
                TextNumbers& texts = m_texts[field.field];
                const QString text = value.toString();
                auto found = texts.numbers.constFind(text);
                if (found == texts.numbers.constEnd()) {
                    found = texts.numbers.insert(text, quint32(texts.texts.size()));
                    texts.texts.push_back(text);
                }
                const quint32 number = *found;
                std::memcpy(at, &number, sizeof number);
            } else {
                const qint32 number = value.toLong();
                std::memcpy(at, &number, sizeof number);
            }
        }
        const qint32 key = certificate.toLong();
        std::memcpy(record + m_certificateOffset, &key, sizeof key);
    }

    // The group's rows tell nothing any more: they are let go.
    void drop(HeldGroupRows& rows)
    {
        m_inMemory -= rows.inMemory();
        rows.clearMemory();
        rows.m_runs.clear();
        rows.m_spilled = 0;
        rows.m_usable = false;
    }

    // True when the groups hold more rows in memory than the writing keeps:
    // spill() them then.
    bool overBudget() const { return m_inMemory > heldRowsInMemory.load(); }

    // The group's rows in memory sorted into a run of the spill file.
    void spill(HeldGroupRows& rows)
    {
        if (!rows.usable() || rows.inMemory() == 0)
            return;
        if (!m_spill) {
            m_spill = std::make_unique<QTemporaryFile>();
            if (!m_spill->open()) {
                drop(rows); // read back from the database instead
                return;
            }
        }
        const std::vector<quint32> order = sortedRows(rows, false);
        const qint64 offset = m_spill->size();
        bool written = m_spill->seek(offset);
        QByteArray bytes; // a piece of the run at a time
        for (size_t at = 0; written && at < order.size(); at += 4096) {
            bytes.resize(0);
            for (size_t n = at; n < std::min(order.size(), at + 4096); ++n)
                bytes.append(reinterpret_cast<const char*>(rows.record(order[n], m_recordBytes)), qsizetype(m_recordBytes));
            written = m_spill->write(bytes) == bytes.size();
        }
        if (!written) {
            drop(rows);
            return;
        }
        rows.m_runs.push_back({offset, order.size()});
        rows.m_spilled += order.size();
        m_inMemory -= rows.inMemory();
        rows.clearMemory();
    }

    // The number and count of the group's rows, or none when the rows must
    // be read back for them. Once every row is written.
    std::optional<std::pair<qint32, qint32>> of(const HeldGroupRows& rows)
    {
        if (!m_usable || !rows.usable() || rows.size() == 0)
            return std::nullopt;
        rankTexts();
        // The rows in memory sorted, and merged with the runs spilled; two
        // rows alike leave the order to the database.
        const std::vector<quint32> sorted = sortedRows(rows, true);
        struct Cursor {
            const std::byte* at = nullptr; // the record it stands at; null once done
            std::vector<std::byte> buffer;
            size_t buffered = 0; // records in the buffer
            size_t used = 0;     // of them, passed
            qint64 offset = 0;   // of the next record in the spill file
            size_t left = 0;     // records in the file after the buffer
        };
        std::vector<Cursor> cursors(rows.m_runs.size());
        const auto refill = [&](Cursor& cursor) {
            if (cursor.used < cursor.buffered) {
                cursor.at = cursor.buffer.data() + cursor.used * m_recordBytes;
                return true;
            }
            if (cursor.left == 0) {
                cursor.at = nullptr;
                return true;
            }
            const size_t count = std::min<size_t>(cursor.left, 4096);
            cursor.buffer.resize(count * m_recordBytes);
            const qint64 bytes = qint64(cursor.buffer.size());
            if (!m_spill->seek(cursor.offset)
                || m_spill->read(reinterpret_cast<char*>(cursor.buffer.data()), bytes) != bytes)
                return false;
            cursor.offset += bytes;
            cursor.left -= count;
            cursor.buffered = count;
            cursor.used = 0;
            cursor.at = cursor.buffer.data();
            return true;
        };
        for (size_t n = 0; n < cursors.size(); ++n) {
            cursors[n].offset = rows.m_runs[n].offset;
            cursors[n].left = rows.m_runs[n].rows;
            if (!refill(cursors[n]))
                return std::nullopt; // read back
        }
        size_t inMemory = 0;
        core::RunningCRC32 keys;
        const std::byte* previous = nullptr;
        std::vector<std::byte> kept(m_recordBytes);
        for (;;) {
            const std::byte* next = inMemory < sorted.size() ? rows.record(sorted[inMemory], m_recordBytes) : nullptr;
            Cursor* from = nullptr;
            for (Cursor& cursor : cursors) {
                if (cursor.at && (!next || compareRecords(cursor.at, next, true) < 0)) {
                    next = cursor.at;
                    from = &cursor;
                }
            }
            if (!next)
                break;
            if (previous && compareRecords(previous, next, true) == 0)
                return std::nullopt; // the order the database gives them in would decide
            qint32 key;
            std::memcpy(&key, next + m_certificateOffset, sizeof key);
            keys.add(Value(key).keyText());
            std::memcpy(kept.data(), next, m_recordBytes);
            previous = kept.data();
            if (from) {
                ++from->used;
                if (!refill(*from))
                    return std::nullopt;
            } else {
                ++inMemory;
            }
        }
        return std::pair{keys.value(), qint32(rows.size())};
    }

private:
    // -1, 0 or 1 as the T stored at x comes before, with or after the one at y
    // (record bytes need not be aligned for T).
    template <typename T>
    static int compareStored(const std::byte* x, const std::byte* y)
    {
        T u;
        T v;
        std::memcpy(&u, x, sizeof u);
        std::memcpy(&v, y, sizeof v);
        if (u != v)
            return u < v ? -1 : 1;
        return 0;
    }

    // The order of the sort of a recordset, ascending by each column with no
    // Null among them: numbers by their values as doubles, texts without
    // regard to case (Value::compare), by their ranks once rankTexts made them.
    int compareRecords(const std::byte* x, const std::byte* y, bool ranked) const
    {
        for (size_t n = 0; n < m_compared.size(); ++n) {
            const size_t offset = m_offsets[n];
            switch (m_compared[n].type) {
            case platform::db::FieldType::Double:
                if (const int order = compareStored<double>(x + offset, y + offset))
                    return order;
                break;
            case platform::db::FieldType::Text: {
                quint32 a;
                quint32 b;
                std::memcpy(&a, x + offset, sizeof a);
                std::memcpy(&b, y + offset, sizeof b);
                if (a == b)
                    break;
                const TextNumbers& texts = m_texts.at(m_compared[n].field);
                const int order = ranked ? (texts.ranks[a] < texts.ranks[b] ? -1 : texts.ranks[a] > texts.ranks[b] ? 1 : 0)
                                         : Value::compare(texts.texts[a], texts.texts[b]).value_or(0);
                if (order != 0)
                    return order < 0 ? -1 : 1;
                break;
            }
            default:
                if (const int order = compareStored<qint32>(x + offset, y + offset))
                    return order;
                break;
            }
        }
        return 0;
    }

    // The rows in memory, by their place there, in the order.
    std::vector<quint32> sortedRows(const HeldGroupRows& rows, bool ranked) const
    {
        std::vector<quint32> sorted(rows.inMemory());
        for (size_t i = 0; i < sorted.size(); ++i)
            sorted[i] = quint32(i);
        const auto before = [&](quint32 a, quint32 b) {
            return compareRecords(rows.record(a, m_recordBytes), rows.record(b, m_recordBytes), ranked) < 0;
        };
        if (!std::is_sorted(sorted.begin(), sorted.end(), before))
            stableSortOnWorkers(sorted, before);
        return sorted;
    }

    struct OrderField {
        int field;
        platform::db::FieldType type;
    };
    // The texts of a compared text column: each by its number, and the rank
    // of each among them (texts that compare alike share a rank).
    struct TextNumbers {
        QHash<QString, quint32> numbers;
        std::vector<QString> texts;
        std::vector<double> ranks;
    };

    void rankTexts()
    {
        for (auto& [field, texts] : m_texts) {
            if (texts.ranks.size() == texts.texts.size())
                continue;
            std::vector<quint32> order(texts.texts.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = quint32(i);
            const auto textBefore = [&](quint32 a, quint32 b) {
                return Value::compare(texts.texts[a], texts.texts[b]).value_or(0) < 0;
            };
            std::sort(order.begin(), order.end(), textBefore);
            texts.ranks.assign(order.size(), 0);
            double place = 0;
            for (size_t t = 0; t < order.size(); ++t) {
                if (t > 0 && textBefore(order[t - 1], order[t]))
                    ++place;
                texts.ranks[order[t]] = place;
            }
        }
    }

    // True when the column's type keeps values of its field's type as they are written.
    bool kept(const Recordset& fields, int field) const
    {
        const QString& declared = m_columns[size_t(field)].declaredType;
        switch (fields.fieldDefinition(field).type) {
        case platform::db::FieldType::Long:   // an integer column
        case platform::db::FieldType::Double: // a number column (real or numeric)
            return true;
        case platform::db::FieldType::Text:
            return hasTextAffinity(declared);
        default:
            return false;
        }
    }

    static bool keptValue(const Value& value, platform::db::FieldType type)
    {
        switch (type) {
        case platform::db::FieldType::Long:
            return value.type() == Value::Type::Long;
        case platform::db::FieldType::Double: {
            if (value.type() != Value::Type::Double)
                return false;
            const double number = value.toDouble();
            return std::isfinite(number) && !(number == 0 && std::signbit(number));
        }
        case platform::db::FieldType::Text: {
            if (value.type() != Value::Type::String)
                return false;
            const QString text = value.toString();
            return !text.contains(QChar(0)) && text.isValidUtf16();
        }
        default:
            return false;
        }
    }

    const std::vector<platform::db::ColumnInfo> m_columns;
    std::vector<OrderField> m_orderFields; // the key's columns
    std::vector<OrderField> m_compared;    // those not of the LEA group
    bool m_usable = false;
    std::vector<size_t> m_offsets; // of each compared column's value in a row's record
    size_t m_certificateOffset = 0;
    size_t m_recordBytes = 0;
    std::map<int, TextNumbers> m_texts; // by the field of a compared text column
    size_t m_inMemory = 0;                 // the rows all groups hold in memory
    std::unique_ptr<QTemporaryFile> m_spill;
};

bool hasStatus(Connection& connection, qint32 formNo, qint32 year, qint32 period, qint32 county, qint32 district)
{
    return !connection.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                             "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? LIMIT 1"),
                              {formNo, year, period, county, district})
                .isNull();
}

void resetEditCheck(Connection& connection, qint32 formNo, qint32 period, qint32 year, qint32 county, qint32 district,
    std::optional<qint32> school)
{
    QString sql = QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, NUM_WARNING = 0, LAST_EDIT_CHECK_DATE = NULL "
                                 "WHERE NUM_RECORD > 0 AND FORM_NO = ? AND PERIOD_ID = ? AND FISCAL_YEAR = ? "
                                 "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?");
    std::vector<Value> params{formNo, period, year, county, district};
    if (school) {
        sql += QStringLiteral(" AND SCHOOL_ID = ?");
        params.push_back(*school);
    }
    connection.execute(sql, params);
}

// The edit-check results that a written row of a form makes stale.
void dependentResets(Connection& connection, qint32 formNo, qint32 period, qint32 year, qint32 county, qint32 district,
    qint32 school)
{
    if (formNo == 102) {
        if (period == 1) {
            resetEditCheck(connection, 102, 2, year, county, district, school);
            resetEditCheck(connection, 102, 3, year, county, district, school);
        } else if (period == 2) {
            resetEditCheck(connection, 102, 3, year, county, district, school);
        }
    } else if (formNo == 21) {
        if (hasStatus(connection, 21, year, period, county, district))
            resetEditCheck(connection, 115, period, year, county, district, std::nullopt);
    } else if (formNo == 23) {
        if (hasStatus(connection, 26, year, period, county, district))
            resetEditCheck(connection, 88, period, year, county, district, std::nullopt);
    } else if (formNo == 26) {
        if (hasStatus(connection, 26, year, period, county, district))
            resetEditCheck(connection, 88, period, year, county, district, std::nullopt);
        if (hasStatus(connection, 26, year, period, county, district))
            resetEditCheck(connection, 91, period, year, county, district, std::nullopt);
    }
}

// One LEA group whose rows were written.
struct WrittenGroup {
    Filter filter;
    qint32 county, district, school, period, year;
    bool whole = false; // every stored row of the group is one the import wrote
    HeldGroupRows rows; // the rows written, while whole
};

// A school's status row takes over the row of its program that an earlier
// import left under the district (SCHOOL_ID 0) when the program was not yet
// kept per school: a row with a certificate number while the table holds
// no rows of the district itself. The row moves to the school, or goes
// when the school has a row already, so that one status row remains.
void takeOverDistrictStatusRow(Connection& connection, const QString& table, qint32 formNo, const WrittenGroup& g)
{
    const QString leftByAnImport = QStringLiteral(
        "FORM_NO = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND PERIOD_ID = ? AND FISCAL_YEAR = ? "
        "AND CERTIFICATE_NUMBER IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %1 WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
        "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0)")
                                       .arg(platform::db::quoteIdentifier(table));
    const std::vector<Value> key{formNo, g.county, g.district, g.period, g.year, g.year, g.period, g.county, g.district};
    std::vector<Value> moved{g.school};
    moved.insert(moved.end(), key.begin(), key.end());
    moved.insert(moved.end(), {formNo, g.county, g.district, g.school, g.period, g.year});
    connection.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET SCHOOL_ID = ? WHERE ") + leftByAnImport
                           + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                                            "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? AND FISCAL_YEAR = ?)"),
                       moved);
    connection.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE ") + leftByAnImport, key);
}

// Writes what the rows of a group written make of its status row (and of
// the status rows whose edit checks they make stale). A statement the
// database refuses fails the whole file as a refused row does, naming the
// LEA the status row is kept under and the database's reason (without the
// statement); any other database error as a failure of the database.
template <class Write>
void writeStatusRows(const WrittenGroup& g, bool schoolKeyed, Write write)
{
    try {
        write();
    } catch (const platform::db::DbError& refused) {
        unlessRefused(refused);
        throw TextImportRefusal(QStringLiteral("the database refused the status row of LEA %1-%2-%3: %4")
                                     .arg(g.county)
                                     .arg(g.district)
                                     .arg(schoolKeyed ? g.school : 0)
                                     .arg(refused.message())
                                     .toStdString());
    }
}

// True when the group's values of the row are whole numbers, which a stored
// row's values meet only when they are the same numbers.
bool wholeNumberGroup(const FilterShape& shape, const TextSection& section, size_t r)
{
    for (const FilterShape::Part& part : shape.parts) {
        if (part.group && section.rows[r][size_t(part.column)].type() != Value::Type::Long)
            return false;
    }
    return true;
}

} // namespace

size_t setHeldGroupRowsInMemory(size_t rows)
{
    return heldRowsInMemory.exchange(rows);
}

int failRowsTogetherAt(int n)
{
    return rowsTogetherFailingIn.exchange(std::max(n, 0));
}

bool isSchoolKeyedForm(Connection& connection, qint32 formNo)
{
    const QString kind = connection.scalar(QStringLiteral("SELECT program_type FROM OZR_MULV_FORMS WHERE FORM_NO = ?"), {formNo})
                             .toString()
                             .trimmed();
    return kind == QLatin1String("4") || kind == QLatin1String("5");
}

void UpdateCOEFormsStatus(Connection& connection, qint32 formNo, qint32 county, qint32 district, qint32 school,
    qint32 period, qint32 fiscalYear, qint32 certificateKey, qint32 recordCount, const QDateTime& now)
{
    const bool bySchool = isSchoolKeyedForm(connection, formNo);
    QString where = QStringLiteral("FORM_NO = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND PERIOD_ID = ? AND FISCAL_YEAR = ?");
    std::vector<Value> key{formNo, county, district, period, fiscalYear};
    if (bySchool) {
        where += QStringLiteral(" AND SCHOOL_ID = ?");
        key.push_back(school);
    }
    const QString modified = platform::db::storedDateText(now);
    platform::db::TransactionGuard transaction(connection);
    const Value rowid = connection.scalar(QStringLiteral("SELECT rowid FROM LEA_FORMS_STATUS WHERE ") + where
                                              + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                          key);
    if (rowid.isNull()) {
        connection.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                          "SCHOOL_ID, FORM_NO, PY_REASON_CODE, PY_FORMS_CORRECTED, CERTIFICATE_NUMBER, NUM_RECORD, "
                                          "NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) "
                                          "VALUES (?, ?, ?, ?, ?, ?, 0, 'No', ?, ?, 0, 0, ?, NULL)"),
                           {fiscalYear, period, county, district, bySchool ? school : 0, formNo, certificateKey, recordCount,
                            modified});
    } else {
        connection.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = ?, NUM_RECORD = ?, NUM_ERROR = 0, "
                                          "NUM_WARNING = 0, LAST_MODIFIED_DATE = ?, LAST_EDIT_CHECK_DATE = NULL WHERE rowid = ?"),
                           {certificateKey, recordCount, modified, rowid});
    }
    transaction.commit();
}

qint32 getGroupCertKey(Connection& connection, qint32 formNo, qint32 county, qint32 district, qint32 school,
    qint32 period, qint32 fiscalYear, qint32 mainKey, qint32& recordCount)
{
    if (formNo != 102)
        return 0;
    QString text = mainKey != 0 ? QString::number(mainKey) : QString();
    for (const char* table : {"InfantFundingAllocation", "InfantFundingTransfer"}) {
        Filter group;
        group.add(QStringLiteral("COUNTY_ID"), county);
        group.add(QStringLiteral("SCHOOL_DISTRICT_ID"), district);
        group.add(QStringLiteral("FISCAL_YEAR"), fiscalYear);
        group.add(QStringLiteral("PERIOD_ID"), period);
        group.add(QStringLiteral("SCHOOL_ID"), school);
        const platform::db::Catalog catalog(connection);
        if (!catalog.hasTable(QLatin1String(table)))
            continue;
        auto rows = Recordset::openDetached(connection, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(QLatin1String(table))
                                                            + QStringLiteral(" WHERE ") + group.where(),
                                            group.values);
        if (rows->recordCount() == 0)
            continue;
        recordCount += rows->recordCount();
        const qint32 key = groupKey(connection, QLatin1String(table), group).first;
        if (key != 0)
            text += QString::number(key);
    }
    return core::clsMyCRC32().GetCRC32(text);
}

namespace {

// The file's rows stay in one transaction until its commit: a page cache
// that holds them spares the writing of pages twice (a fixed size, not the
// file's). The connection's own size comes back afterwards.
struct LargerPageCache {
    Connection& connection;
    Value kept;
    explicit LargerPageCache(Connection& c)
        : connection(c), kept(c.scalar(QStringLiteral("PRAGMA cache_size")))
    {
        connection.execute(QStringLiteral("PRAGMA cache_size = -32768"));
    }
    LargerPageCache(const LargerPageCache&) = delete;
    LargerPageCache& operator=(const LargerPageCache&) = delete;
    ~LargerPageCache()
    {
        try {
            connection.execute(QStringLiteral("PRAGMA cache_size = %1").arg(kept.toLong()));
        } catch (const std::exception&) {
            // The connection keeps the larger cache: no data depends on it.
        }
    }
};

// The form of a program in the forms catalogue: its number and shown name.
struct ImportedForm {
    qint32 number = 0;
    QString displayName;
};

ImportedForm importedForm(Connection& connection, const QString& formName)
{
    auto form = Recordset::openDetached(connection, QStringLiteral("SELECT FORM_NO, FORM_DISPLAY_NAME FROM OZR_MULV_FORMS "
                                                                   "WHERE FORM_NAME = ? COLLATE NOCASE"),
                                        {formName});
    if (form->recordCount() == 0)
        throw std::runtime_error("the program is not in the forms catalogue");
    form->moveFirst();
    return {form->value(0).toLong(), form->value(1).toString()};
}

QStringList programKeys(Connection& connection, const QString& table)
{
    const QStringList keys = platform::db::Catalog(connection).primaryKey(table);
    if (keys.isEmpty())
        throw std::runtime_error("the program's table has no key");
    return keys;
}

} // namespace

// The table, storage table and columns of a section, without its rows.
TextSection shapeOf(const TextSection& section)
{
    TextSection shape;
    shape.table = section.table;
    shape.storageTable = section.storageTable;
    shape.columns = section.columns;
    return shape;
}

struct TextImportWriting::State {
    State(const TextSection& section, const QString& formName, Connection& c, const QDateTime& when, size_t rows)
        : main(shapeOf(section)), connection(c), now(when), form(importedForm(c, formName)),
          schoolKeyed(isSchoolKeyedForm(c, form.number)), keys(programKeys(c, main.storageTable)),
          lines(entry::statusRowLinesCondition(formName)), cache(c), import(c), shape(main, keys, false, schoolKeyed),
          writer(c, main.storageTable, shape, rows), keyRule(c, main), heldKey(c, main, shape, lines),
          groupsApart(!shape.groupWhere.isEmpty()), rowCount(rows),
          title(QStringLiteral("Importing ASCII File - ") + form.displayName)
    {
    }

    const TextSection main; // the program's table and columns
    Connection& connection;
    const QDateTime now;
    const ImportedForm form;
    const bool schoolKeyed;
    const QStringList keys;
    const QString lines; // the rows the status row counts and numbers (statusRowLinesCondition)
    LargerPageCache cache;
    // One transaction for the whole import: a row the database refuses
    // undoes the file whole (nothing of it stays), and its rows reach the disk
    // in one commit instead of one per row.
    platform::db::TransactionGuard import;
    const FilterShape shape;
    RowWriter writer;
    const RowKeyRule keyRule;
    HeldGroupKey heldKey;
    TextImportOutcome outcome;
    qint16 answer = 0;
    std::vector<WrittenGroup> groups;
    QHash<QString, size_t> groupAt;       // by the group's text: its place in groups
    QHash<QString, bool> emptyBeforehand; // by the group's text: no stored rows before its first write
    // Rows of different group values can meet one group's filter unless every
    // row written has whole numbers there: until then, groups are read back.
    bool groupsApart;
    std::optional<platform::db::Statement> groupProbe;
    // The group values of the last row written: rows of one LEA group mostly follow each other.
    std::optional<std::vector<Value>> lastWritten;
    std::optional<size_t> lastGroup; // its group
    const size_t rowCount;
    size_t done = 0; // the rows written or skipped
    const QString title;

    // TextImportWriting's writeRows and finish, their database errors not yet
    // told from failures of the database.
    bool writeRows(TextRowBlock& block, size_t count, bool mayAsk);
    TextImportOutcome finish(const CheckedTextFile& file);

    // Row r written, replacing its stored namesake when the user agrees (or
    // skipped); false, with nothing done, for a row whose key is stored when
    // no question may be asked yet.
    bool writeRow(TextRowBlock& block, size_t r, bool mayAsk)
    {
        const TextSection& main = *block.rows;
        // A row of the group of the row written before it whose key the
        // writer knows to be new needs neither a question nor a look-up: it
        // waits to be inserted with the rows that follow it. Any other row
        // first sees the rows waiting written, as it would row by row.
        if (answer != 2 && lastWritten && shape.sameGroup(*lastWritten, main, r) && writer.surelyNew(main, r, block.likeKeys[r])) {
            writer.rememberQueued(block.likeKeys[r]);
            queued.emplace_back(r, block.certificates[r]);
            if (queued.size() == RowWriter::RowsTogether)
                writeQueued(block);
            return true;
        }
        writeQueued(block);
        bool overwrite = false;
        if (writer.exists(main, r, block.likeKeys[r])) {
            if (answer != 1 && answer != 2) {
                if (!mayAsk)
                    return false;
                core::Utilities::ScreenMouseEnabled(true);
                answer = core::Utilities::MessageBox(QStringLiteral("Record for ") + shape.description(main, r)
                                                         + QStringLiteral(" already exists. Do you want to Overwrite?"),
                                                     title);
                core::Utilities::ScreenMouseEnabled(false);
            }
            if (answer == 2 || answer == 7) {
                ++outcome.mintSkipped;
                return true;
            }
            overwrite = true;
        } else if (answer == 2) {
            ++outcome.mintSkipped;
            return true;
        }
        // The same group values as the last row written: a group already seen.
        const bool sameGroup = lastWritten && shape.sameGroup(*lastWritten, main, r);
        std::optional<RowFilters> filters;
        QString groupText;
        if (!sameGroup) {
            filters = shape.of(main, r);
            groupText = groupKeyText(*filters);
            // Whether the group held rows before the import wrote to it, asked before its first write.
            if (groupsApart && !groupAt.contains(groupText) && !emptyBeforehand.contains(groupText)) {
                if (!groupProbe) {
                    groupProbe.emplace(connection, QStringLiteral("SELECT 1 FROM ") + platform::db::quoteIdentifier(main.storageTable)
                                                       + QStringLiteral(" WHERE ") + shape.groupWhere + QStringLiteral(" LIMIT 1"));
                }
                groupProbe->reset();
                groupProbe->bindAll(filters->group.values);
                emptyBeforehand.insert(groupText, !groupProbe->step());
                groupProbe->reset();
            }
        }
        try {
            writer.write(main, r, block.certificates[r], overwrite, block.likeKeys[r]);
        } catch (const platform::db::DbError& e) {
            rowRefused(main, r, e);
        }
        written(block, r, overwrite, sameGroup, filters, groupText);
        return true;
    }

    // New rows of the LEA group of the row written before them (with their
    // certificate keys), to be inserted together: what the writing of each
    // does besides the insert waits for it. They are written before the
    // writing of a block's rows returns.
    std::vector<std::pair<size_t, Value>> queued;

    // The rows waiting inserted, together when they are as many as the
    // statement takes and the database takes them all, else one by one (a
    // row it refuses fails the file, named as it would be alone); then what
    // the writing of each does besides.
    void writeQueued(TextRowBlock& block)
    {
        if (queued.empty())
            return;
        const TextSection& main = *block.rows;
        bool together = false;
        if (queued.size() == RowWriter::RowsTogether) {
            try {
                writer.insertTogether(main, queued);
                together = true;
            } catch (const platform::db::DbError& e) {
                // A row refused: the statement changed nothing, and the rows
                // are inserted one by one, to name it. Any other database
                // error fails the file. (Its logic_error is a fault of the
                // program: the checks make every row of the table's columns,
                // those its statement names, and the rows come RowsTogether.)
                unlessRefused(e);
            }
        }
        const std::vector<std::pair<size_t, Value>> rows = std::move(queued);
        queued.clear();
        for (const auto& [r, certificate] : rows) {
            if (!together) {
                try {
                    writer.write(main, r, certificate, false, block.likeKeys[r]);
                } catch (const platform::db::DbError& e) {
                    rowRefused(main, r, e);
                }
            }
            const bool sameGroup = lastWritten && shape.sameGroup(*lastWritten, main, r);
            std::optional<RowFilters> filters;
            QString groupText;
            if (!sameGroup) {
                filters = shape.of(main, r);
                groupText = groupKeyText(*filters);
            }
            written(block, r, false, sameGroup, filters, groupText);
        }
    }

    // What follows the writing of row r: its count, its LEA group and the
    // rows the group holds.
    void written(TextRowBlock& block, size_t r, bool overwrite, bool sameGroup, const std::optional<RowFilters>& filters,
        const QString& groupText)
    {
        const TextSection& main = *block.rows;
        ++(overwrite ? outcome.mintOverwritten : outcome.mintCopied);
        if (!sameGroup)
            lastWritten = shape.groupValues(main, r);
        if (groupsApart && !wholeNumberGroup(shape, main, r)) {
            groupsApart = false;
            for (WrittenGroup& group : groups)
                heldKey.drop(group.rows); // no group's number is made from its rows now
        }
        if (!sameGroup) {
            auto found = groupAt.constFind(groupText);
            if (found == groupAt.constEnd()) {
                found = groupAt.insert(groupText, groups.size());
                groups.push_back({filters->group, intOf(main, r, "COUNTY_ID"), intOf(main, r, "SCHOOL_DISTRICT_ID"),
                                  intOf(main, r, "SCHOOL_ID"), intOf(main, r, "PERIOD_ID"), intOf(main, r, "FISCAL_YEAR"),
                                  emptyBeforehand.value(groupText, false), {}});
            }
            lastGroup = *found;
        }
        WrittenGroup& group = groups[*lastGroup];
        if (overwrite) { // stored rows were deleted
            group.whole = false;
            heldKey.drop(group.rows);
        } else if (group.whole && groupsApart) {
            heldKey.add(group.rows, main, r, block.certificates[r]);
            if (heldKey.overBudget()) {
                for (WrittenGroup& written : groups)
                    heldKey.spill(written.rows);
            }
        }
    }
};

TextImportWriting::TextImportWriting(const TextSection& shape, const QString& formName, Connection& connection,
    const QDateTime& now, size_t rowCount)
    : m_state(failingAsTheDatabase([&] { return std::make_unique<State>(shape, formName, connection, now, rowCount); }))
{
}

TextImportWriting::~TextImportWriting() = default;

bool TextImportWriting::prepare(TextRowBlock& block) const
{
    const State& s = *m_state;
    const TextSection& rows = *block.rows;
    block.certificates.assign(rows.rows.size(), Value::null());
    if (!s.keyRule.keysRows())
        return false;
    std::optional<std::pair<size_t, std::exception_ptr>> stop;
    if (!s.keyRule.keyOnWorkers(rows, 0, rows.rows.size(), block.certificates, stop))
        return false;
    s.writer.likeKeys(rows, block.likeKeys);
    return true;
}

void TextImportWriting::prepareAll(TextRowBlock& block) const
{
    const State& s = *m_state;
    block.certificates = certificateKeys(*block.rows, s.keyRule);
    s.writer.likeKeys(*block.rows, block.likeKeys);
}

bool TextImportWriting::writeRows(TextRowBlock& block, size_t count, bool mayAsk)
{
    return failingAsTheDatabase([&] { return m_state->writeRows(block, count, mayAsk); });
}

bool TextImportWriting::State::writeRows(TextRowBlock& block, size_t count, bool mayAsk)
{
    const size_t rows = block.rows->rows.size();
    const size_t end = rows - block.next > count ? block.next + count : rows;
    while (block.next < end) {
        app::runStepInWaitWindow(RowsGoneThrough, qint64(done), qint64(rowCount));
        if (!writeRow(block, block.next, mayAsk))
            return false; // the rows waiting were written first
        ++block.next;
        ++done;
    }
    writeQueued(block); // the block's rows before block.next are written when this returns
    return true;
}

size_t TextImportWriting::rowsDone() const
{
    return m_state->done;
}

TextImportOutcome TextImportWriting::finish(const CheckedTextFile& file)
{
    return failingAsTheDatabase([&] { return m_state->finish(file); });
}

TextImportOutcome TextImportWriting::State::finish(const CheckedTextFile& file)
{
    State& s = *this;
    Connection& connection = s.connection;
    const QString& table = s.main.storageTable;
    const qint32 formNo = s.form.number;
    const QDateTime& now = s.now;
    TextImportOutcome& outcome = s.outcome;
    std::vector<WrittenGroup>& groups = s.groups;

    // The certificate number and status of every LEA group written, from its rows as they are now stored.
    std::pair<qint32, qint32> lastKey{0, 0};
    for (WrittenGroup& g : groups) {
        const std::optional<std::pair<qint32, qint32>> held = s.groupsApart && g.whole ? s.heldKey.of(g.rows) : std::nullopt;
        lastKey = held ? *held : groupKey(connection, table, g.filter, s.lines);
        s.heldKey.drop(g.rows);
        writeStatusRows(g, s.schoolKeyed, [&] {
            if (s.schoolKeyed && g.school != 0)
                takeOverDistrictStatusRow(connection, table, formNo, g);
            UpdateCOEFormsStatus(connection, formNo, g.county, g.district, g.school, g.period, g.year, lastKey.first,
                                 lastKey.second, now);
            dependentResets(connection, formNo, g.period, g.year, g.county, g.district, g.school);
        });
    }

    if (file.formName.toUpper() == QLatin1String("INFANTFUNDING")) {
        const bool allDeclined = outcome.mintSkipped > 0 && outcome.mintCopied == 0 && outcome.mintOverwritten == 0;
        for (const TextSection& section : file.sections) {
            if (allDeclined) {
                outcome.mintSkipped += qint32(section.rows.size());
                continue;
            }
            const QStringList sectionKeys = platform::db::Catalog(connection).primaryKey(section.storageTable);
            const FilterShape sectionShape(section, sectionKeys, true, false);
            RowWriter sectionWriter(connection, section.storageTable, sectionShape, section.rows.size());
            const std::vector<Value> sectionCertificates = certificateKeys(section, RowKeyRule(connection, section));
            std::vector<std::optional<size_t>> likes;
            sectionWriter.likeKeys(section, likes);
            for (size_t r = 0; r < section.rows.size(); ++r) {
                app::runStepInWaitWindow(RowsGoneThrough, qint64(r), qint64(section.rows.size()));
                const bool stored = sectionWriter.exists(section, r, likes[r]);
                try {
                    sectionWriter.write(section, r, sectionCertificates[r], stored, likes[r]);
                } catch (const platform::db::DbError& e) {
                    rowRefused(section, r, e);
                }
                ++(stored ? outcome.mintOverwritten : outcome.mintCopied);
            }
        }
        if (!allDeclined && !groups.empty()) {
            const WrittenGroup& g = groups.back();
            qint32 count = lastKey.second;
            const qint32 key = getGroupCertKey(connection, formNo, g.county, g.district, g.school, g.period, g.year,
                                               lastKey.first, count);
            writeStatusRows(g, s.schoolKeyed, [&] {
                UpdateCOEFormsStatus(connection, formNo, g.county, g.district, g.school, g.period, g.year, key, count, now);
                dependentResets(connection, formNo, g.period, g.year, g.county, g.district, g.school);
            });
        }
    }

    s.import.commit();
    outcome.mstrImportSummary = QStringLiteral("Import Group: ") + s.form.displayName + QStringLiteral("\r\n")
        + QStringLiteral("\tNumber of Records Skipped     = %1\r\n").arg(outcome.mintSkipped)
        + QStringLiteral("\tNumber of Records Copied      = %1\r\n").arg(outcome.mintCopied)
        + QStringLiteral("\tNumber of Records Overwritten = %1\r\n\r\n").arg(outcome.mintOverwritten);
    return outcome;
}

TextImportOutcome ImportRows(const CheckedTextFile& file, Connection& connection, const QDateTime& now)
{
    TextImportWriting writing(file.main, file.formName, connection, now, file.main.rows.size());
    TextRowBlock rows;
    rows.rows = &file.main;
    writing.prepareAll(rows);
    writing.writeRows(rows, std::numeric_limits<size_t>::max(), true);
    return writing.finish(file);
}

} // namespace exchange
