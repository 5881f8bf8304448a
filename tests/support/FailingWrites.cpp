/*
 * Registers a SQLite file layer (VFS) that wraps the default one and becomes the default itself.
 * SQLite calls the layer functions, which forward to the real file or the real VFS. Before that,
 * reads, writes, syncs and opens without a name ask the single FailingWrites object whether to
 * fail. That object holds the armed fault, the counts and the room account, which writes past a
 * file's end draw on and truncations and deletions pay back. Its constructor must run before the
 * connections under test are opened, as a connection keeps the VFS it was opened with.
 */
#include "tests/support/FailingWrites.h"

#include "platform/db/OpenDatabaseFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace testsupport {

namespace {

// Set once by the constructor, before the layer is registered; the functions below use it without
// a check.
sqlite3_vfs* g_real = nullptr; // SQLite's own default file layer
// SQLite keeps a pointer to this structure after registration, so it must live as long as the
// process.
sqlite3_vfs g_layer;

// A file of this layer: its own header, then the real layer's file.
struct LayerFile {
    // Must stay the first member: SQLite knows the file only as a sqlite3_file pointer, which is
    // cast back to LayerFile.
    sqlite3_file base;
    // Points just behind this structure, into the same block that SQLite allocated, so it is not
    // freed on its own.
    sqlite3_file* real;
    bool roomCounts; // under the folder of limited room
};

// Answers 0 when the size cannot be read; a write then asks for room for everything up to its end.
sqlite3_int64 sizeOf(sqlite3_file* real)
{
    sqlite3_int64 size = 0;
    return real->pMethods->xFileSize(real, &size) == SQLITE_OK ? size : 0;
}

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<LayerFile*>(file)->real;
}

// Only a write can answer a full disk; a sync armed with DiskFull still gives the I/O error of a
// sync.
int faultCode(bool write)
{
    if (write && FailingWrites::instance().fault() == FailingWrites::Fault::DiskFull)
        return SQLITE_FULL;
    return write ? SQLITE_IOERR_WRITE : SQLITE_IOERR_FSYNC;
}

int layerClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int layerRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // The real read is not made, and the buffer stays as SQLite handed it over.
    if (FailingWrites::instance().readFails())
        return SQLITE_IOERR_READ;
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int layerWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    FailingWrites& layer = FailingWrites::instance();
    // Asked before the room, so every write is counted, including one that then finds no room.
    if (layer.writeFails())
        return faultCode(true);
    if (reinterpret_cast<LayerFile*>(file)->roomCounts) {
        // Only growth past the present end takes room. For a file of 4096 bytes, writing 4096 at
        // offset 8192 grows it by 8192 + 4096 - 4096 = 8192, the gap included; writing over
        // existing pages gives zero or less and takes nothing.
        const sqlite3_int64 growth = offset + amount - sizeOf(realOf(file));
        if (growth > 0 && !layer.takeRoom(growth))
            return SQLITE_FULL;
    }
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int layerTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    // Read before the truncation, since the old size is needed for the room given back: going from
    // 12288 to 4096 returns 8192.
    const sqlite3_int64 before = sizeOf(realOf(file));
    const int rc = realOf(file)->pMethods->xTruncate(realOf(file), size);
    if (rc == SQLITE_OK && reinterpret_cast<LayerFile*>(file)->roomCounts && before > size)
        FailingWrites::instance().giveRoom(before - size);
    return rc;
}
int layerSync(sqlite3_file* file, int flags)
{
    if (FailingWrites::instance().syncFails())
        return faultCode(false);
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int layerFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int layerLock(sqlite3_file* file, int lock)
{
    return realOf(file)->pMethods->xLock(realOf(file), lock);
}
int layerUnlock(sqlite3_file* file, int lock)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), lock);
}
int layerCheckReservedLock(sqlite3_file* file, int* out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int layerFileControl(sqlite3_file* file, int op, void* arg)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int layerSectorSize(sqlite3_file* file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int layerDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int layerShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, out);
}
int layerShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* file)
{
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int layerShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}
// Pages reached through a memory mapping do not pass layerRead(), so they are not counted as
// reads.
int layerFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
}
int layerUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

// Version 3 like the unix layer; the shared-memory and mapping calls are
// offered only where the real file offers them (see layerOpen).
const sqlite3_io_methods g_methods = {
    3, layerClose, layerRead, layerWrite, layerTruncate, layerSync, layerFileSize, layerLock, layerUnlock,
    layerCheckReservedLock, layerFileControl, layerSectorSize, layerDeviceCharacteristics, layerShmMap, layerShmLock,
    layerShmBarrier, layerShmUnmap, layerFetch, layerUnfetch};

int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    LayerFile* own = reinterpret_cast<LayerFile*>(file);
    // The real file starts right after our header; szOsFile, set in the constructor, makes SQLite
    // allocate enough for both.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->real->pMethods = nullptr;
    // Null until the open succeeds, so that SQLite calls no method, not even close, after the
    // early return below.
    own->base.pMethods = nullptr;
    // The unix layer names a file opened without a name in a temporary
    // folder: where it finds none it can write, the open fails so.
    if (!name && FailingWrites::instance().temporaryFileFails())
        return SQLITE_IOERR_GETTEMPPATH;
    // Files already under the folder are not charged for the size they have when opened; only
    // later growth counts.
    own->roomCounts = FailingWrites::instance().roomCounts(name);
    const int rc = g_real->xOpen(g_real, name, own->real, flags, outFlags);
    // The file is the layer's only once the real one opened: SQLite calls no
    // method of a file whose methods are null.
    own->base.pMethods = own->real->pMethods && own->real->pMethods->iVersion >= 3 ? &g_methods : nullptr;
    // The real file opened, but its methods are older than version 3, which the forwarding table
    // needs. SQLite will not close a file without methods, so it is closed here.
    if (own->real->pMethods && !own->base.pMethods) {
        own->real->pMethods->xClose(own->real);
        return SQLITE_CANTOPEN;
    }
    return rc;
}

int layerDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    FailingWrites& layer = FailingWrites::instance();
    struct stat status {};
    // The size has to be taken before the deletion, and it is given back only when the deletion
    // succeeds.
    const bool counted = layer.roomCounts(name) && ::stat(name, &status) == 0;
    const int rc = g_real->xDelete(g_real, name, syncDir);
    if (rc == SQLITE_OK && counted)
        layer.giveRoom(status.st_size);
    return rc;
}
// This and the following functions pass g_real in place of the layer's own VFS, because the real
// functions may look for their own data in the structure they are given.
int layerAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int layerFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void* layerDlOpen(sqlite3_vfs*, const char* name)
{
    return g_real->xDlOpen(g_real, name);
}
void layerDlError(sqlite3_vfs*, int size, char* out)
{
    g_real->xDlError(g_real, size, out);
}
void (*layerDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void layerDlClose(sqlite3_vfs*, void* handle)
{
    g_real->xDlClose(g_real, handle);
}
int layerRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}
int layerSleep(sqlite3_vfs*, int microseconds)
{
    return g_real->xSleep(g_real, microseconds);
}
int layerCurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}
int layerGetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError(g_real, size, out);
}
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}

} // namespace

FailingWrites::FailingWrites()
{
    // The program's settings first: they hold only before SQLite starts.
    platform::db::configureSqlite();
    sqlite3_initialize();
    // Must come before the registration below: afterwards the default would be this layer, and it
    // would forward to itself without end.
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_layer, 0, sizeof g_layer);
    // Version 2 covers xCurrentTimeInt64; version 3 would also promise the system call functions,
    // which are not set here.
    g_layer.iVersion = 2;
    // Room for our header and the real file behind it, in one allocation made by SQLite.
    g_layer.szOsFile = int(sizeof(LayerFile)) + g_real->szOsFile;
    g_layer.mxPathname = g_real->mxPathname;
    g_layer.zName = "failing-writes";
    g_layer.xOpen = layerOpen;
    g_layer.xDelete = layerDelete;
    g_layer.xAccess = layerAccess;
    g_layer.xFullPathname = layerFullPathname;
    g_layer.xDlOpen = layerDlOpen;
    g_layer.xDlError = layerDlError;
    g_layer.xDlSym = layerDlSym;
    g_layer.xDlClose = layerDlClose;
    g_layer.xRandomness = layerRandomness;
    g_layer.xSleep = layerSleep;
    g_layer.xCurrentTime = layerCurrentTime;
    g_layer.xGetLastError = layerGetLastError;
    g_layer.xCurrentTimeInt64 = layerCurrentTimeInt64;
    // The 1 makes the layer the default, used by every later connection that names no other VFS.
    sqlite3_vfs_register(&g_layer, 1);
}

FailingWrites& FailingWrites::instance()
{
    // Never unregistered: connections may be open until the process ends.
    static FailingWrites* layer = new FailingWrites;
    return *layer;
}

void FailingWrites::failWrite(int n, Fault fault, Times times)
{
    // Healing first drops any other fault or room limit, so one is armed at a time and the count
    // starts from zero.
    heal();
    m_fault = fault;
    m_write = {n, times};
}

void FailingWrites::failSync(int n, Fault fault, Times times)
{
    heal();
    m_fault = fault;
    m_sync = {n, times};
}

void FailingWrites::failRead(int n, Times times)
{
    heal();
    m_read = {n, times};
}

void FailingWrites::noTemporaryFolder()
{
    heal();
    m_noTemporaryFolder = true;
}

void FailingWrites::limitRoom(const std::string& folder, long long bytes)
{
    heal();
    // The closing slash keeps neighbours out: "/tmp/a" becomes "/tmp/a/", which does not match
    // "/tmp/ab/x.db".
    m_roomFolder = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    m_room = bytes;
}

bool FailingWrites::roomCounts(const char* name) const
{
    // A file opened without a name never counts. Names are compared as text, and SQLite passes
    // full paths, so the folder must be a full path too.
    return name && !m_roomFolder.empty() && std::string(name).rfind(m_roomFolder, 0) == 0;
}

bool FailingWrites::takeRoom(long long bytes)
{
    // A write that fits exactly is let through. With a room of 10000 and 8192 used, 4096 more
    // would make 12288 and is refused, leaving the used room as it was.
    if (m_roomUsed + bytes > m_room) {
        ++m_failures;
        return false;
    }
    m_roomUsed += bytes;
    m_roomPeak = std::max(m_roomPeak, m_roomUsed);
    return true;
}

// Stops at zero, because a file older than the limit can give back more than was ever taken: with
// 4096 used, deleting 12288 leaves 0, not a credit.
void FailingWrites::giveRoom(long long bytes) { m_roomUsed = std::max(0LL, m_roomUsed - bytes); }

void FailingWrites::heal()
{
    m_roomFolder.clear();
    m_room = 0;
    m_roomUsed = 0;
    m_roomPeak = 0;
    m_read = {};
    m_write = {};
    m_sync = {};
    m_noTemporaryFolder = false;
    m_reads = 0;
    m_writes = 0;
    m_syncs = 0;
    m_failures = 0;
}

bool FailingWrites::fails(const Arm& arm, std::atomic<int>& count)
{
    // Counted even with nothing armed, so a test can first measure how many calls an operation
    // makes. Each call works with its own number from the increment, also when threads overlap.
    const int n = ++count;
    // With at = 3, Once fails call 3 only and FromThere fails call 3 and all later ones; at = 0
    // fails none.
    const bool failing = arm.at != 0 && (arm.times == Times::Once ? n == arm.at : n >= arm.at);
    if (failing)
        ++m_failures;
    return failing;
}

bool FailingWrites::readFails() { return fails(m_read, m_reads); }
bool FailingWrites::writeFails() { return fails(m_write, m_writes); }
bool FailingWrites::syncFails() { return fails(m_sync, m_syncs); }

bool FailingWrites::temporaryFileFails()
{
    const bool failing = m_noTemporaryFolder;
    if (failing)
        ++m_failures;
    return failing;
}

} // namespace testsupport
