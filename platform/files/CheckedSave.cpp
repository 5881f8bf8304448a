#include "platform/files/CheckedSave.h"

#include "platform/files/SharedFolders.h"
#include "platform/files/SyncFolder.h"
#include "platform/files/WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

Q_LOGGING_CATEGORY(lcSave, "ventrasol.files")

// The end of a scratch copy's name, after its six random letters.
constexpr QLatin1String ScratchEnd(".saving");
// What a scratch copy's name adds to its stem: "." before, ".XXXXXX.saving" after.
constexpr qsizetype ScratchNameAdds = 1 + 7 + ScratchEnd.size();

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The longest name, in bytes, that a file may have in the folder: what its
// file system reports, but no more than 255 (FAT reports 1530, and takes 255
// characters), and 255 where it reports nothing.
qsizetype nameLimitOf(const QString& folder)
{
    const long limit = ::pathconf(encoded(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(std::min(limit, 255L)) : 255;
}

// The stem of the scratch copy's name: the file's name, or, where the copy's
// name would pass the folder's limit, the name cut between whole characters
// (a cut inside a UTF-8 sequence would read back as another name) with "~"
// and the CRC-32 of the whole name in 8 hex digits after it, so that two long
// names that begin alike never take each other's copies.
QByteArray scratchStem(const QByteArray& name, qsizetype nameLimit)
{
    if (name.size() + ScratchNameAdds <= nameLimit)
        return name;
    const uLong digest = ::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(name.constData()),
        uInt(name.size()));
    const QByteArray mark = '~' + QByteArray::number(qulonglong(digest), 16).rightJustified(8, '0');
    qsizetype cut = std::max<qsizetype>(0, nameLimit - ScratchNameAdds - mark.size());
    while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80) // a byte inside a character
        --cut;
    return name.left(cut) + mark;
}

// The process's umask, read without changing it (umask() would, for every thread).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

// Removes the scratch copies an earlier save of the file left when the
// program was killed: ".<stem>.", six letters or digits and ".saving", the
// user's own regular files. The name is matched as it is: no wildcard filter,
// which would read brackets, "?" and "*" in it; and whole, to its last
// character (a "$" would also match before a final newline).
void removeLeftovers(const QString& folder, const QString& stem)
{
    const QRegularExpression scratch(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.") + QRegularExpression::escape(stem) + QStringLiteral("\\.[A-Za-z0-9]{6}\\.saving")));
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!scratch.match(entry).hasMatch())
            continue;
        const QByteArray path = encoded(folder + QLatin1Char('/') + entry);
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

// Writes every byte to a pipe or a file; a pipe whose reader went away fails
// the write (EPIPE) instead of ending the program (SIGPIPE, which the thread
// holds back while it writes and then takes, so that it is never delivered).
int writeWithoutPipeSignal(int fd, QByteArrayView bytes)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const int error = writeAll(fd, bytes);
    if (error == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec noWait {};
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

// Reserves the room for a file's first `length` bytes on the disk. Its length
// is kept, so that until the first byte is written over it is the earlier
// file; where the file system takes only the reservation that sets the length
// (NFS 4.2), that one. 0 once reserved, else the cause: EOPNOTSUPP where the
// file system reserves nothing.
int reserveRoom(int fd, off_t length)
{
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0)
        return 0;
    if (errno != EOPNOTSUPP)
        return errno;
    return ::fallocate(fd, 0, 0, length) == 0 ? 0 : errno;
}

// Why the descriptor may not be written for the file checked: EACCES where it
// is open on another file than that one (one put under its name since), the
// cause where it cannot be told; 0 where it is that file.
int differenceFrom(int fd, const struct stat& checked)
{
    struct stat reached {};
    if (::fstat(fd, &reached) != 0)
        return errno;
    return reached.st_dev == checked.st_dev && reached.st_ino == checked.st_ino ? 0 : EACCES;
}

// The cause told for a pipe that no program reads ("No such device or address").
constexpr QLatin1String NoReader("No program is reading this pipe");

} // namespace

QString cannotWriteMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("The file cannot be written: %1 (%2)").arg(path, cause);
}

CheckedSave::CheckedSave(const QString& path, Kind kind)
    : m_path(path)
    , m_kind(kind)
{
}

CheckedSave::~CheckedSave()
{
    cancel();
}

bool CheckedSave::open()
{
    cancel();
    m_error.clear();
    m_cause.clear();
    m_inPlace = false;
    m_inPlaceFile = false;
    const bool usersFile = m_kind == Kind::UsersFile;
    if (usersFile) {
        const FollowedPath followed = followLinks(m_path);
        if (followed.error)
            return fail(writing(), followed.error);
        m_target = followed.path;
    } else {
        m_target = m_path;
    }
    const QFileInfo target(m_target);
    const QString folder = target.absolutePath();
    const QByteArray stem = scratchStem(encoded(target.fileName()), nameLimitOf(folder));
    removeLeftovers(folder, QFile::decodeName(stem));

    struct stat earlier {};
    const bool exists = ::stat(encoded(m_target).constData(), &earlier) == 0;
    if (usersFile && exists) {
        if (S_ISDIR(earlier.st_mode))
            return fail(writing(), EISDIR);
        // Another user's file or pipe in a shared folder is refused (EACCES).
        struct stat folderStatus {};
        if (::stat(encoded(folder).constData(), &folderStatus) != 0)
            return fail(writing(), errno);
        if (!mayWriteExisting(folderStatus, earlier))
            return fail(writing(), EACCES);
        // A write-protected file stays refused, as writing it would be.
        if (::access(encoded(m_target).constData(), W_OK) != 0)
            return fail(writing(), errno);
        // A device, a pipe, a file of several names or of another owner: a
        // new file cannot stand in for it.
        if (!S_ISREG(earlier.st_mode) || earlier.st_nlink > 1 || earlier.st_uid != ::geteuid())
            return openInPlace(earlier);
    }

    QByteArray name = encoded(folder) + "/." + stem + ".XXXXXX" + ScratchEnd.data();
    m_fd = ::mkostemps(name.data(), int(ScratchEnd.size()), O_CLOEXEC); // mode 0600
    if (m_fd < 0) {
        const int error = errno;
        // A folder that takes no new file, where the file itself may be written.
        if (usersFile && exists && (error == EACCES || error == EPERM))
            return openInPlace(earlier);
        return fail(QStringLiteral("cannot create a file beside %1").arg(m_path), error);
    }
    m_scratchPath = QFile::decodeName(name);
    if (usersFile) {
        const mode_t mode = exists ? earlier.st_mode & 07777 : 0666 & ~currentUmask();
        if (::fchmod(m_fd, mode) != 0)
            return fail(writing(), errno);
        // The earlier file's group, where the user may give it (else the user's own).
        if (exists && earlier.st_gid != ::getegid() && ::fchown(m_fd, uid_t(-1), earlier.st_gid) != 0)
            qCInfo(lcSave).noquote() << QStringLiteral("%1 is saved with the user's own group").arg(m_path);
    }
    return true;
}

bool CheckedSave::openInPlace(const struct stat& earlier)
{
    const QByteArray target = encoded(m_target);
    const bool pipe = S_ISFIFO(earlier.st_mode);
    if (S_ISCHR(earlier.st_mode) || S_ISBLK(earlier.st_mode)) {
        // A device (a terminal, a printer port) is opened by its name.
        m_fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            return fail(writing(), errno);
        if (const int error = differenceFrom(m_fd, earlier))
            return fail(writing(), error);
    } else {
        // A file or a pipe is first reached without being opened (O_PATH:
        // nothing waits, no reader, no lease), and checked there; then the
        // very file checked is opened for writing through that descriptor, so
        // that no file or pipe put under the name since is ever opened. A
        // pipe is opened without waiting for a reader: none answers ENXIO at
        // once. A file under a lease is waited for until the lease is given
        // up. A file is not cut here: commit() reserves its new length first.
        const int reached = ::open(target.constData(), O_PATH | O_CLOEXEC);
        if (reached < 0)
            return fail(writing(), errno);
        if (const int error = differenceFrom(reached, earlier)) {
            ::close(reached);
            return fail(writing(), error);
        }
        const QByteArray reopened = "/proc/self/fd/" + QByteArray::number(reached);
        m_fd = ::open(reopened.constData(), O_WRONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
        const int error = errno;
        ::close(reached);
        if (m_fd < 0)
            return pipe && error == ENXIO ? failBecause(writing(), NoReader) : fail(writing(), error);
    }
    // The writes to a pipe wait for its reader, as before.
    if (pipe) {
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            return fail(writing(), errno);
    }
    m_inPlace = true;
    m_inPlaceFile = S_ISREG(earlier.st_mode);
    m_earlierSize = earlier.st_size;
    return true;
}

bool CheckedSave::write(QByteArrayView bytes)
{
    if (m_fd < 0) // not open, or a write failed
        return false;
    // Written in place, the content goes out at commit(), once its room is reserved.
    if (m_inPlace) {
        m_pending += bytes;
        return true;
    }
    if (const int error = writeAll(m_fd, bytes))
        return fail(writing(), error);
    return true;
}

bool CheckedSave::writeInPlace()
{
    const off_t length = off_t(m_pending.size());
    bool reserved = false;
    if (m_inPlaceFile && length > 0) {
        // A length past the process's file size limit (ulimit -f) could not
        // be written whole: refused before a byte is written over. The
        // reservation below, which keeps the length, is not held to it.
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            && rlim_t(length) > limit.rlim_cur)
            return fail(writing(), EFBIG);
        // The room for the new content is taken before the first byte of the
        // earlier file is written over, so that a full disk leaves it whole.
        // A file system that reserves nothing (EOPNOTSUPP) is written as it is.
        const int error = reserveRoom(m_fd, length);
        if (error == 0) {
            reserved = true;
        } else if (error != EOPNOTSUPP && error != ENOSYS) {
            giveBackRoom();
            return fail(writing(), error);
        }
    }
    if (const int error = writeWithoutPipeSignal(m_fd, m_pending)) {
        if (reserved)
            giveBackRoom();
        return fail(writing(), error);
    }
    m_pending.clear();
    // No tail of a longer earlier file is left, nor room past the new end.
    if (m_inPlaceFile && ::ftruncate(m_fd, length) != 0)
        return fail(writing(), errno);
    return true;
}

void CheckedSave::giveBackRoom()
{
    // The file holds its earlier bytes and what was written over them; past
    // that is room reserved, or the zeros of a reservation that set the length.
    const off_t written = ::lseek(m_fd, 0, SEEK_CUR);
    const off_t end = std::max(off_t(m_earlierSize), written > 0 ? written : off_t(0));
    if (::ftruncate(m_fd, end) != 0)
        qCWarning(lcSave).noquote()
            << QStringLiteral("%1 could not give back the room reserved for it: %2").arg(m_path, causeOf(errno));
}

bool CheckedSave::commit()
{
    if (m_fd < 0)
        return false;
    if (m_inPlace && !writeInPlace())
        return false;
    // A device or a pipe written in place has nothing to sync (EINVAL).
    if (::fdatasync(m_fd) != 0 && !(m_inPlace && errno == EINVAL))
        return fail(QStringLiteral("cannot write %1 to the disk").arg(m_path), errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(writing(), errno);
    if (m_inPlace)
        return true;
    if (::rename(encoded(m_scratchPath).constData(), encoded(m_target).constData()) != 0)
        return fail(QStringLiteral("cannot replace %1").arg(m_path), errno);
    m_scratchPath.clear();
    if (const int error = syncFolder(QFileInfo(m_target).absolutePath()))
        qCWarning(lcSave).noquote()
            << QStringLiteral("%1 has its new content, but its folder could not be synced to the disk: %2")
                   .arg(m_path, causeOf(error));
    return true;
}

void CheckedSave::cancel()
{
    m_pending.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_scratchPath.isEmpty()) {
        ::unlink(encoded(m_scratchPath).constData());
        m_scratchPath.clear();
    }
}

QString CheckedSave::writing() const
{
    return QStringLiteral("cannot write %1").arg(m_path);
}

bool CheckedSave::fail(const QString& what, int error)
{
    return failBecause(what, causeOf(error));
}

bool CheckedSave::failBecause(const QString& what, const QString& cause)
{
    m_cause = cause;
    m_error = what + QStringLiteral(": ") + m_cause;
    cancel();
    return false;
}

} // namespace platform::files
