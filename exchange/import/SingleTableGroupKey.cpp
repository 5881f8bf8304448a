#include "exchange/import/SingleTableGroupKey.h"

#include "core/clsMyCRC32.h"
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
    const QString id = table + QLatin1Char('\n') + sortClause + QLatin1Char('\n') + where;
    auto found = m_plans.find(id);
    if (found != m_plans.end())
        return *found;
    Plan plan;
    QStringList quoted;
    for (const QString& name : key)
        quoted << platform::db::quoteIdentifier(name);
    // GetSortOrder's text for a table is its key's columns, quoted, in key order.
    if (!key.isEmpty() && sortClause == QStringLiteral(" Order by ") + quoted.join(QStringLiteral(", "))) {
        try {
            QString order = sortClause;
            order.remove(QStringLiteral("Order by"));
            plan.order = platform::db::SortOrder::parse(order.trimmed());
            plan.order.resolveFields([&key](const QString& name) {
                for (qsizetype i = 0; i < key.size(); ++i) {
                    if (key[i].compare(name, Qt::CaseInsensitive) == 0)
                        return int(i);
                }
                return -1;
            });
            plan.rows = std::make_shared<platform::db::Statement>(m_local,
                QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(", \"CERT_KEY\" FROM ")
                    + platform::db::quoteIdentifier(table) + QStringLiteral(" WHERE ") + where);
            plan.usable = true;
        } catch (const platform::db::DbError&) {
            plan.usable = false;
        }
    }
    return *m_plans.insert(id, plan);
}

std::optional<SingleTableGroupKey::Result> SingleTableGroupKey::compute(const QString& table, const QStringList& key,
                                                                        const QString& sortClause, const QString& where,
                                                                        const std::vector<Value>& params)
{
    Plan& plan = planOf(table, key, sortClause, where);
    if (!plan.usable)
        return std::nullopt;
    const std::size_t width = std::size_t(key.size()) + 1; // the key, then CERT_KEY
    std::size_t count = 0;
    platform::db::Statement& rows = *plan.rows;
    rows.reset();
    rows.bindAll(params);
    while (rows.step()) {
        if (plan.types.empty()) {
            // Typed as a recordset types its fields: by the declared types.
            for (std::size_t c = 0; c < width; ++c)
                plan.types.push_back(platform::db::fieldTypeFromDeclared(rows.columnDeclaredType(int(c))));
        }
        if (m_rows.size() <= count)
            m_rows.emplace_back();
        std::vector<Value>& row = m_rows[count++];
        row.clear();
        for (std::size_t c = 0; c < width; ++c)
            row.push_back(rows.value(int(c), plan.types[c]));
    }
    rows.reset();
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    const auto compare = [this, &plan](int a, int b) {
        return plan.order.compare(m_rows[std::size_t(a)], m_rows[std::size_t(b)]);
    };
    std::stable_sort(m_order.begin(), m_order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
    for (std::size_t i = 1; i < count; ++i) {
        if (compare(m_order[i - 1], m_order[i]) == 0)
            return std::nullopt;
    }
    Result result;
    result.records = qint32(count);
    if (count == 0)
        return result;
    QString keys;
    for (const int i : m_order) {
        const Value& certKey = m_rows[std::size_t(i)][width - 1];
        if (!certKey.isNull())
            keys += QString::number(certKey.toLong());
    }
    result.certificate = core::clsMyCRC32().GetCRC32(keys);
    return result;
}

} // namespace exchange
