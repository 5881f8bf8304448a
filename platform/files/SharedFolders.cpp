#include "platform/files/SharedFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace platform::files {

namespace {

// A sticky folder that everyone may write: the rule for links (fs.protected_symlinks).
bool isSharedForLinks(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

// A sticky folder that a group or everyone may write: the rule for existing
// files and pipes (fs.protected_regular = 2, fs.protected_fifos = 2).
bool isSharedForFiles(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWGRP | S_IWOTH));
}

QString joined(const QString& folder, const QString& name)
{
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

QString parentOf(const QString& folder)
{
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

} // namespace

FollowedPath followLinks(const QString& path)
{
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : joined(QDir::currentPath(), path);
    QStringList pending = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/"); // the real folder reached so far
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            folder = parentOf(folder);
            continue;
        }
        const QString entry = joined(folder, name);
        const QByteArray encodedEntry = QFile::encodeName(entry);
        struct stat status {};
        // A name that is not there: the open of the file names what is missing.
        if (::lstat(encodedEntry.constData(), &status) != 0)
            return {pending.isEmpty() ? entry : joined(entry, pending.join(QLatin1Char('/')))};
        if (!S_ISLNK(status.st_mode)) {
            if (pending.isEmpty())
                return {entry};
            folder = entry;
            continue;
        }
        if (++links > 40)
            return {entry, ELOOP};
        struct stat folderStatus {};
        if (::stat(QFile::encodeName(folder).constData(), &folderStatus) != 0)
            return {entry, errno};
        if (isSharedForLinks(folderStatus) && status.st_uid != ::geteuid() && status.st_uid != folderStatus.st_uid)
            return {entry, EACCES};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(encodedEntry.constData(), target, sizeof target);
        if (length < 0)
            return {entry, errno};
        if (length == sizeof target)
            return {entry, ENAMETOOLONG};
        const QString text = QFile::decodeName(QByteArray(target, length));
        if (text.startsWith(QLatin1Char('/')))
            folder = QStringLiteral("/");
        pending = text.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    return {folder};
}

bool mayWriteExisting(const struct stat& folder, const struct stat& file)
{
    if (!isSharedForFiles(folder) || !(S_ISREG(file.st_mode) || S_ISFIFO(file.st_mode)))
        return true;
    return file.st_uid == ::geteuid() || file.st_uid == folder.st_uid;
}

} // namespace platform::files
