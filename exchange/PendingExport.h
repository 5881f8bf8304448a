#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace exchange {

// The certified export's record of a file that is sealed but may not yet be
// under its final name. The run writes it in the same transaction as the
// working database's export dates and file information, before the rename,
// and removes it once the file is in place and the Export folder is on the
// disk; so after a crash or a failing step at any moment either the record
// (and the sealed file, or the file under its name) is there and the export
// can be finished, or the database holds nothing of the run and the sealed
// file is only a stale working copy.

// A step after the record that failed: the export is written and recorded
// and is finished later. what() says what failed, in the user's words, to
// follow "but" ("it could not be given its name (Input/output error) ...").
class UnfinishedExport : public std::runtime_error {
public:
    explicit UnfinishedExport(const QString& failure);
};

// Records the sealed file (its name in the working folder) and the final name
// it is to get in the Export folder, once the working folder's entry of the
// sealed file is on the disk. Part of the caller's transaction; throws
// std::runtime_error or the database's error when it cannot.
void recordPendingExport(platform::db::Connection& work, const QString& workFolder, const QString& sealedName,
                         const QString& finalName);

// Gives the recorded sealed file its final name in the Export folder and
// writes the folder to the disk; where the file has its name already (the
// sealed file is gone and the final name taken) only writes the folder.
// Never replaces another file of that name. Throws UnfinishedExport naming
// what failed; the sealed file or the named file stays.
void namePendingExport(const QString& workFolder, const QString& exportFolder, const QString& sealedName,
                       const QString& finalName);

// Removes the record of the sealed file. Throws UnfinishedExport naming the
// database's failure.
void clearPendingExport(platform::db::Connection& work, const QString& sealedName);

// The user's words for a recorded export whose last steps failed: the file
// (its full final path) is written, what failed, and that the program
// finishes it at its next start or export.
QString unfinishedExportText(const QString& finalPath, const QString& failure);

// What finishing the recorded exports came to.
struct InterruptedExports {
    int named = 0;          // files that got their name
    QStringList unfinished; // one text for the user for every record that could not be finished
};

// Finishes what an interrupted export left: gives every recorded sealed file
// its final name, writes the Export folder to the disk and removes the
// record; a record that cannot be finished stays with its sealed file for the
// next try and is told in `unfinished`, as is a record whose files are both
// gone (that record is removed: nothing can finish it). Removes every other
// file of the working folder (plaintext copies among them) and the working
// copies that runs before the working folder left in the Export folder
// itself. Throws when the records cannot be read.
InterruptedExports finishInterruptedExports(platform::db::Connection& work, const QString& exportFolder);

// Shows the user, in one message, the recorded exports that could not be
// finished; nothing when there are none.
void tellUnfinishedExports(const QStringList& unfinished);

} // namespace exchange
