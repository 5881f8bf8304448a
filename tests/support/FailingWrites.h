#pragma once

#include <atomic>

namespace testsupport {

// A file layer over SQLite's default one, put in its place for the whole test
// process by instance(): every connection opened after that call (database,
// WAL, journals, temporary files) writes through it. It passes everything on
// unchanged, counting the writes and the syncs, until a test arms a fault:
// then the chosen write or sync fails as a failing disk would, with an I/O
// error or a full disk, once or from there on until heal().
//
//     testsupport::FailingWrites& disk = testsupport::FailingWrites::instance();
//     disk.failWrite(5, testsupport::FailingWrites::Fault::IoError);
//     ... // the 5th write from now fails
//     disk.heal();
//
// Open the connections under test after instance() was first called; one
// opened before writes past the layer. Arm faults from one thread.
class FailingWrites {
public:
    enum class Fault {
        IoError,  // the write or sync fails (EIO)
        DiskFull  // the write finds no room (ENOSPC); a sync fails as EIO
    };
    enum class Times {
        Once,     // only the n-th call fails, as strace's inject=...:when=N
        FromThere // the n-th and every later call fail, as a disk that is full
    };

    static FailingWrites& instance();

    // The n-th write (1-based, counted from this call) fails.
    void failWrite(int n, Fault fault = Fault::IoError, Times times = Times::Once);
    // The n-th sync (1-based, counted from this call) fails.
    void failSync(int n, Fault fault = Fault::IoError, Times times = Times::Once);
    // Nothing fails from now on; the counts start again.
    void heal();

    // Writes and syncs since the last failWrite, failSync or heal.
    int writes() const { return m_writes; }
    int syncs() const { return m_syncs; }
    // Calls that were made to fail since the last failWrite, failSync or heal.
    int failures() const { return m_failures; }

    // Whether this write or sync fails; counts it (for the layer's own use).
    bool writeFails();
    bool syncFails();
    Fault fault() const { return m_fault; }

private:
    FailingWrites();

    struct Arm {
        int at = 0; // 0: nothing armed
        Times times = Times::Once;
    };
    static bool fails(Arm& arm, int count);

    Arm m_write;
    Arm m_sync;
    Fault m_fault = Fault::IoError;
    std::atomic<int> m_writes = 0;
    std::atomic<int> m_syncs = 0;
    std::atomic<int> m_failures = 0;
};

} // namespace testsupport
