#pragma once

#include <QStringList>

namespace platform {

// The libraries the program runs on, each as "<name> <version>" of the copy
// loaded at run time: Qt, SQLite, libsodium and libcurl.
QStringList libraryVersions();

} // namespace platform
