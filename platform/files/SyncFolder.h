#pragma once

#include <QString>

namespace platform::files {

// Writes a folder's entries (a file created, renamed or removed in it) to the
// disk. 0 when they are there, else the error (errno) of the open or the sync.
int syncFolder(const QString& folder);

} // namespace platform::files
