/*
 * Works out where the program's files and its database lie, from the environment, the stored
 * settings and a built-in default, in that order. The database path builds on the folder, so
 * moving the folder moves the database too unless a "Database" setting names one.
 */
#include "core/ProgramFolder.h"

#include "core/FiscalYear.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace core {

QString programFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("VENTRASOL_HOME");
    // A variable that is set but empty counts as unset and falls through to the stored setting.
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    const QString stored = platform::getSetting("OZR-KIV", "Setting", "BasePath");
    if (!stored.isEmpty())
        return QDir::cleanPath(stored);
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + "/OZR-KIV/FY" + QString::number(kFiscalYear));
}

QString defaultDatabaseFile(const QString& folder)
{
    return folder + "/Data/DIDEZI.db";
}

QString databaseFile()
{
    return platform::getSetting("OZR-KIV", "Setting", "Database", defaultDatabaseFile(programFolder()));
}

} // namespace core
