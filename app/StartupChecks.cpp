/*
 * Decides whether the program may start on this installation and its database. Each check looks at
 * the file system or the database, tells the user through the prompter when it refuses, and
 * returns false; they share no state, so the caller has to act on each result. The database check
 * also changes things: an older database is upgraded on the way and then examined like a current
 * one. Two further functions set process-wide defaults for new files and oversized writes.
 */
#include "app/StartupChecks.h"

#include "app/SchemaTables.h"
#include "app/SchemaUpgrade.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace app {

using platform::ui::PromptIcon;

bool checkExchangeFolders(const QString& programFolder, platform::ui::Prompter& prompter)
{
    const QDir folder(programFolder);
    if (QFileInfo(folder.filePath("Import")).isDir() && QFileInfo(folder.filePath("Export")).isDir())
        return true;
    prompter.message(kAppTitle, "Folder(s) for Export/Import - Missing\r\nCannot continue.", PromptIcon::Critical);
    return false;
}

bool checkDatabaseFile(const QString& databaseFile, platform::ui::Prompter& prompter)
{
    // A folder of that name counts as missing, while a link to a file passes.
    if (QFileInfo(databaseFile).isFile())
        return true;
    prompter.message(kAppTitle,
        "DIDEZI Database is not available at\r\n" + databaseFile + "\r\nCannot continue.",
        PromptIcon::Critical);
    return false;
}

namespace {

// What a refused entry of the installation is, or nothing when it may be used.
// Entries of the user are tightened on the way.
std::optional<QString> tightenEntry(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // Links are passed over because chmod would follow them and change the target instead.
    if (::lstat(native.constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return std::nullopt;
    const mode_t openToOthers = S_IRWXG | S_IRWXO;
    const bool writableByOthers = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // Only the owner's entries can be tightened here, so those of others are judged as they stand:
    // one of root's with mode 0755 passes, with 0775 it is refused.
    if (status.st_uid != ::geteuid()) {
        if (status.st_uid != 0 || writableByOthers)
            return path;
        return std::nullopt;
    }
    if ((status.st_mode & openToOthers) == 0)
        return std::nullopt;
    // A file of mode 0644 becomes 0600 and one of 0755 becomes 0700; a folder gets 0700, since it
    // needs the execute bit to be entered.
    const mode_t tightened = S_ISDIR(status.st_mode) ? S_IRWXU : ((status.st_mode & S_IXUSR) | S_IRUSR | S_IWUSR);
    // A failed chmod refuses the entry only if others could write to it; one they could merely
    // read is let through.
    if (::chmod(native.constData(), tightened) != 0 && writableByOthers)
        return path;
    return std::nullopt;
}

// The primary result code of a database failure that says the file is damaged
// or no database at all.
bool isDamagedFile(const platform::db::DbError& error)
{
    // SQLite's extended codes carry the primary code in the low byte: 267 & 0xFF is 11. The sign
    // is tested too, because a negative code can leave the same low byte, as -245 does.
    const int primary = error.code() & 0xFF;
    return error.code() >= 0 && (primary == 11 /* CORRUPT */ || primary == 26 /* NOTADB */);
}

// The problem text continues the sentence begun with the database's path, so it starts with a
// verb, such as "is" or "has".
void refuseDatabase(platform::ui::Prompter& prompter, const QString& databaseFile, const QString& problem,
    const QString& details = QString())
{
    prompter.show(platform::ui::Prompt{.kind = platform::ui::PromptKind::Message,
        .icon = PromptIcon::Critical,
        .title = QString::fromLatin1(kAppTitle),
        .text = "DIDEZI Database at\r\n" + databaseFile + "\r\n" + problem + "\r\nCannot continue.",
        .details = details});
}

// The line that says the disk ran out of space during an upgrade, and how
// much free space the upgrade needs where (in megabytes, rounded up); empty
// when the upgrade failed otherwise.
QString outOfSpaceText(const SchemaUpgradeError& error)
{
    if (!error.outOfSpace())
        return QString();
    // No figure is known when the temporary schema could not be built or the estimate itself
    // failed; the folder is still worth naming.
    if (error.spaceNeeded() <= 0)
        return "\r\nThe disk ran out of space in\r\n" + error.folder();
    constexpr qint64 megabyte = 1000 * 1000;
    // Adding one less than a megabyte before dividing rounds up: 2,000,001 bytes give 3 MB,
    // 2,000,000 give 2.
    const qint64 megabytes = (error.spaceNeeded() + megabyte - 1) / megabyte;
    return QStringLiteral("\r\nThe disk ran out of space: the upgrade needs about %1 MB of free space in\r\n%2")
        .arg(megabytes)
        .arg(error.folder());
}

} // namespace

bool checkInstallationAccess(const QString& programFolder, platform::ui::Prompter& prompter)
{
    // The folder itself is handled first, as the iterator yields only what lies below it.
    std::optional<QString> refused = tightenEntry(programFolder);
    // Hidden and System bring in dot files and special files such as sockets. Without
    // FollowSymlinks the walk doesn't descend into linked folders.
    QDirIterator entries(programFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    // The walk ends at the first refusal; entries tightened before it stay tightened.
    while (!refused && entries.hasNext())
        refused = tightenEntry(entries.next());
    if (!refused)
        return true;
    prompter.message(kAppTitle,
        "The installation folder\r\n" + programFolder + "\r\ncan be changed by another user:\r\n" + *refused
            + "\r\nCannot continue.",
        PromptIcon::Critical);
    return false;
}

// The mask acts only when a file or folder is created, so existing ones depend on
// checkInstallationAccess.
void keepNewFilesPrivate() { ::umask(S_IRWXG | S_IRWXO); }

void letWritesPastTheSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

bool checkDatabaseContents(const QString& databaseFile, platform::ui::Prompter& prompter)
{
    platform::db::Connection connection;
    QStringList present;
    try {
        connection.open(databaseFile);
        // The argument 1 ends the check at the first problem, whose text then becomes the details
        // of the message. It runs before the version is read, so a file found damaged is never
        // handed to the upgrade.
        const platform::Value check = connection.scalar(QStringLiteral("PRAGMA quick_check(1)"));
        if (check.toString() != QLatin1String("ok")) {
            refuseDatabase(prompter, databaseFile, "is damaged or is not a database of this program.",
                check.toString());
            return false;
        }
        const int version = connection.scalar(QStringLiteral("PRAGMA user_version")).toLong();
        if (version > schemaVersion()) {
            refuseDatabase(prompter, databaseFile,
                QStringLiteral("is of version %1, made by a newer program than this one (version %2).")
                    .arg(version)
                    .arg(schemaVersion()));
            return false;
        }
        if (version < schemaVersion()) {
            // The upgrade opens connections of its own, so this one lets go of the file first and
            // is opened again afterwards for the table list.
            connection.close();
            QString copy;
            try {
                copy = upgradeSchema(databaseFile, version);
            } catch (const SchemaUpgradeError& error) {
                // The number is filled in before the space text is appended, so a folder name
                // containing "%1" stays as it is.
                refuseDatabase(prompter, databaseFile,
                    QStringLiteral("could not be brought up to date from version %1; it is as it was.").arg(version)
                        + outOfSpaceText(error),
                    error.message() + (error.sql().isEmpty() ? QString() : " [" + error.sql() + "]"));
                return false;
            }
            prompter.message(kAppTitle,
                QStringLiteral(
                    "DIDEZI Database brought up to date from version %1 to %2; the earlier one is kept as %3")
                    .arg(version)
                    .arg(schemaVersion())
                    .arg(copy),
                PromptIcon::Information);
            connection.open(databaseFile);
        }
        for (const platform::db::TableInfo& table : platform::db::Catalog(connection).tables())
            present.append(table.name);
    } catch (const platform::db::DbError& error) {
        // Failures that don't point to damage let the start go on. Failed upgrades don't arrive
        // here, having been answered by the inner handler.
        if (!isDamagedFile(error))
            return true;
        refuseDatabase(prompter, databaseFile, "is damaged or is not a database of this program.",
            error.message() + (error.sql().isEmpty() ? QString() : " [" + error.sql() + "]"));
        return false;
    }
    // This runs after an upgrade too. Names are compared without regard to case, as SQLite does,
    // and the first one missing ends the check.
    for (const QString& table : schemaTables()) {
        if (!present.contains(table, Qt::CaseInsensitive)) {
            refuseDatabase(prompter, databaseFile, "has no table " + table + ".");
            return false;
        }
    }
    return true;
}

} // namespace app
