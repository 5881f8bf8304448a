#include "platform/files/CheckedSave.h"

#include "platform/files/SyncFolder.h"
#include "platform/files/WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

Q_LOGGING_CATEGORY(lcSave, "ventrasol.files")

// The end of a scratch copy's name, after its six random letters.
constexpr QLatin1String ScratchEnd(".saving");

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The file a path names in the end: a symbolic link is followed to its target
// (which need not exist yet), as writing through the link would.
QString followLinks(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target; // a loop of links: the open names it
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
// program was killed: ".<name>.", six letters or digits and ".saving", the
// user's own.
void removeLeftovers(const QString& folder, const QString& name)
{
    const QRegularExpression scratch(
        QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}\\.saving$").arg(QRegularExpression::escape(name)));
    const QStringList entries = QDir(folder).entryList(
        {QLatin1Char('.') + name + QStringLiteral(".??????") + ScratchEnd}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!scratch.match(entry).hasMatch())
            continue;
        const QByteArray path = encoded(folder + QLatin1Char('/') + entry);
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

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
    const bool usersFile = m_kind == Kind::UsersFile;
    m_target = usersFile ? followLinks(m_path) : m_path;
    const QFileInfo target(m_target);
    const QString folder = target.absolutePath();
    removeLeftovers(folder, target.fileName());

    struct stat earlier {};
    const bool exists = ::stat(encoded(m_target).constData(), &earlier) == 0;
    if (usersFile && exists) {
        if (S_ISDIR(earlier.st_mode))
            return fail(QStringLiteral("cannot write %1").arg(m_path), EISDIR);
        // A write-protected file stays refused, as writing it would be.
        if (::access(encoded(m_target).constData(), W_OK) != 0)
            return fail(QStringLiteral("cannot write %1").arg(m_path), errno);
        // A device, a pipe, a file of several names or of another owner: a
        // new file cannot stand in for it.
        if (!S_ISREG(earlier.st_mode) || earlier.st_nlink > 1 || earlier.st_uid != ::geteuid())
            return openInPlace();
    }

    QByteArray name = encoded(folder + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX") + ScratchEnd);
    m_fd = ::mkostemps(name.data(), int(ScratchEnd.size()), O_CLOEXEC); // mode 0600
    if (m_fd < 0) {
        const int error = errno;
        // A folder that takes no new file, where the file itself may be written.
        if (usersFile && exists && (error == EACCES || error == EPERM))
            return openInPlace();
        return fail(QStringLiteral("cannot create a file beside %1").arg(m_path), error);
    }
    m_scratchPath = QFile::decodeName(name);
    if (usersFile) {
        const mode_t mode = exists ? earlier.st_mode & 07777 : 0666 & ~currentUmask();
        if (::fchmod(m_fd, mode) != 0)
            return fail(QStringLiteral("cannot write %1").arg(m_path), errno);
        // The earlier file's group, where the user may give it (else the user's own).
        if (exists && earlier.st_gid != ::getegid() && ::fchown(m_fd, uid_t(-1), earlier.st_gid) != 0)
            qCInfo(lcSave).noquote() << QStringLiteral("%1 is saved with the user's own group").arg(m_path);
    }
    return true;
}

bool CheckedSave::openInPlace()
{
    m_fd = ::open(encoded(m_target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (m_fd < 0)
        return fail(QStringLiteral("cannot write %1").arg(m_path), errno);
    m_inPlace = true;
    return true;
}

bool CheckedSave::write(QByteArrayView bytes)
{
    if (m_fd < 0) // not open, or a write failed
        return false;
    if (const int error = writeAll(m_fd, bytes))
        return fail(QStringLiteral("cannot write %1").arg(m_path), error);
    return true;
}

bool CheckedSave::commit()
{
    if (m_fd < 0)
        return false;
    // A device or a pipe written in place has nothing to sync (EINVAL).
    if (::fdatasync(m_fd) != 0 && !(m_inPlace && errno == EINVAL))
        return fail(QStringLiteral("cannot write %1 to the disk").arg(m_path), errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(QStringLiteral("cannot write %1").arg(m_path), errno);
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
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_scratchPath.isEmpty()) {
        ::unlink(encoded(m_scratchPath).constData());
        m_scratchPath.clear();
    }
}

bool CheckedSave::fail(const QString& what, int error)
{
    m_cause = causeOf(error);
    m_error = what + QStringLiteral(": ") + m_cause;
    cancel();
    return false;
}

} // namespace platform::files
