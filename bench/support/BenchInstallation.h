#pragma once

#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

namespace bench {

// Makes a fresh installation "FY2017" in `folder` with scripts/make-installation
// (with the demo data unless `withDemo` is false) and points the program at
// it: VENTRASOL_HOME, a settings folder of its own, the installation folder,
// the settings read anew. Returns the installation's path; throws when it
// cannot be made.
inline QString makeInstallation(const QTemporaryDir& folder, bool withDemo = true)
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    const QString base = folder.filePath(QStringLiteral("FY2017"));
    QStringList arguments;
    if (!withDemo)
        arguments << QStringLiteral("--no-demo");
    arguments << base;
    if (QProcess::execute(QStringLiteral(VENTRASOL_SOURCE_DIR "/scripts/make-installation"), arguments) != 0)
        throw std::runtime_error("make-installation failed");
    qputenv("VENTRASOL_HOME", base.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    platform::setInstallationFolder(base);
    platform::reloadSettingsEnvironment();
    return base;
}

} // namespace bench
