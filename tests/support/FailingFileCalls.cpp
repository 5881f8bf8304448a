/*
 * Takes the place of the C library's file calls for the whole process and makes a chosen one fail.
 * Each extern "C" function looks up the next definition of its name once, asks whether this call
 * is to fail, and otherwise passes its arguments on. The fault and its counts sit in one Armed
 * behind a mutex. The atomic flag is tested first, so that with nothing armed a call costs neither
 * a path lookup nor a lock.
 */
#include "tests/support/FailingFileCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace testsupport {

namespace {

// Holds one fault at a time. Fields other than `on` are read and written only with the mutex held.
struct Armed {
    std::mutex mutex;
    std::atomic<bool> on = false; // read without the mutex on every call
    FailingFileCalls::Call call = FailingFileCalls::Call::Write;
    FailingFileCalls::Times times = FailingFileCalls::Times::Once;
    std::string pathStart;
    int at = 0;
    int error = EIO;
    bool endProcess = false;
    int calls = 0;
    int failures = 0;
};

// Built on first use, because a file call may come before the globals of this file are set up.
Armed& armed()
{
    static Armed* state = new Armed; // never destroyed: calls may come until the process ends
    return *state;
}

template <typename Function>
Function* realFunction(const char* name)
{
    // RTLD_NEXT skips the definitions below and finds the one behind them; a plain lookup of the
    // name could answer our own function, which would then call itself without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink() writes no terminating zero, so the string is built from the length. The kernel
    // gives the full path with links resolved, and a `pathStart` has to be written the same way to
    // match.
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

// A regular file opened for reading or writing; a descriptor opened with
// O_PATH only names the file, and its close is not the file's.
bool isRegularFile(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && !(::fcntl(fd, F_GETFL) & O_PATH);
}

// Whether this call fails; counts it when it is of the armed kind and on the armed files.
bool callFails(FailingFileCalls::Call call, const std::string& path, const std::string& otherPath = {})
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    if (!a.on || a.call != call)
        return false;
    // rfind(start, 0) == 0 tests for a prefix. For a rename, one matching name of the two is
    // enough, and the call still counts once.
    if (path.rfind(a.pathStart, 0) != 0 && (otherPath.empty() || otherPath.rfind(a.pathStart, 0) != 0))
        return false;
    ++a.calls;
    // With at = 2, Once fails call 2 alone, while FromThere fails calls 2, 3, 4 and so on.
    const bool failing = a.times == FailingFileCalls::Times::Once ? a.calls == a.at : a.calls >= a.at;
    if (!failing)
        return false;
    if (a.endProcess)
        ::_exit(FailingFileCalls::EndedExitCode);
    ++a.failures;
    errno = a.error;
    return true;
}

bool syncFails(int fd)
{
    // There is no test for a regular file here, so that the sync of a folder counts too.
    return armed().on.load(std::memory_order_relaxed) && callFails(FailingFileCalls::Call::Sync, pathOf(fd));
}

bool regularFileFails(FailingFileCalls::Call call, int fd)
{
    // Pipes, sockets and terminals are dropped before the count, so test output does not shift the
    // n-th call. callFails() looks at the flag again under the mutex, which makes the relaxed read
    // enough.
    return armed().on.load(std::memory_order_relaxed) && isRegularFile(fd) && callFails(call, pathOf(fd));
}

void arm(FailingFileCalls::Call call, int n, const std::string& pathStart, int error, FailingFileCalls::Times times,
         bool endProcess)
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.call = call;
    a.endProcess = endProcess;
    a.times = times;
    a.pathStart = pathStart;
    a.at = n;
    a.error = error;
    a.calls = 0;
    a.failures = 0;
    a.on = true;
}

} // namespace

void FailingFileCalls::fail(Call call, int n, const std::string& pathStart, int error, Times times)
{
    arm(call, n, pathStart, error, times, false);
}

void FailingFileCalls::endProcessAt(Call call, int n, const std::string& pathStart)
{
    // The EIO is never seen: the process ends before errno is set.
    arm(call, n, pathStart, EIO, Times::Once, true);
}

void FailingFileCalls::heal()
{
    // Clears the counts as well, so read calls() and failures() before healing.
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.on = false;
    a.calls = 0;
    a.failures = 0;
}

int FailingFileCalls::calls()
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    return a.calls;
}

int FailingFileCalls::failures()
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    return a.failures;
}

} // namespace testsupport

// The process's own definitions, found before the C library's.
extern "C" {

ssize_t write(int fd, const void* buffer, size_t count)
{
    static auto* real = testsupport::realFunction<ssize_t(int, const void*, size_t)>("write");
    if (testsupport::regularFileFails(testsupport::FailingFileCalls::Call::Write, fd))
        return -1;
    return real(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    static auto* real = testsupport::realFunction<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (testsupport::regularFileFails(testsupport::FailingFileCalls::Call::PositionedWrite, fd))
        return -1;
    return real(fd, buffer, count, offset);
}

// Shares its kind with pwrite(), so the n-th call is counted over both names together.
ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    static auto* real = testsupport::realFunction<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (testsupport::regularFileFails(testsupport::FailingFileCalls::Call::PositionedWrite, fd))
        return -1;
    return real(fd, buffer, count, offset);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static auto* real = testsupport::realFunction<int(int, int, off_t, off_t)>("fallocate");
    if (testsupport::regularFileFails(testsupport::FailingFileCalls::Call::Reserve, fd))
        return -1;
    return real(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length)
{
    static auto* real = testsupport::realFunction<int(int, int, off64_t, off64_t)>("fallocate64");
    if (testsupport::regularFileFails(testsupport::FailingFileCalls::Call::Reserve, fd))
        return -1;
    return real(fd, mode, offset, length);
}

int close(int fd)
{
    static auto* real = testsupport::realFunction<int(int)>("close");
    // The file is closed either way; a failing close answers the error after.
    const bool fails = testsupport::regularFileFails(testsupport::FailingFileCalls::Call::Close, fd);
    // callFails() left the armed error in errno, and the real close may overwrite it.
    const int error = errno;
    // The question had to come first: once the descriptor is closed, its path can no longer be
    // read.
    const int closed = real(fd);
    if (!fails)
        return closed;
    errno = error;
    return -1;
}

int fsync(int fd)
{
    static auto* real = testsupport::realFunction<int(int)>("fsync");
    return testsupport::syncFails(fd) ? -1 : real(fd);
}

int fdatasync(int fd)
{
    static auto* real = testsupport::realFunction<int(int)>("fdatasync");
    return testsupport::syncFails(fd) ? -1 : real(fd);
}

int rename(const char* from, const char* to) noexcept
{
    static auto* real = testsupport::realFunction<int(const char*, const char*)>("rename");
    // The names are compared as the caller wrote them; a relative name does not match an absolute
    // `pathStart`.
    if (testsupport::armed().on.load(std::memory_order_relaxed) && from && to
        && testsupport::callFails(testsupport::FailingFileCalls::Call::Rename, from, to))
        return -1;
    return real(from, to);
}

} // extern "C"
