#include "exchange/PendingExport.h"

#include "exchange/PrivateWorkFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/files/SyncFolder.h"
#include "platform/files/WriteAll.h"
#include "platform/ui/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

namespace exchange {

namespace {

// A plain file name, never a path: the record names files of two known folders.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// Writes the folder's entries (a new or renamed file's name) to the disk.
// Throws std::runtime_error saying which folder could not be written.
void syncFolder(const QString& folder)
{
    if (const int error = platform::files::syncFolder(folder)) {
        throw std::runtime_error(
            QStringLiteral("the folder %1 could not be written to the disk (%2)").arg(folder, platform::files::causeOf(error)).toStdString());
    }
}

} // namespace

UnfinishedExport::UnfinishedExport(const QString& failure)
    : std::runtime_error(failure.toStdString())
{
}

void recordPendingExport(platform::db::Connection& work, const QString& workFolder, const QString& sealedName,
                         const QString& finalName)
{
    syncFolder(workFolder); // the sealed file's name is on the disk before the record names it
    work.execute(QStringLiteral("INSERT INTO EXPORT_PENDING (SEALED_FILE, FINAL_FILE) VALUES (?, ?)"),
        {sealedName, finalName});
}

void namePendingExport(const QString& workFolder, const QString& exportFolder, const QString& sealedName,
                       const QString& finalName)
{
    const QString sealed = workFolder + QLatin1Char('/') + sealedName;
    const QString final = exportFolder + QLatin1Char('/') + finalName;
    // The rename is whole: the sealed name goes exactly when the final one
    // comes. A sealed file beside a file of the final name means that another
    // file holds the name, which the rename would destroy.
    if (QFileInfo(sealed).isFile()) {
        if (QFileInfo::exists(final)) {
            throw UnfinishedExport(QStringLiteral("a file of that name is already in the Export folder; until that "
                                                  "name is free the written file is %1").arg(sealed));
        }
        if (::rename(QFile::encodeName(sealed).constData(), QFile::encodeName(final).constData()) != 0) {
            throw UnfinishedExport(QStringLiteral("it could not be given its name (%1); until then it is %2")
                                       .arg(platform::files::causeOf(errno), sealed));
        }
    }
    try {
        syncFolder(exportFolder);
    } catch (const std::runtime_error& error) {
        throw UnfinishedExport(QString::fromUtf8(error.what()));
    }
}

void clearPendingExport(platform::db::Connection& work, const QString& sealedName)
{
    try {
        work.execute(QStringLiteral("DELETE FROM EXPORT_PENDING WHERE SEALED_FILE = ?"), {sealedName});
    } catch (const platform::db::DbError& error) {
        throw UnfinishedExport(QStringLiteral("its record in the working database could not be removed: ") + error.cause());
    }
}

QString unfinishedExportText(const QString& finalPath, const QString& failure)
{
    return QStringLiteral("The certified data file %1 was written, but %2. The program finishes it at its next start "
                          "or export.").arg(finalPath, failure);
}

InterruptedExports finishInterruptedExports(platform::db::Connection& work, const QString& exportFolder)
{
    const QString workFolder = exportWorkFolder(exportFolder);
    InterruptedExports result;
    QStringList kept; // the sealed files of the records that stay
    auto pending = work.query(QStringLiteral("SELECT SEALED_FILE, FINAL_FILE FROM EXPORT_PENDING"));
    for (int i = 1; i <= pending->recordCount(); ++i) {
        pending->setAbsolutePosition(i);
        const QString sealedName = pending->value(0).toString();
        const QString finalName = pending->value(1).toString();
        const QString sealed = workFolder + QLatin1Char('/') + sealedName;
        const QString final = exportFolder + QLatin1Char('/') + finalName;
        try {
            // A record whose files are both gone (or that names no file of
            // the two folders) cannot be finished: the user is told so once.
            if (!isPlainName(sealedName) || !isPlainName(finalName)
                || (!QFileInfo(sealed).isFile() && !QFileInfo::exists(final))) {
                result.unfinished << QStringLiteral("The certified data file %1 of an earlier export is not in the "
                                                    "Export folder and its sealed file %2 is gone: export the data "
                                                    "again.").arg(final, sealed);
                try {
                    clearPendingExport(work, sealedName);
                } catch (const UnfinishedExport&) {
                    // The record stays, and is told again at the next start or export.
                }
                continue;
            }
            const bool alreadyNamed = !QFileInfo(sealed).isFile();
            namePendingExport(workFolder, exportFolder, sealedName, finalName);
            result.named += alreadyNamed ? 0 : 1;
            clearPendingExport(work, sealedName);
        } catch (const UnfinishedExport& error) {
            result.unfinished << unfinishedExportText(final, QString::fromUtf8(error.what()));
            if (isPlainName(sealedName))
                kept << sealedName;
        }
    }
    removeStaleWork(workFolder, kept);
    // Working copies that runs made beside the files before they had a folder of their own.
    static const QRegularExpression legacyCopy(QStringLiteral("^\\..+\\.(copy|compact|sealed)-[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));
    const QStringList hidden = QDir(exportFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : hidden) {
        if (legacyCopy.match(name).hasMatch())
            QFile::remove(exportFolder + QLatin1Char('/') + name);
    }
    return result;
}

void tellUnfinishedExports(const QStringList& unfinished)
{
    if (unfinished.isEmpty())
        return;
    platform::ui::prompter().message(QStringLiteral("Export Certified"), unfinished.join(QStringLiteral("\r\n\r\n")),
                                     platform::ui::PromptIcon::Warning);
}

} // namespace exchange
