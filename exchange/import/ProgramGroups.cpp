/*
 * Keeps the groups of one program in two temporary SQLite tables, which other statements join
 * instead of running once per group. hold() must come first: it creates both tables, empties them
 * and inserts the groups. keepOnly() may then thin the groups out, and holdNumbers() adds the
 * second table's rows under the same positions. Both inserts go through insert(), which splits the
 * rows into multi-row statements, and matching() writes the join condition between the groups and
 * another table.
 */
#include "exchange/import/ProgramGroups.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace exchange {

using platform::Value;

const QString ProgramGroups::GroupsTable = QStringLiteral("temp.import_program_groups");
const QString ProgramGroups::NumbersTable = QStringLiteral("temp.import_program_numbers");

namespace {

// Columns without a declared type: compared with a file column they take
// that column's affinity, as a bound value does.
const QString CreateGroups = QStringLiteral(
    "CREATE TEMP TABLE IF NOT EXISTS import_program_groups (position INTEGER PRIMARY KEY, county, district, school, "
    "fiscal_year, period, form_no)");
// `position` is the row id itself, so a position held twice is refused and joining the two tables
// by it is a direct lookup.
const QString CreateNumbers = QStringLiteral(
    "CREATE TEMP TABLE IF NOT EXISTS import_program_numbers (position INTEGER PRIMARY KEY, certificate, records, rerun)");

} // namespace

ProgramGroups::ProgramGroups(platform::db::Connection& local)
    : m_local(local)
{
}

void ProgramGroups::hold(const std::vector<Group>& groups)
{
    // A rollback takes the tables with it, so they are created on each call rather than once in
    // the constructor.
    m_local.execute(CreateGroups);
    m_local.execute(CreateNumbers);
    m_local.execute(QStringLiteral("DELETE FROM ") + GroupsTable);
    // holdNumbers() deletes nothing itself: numbers left from the program before would collide
    // with the new ones on `position`.
    m_local.execute(QStringLiteral("DELETE FROM ") + NumbersTable);
    std::vector<qint32> values;
    values.reserve(groups.size() * 7);
    for (const Group& group : groups)
        values.insert(values.end(),
            {group.position, group.county, group.district, group.school, group.year, group.period, group.formNumber});
    // Seven values a group, in the order of the columns in CreateGroups, since the INSERT names no
    // columns.
    insert(GroupsTable, 7, values);
}

void ProgramGroups::keepOnly(const QString& rowsCondition)
{
    // The parentheses keep an OR in the condition under the NOT. A condition that comes out null
    // deletes nothing, so that group stays.
    m_local.execute(QStringLiteral("DELETE FROM ") + GroupsTable + QStringLiteral(" AS g WHERE NOT (") + rowsCondition
        + QLatin1Char(')'));
}

void ProgramGroups::holdNumbers(const std::vector<Numbers>& numbers)
{
    std::vector<qint32> values;
    values.reserve(numbers.size() * 4);
    for (const Numbers& n : numbers)
        values.insert(values.end(), {n.position, n.certificate, n.records, n.rerun ? 1 : 0});
    insert(NumbersTable, 4, values);
}

// 150 groups of 7 values go as statements of 64, 64 and 22 rows, the full ones binding 448 values
// each. The length of `values` must be a multiple of `width`: the division drops an incomplete
// last row.
void ProgramGroups::insert(const QString& table, int width, const std::vector<qint32>& values)
{
    constexpr std::size_t RowsPerStatement = 64;
    const std::size_t rows = values.size() / std::size_t(width);
    // The statements' texts stay the same for the run: prepared once (kept by the connection).
    const auto statementOf = [&](std::size_t count) {
        QString row = QStringLiteral("(?");
        for (int i = 1; i < width; ++i)
            row += QStringLiteral(", ?");
        row += QLatin1Char(')');
        QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ") + row;
        for (std::size_t i = 1; i < count; ++i)
            sql += QStringLiteral(", ") + row;
        return sql;
    };
    // Keyed by table alone, so a table must be given the same width each time.
    static QHash<QString, QString> fullStatements; // by table
    auto full = fullStatements.find(table);
    if (full == fullStatements.end())
        full = fullStatements.insert(table, statementOf(RowsPerStatement));
    for (std::size_t first = 0; first < rows; first += RowsPerStatement) {
        const std::size_t count = std::min(RowsPerStatement, rows - first);
        const platform::db::StatementCache::Lease statement
            = m_local.keptStatement(count == RowsPerStatement ? *full : statementOf(count));
        statement->reset();
        const std::size_t begin = first * std::size_t(width);
        for (std::size_t i = 0; i < count * std::size_t(width); ++i)
            statement->bind(int(i) + 1, values[begin + i]);
        statement->runBound();
        statement->reset();
    }
}

// An empty list gives an empty text, which is no valid condition; importProgramAsSet() turns away
// a selection without columns before it calls this.
QString ProgramGroups::matching(const QString& alias, const QStringList& leaColumns)
{
    static const QHash<QString, QString> groupColumns = {{QStringLiteral("COUNTY_ID"), QStringLiteral("county")},
        {QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("district")}, {QStringLiteral("SCHOOL_ID"), QStringLiteral("school")},
        {QStringLiteral("FISCAL_YEAR"), QStringLiteral("fiscal_year")}, {QStringLiteral("PERIOD_ID"), QStringLiteral("period")}};
    QStringList conditions;
    for (const QString& column : leaColumns) {
        const QString groupColumn = groupColumns.value(column.toUpper());
        if (groupColumn.isEmpty())
            throw std::invalid_argument("a group selected by a column that is none of its LEA's");
        conditions << alias + QLatin1Char('.') + platform::db::quoteIdentifier(column) + QStringLiteral(" = g.") + groupColumn;
    }
    return conditions.join(QStringLiteral(" AND "));
}

void ProgramGroups::drop(platform::db::Connection& local)
{
    try {
        local.execute(QStringLiteral("DROP TABLE IF EXISTS ") + GroupsTable);
        local.execute(QStringLiteral("DROP TABLE IF EXISTS ") + NumbersTable);
    } catch (const platform::db::DbError&) {
        // A connection closed meanwhile has no temporary tables any more.
    }
}

} // namespace exchange
