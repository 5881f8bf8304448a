#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// While it lives, no file of this process can grow (or, given a size, grow
// past that many bytes): every write that would make a regular file larger
// fails (EFBIG), as on a disk with no room left, for root too; a write that
// crosses the size writes the bytes up to it. Files are still created, read
// and removed; writes to pipes and terminals go on. It holds for every thread
// of the process: keep it to the few calls under test.
class NoRoomForFiles {
public:
    explicit NoRoomForFiles(rlim_t largestFile = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // The kernel signals a write past the limit; the write fails instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit room = m_limit;
        room.rlim_cur = largestFile;
        ::setrlimit(RLIMIT_FSIZE, &room);
    }
    ~NoRoomForFiles()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    NoRoomForFiles(const NoRoomForFiles&) = delete;
    NoRoomForFiles& operator=(const NoRoomForFiles&) = delete;

private:
    rlimit m_limit {};
    void (*m_signal)(int) = SIG_DFL;
};

} // namespace testsupport
