/*
 * Computes a group's certificate number and record count from its key columns and CERT_KEY alone,
 * without reading whole rows. compute() does this for one group, computeProgram() for the groups
 * held in ProgramGroups with a single joined statement. Both take a cached Plan from planOf(),
 * load rows through hold() and let resultOf() sort and hash them. The loaded rows and their order
 * live in members that the next group overwrites, so one group must be finished before another
 * starts. No result means that the caller has to work from the whole rows.
 */
#include "exchange/import/SingleTableGroupKey.h"

#include "core/clsMyCRC32.h"
#include "exchange/import/ProgramGroups.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <numeric>

namespace exchange {

using platform::Value;

SingleTableGroupKey::SingleTableGroupKey(platform::db::Connection& local)
    : m_local(local)
{
}

SingleTableGroupKey::~SingleTableGroupKey() = default;

SingleTableGroupKey::Plan& SingleTableGroupKey::planOf(const QString& table, const QStringList& key,
                                                             const QString& sortClause, const QString& where)
{
    return planOf(table, key, sortClause,
        platform::db::quoteIdentifier(table) + QStringLiteral(" WHERE ") + where, QString());
}

SingleTableGroupKey::Plan& SingleTableGroupKey::planOf(const QString& table, const QStringList& key,
                                                             const QString& sortClause, const QString& source,
                                                             const QString& leading)
{
    // The key is not part of the id, so a table and sort clause must come with the same key each
    // time.
    const QString id = table + QLatin1Char('\n') + sortClause + QLatin1Char('\n') + source;
    auto found = m_plans.find(id);
    if (found != m_plans.end())
        return *found;
    Plan plan;
    plan.width = std::size_t(key.size()) + 1; // the key, then CERT_KEY
    QStringList quoted;
    for (const QString& name : key)
        quoted << platform::db::quoteIdentifier(name);
    // A leading column means that the source is a join in which the table is named `f`, so its
    // columns take that prefix.
    QStringList selected;
    for (const QString& name : quoted)
        selected << (leading.isEmpty() ? name : QStringLiteral("f.") + name);
    // GetSortOrder's text for a table is its key's columns, quoted, in key order.
    if (!key.isEmpty() && sortClause == QStringLiteral(" Order by ") + quoted.join(QStringLiteral(", "))) {
        try {
            QString order = sortClause;
            order.remove(QStringLiteral("Order by"));
            plan.order = platform::db::SortOrder::parse(order.trimmed());
            // Fields become places in the selected key, which are also their places in a row of
            // m_rows, so the comparison needs no names.
            plan.order.resolveFields([&key](const QString& name) {
                for (qsizetype i = 0; i < key.size(); ++i) {
                    if (key[i].compare(name, Qt::CaseInsensitive) == 0)
                        return int(i);
                }
                return -1;
            });
            // The statement has no ORDER BY: resultOf() sorts the rows by plan.order instead.
            plan.rows = std::make_shared<platform::db::Statement>(m_local,
                QStringLiteral("SELECT ") + leading + selected.join(QStringLiteral(", "))
                    + (leading.isEmpty() ? QStringLiteral(", \"CERT_KEY\" FROM ") : QStringLiteral(", f.\"CERT_KEY\" FROM "))
                    + source);
            plan.usable = true;
        } catch (const platform::db::DbError& failure) {
            // A statement that cannot be made: the number from the whole
            // rows. A database that failed ends the import.
            if (failure.endsItsUnit())
                throw;
            plan.usable = false;
        }
    }
    // An unusable plan is stored too, so the same request is not tried again.
    return *m_plans.insert(id, plan);
}

std::optional<SingleTableGroupKey::Result> SingleTableGroupKey::compute(const QString& table, const QStringList& key,
                                                                        const QString& sortClause, const QString& where,
                                                                        const std::vector<Value>& params)
{
    Plan& plan = planOf(table, key, sortClause, where);
    if (!plan.usable)
        return std::nullopt;
    platform::db::Statement& rows = *plan.rows;
    // A read that threw midway never reached the reset after the loop, so the kept statement is
    // reset before it is used.
    rows.reset();
    rows.bindAll(params);
    std::size_t count = 0;
    while (rows.step())
        hold(plan, rows, 0, count++);
    rows.reset();
    return resultOf(plan, count);
}

// Reads the local table, so the program's rows must be written first; rows stored there earlier
// count as well when they match the group. A group without rows gets no entry, and an unusable
// plan gives an empty list.
std::vector<std::pair<int, std::optional<SingleTableGroupKey::Result>>> SingleTableGroupKey::computeProgram(
    const QString& table, const QStringList& key, const QString& sortClause, const QStringList& selectionColumns)
{
    std::vector<std::pair<int, std::optional<Result>>> results;
    // CROSS JOIN keeps SQLite from reordering the tables: the groups stay the outer loop, so each
    // group's rows come together, as the loop below needs.
    const QString source = ProgramGroups::GroupsTable + QStringLiteral(" AS g CROSS JOIN main.")
        + platform::db::quoteIdentifier(table) + QStringLiteral(" AS f ON ")
        + ProgramGroups::matching(QStringLiteral("f"), selectionColumns);
    Plan& plan = planOf(table, key, sortClause, source, QStringLiteral("g.position, "));
    if (!plan.usable)
        return results;
    platform::db::Statement& rows = *plan.rows;
    rows.reset();
    std::size_t count = 0;
    int position = 0;
    while (rows.step()) {
        const int rowPosition = int(rows.value(0).toLong());
        // Rows at positions 3, 3, 5 give group 3 its result with count 2 when the third row
        // arrives; group 5 gets its own after the loop. The test of `count` keeps the first row
        // from closing a group that never began.
        if (count > 0 && rowPosition != position) {
            results.emplace_back(position, resultOf(plan, count));
            count = 0;
        }
        position = rowPosition;
        hold(plan, rows, 1, count++);
    }
    rows.reset();
    if (count > 0)
        results.emplace_back(position, resultOf(plan, count));
    return results;
}

// `first` skips the leading columns, 1 for the position in computeProgram(). m_rows keeps its size
// between groups, so entries from the current count onwards may be left from a larger group.
void SingleTableGroupKey::hold(Plan& plan, const platform::db::Statement& rows, int first, std::size_t index)
{
    const std::size_t width = plan.width;
    if (plan.types.empty()) {
        // Typed as a recordset types its fields: by the declared types.
        for (std::size_t c = 0; c < width; ++c)
            plan.types.push_back(platform::db::fieldTypeFromDeclared(rows.columnDeclaredType(first + int(c))));
    }
    if (m_rows.size() <= index)
        m_rows.emplace_back();
    std::vector<Value>& row = m_rows[index];
    row.clear();
    for (std::size_t c = 0; c < width; ++c)
        row.push_back(rows.value(first + int(c), plan.types[c]));
}

// Sorts indexes and leaves the rows in place. Two rows that compare equal give no result, because
// the key then does not settle which CERT_KEY comes first and the number depends on that order.
std::optional<SingleTableGroupKey::Result> SingleTableGroupKey::resultOf(const Plan& plan, std::size_t count)
{
    const std::size_t width = plan.width;
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    const auto compare = [this, &plan](int a, int b) {
        return plan.order.compare(m_rows[std::size_t(a)], m_rows[std::size_t(b)]);
    };
    std::stable_sort(m_order.begin(), m_order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
    // Equal rows are neighbours after the sort, so comparing each with the one before finds them.
    for (std::size_t i = 1; i < count; ++i) {
        if (compare(m_order[i - 1], m_order[i]) == 0)
            return std::nullopt;
    }
    Result result;
    result.records = qint32(count);
    if (count == 0)
        return result;
    QString keys;
    // CERT_KEYs 12, null and 7 in key order give the text "127", which is hashed, and 3 records: a
    // null adds no digits but its row still counts.
    for (const int i : m_order) {
        const Value& certKey = m_rows[std::size_t(i)][width - 1];
        if (!certKey.isNull())
            keys += QString::number(certKey.toLong());
    }
    result.certificate = core::clsMyCRC32().GetCRC32(keys);
    return result;
}

} // namespace exchange
