#pragma once

#include <QString>

namespace core {

// The program folder: the installation folder that holds Data, Import, Export
// and help. It is $VENTRASOL_HOME when that is set, else the stored setting
// "BasePath" (application "OZR-KIV", section "Setting"), else
// $XDG_DATA_HOME/OZR-KIV/FY<fiscal year>. Read afresh on every call.
QString programFolder();

// The default database file of an installation: <folder>/Data/DIDEZI.db.
QString defaultDatabaseFile(const QString& programFolder);

// The database file in use: the setting "Database" when stored, else the
// default file of the program folder.
QString databaseFile();

} // namespace core
