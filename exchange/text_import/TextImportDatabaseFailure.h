#pragma once

#include <stdexcept>

namespace platform::db {
class DbError;
}

namespace exchange {

// The database failed under the text import, in its checks or in its writing
// (a write or a read of the disk, a full disk, a locked or damaged database,
// a transaction it ended; in the writing also any error of a statement that
// is not a refusal of its values): nothing of the file is stored, no other
// way of writing it is tried, and the file is not called refused. The text
// names the cause.
class TextImportDatabaseFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The failure of the database that the error is, thrown naming its cause
// (DbError::cause, without the statement, which tells the user nothing),
// whatever row or statement met it.
[[noreturn]] void databaseFailed(const platform::db::DbError& failure);

} // namespace exchange
