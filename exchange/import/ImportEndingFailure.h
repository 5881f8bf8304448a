#pragma once

#include <QString>

#include <functional>
#include <source_location>

namespace platform::db {
class DbError;
}

namespace exchange {

// True for a database error after which the certified import cannot go on:
// the database ended the merge's transaction itself, or failed itself (a
// write or read of the disk, a full disk, a damaged, locked or read-only
// file, no memory). The import then ends whole, nothing of the file written;
// no group or row is passed over after it, and no step is offered again.
// A refusal (a constraint, a value too big or of the wrong type) and a fault
// of the program's own statement leave the transaction open: a writer falls
// back on the first, the error handler is asked about the second.
bool endsTheImport(const platform::db::DbError& error);

// platform::errors::trap for one step of the import, except that a failure
// that ends the import (endsTheImport) is thrown on to the import instead of
// offering Retry or Ignore into a transaction that is over.
bool trapImportStep(const QString& module, const QString& procedure, const std::function<void()>& step,
    std::source_location where = std::source_location::current());

} // namespace exchange
