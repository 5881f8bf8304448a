#pragma once

#include <QString>

#include <functional>
#include <source_location>

namespace exchange {

// platform::errors::trap for one step of the import, except that a failure
// after which the import cannot go on (DbError::endsItsUnit: the database
// ended the merge's transaction, or failed itself) is thrown on to the
// import instead of offering Retry or Ignore into a transaction that is over.
bool trapImportStep(const QString& module, const QString& procedure, const std::function<void()>& step,
    std::source_location where = std::source_location::current());

} // namespace exchange
