#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace exchange {

// Opens the private copy of a certified file for its check and import:
// nothing of the file's own schema may write a row of the copy (its triggers
// and foreign-key actions would act on the check's deletes and updates of
// rows already checked; a trigger found still refuses the file). The planner
// statistics a file brings (sqlite_stat1, sqlite_stat4) would steer how the
// check and the import read its tables: they go before the copy is read, and
// the connection opens again (it keeps the statistics it read when it opened).
void openCheckedCopy(platform::db::Connection& copy, const QString& plain);

} // namespace exchange
