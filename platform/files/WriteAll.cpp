/*
 * Loops over write() until a buffer is used up, and turns errno values into text in the locale's
 * encoding.
 */
#include "platform/files/WriteAll.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform::files {

int writeAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            // A signal arrived before any byte was taken, so the same piece is tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

QString causeOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform::files
