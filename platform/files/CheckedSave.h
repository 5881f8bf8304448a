#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

namespace platform::files {

// A file replaced whole, so that a failing disk or a killed program never
// leaves it half written under its name. The new content goes to a scratch
// copy beside the file, under a hidden name (".<name>.XXXXXX.saving"; where
// that would pass the folder's limit on a name, the name is cut between whole
// characters and marked with "~" and 8 hex digits of its CRC-32); every write is
// checked, and commit() syncs the copy to the disk (fdatasync), renames it
// over the file and syncs the folder. Until commit() answers true the file
// keeps its old content; a save that is not committed removes its scratch
// copy, and a copy a killed program left is removed by the next save of the
// same file.
//
//     CheckedSave save(path, CheckedSave::Kind::UsersFile);
//     if (!save.open() || !save.write(bytes) || !save.commit())
//         report(save.errorString()); // the file is as it was
//
// Once the rename is done the file has its new content: a failure of the
// folder's sync after it is logged as a warning, not reported as a failure,
// as there is no old content left to go back to.
//
// QSaveFile does not serve here: its commit() passes over a failed write of
// its buffer (the flush inside its close) and a failed sync.
class CheckedSave {
public:
    enum class Kind {
        // A file of the program's own (settings, a key, a download): the new
        // file is the user's alone (mode 0600).
        ProgramsFile,
        // A file the user chose (an export, a PDF, a saved log), which the
        // save must not make another file: it keeps the earlier file's mode
        // (a new one gets the mode the user's umask gives); a symbolic link
        // keeps pointing at its target, which is the file written; a file
        // that cannot be written (write protected) is refused as it was. In a
        // shared folder (SharedFolders.h) a link or an existing file or pipe
        // of another user is refused (EACCES), nothing written or made. Where
        // no new file can stand in for the old one (the folder takes no new
        // file, the file has more than one hard link, or another owner) it is
        // written in place at commit(), every write still checked, after room
        // for its new length is reserved on the disk (fallocate, the file's
        // length kept): a full disk, or a kill before the first write, then
        // leaves the earlier file as it was, and a failure gives back the room
        // reserved. A new length past the process's file size limit
        // (RLIMIT_FSIZE) is refused before anything is written (EFBIG). A
        // failing write or a kill while writing in place can still leave it
        // mixed, the new start and the old end; a file system that reserves
        // nothing, or a copy-on-write one (btrfs), gets no such guarantee,
        // and one that reserves only by setting the length (NFS) is longer,
        // its end zeros, until the writing is done. A file or pipe put under
        // the name since it was checked is refused (EACCES), never opened; a
        // file under a lease is written once the lease is given up. A pipe at
        // the name is written once some program reads it: with no reader the
        // save is refused at once, and a reader that goes away fails it
        // (EPIPE).
        UsersFile
    };

    explicit CheckedSave(const QString& path, Kind kind = Kind::ProgramsFile);
    ~CheckedSave();
    CheckedSave(const CheckedSave&) = delete;
    CheckedSave& operator=(const CheckedSave&) = delete;

    // Creates the scratch copy in the file's folder (or opens the file, in place).
    bool open();
    // Writes every byte or fails; after a failure every later call fails. A
    // file written in place keeps the bytes until commit() writes them.
    bool write(QByteArrayView bytes);
    // Makes the scratch copy the file; true once the file has the new content.
    bool commit();
    // Removes the scratch copy (or what a file written in place kept); the file stays as it was.
    void cancel();

    // The scratch copy, while open: to read back what was written before
    // commit(). Empty when the file is written in place.
    const QString& scratchPath() const { return m_scratchPath; }
    // What failed, naming the file and the cause; empty while nothing failed.
    const QString& errorString() const { return m_error; }
    // The cause alone, as the system words it ("No space left on device").
    const QString& cause() const { return m_cause; }

private:
    bool openInPlace(const struct stat& earlier);
    bool writeInPlace();
    void giveBackRoom(); // written in place: cuts what the disk holds past the file's content
    QString writing() const; // "cannot write <path>", what most failures say
    bool fail(const QString& what, int error);
    bool failBecause(const QString& what, const QString& cause);

    QString m_path;
    Kind m_kind;
    QString m_target; // the file written: the path, or the file a symbolic link there points at
    QString m_scratchPath;
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_inPlaceFile = false; // written in place, and a regular file
    qint64 m_earlierSize = 0; // its length before the save
    QByteArray m_pending; // written in place: the content, until commit()
    QString m_error;
    QString m_cause;
};

// The message a user is told for a file the program could not write.
QString cannotWriteMessage(const QString& path, const QString& cause);

} // namespace platform::files
