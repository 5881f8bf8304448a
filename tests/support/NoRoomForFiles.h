#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// While it lives, no file of this process can grow: every write that would
// make a regular file larger fails (EFBIG), as on a disk with no room left,
// for root too. Files are still created, read and removed; writes to pipes
// and terminals go on. It holds for every thread of the process: keep it to
// the few calls under test.
class NoRoomForFiles {
public:
    NoRoomForFiles()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // The kernel signals a write past the limit; the write fails instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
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
