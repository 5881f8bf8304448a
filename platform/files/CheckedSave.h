#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::files {

// A file replaced whole, so that a failing disk never leaves it half written
// under its name. The new content goes to a scratch copy beside the file
// (created with mode 0600, the user's own); every write is checked, and
// commit() syncs the copy to the disk (fdatasync), renames it over the file
// and syncs the folder. Until commit() answers true the file keeps its old
// content; a save that is not committed removes its scratch copy.
//
//     CheckedSave save(path);
//     if (!save.open() || !save.write(bytes) || !save.commit())
//         report(save.errorString()); // the file is as it was
//
// QSaveFile does not serve here: its commit() passes over a failed write of
// its buffer (the flush inside its close) and a failed sync.
class CheckedSave {
public:
    explicit CheckedSave(const QString& path);
    ~CheckedSave();
    CheckedSave(const CheckedSave&) = delete;
    CheckedSave& operator=(const CheckedSave&) = delete;

    // Creates the scratch copy in the file's folder.
    bool open();
    // Writes every byte or fails; after a failure every later call fails.
    bool write(QByteArrayView bytes);
    // Makes the scratch copy the file. True once the file has the new content:
    // a failure of the folder's sync after the rename (the file is replaced
    // but its new entry may not yet be on the disk) is logged as a warning,
    // as there is no old content left to go back to.
    bool commit();
    // Removes the scratch copy; the file stays as it was.
    void cancel();

    // The scratch copy, while open: to read back what was written before commit().
    const QString& scratchPath() const { return m_scratchPath; }
    // What failed, naming the file and the cause; empty while nothing failed.
    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& what, int error);

    QString m_path;
    QString m_scratchPath;
    int m_fd = -1;
    QString m_error;
};

} // namespace platform::files
