/*
 * Makes and clears the working folders of the exchange: both named folders go through
 * privateWorkFolder, which creates the path, checks what lies there and then narrows its mode,
 * while removeStaleWork empties such a folder entry by entry.
 */
#include "exchange/PrivateWorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace exchange {

QString privateWorkFolder(const QString& parent, const QString& name)
{
    const QString path = parent + QLatin1Char('/') + name;
    if (!QDir().mkpath(path))
        throw std::runtime_error(QStringLiteral("cannot make the working folder %1").arg(path).toStdString());
    const QFileInfo info(path);
    // isDir() follows a link to its target, so a link to a folder would pass it; isSymLink() turns
    // that case away before setPermissions can change the target's mode.
    if (!info.isDir() || info.isSymLink())
        throw std::runtime_error(QStringLiteral("%1 is not a folder").arg(path).toStdString());
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw std::runtime_error(QStringLiteral("cannot make the working folder %1 private").arg(path).toStdString());
    return path;
}

void removeStaleWork(const QString& folder, const QStringList& keep)
{
    QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (keep.contains(entry.fileName()))
            continue;
        // A link to a folder is removed as a link, so the folder it points to keeps its contents.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

QString exportWorkFolder(const QString& exportFolder)
{
    return privateWorkFolder(exportFolder, QStringLiteral(".export-work"));
}

QString importWorkFolder(const QString& importFolder)
{
    return privateWorkFolder(importFolder, QStringLiteral(".import-work"));
}

} // namespace exchange
