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

bool takesMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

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
    static auto* real = testsupport::realFunction<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (testsupport::takesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    testsupport::changeBeforeOpenOf(path);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    static auto* real = testsupport::realFunction<int(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (testsupport::takesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    testsupport::changeBeforeOpenOf(path);
    return real(path, flags, mode);
}

} // extern "C"
