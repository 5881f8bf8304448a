#pragma once

#include <atomic>
#include <string>

namespace testsupport {

// A file layer over SQLite's default one, put in its place for the whole test
// process by instance(): every connection opened after that call (database,
// WAL, journals, temporary files) writes through it. It passes everything on
// unchanged, counting the reads, the writes and the syncs, until a test arms
// a fault: then the chosen write or sync fails as a failing disk would, with
// an I/O error or a full disk, or the chosen read with an I/O error, once or
// from there on until heal().
//
//     testsupport::FailingWrites& disk = testsupport::FailingWrites::instance();
//     disk.failWrite(5, testsupport::FailingWrites::Fault::IoError);
//     ... // the 5th write from now fails
//     disk.heal();
//
// A disk of little room is limitRoom: the files under a folder share the
// room given, and a write that would need more fails as a full disk. A
// system without a temporary folder SQLite can write is noTemporaryFolder.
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
    // The n-th read (1-based, counted from this call) fails as a read of a
    // failing disk (SQLITE_IOERR_READ).
    void failRead(int n, Times times = Times::Once);
    // From now on a temporary file SQLite opens without a name (a statement's
    // journal or a temporary table moved out of memory, a sort's spill) cannot
    // be made: its open fails as the unix layer's open fails where it finds no
    // temporary folder it can write (SQLITE_IOERR_GETTEMPPATH).
    void noTemporaryFolder();
    // From now on the files that SQLite opens under `folder` (databases,
    // their logs and journals, copies made with SQLite) share `bytes` of room,
    // as files on a disk with that much free space: a write that would make
    // them take more fails as a full disk; a file that SQLite shrinks or
    // deletes gives its room back. Files written otherwise are not counted.
    void limitRoom(const std::string& folder, long long bytes);
    // The most room the files under the folder took at once since limitRoom.
    long long roomUsedAtMost() const { return m_roomPeak; }

    // Nothing fails from now on (no room limit either); the counts start again.
    void heal();

    // Reads, writes and syncs since the last arming or heal.
    int reads() const { return m_reads; }
    int writes() const { return m_writes; }
    int syncs() const { return m_syncs; }
    // Calls that were made to fail since the last arming or heal.
    int failures() const { return m_failures; }

    // Whether this read, write, sync or temporary file's open fails; counts
    // it (for the layer's own use).
    bool readFails();
    bool writeFails();
    bool syncFails();
    bool temporaryFileFails();
    Fault fault() const { return m_fault; }
    // Whether a file of this name is under the limited folder; whether its
    // growth by `bytes` finds room, taking it then; its shrinking by `bytes`.
    bool roomCounts(const char* name) const;
    bool takeRoom(long long bytes);
    void giveRoom(long long bytes);

private:
    FailingWrites();

    struct Arm {
        int at = 0; // 0: nothing armed
        Times times = Times::Once;
    };
    // Counts the call; whether the arm makes it fail (counted as a failure then).
    bool fails(const Arm& arm, std::atomic<int>& count);

    Arm m_read;
    Arm m_write;
    Arm m_sync;
    std::atomic<bool> m_noTemporaryFolder = false;
    Fault m_fault = Fault::IoError;
    std::atomic<int> m_reads = 0;
    std::atomic<int> m_writes = 0;
    std::atomic<int> m_syncs = 0;
    std::atomic<int> m_failures = 0;
    std::string m_roomFolder; // empty: no limit
    long long m_room = 0;
    long long m_roomUsed = 0;
    long long m_roomPeak = 0;
};

} // namespace testsupport
