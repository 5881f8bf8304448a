// The open() defined here stands in for the C library's; a fortified build
// would define its own inline open() in <fcntl.h>.
#undef _FORTIFY_SOURCE

#include "tests/support/ChangeBeforeOpen.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <mutex>

namespace testsupport {

namespace {

struct Armed {
    std::mutex mutex;
    std::atomic<bool> on = false; // read without the mutex on every open
    std::string path;
    std::function<void()> change;
    bool happened = false;
};

Armed& armed()
{
    static Armed* state = new Armed; // never destroyed: opens may come until the process ends
    return *state;
}

// Makes the change when the path is the armed one; once, and outside the lock,
// so that the change's own opens pass.
void changeBeforeOpenOf(const char* path)
{
    Armed& a = armed();
    if (!path || !a.on.load(std::memory_order_relaxed))
        return;
    std::function<void()> change;
    {
        std::lock_guard lock(a.mutex);
        if (!a.on || a.path != path)
            return;
        a.on = false;
        a.happened = true;
        change = std::move(a.change);
    }
    change();
}

template <typename Function>
Function* realFunction(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

using Open = int(const char*, int, ...);

// Makes the change, where the path is the armed one, then opens it; the mode
// is read from the arguments only where the flags pass one.
int openAfterChange(Open* real, const char* path, int flags, va_list arguments)
{
    const bool takesMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = takesMode ? mode_t(va_arg(arguments, int)) : 0;
    changeBeforeOpenOf(path);
    return real(path, flags, mode);
}

} // namespace

ChangeBeforeOpen::ChangeBeforeOpen(const std::string& path, std::function<void()> change)
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.path = path;
    a.change = std::move(change);
    a.happened = false;
    a.on = true;
}

ChangeBeforeOpen::~ChangeBeforeOpen()
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    a.on = false;
    a.change = nullptr;
}

bool ChangeBeforeOpen::happened() const
{
    Armed& a = armed();
    std::lock_guard lock(a.mutex);
    return a.happened;
}

} // namespace testsupport

// The process's own definitions, found before the C library's.
extern "C" {

int open(const char* path, int flags, ...)
{
    static auto* real = testsupport::realFunction<testsupport::Open>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = testsupport::openAfterChange(real, path, flags, arguments);
    va_end(arguments);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    static auto* real = testsupport::realFunction<testsupport::Open>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = testsupport::openAfterChange(real, path, flags, arguments);
    va_end(arguments);
    return fd;
}

} // extern "C"
