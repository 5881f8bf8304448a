#include "platform/files/SharedFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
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

// The names of a path or of a link's target, in order. A final "/" is kept
// as an empty name after the last: that name must be a folder.
QStringList namesOf(const QString& text)
{
    QStringList names = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!names.isEmpty() && text.endsWith(QLatin1Char('/')))
        names.append(QString());
    return names;
}

// Whether a name is still to come (the empty name of a final "/" is none).
bool namesFollow(const QStringList& pending)
{
    return std::any_of(pending.cbegin(), pending.cend(), [](const QString& name) { return !name.isEmpty(); });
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
    QStringList pending = namesOf(absolute);
    QString folder = QStringLiteral("/"); // the real folder reached so far
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name.isEmpty() || name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            folder = parentOf(folder);
            continue;
        }
        const bool last = !namesFollow(pending);
        const bool slashAfter = last && !pending.isEmpty(); // only the empty names of a final "/" are left
        const QString entry = joined(folder, name);
        const QByteArray encodedEntry = QFile::encodeName(entry);
        struct stat status {};
        if (::lstat(encodedEntry.constData(), &status) != 0) {
            // A file to be made cannot be named with a "/" after it.
            if (errno == ENOENT && slashAfter)
                return {entry, EISDIR};
            // Else the open of the file names what is missing.
            pending.removeAll(QString());
            return {pending.isEmpty() ? entry : joined(entry, pending.join(QLatin1Char('/')))};
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!last) {
                if (!S_ISDIR(status.st_mode))
                    return {entry, ENOTDIR};
                folder = entry;
                continue;
            }
            if (slashAfter && !S_ISDIR(status.st_mode))
                return {entry, EISDIR};
            return {entry};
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
        pending = namesOf(text) + pending;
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
