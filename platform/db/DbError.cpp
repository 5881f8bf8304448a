#include "platform/db/DbError.h"

namespace platform::db {

namespace {
std::string describe(const QString& message, const QString& sql)
{
    if (sql.isEmpty())
        return message.toStdString();
    return (message + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString();
}
} // namespace

DbError::DbError(const QString& message, int code, const QString& sql)
    : std::runtime_error(describe(message, sql))
    , m_message(message)
    , m_code(code)
    , m_sql(sql)
{
}

} // namespace platform::db
