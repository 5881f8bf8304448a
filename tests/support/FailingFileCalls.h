#pragma once

#include <string>

namespace testsupport {

// The file calls of the whole test process, as a failing disk answers them.
// A test executable that uses this class takes the process's write(),
// pwrite(), fallocate(), fsync(), fdatasync(), rename() and close() in its place (they are
// defined here and found before the C library's by every library of the
// process: Qt's file classes, QSaveFile, SQLite's writes and syncs). Each passes the call on unchanged until
// a test arms a fault for the files under a folder (or of one name): then the
// n-th such call fails with the error given, once or from there on, as strace's
// inject=...:error=EIO:when=N does; calls on other files are not counted.
//
//     testsupport::FailingFileCalls::fail(testsupport::FailingFileCalls::Call::Write, 2, "/tmp/x/");
//     ... // the 2nd write() to a file under /tmp/x/ fails with EIO
//     testsupport::FailingFileCalls::heal();
//
// A failing call does nothing and answers -1 with errno set, but for close(),
// which closes the file and then answers the error, as a disk that fails to
// take the last of a file does. endProcessAt() stands for a kill at the n-th
// call: the process ends there at once (_exit), the call not made, no buffer
// flushed and no destructor run; run it in a child process (a death test).
// Arm from the test's thread; any thread's calls count.
class FailingFileCalls {
public:
    enum class Call {
        Write,  // write() of a regular file
        Sync,   // fsync() or fdatasync() of a file or a folder
        Rename, // rename(), counted by the path of either name
        Close,  // close() of a regular file
        PositionedWrite, // pwrite() or pwrite64() of a regular file (SQLite's writes)
        Reserve // fallocate() or fallocate64() of a regular file
    };
    enum class Times {
        Once,     // only the n-th call fails
        FromThere // the n-th and every later call fail
    };

    // The n-th call (1-based, counted from this call) on a file whose path
    // starts with `pathStart` fails with `error` (EIO, ENOSPC ...). Arms one
    // fault at a time; the counts start again.
    static void fail(Call call, int n, const std::string& pathStart, int error = 5 /* EIO */,
                     Times times = Times::Once);
    // The n-th call of that kind on those files ends the process before it
    // is made, with the exit code EndedExitCode.
    static void endProcessAt(Call call, int n, const std::string& pathStart);
    static constexpr int EndedExitCode = 86;
    // Nothing fails from now on; the counts start again.
    static void heal();

    // Calls of the armed kind on the armed files since fail(), and how many
    // of them were made to fail.
    static int calls();
    static int failures();
};

// Heals on leaving a scope, so that a failing assertion leaves no fault armed.
class HealFileCallsOnExit {
public:
    HealFileCallsOnExit() = default;
    ~HealFileCallsOnExit() { FailingFileCalls::heal(); }
    HealFileCallsOnExit(const HealFileCallsOnExit&) = delete;
    HealFileCallsOnExit& operator=(const HealFileCallsOnExit&) = delete;
};

} // namespace testsupport
