#pragma once

#include "platform/db/Statement.h"
#include "platform/value/Value.h"

#include <QString>

#include <array>

namespace platform::db {
class Connection;
}

namespace app::modValidationCalculation {

// One input parameter of the Error_Log insert: named as its column, with the
// type and size it is bound as (size 0 for the 32-bit integers).
struct ErrorLogParameter {
    enum class Kind { Integer, VarText, LongVarText, FixedText };
    QString name;
    Kind kind = Kind::Integer;
    int size = 0;
    platform::Value value;
};

// The one prepared insert that fills Error_Log: "INSERT INTO Error_Log
// VALUES( ?, ... )" with its 18 parameters in column order. It is made once
// per edit check; each failure row sets the values and runs it again.
class ErrorLogCommand {
public:
    static constexpr int ParameterCount = 18;

    explicit ErrorLogCommand(platform::db::Connection& connection);

    std::array<ErrorLogParameter, ParameterCount>& Parameters() { return m_parameters; }

    // Inserts one row from the parameter values; throws DbError when the insert fails.
    void Execute();

private:
    platform::db::Statement m_statement;
    std::array<ErrorLogParameter, ParameterCount> m_parameters;
};

// Builds the insert command of Error_Log on the connection.
ErrorLogCommand CreateErrorLogCommand(platform::db::Connection& connection);

} // namespace app::modValidationCalculation
