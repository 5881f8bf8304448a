#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::files {

// Writes every byte to the open file, going on after a write that takes only
// part of them (as on a disk that fills up). 0 when all were written, else
// the error (errno) of the write that failed: the caller names the cause,
// which QFile loses where a write failed after a short one.
int writeAll(int fd, QByteArrayView bytes);

// The text of an error (errno), as the user is told the cause.
QString causeOf(int error);

} // namespace platform::files
