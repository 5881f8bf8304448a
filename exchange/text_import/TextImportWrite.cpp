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
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/SortOrder.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace exchange {

using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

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

    // True when rows a and b hold the same values (type and content) in the
    // group's columns, so that their group texts are the same.
    bool sameGroup(const TextSection& section, size_t a, size_t b) const
    {
        for (const Part& part : parts) {
            if (part.group && !(section.rows[a][size_t(part.column)] == section.rows[b][size_t(part.column)]))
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

// A set of hashes (of the like keys of rows), open addressed in one
// array: a look-up or insert per row costs a probe or two and no
// allocation, where a node-based set would allocate and chase pointers.
class HashSet {
public:
    bool contains(size_t hash) const
    {
        if (hash == 0)
            return m_holdsZero;
        if (m_slots.empty())
            return false;
        for (size_t at = slotOf(hash);; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at] == hash)
                return true;
            if (m_slots[at] == 0)
                return false;
        }
    }

    void insert(size_t hash)
    {
        if (hash == 0) {
            m_holdsZero = true;
            return;
        }
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        if (place(hash))
            ++m_used;
    }

private:
    size_t slotOf(size_t hash) const
    {
        return size_t((quint64(hash) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // True when the hash was not held yet.
    bool place(size_t hash)
    {
        for (size_t at = slotOf(hash);; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at] == hash)
                return false;
            if (m_slots[at] == 0) {
                m_slots[at] = hash;
                return true;
            }
        }
    }

    void grow()
    {
        std::vector<size_t> held = std::move(m_slots);
        const size_t size = held.empty() ? 1024 : held.size() * 2;
        m_slots.assign(size, 0);
        m_shift = 64;
        for (size_t n = size; n > 1; n /= 2)
            --m_shift;
        for (size_t hash : held) {
            if (hash != 0)
                place(hash);
        }
    }

    std::vector<size_t> m_slots; // 0: free
    int m_shift = 64;            // 64 less the bits of the slot count
    size_t m_used = 0;
    bool m_holdsZero = false;
};

// Writes the rows of one table, each replacing its stored namesake; the
// statements of a section are prepared once and run for every row, the
// values bound straight from the checked rows.
class RowWriter {
public:
    RowWriter(Connection& connection, const QString& table, const FilterShape& shape)
        : m_connection(connection), m_quoted(platform::db::quoteIdentifier(table)), m_shape(shape)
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

    // Rows whose like keys are made a range at a time (prepareLikeKeys)
    // before they are written, while later rows are still being read.
    void likeKeysFollow(const TextSection& section)
    {
        startLikeKeys(section);
    }

    // The like keys of the rows [from, to) on the worker threads; ranges
    // apart may be made at once, beside the writing of other rows.
    void prepareLikeKeys(const TextSection& section, size_t from, size_t to)
    {
        forEachChunk(to - from, [&](size_t begin, size_t end) {
            for (size_t row = from + begin; row < from + end; ++row) {
                if (const std::optional<QByteArray> like = likeKey(section, row))
                    m_likeHashes[row] = qHash(*like);
            }
        });
        markLikeKeysSeen(from, to);
    }

    // True when a stored row meets the row filter of row r.
    bool exists(const TextSection& section, size_t r)
    {
        if (!mayBeStored(section, r))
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
    void write(const TextSection& section, size_t r, const Value& certificateKey, bool stored)
    {
        if (!m_insertStatement) {
            m_insertStatement = std::make_unique<platform::db::Statement>(m_connection, m_insert);
            m_certificateColumn = section.columnIndex(QStringLiteral("CERT_KEY"));
        }
        if (!stored) {
            runInsert(section.rows[r], certificateKey); // one statement: written whole or not at all
            remember(section, r);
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
        remember(section, r);
    }

    // True when row r surely has no stored namesake, told from what the
    // writer holds without asking the database (exists() would say false).
    bool surelyNew(const TextSection& section, size_t r)
    {
        if (m_unlikeUnknown || !m_lastGroupRow || !m_lastGroupWasEmpty || !sameGroup(section, *m_lastGroupRow, r))
            return false;
        const std::optional<size_t> like = likeKeyOf(section, r);
        if (!like || likeKeySeenBefore(r))
            return false;
        m_lastGroupRow = r; // of the same group
        return true;
    }

    // True when rows a and b (a before b) hold the same values in the
    // group's columns (FilterShape::sameGroup); for neighbouring rows, as
    // marked beside their like keys.
    bool sameGroup(const TextSection& section, size_t a, size_t b) const
    {
        if (&section == m_likeSection && a + 1 == b && b < m_likeSeenUpTo.load(std::memory_order_acquire))
            return m_sameGroupAsBefore[b] != 0;
        return m_shape.sameGroup(section, a, b);
    }

    // The rows inserted together by insertTogether.
    static constexpr size_t RowsTogether = 32;

    // Takes row r as written for the look-ups of later rows: it is inserted
    // by insertTogether or write.
    void rememberQueued(const TextSection& section, size_t r) { remember(section, r); }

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
        if (rows.size() != RowsTogether || insert.parameterCount() != int(width * RowsTogether))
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
    bool mayBeStored(const TextSection& section, size_t r)
    {
        if (m_unlikeUnknown)
            return true;
        const std::optional<size_t> like = likeKeyOf(section, r);
        if (!like || !groupWasEmpty(section, r))
            return true;
        // The rows written before r are rows of the section before it: a row
        // like none of those is like none written.
        return likeKeySeenBefore(r);
    }

    void remember(const TextSection& section, size_t r)
    {
        m_wroteAny = true;
        if (!likeKeyOf(section, r))
            m_unlikeUnknown = true; // a later row might equal it unseen: every row is looked up from now on
    }

    // The like keys of the section's rows to be made; what was written
    // before, of another section, is not told apart by them.
    void startLikeKeys(const TextSection& section)
    {
        if (m_wroteAny && m_likeSection != &section)
            m_unlikeUnknown = true;
        m_likeHashes.assign(section.rows.size(), std::nullopt);
        m_likeSeenBefore.assign(section.rows.size(), 0);
        m_sameGroupAsBefore.assign(section.rows.size(), 0);
        m_likeSeen = HashSet();
        m_likeSeenUpTo = 0;
        m_likeRangesMade.clear();
        m_likeSection = &section;
    }

    // Marks, in row order, each row whose like key an earlier row of the
    // section shares, once the keys of every row before are made: ranges
    // made apart are marked when the ranges before them are.
    void markLikeKeysSeen(size_t from, size_t to)
    {
        const std::lock_guard lock(m_likeSeenGuard);
        m_likeRangesMade.emplace_back(from, to);
        for (bool marked = true; marked;) {
            marked = false;
            const size_t next = m_likeSeenUpTo.load(std::memory_order_relaxed);
            for (auto range = m_likeRangesMade.begin(); range != m_likeRangesMade.end(); ++range) {
                if (range->first != next)
                    continue;
                for (size_t row = range->first; row < range->second; ++row) {
                    m_sameGroupAsBefore[row] = row > 0 && m_shape.sameGroup(*m_likeSection, row - 1, row) ? 1 : 0;
                    if (const std::optional<size_t> hash = m_likeHashes[row]) {
                        m_likeSeenBefore[row] = m_likeSeen.contains(*hash) ? 1 : 0;
                        m_likeSeen.insert(*hash);
                    }
                }
                m_likeSeenUpTo.store(range->second, std::memory_order_release);
                m_likeRangesMade.erase(range);
                marked = true;
                break;
            }
        }
    }

    // True when an earlier row of the section has the like key of row r,
    // or that is not marked yet.
    bool likeKeySeenBefore(size_t r) const
    {
        return r >= m_likeSeenUpTo.load(std::memory_order_acquire) || m_likeSeenBefore[r] != 0;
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

    // The hash of the like key of row r; the hashes of a section's rows are
    // made at once on the worker threads. Two rows of one hash are taken as
    // alike: a row taken for another's namesake is only looked up in the
    // database.
    std::optional<size_t> likeKeyOf(const TextSection& section, size_t r)
    {
        if (m_likeSection != &section) {
            startLikeKeys(section);
            forEachChunk(section.rows.size(), [&](size_t from, size_t to) {
                for (size_t row = from; row < to; ++row) {
                    if (const std::optional<QByteArray> like = likeKey(section, row))
                        m_likeHashes[row] = qHash(*like);
                }
            });
            markLikeKeysSeen(0, section.rows.size());
        }
        return m_likeHashes[r];
    }

    // True when the LEA group of row r held no stored rows when the writer
    // first met a row with exactly its group values.
    bool groupWasEmpty(const TextSection& section, size_t r)
    {
        if (m_lastGroupRow && sameGroup(section, *m_lastGroupRow, r))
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
        m_lastGroupRow = r;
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
    std::optional<size_t> m_lastGroupRow;
    bool m_lastGroupWasEmpty = false;
    bool m_wroteAny = false;
    bool m_unlikeUnknown = false;
    std::vector<std::optional<size_t>> m_likeHashes; // of the rows of m_likeSection
    const TextSection* m_likeSection = nullptr;
    std::vector<char> m_likeSeenBefore; // of the rows marked: an earlier row has the like key
    std::vector<char> m_sameGroupAsBefore; // of the rows marked: the group values of the row before
    HashSet m_likeSeen;                 // the like keys of the rows marked
    std::atomic<size_t> m_likeSeenUpTo{0}; // the rows before it are marked
    std::vector<std::pair<size_t, size_t>> m_likeRangesMade; // ranges whose keys are made, not yet marked
    std::mutex m_likeSeenGuard;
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

std::vector<Value> certificateKeys(Connection& connection, const TextSection& section)
{
    const RowKeyRule rule(connection, section);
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

// The group certificate number and row count of the rows under a filter.
std::pair<qint32, qint32> groupKey(Connection& connection, const QString& table, const Filter& group)
{
    auto rows = Recordset::openDetached(connection, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table)
                                                        + QStringLiteral(" WHERE ") + (group.isEmpty() ? QStringLiteral("1 = 1") : group.where()),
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
class HeldGroupKey {
public:
    HeldGroupKey(Connection& connection, const TextSection& section, const std::vector<Value>& certificates, const FilterShape& shape)
        : m_section(section), m_certificates(certificates)
    {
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
    }

    // The number and count of the rows (positions in the section), or none
    // when the rows must be read back for them.
    std::optional<std::pair<qint32, qint32>> of(std::vector<size_t> rows) const
    {
        if (!m_usable || rows.empty())
            return std::nullopt;
        // Each step over the rows runs on the worker threads, a range of rows each.
        std::atomic<bool> keptAll{true};
        forEachChunk(rows.size(), [&](size_t begin, size_t end) {
            // A text the row before held in the field was found kept already.
            std::vector<const Value*> keptText(m_orderFields.size(), nullptr);
            for (size_t i = begin; i < end && keptAll.load(std::memory_order_relaxed); ++i) {
                const size_t r = rows[i];
                bool kept = m_certificates[r].type() == Value::Type::Long;
                for (size_t f = 0; kept && f < m_orderFields.size(); ++f) {
                    const Value& value = m_section.rows[r][size_t(m_orderFields[f].field)];
                    if (keptText[f] && value.type() == Value::Type::String && value == *keptText[f])
                        continue;
                    kept = keptValue(value, m_orderFields[f].type);
                    keptText[f] = value.type() == Value::Type::String ? &value : nullptr;
                }
                if (!kept)
                    keptAll = false;
            }
        });
        if (!keptAll.load())
            return std::nullopt;
        // The order of the sort of a recordset, ascending by each column with
        // no Null among them: numbers by their values as doubles, texts
        // without regard to case (Value::compare). Each row's values are
        // taken once as numbers: a text as its rank among the column's texts.
        const size_t width = m_compared.size();
        std::vector<double> number(rows.size() * width);
        for (size_t n = 0; n < width; ++n) {
            const int field = m_compared[n].field;
            if (m_compared[n].type != platform::db::FieldType::Text) {
                forEachChunk(rows.size(), [&](size_t begin, size_t end) {
                    for (size_t i = begin; i < end; ++i)
                        number[i * width + n] = m_section.rows[rows[i]][size_t(field)].toDouble();
                });
                continue;
            }
            // The column's texts, each once (neighbouring rows mostly share theirs).
            QHash<QString, double> rank;
            std::mutex rankGuard;
            forEachChunk(rows.size(), [&](size_t begin, size_t end) {
                QSet<QString> seen;
                const Value* previous = nullptr;
                for (size_t i = begin; i < end; ++i) {
                    const Value& value = m_section.rows[rows[i]][size_t(field)];
                    if (previous && value == *previous)
                        continue;
                    seen.insert(value.toString());
                    previous = &value;
                }
                const std::lock_guard lock(rankGuard);
                for (const QString& text : seen)
                    rank.insert(text, 0);
            });
            std::vector<QString> texts(rank.keyBegin(), rank.keyEnd());
            const auto textBefore = [](const QString& a, const QString& b) { return Value::compare(a, b).value_or(0) < 0; };
            std::sort(texts.begin(), texts.end(), textBefore);
            double place = 0;
            for (size_t t = 0; t < texts.size(); ++t) {
                if (t > 0 && textBefore(texts[t - 1], texts[t]))
                    ++place;
                rank[texts[t]] = place; // texts that compare alike share a rank
            }
            forEachChunk(rows.size(), [&](size_t begin, size_t end) {
                const Value* previous = nullptr;
                double previousRank = 0;
                for (size_t i = begin; i < end; ++i) {
                    const Value& value = m_section.rows[rows[i]][size_t(field)];
                    if (!previous || !(value == *previous)) {
                        previousRank = rank.value(value.toString());
                        previous = &value;
                    }
                    number[i * width + n] = previousRank;
                }
            });
        }
        const auto compare = [&](size_t a, size_t b) {
            for (size_t n = 0; n < width; ++n) {
                const double x = number[a * width + n];
                const double y = number[b * width + n];
                if (x != y)
                    return x < y ? -1 : 1;
            }
            return 0;
        };
        // Positions in rows, sorted; then the rows in that order.
        std::vector<size_t> sorted(rows.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            sorted[i] = i;
        const auto before = [&](size_t a, size_t b) { return compare(a, b) < 0; };
        if (!std::is_sorted(sorted.begin(), sorted.end(), before))
            stableSortOnWorkers(sorted, before);
        for (size_t i = 1; i < sorted.size(); ++i) {
            if (compare(sorted[i - 1], sorted[i]) == 0)
                return std::nullopt; // the order the database gives them in would decide
        }
        // The certificate keys' texts in that order, a range of them per thread, then joined.
        std::vector<std::pair<size_t, QString>> pieces;
        std::mutex piecesGuard;
        forEachChunk(sorted.size(), [&](size_t begin, size_t end) {
            QString piece;
            for (size_t i = begin; i < end; ++i)
                piece += m_certificates[rows[sorted[i]]].keyText();
            const std::lock_guard lock(piecesGuard);
            pieces.emplace_back(begin, std::move(piece));
        });
        std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        qsizetype length = 0;
        for (const auto& piece : pieces)
            length += piece.second.size();
        QString keys;
        keys.reserve(length);
        for (const auto& piece : pieces)
            keys += piece.second;
        return std::pair{core::clsMyCRC32().GetCRC32(keys), qint32(rows.size())};
    }

private:
    struct OrderField {
        int field;
        platform::db::FieldType type;
    };

    // True when the column's type keeps values of its field's type as they are written.
    bool kept(const Recordset& fields, int field) const
    {
        const QString& declared = m_section.columns[size_t(field)].declaredType;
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

    const TextSection& m_section;
    const std::vector<Value>& m_certificates;
    std::vector<OrderField> m_orderFields; // the key's columns
    std::vector<OrderField> m_compared;    // those not of the LEA group
    bool m_usable = false;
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
    bool whole = false;       // every stored row of the group is one the import wrote
    std::vector<size_t> rows; // the rows written, while whole
};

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

bool isSchoolKeyedForm(qint32 formNo)
{
    return formNo == 50 || formNo == 51 || formNo == 100 || formNo == 102 || formNo == 502 || formNo == 513 || formNo == 514;
}

void UpdateCOEFormsStatus(Connection& connection, qint32 formNo, qint32 county, qint32 district, qint32 school,
    qint32 period, qint32 fiscalYear, qint32 certificateKey, qint32 recordCount, const QDateTime& now)
{
    const bool bySchool = isSchoolKeyedForm(formNo);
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

struct TextImportWriting::State {
    State(const TextSection& section, const QString& formName, Connection& c, const QDateTime& when, bool rowsFollow)
        : main(section), connection(c), now(when), form(importedForm(c, formName)), schoolKeyed(isSchoolKeyedForm(form.number)),
          keys(programKeys(c, section.storageTable)), cache(c), import(c), shape(section, keys, false, schoolKeyed),
          writer(c, section.storageTable, shape),
          certificates(rowsFollow ? std::vector<Value>(section.rows.size(), Value::null()) : certificateKeys(c, section)),
          heldKey(c, section, certificates, shape), groupsApart(!shape.groupWhere.isEmpty()),
          title(QStringLiteral("Importing ASCII File - ") + form.displayName)
    {
        if (rowsFollow) {
            keyRule.emplace(c, section);
            writer.likeKeysFollow(section);
        }
    }

    const TextSection& main;
    Connection& connection;
    const QDateTime now;
    const ImportedForm form;
    const bool schoolKeyed;
    const QStringList keys;
    LargerPageCache cache;
    // One transaction for the whole import, each row in a savepoint of its
    // own: a refused row is undone alone, and the file's rows reach the disk
    // in one commit instead of one per row.
    platform::db::TransactionGuard import;
    const FilterShape shape;
    RowWriter writer;
    std::vector<Value> certificates; // made a range at a time when the rows follow
    const HeldGroupKey heldKey;
    std::optional<RowKeyRule> keyRule; // when the rows follow
    TextImportOutcome outcome;
    qint16 answer = 0;
    size_t next = 0; // the next row to write
    std::vector<WrittenGroup> groups;
    QHash<QString, size_t> groupAt;       // by the group's text: its place in groups
    QHash<QString, bool> emptyBeforehand; // by the group's text: no stored rows before its first write
    // Rows of different group values can meet one group's filter unless every
    // row written has whole numbers there: until then, groups are read back.
    bool groupsApart;
    std::optional<platform::db::Statement> groupProbe;
    std::optional<std::pair<qint32, qint32>> preparedNumber; // of all the rows, made by prepareGroupNumber
    std::optional<size_t> lastWritten; // the last row written: rows of one LEA group mostly follow each other
    std::optional<size_t> lastGroup;   // its group
    const QString title;

    // New rows of the LEA group of the row before them, to be inserted
    // together (with their certificate keys): what the writing of each does
    // besides the insert waits for it.
    std::vector<std::pair<size_t, Value>> queued;

    // Row r written, replacing its stored namesake when the user agrees (or
    // skipped); false, with nothing done, for a row whose key is stored when
    // no question may be asked yet.
    bool writeRow(size_t r, bool mayAsk)
    {
        // A row of the group of the row before it whose key the writer knows
        // to be new needs neither a question nor a look-up: it waits to be
        // inserted with the rows that follow it. Any other row first sees
        // the rows waiting written, as it would row by row.
        const std::optional<size_t> before = queued.empty() ? lastWritten : std::optional<size_t>(queued.back().first);
        if (answer != 2 && before && writer.sameGroup(main, *before, r) && writer.surelyNew(main, r)) {
            writer.rememberQueued(main, r);
            queued.emplace_back(r, certificates[r]);
            if (queued.size() == RowWriter::RowsTogether)
                writeQueued();
            return true;
        }
        writeQueued();
        bool overwrite = false;
        if (writer.exists(main, r)) {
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
        const bool sameGroup = lastWritten && writer.sameGroup(main, *lastWritten, r);
        std::optional<RowFilters> filters;
        QString groupText;
        if (!sameGroup) {
            filters = shape.of(main, r);
            groupText = groupTextOf(*filters);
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
            writer.write(main, r, certificates[r], overwrite);
        } catch (const std::exception& e) {
            refused(r, e);
            return true;
        }
        written(r, overwrite, sameGroup, filters, groupText);
        return true;
    }

    // The rows waiting inserted, together when they are as many as the
    // statement takes and the database takes them all, else one by one (a
    // row it refuses is reported as it would be alone); then what the
    // writing of each does besides.
    void writeQueued()
    {
        if (queued.empty())
            return;
        bool together = false;
        if (queued.size() == RowWriter::RowsTogether) {
            try {
                writer.insertTogether(main, queued);
                together = true;
            } catch (const std::exception&) {
                // The statement changed nothing: the rows are inserted one by one.
            }
        }
        const std::vector<std::pair<size_t, Value>> rows = std::move(queued);
        queued.clear();
        for (const auto& [r, certificate] : rows) {
            if (!together) {
                try {
                    writer.write(main, r, certificate, false);
                } catch (const std::exception& e) {
                    refused(r, e);
                    continue;
                }
            }
            const bool sameGroup = lastWritten && writer.sameGroup(main, *lastWritten, r);
            std::optional<RowFilters> filters;
            QString groupText;
            if (!sameGroup) {
                filters = shape.of(main, r);
                groupText = groupTextOf(*filters);
            }
            written(r, false, sameGroup, filters, groupText);
        }
    }

    static QString groupTextOf(const RowFilters& filters)
    {
        QString text;
        for (const Value& value : filters.group.values)
            text += value.keyText() + QLatin1Char('|');
        return text;
    }

    void refused(size_t r, const std::exception& e)
    {
        outcome.refusedRows << QStringLiteral("Line %1: %2").arg(main.lines[r]).arg(QString::fromUtf8(e.what()));
    }

    // What follows the writing of row r: its count, its LEA group and the
    // rows the group holds.
    void written(size_t r, bool overwrite, bool sameGroup, const std::optional<RowFilters>& filters, const QString& groupText)
    {
        ++(overwrite ? outcome.mintOverwritten : outcome.mintCopied);
        lastWritten = r;
        if (groupsApart && !wholeNumberGroup(shape, main, r))
            groupsApart = false;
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
            group.rows.clear();
        } else if (group.whole) {
            group.rows.push_back(r);
        }
    }
};

TextImportWriting::TextImportWriting(const TextSection& main, const QString& formName, Connection& connection,
    const QDateTime& now, RowsFollow rowsFollow)
    : m_state(std::make_unique<State>(main, formName, connection, now, rowsFollow == RowsFollow::Yes))
{
}

bool TextImportWriting::prepareRows(size_t begin, size_t end)
{
    State& s = *m_state;
    if (!s.keyRule || !s.keyRule->keysRows())
        return false;
    std::optional<std::pair<size_t, std::exception_ptr>> stop;
    if (!s.keyRule->keyOnWorkers(s.main, begin, end, s.certificates, stop))
        return false;
    s.writer.prepareLikeKeys(s.main, begin, end);
    return true;
}

TextImportWriting::~TextImportWriting() = default;

bool TextImportWriting::writeRows(size_t count, bool mayAsk)
{
    State& s = *m_state;
    const size_t end = s.main.rows.size() - s.next > count ? s.next + count : s.main.rows.size();
    while (s.next < end) {
        app::runStepInWaitWindow(QStringLiteral("Rows written"), qint64(s.next), qint64(s.main.rows.size()));
        if (!s.writeRow(s.next, mayAsk))
            return true;
        ++s.next;
    }
    if (s.next == s.main.rows.size())
        s.writeQueued();
    return s.next < s.main.rows.size();
}

namespace {

// True when the rows are 0, 1, ... count - 1.
bool holdsEveryRow(const std::vector<size_t>& rows, size_t count)
{
    if (rows.size() != count)
        return false;
    for (size_t r = 0; r < count; ++r) {
        if (rows[r] != r)
            return false;
    }
    return true;
}

} // namespace

void TextImportWriting::prepareGroupNumber()
{
    State& s = *m_state;
    const size_t count = s.main.rows.size();
    if (count == 0)
        return;
    for (size_t r = 1; r < count; ++r) {
        if (!s.shape.sameGroup(s.main, 0, r))
            return;
    }
    std::vector<size_t> rows(count);
    for (size_t r = 0; r < count; ++r)
        rows[r] = r;
    s.preparedNumber = s.heldKey.of(std::move(rows));
}

size_t TextImportWriting::rowsDone() const
{
    return m_state->next;
}

TextImportOutcome TextImportWriting::finish(const CheckedTextFile& file)
{
    while (writeRows(std::numeric_limits<size_t>::max(), true)) {
    }
    State& s = *m_state;
    Connection& connection = s.connection;
    const QString& table = s.main.storageTable;
    const qint32 formNo = s.form.number;
    const QDateTime& now = s.now;
    TextImportOutcome& outcome = s.outcome;
    const std::vector<WrittenGroup>& groups = s.groups;

    // The certificate number and status of every LEA group written, from its rows as they are now stored.
    std::pair<qint32, qint32> lastKey{0, 0};
    for (const WrittenGroup& g : groups) {
        std::optional<std::pair<qint32, qint32>> held;
        if (s.groupsApart && g.whole)
            held = s.preparedNumber && holdsEveryRow(g.rows, s.main.rows.size()) ? s.preparedNumber : s.heldKey.of(g.rows);
        lastKey = held ? *held : groupKey(connection, table, g.filter);
        UpdateCOEFormsStatus(connection, formNo, g.county, g.district, g.school, g.period, g.year, lastKey.first,
                             lastKey.second, now);
        dependentResets(connection, formNo, g.period, g.year, g.county, g.district, g.school);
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
            RowWriter sectionWriter(connection, section.storageTable, sectionShape);
            const std::vector<Value> sectionCertificates = certificateKeys(connection, section);
            for (size_t r = 0; r < section.rows.size(); ++r) {
                app::runStepInWaitWindow(QStringLiteral("Rows written"), qint64(r), qint64(section.rows.size()));
                const bool stored = sectionWriter.exists(section, r);
                try {
                    sectionWriter.write(section, r, sectionCertificates[r], stored);
                } catch (const std::exception& e) {
                    outcome.refusedRows << QStringLiteral("Line %1: %2").arg(section.lines[r]).arg(QString::fromUtf8(e.what()));
                    continue;
                }
                ++(stored ? outcome.mintOverwritten : outcome.mintCopied);
            }
        }
        if (!allDeclined && !groups.empty()) {
            const WrittenGroup& g = groups.back();
            qint32 count = lastKey.second;
            const qint32 key = getGroupCertKey(connection, formNo, g.county, g.district, g.school, g.period, g.year,
                                               lastKey.first, count);
            UpdateCOEFormsStatus(connection, formNo, g.county, g.district, g.school, g.period, g.year, key, count, now);
            dependentResets(connection, formNo, g.period, g.year, g.county, g.district, g.school);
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
    TextImportWriting writing(file.main, file.formName, connection, now);
    return writing.finish(file);
}

} // namespace exchange
