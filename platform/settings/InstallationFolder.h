#pragma once

#include <QString>

namespace platform {

// The installation folder (the program folder, with Data, Import, Export and
// help). Start-up sets it once; the settings defaults and the shell read it.
// Empty until set.
void setInstallationFolder(const QString& folder);
QString installationFolder();

} // namespace platform
