/*
 * Prepares the insert for Error_Log once and keeps its parameter list beside it. A caller sets
 * values through Parameters() and then calls Execute(), which hands them to the statement by
 * position. The names, kinds and sizes in the list describe the columns and are not passed on with
 * the values.
 */
#include "app/ErrorLogCommand.h"

#include <vector>

namespace app::modValidationCalculation {

namespace {

using Kind = ErrorLogParameter::Kind;

// The columns of Error_Log in order. The text sizes are those of the failure
// fields the values come from, so a conforming failure always fits.
std::array<ErrorLogParameter, ErrorLogCommand::ParameterCount> errorLogParameters()
{
    // The insert names no columns, so the position of an entry alone decides which column it
    // fills: index 0 the first, index 17 the last.
    return {{
        {QStringLiteral("FiscalYear"), Kind::Integer, 0, {}},
        {QStringLiteral("PeriodID"), Kind::Integer, 0, {}},
        {QStringLiteral("CountyID"), Kind::Integer, 0, {}},
        {QStringLiteral("SchoolDistrictID"), Kind::Integer, 0, {}},
        {QStringLiteral("SchoolID"), Kind::Integer, 0, {}},
        {QStringLiteral("TableName"), Kind::VarText, 30, {}},
        {QStringLiteral("FieldName"), Kind::VarText, 255, {}},
        {QStringLiteral("WhereClause"), Kind::VarText, 255, {}},
        {QStringLiteral("ErrorCheck"), Kind::VarText, 70, {}},
        {QStringLiteral("FormNum"), Kind::Integer, 0, {}},
        {QStringLiteral("Type"), Kind::Integer, 0, {}},
        {QStringLiteral("EntityID"), Kind::Integer, 0, {}},
        {QStringLiteral("LineName"), Kind::VarText, 50, {}},
        {QStringLiteral("ErrorMsg"), Kind::LongVarText, 1500, {}},
        {QStringLiteral("ErrorType"), Kind::FixedText, 20, {}},
        {QStringLiteral("WhereClauseDescription"), Kind::VarText, 255, {}},
        {QStringLiteral("ResCountyID"), Kind::Integer, 0, {}},
        {QStringLiteral("ResSchoolID"), Kind::Integer, 0, {}},
    }};
}

} // namespace

ErrorLogCommand::ErrorLogCommand(platform::db::Connection& connection)
    : m_statement(connection,
          QStringLiteral("INSERT INTO Error_Log VALUES( ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
    , m_parameters(errorLogParameters())
{
}

// The values stay in m_parameters after the run. A value that is not set again for the next row is
// therefore inserted again as it was.
void ErrorLogCommand::Execute()
{
    std::vector<platform::Value> values;
    values.reserve(ParameterCount);
    for (const ErrorLogParameter& parameter : m_parameters)
        values.push_back(parameter.value);
    m_statement.run(values);
}

ErrorLogCommand CreateErrorLogCommand(platform::db::Connection& connection)
{
    return ErrorLogCommand(connection);
}

} // namespace app::modValidationCalculation
