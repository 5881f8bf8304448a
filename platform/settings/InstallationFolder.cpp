/*
 * Keeps one folder path for the whole process, set and copied out under one mutex.
 */
#include "platform/settings/InstallationFolder.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {

QMutex& folderMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& folderValue()
{
    static QString folder;
    return folder;
}

} // namespace

void setInstallationFolder(const QString& folder)
{
    QMutexLocker lock(&folderMutex());
    // An empty folder stays empty, since QDir would turn it into the current directory.
    folderValue() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString installationFolder()
{
    QMutexLocker lock(&folderMutex());
    return folderValue();
}

} // namespace platform
