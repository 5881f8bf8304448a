#pragma once

#include <string>

namespace testsupport {

// The file calls of the whole test process, as a failing disk answers them.
// A test executable that uses this class takes the process's write(),
// fsync(), fdatasync() and rename() in its place (they are defined here and
// found before the C library's by every library of the process: Qt's file
// classes, QSaveFile, SQLite's syncs). Each passes the call on unchanged until
// a test arms a fault for the files under a folder (or of one name): then the
// n-th such call fails with the error given, once or from there on, as strace's
// inject=...:error=EIO:when=N does; calls on other files are not counted.
//
//     testsupport::FailingFileCalls::fail(testsupport::FailingFileCalls::Call::Write, 2, "/tmp/x/");
//     ... // the 2nd write() to a file under /tmp/x/ fails with EIO
//     testsupport::FailingFileCalls::heal();
//
// A failing call does nothing and answers -1 with errno set. Arm from the
// test's thread; any thread's calls count.
class FailingFileCalls {
public:
    enum class Call {
        Write,  // write() of a regular file
        Sync,   // fsync() or fdatasync() of a file or a folder
        Rename  // rename(), counted by the path of either name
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
