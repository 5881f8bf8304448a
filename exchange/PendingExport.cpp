#include "exchange/PendingExport.h"

#include "exchange/PrivateWorkFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace exchange {

namespace {

// A plain file name, never a path: the record names files of two known folders.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void recordPendingExport(platform::db::Connection& work, const QString& sealedName, const QString& finalName)
{
    work.execute(QStringLiteral("INSERT INTO EXPORT_PENDING (SEALED_FILE, FINAL_FILE) VALUES (?, ?)"),
        {sealedName, finalName});
}

void clearPendingExport(platform::db::Connection& work, const QString& sealedName)
{
    work.execute(QStringLiteral("DELETE FROM EXPORT_PENDING WHERE SEALED_FILE = ?"), {sealedName});
}

int finishInterruptedExports(platform::db::Connection& work, const QString& exportFolder)
{
    const QString workFolder = exportWorkFolder(exportFolder);
    int finished = 0;
    auto pending = work.query(QStringLiteral("SELECT SEALED_FILE, FINAL_FILE FROM EXPORT_PENDING"));
    for (int i = 1; i <= pending->recordCount(); ++i) {
        pending->setAbsolutePosition(i);
        const QString sealedName = pending->value(0).toString();
        const QString finalName = pending->value(1).toString();
        if (isPlainName(sealedName) && isPlainName(finalName)) {
            const QString sealed = workFolder + QLatin1Char('/') + sealedName;
            const QString final = exportFolder + QLatin1Char('/') + finalName;
            // The database records the export: the file it names is put in place.
            if (QFileInfo(sealed).isFile() && !QFileInfo::exists(final)
                && std::rename(QFile::encodeName(sealed).constData(), QFile::encodeName(final).constData()) == 0) {
                syncFolder(exportFolder);
                ++finished;
            }
        }
        clearPendingExport(work, sealedName);
    }
    removeStaleWork(workFolder);
    // Working copies that runs made beside the files before they had a folder of their own.
    static const QRegularExpression legacyCopy(QStringLiteral("^\\..+\\.(copy|compact|sealed)-[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));
    const QStringList hidden = QDir(exportFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : hidden) {
        if (legacyCopy.match(name).hasMatch())
            QFile::remove(exportFolder + QLatin1Char('/') + name);
    }
    return finished;
}

} // namespace exchange
