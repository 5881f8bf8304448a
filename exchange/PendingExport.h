#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace exchange {

// The certified export's record of a file that is sealed but may not yet be
// under its final name. The run writes it in the same transaction as the
// working database's export dates and file information, before the rename,
// and removes it once the file is in place; so after a crash at any moment
// either the record (and the sealed file) is there and the rename can be
// finished, or the database holds nothing of the run and the sealed file is
// only a stale working copy.

// Records the sealed file (its name in the working folder) and the final name
// it is to get in the Export folder. Part of the caller's transaction.
void recordPendingExport(platform::db::Connection& work, const QString& sealedName, const QString& finalName);

// Removes the record of the sealed file.
void clearPendingExport(platform::db::Connection& work, const QString& sealedName);

// Finishes what an interrupted export left: gives every recorded sealed file
// its final name (unless a file already has it), removes the records, and
// removes every other file of the working folder (plaintext copies among
// them) and the working copies that runs before the working folder left in
// the Export folder itself. Returns the number of files it gave their name.
int finishInterruptedExports(platform::db::Connection& work, const QString& exportFolder);

} // namespace exchange
