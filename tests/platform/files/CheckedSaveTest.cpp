/*
 * Exercises CheckedSave on real files, links, pipes and folders in temporary directories: open(),
 * write() and commit() either give the new content whole or leave the earlier file as it was. Two
 * ways of saving are covered: a scratch copy beside the file that is renamed over it, and writing
 * in place where a rename would change what the file is or the folder takes no new entry.
 * FailingFileCalls makes a chosen system call fail or end the process; its setting is shared by
 * the whole process and has to be healed after use. Tests that depend on permissions skip
 * themselves for the wrong kind of user.
 */
#include "platform/files/CheckedSave.h"

#include "tests/support/CapturedMessages.h"
#include "tests/support/ChangeBeforeOpen.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"
#include "tests/support/NoRoomForFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using testsupport::entriesOf;
using platform::files::CheckedSave;
using testsupport::FailingFileCalls;
using Kind = CheckedSave::Kind;

// Gives the bytes the system calls take as a path. The result is a temporary, so constData() on it
// holds only to the end of the full expression, long enough for one call.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Follows links. The mask keeps the permission, sticky and set-ID bits and drops the file type; a
// file that can't be read about gives 0.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(encoded(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Looks at a link itself rather than its target. On failure it gives uid_t(-1), which is no user's
// number.
uid_t ownerOf(const QString& path)
{
    struct stat status {};
    return ::lstat(encoded(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

// Users other than the one running, for the cases that need their files (run as root).
constexpr uid_t AnotherUser = 2002;
// Different from AnotherUser and from root, so a sticky folder can have an owner, a stranger and
// the saving user. Root can give files to any number, so no such accounts need exist.
constexpr uid_t FolderOwner = 2001;

// Saves the bytes as one save of that kind does; the save's error when it fails.
QString save(const QString& path, const QByteArray& bytes, Kind kind = Kind::UsersFile)
{
    CheckedSave save(path, kind);
    // Two writes, so the content has to join across calls: 7 bytes go as 3 and 4. The chain stops
    // at the first step that fails, and an empty result means success.
    if (save.open() && save.write(bytes.left(bytes.size() / 2)) && save.write(bytes.mid(bytes.size() / 2))
        && save.commit())
        return QString();
    return save.errorString();
}

// A megabyte of text in lines, larger than any buffer on the way.
QByteArray bigText(char fill)
{
    QByteArray text;
    // Lines of 100 bytes until the size is reached: 10486 lines, 1048600 bytes.
    while (text.size() < 1024 * 1024)
        text += QByteArray(99, fill) + '\n';
    return text;
}

class CheckedSaveTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so a fault still set can't spill into the
    // next test.
    void TearDown() override { FailingFileCalls::heal(); }
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("report.txt")); }
};

TEST_F(CheckedSaveTest, AFailureAnywhereLeavesTheEarlierFileAndNoScratchCopy)
{
    using Call = FailingFileCalls::Call;
    // One fault for each stage of a save through a scratch copy. The number counts calls of that
    // kind, so Write 2 fails when part of the content is already out.
    const struct {
        const char* name;
        Call call;
        int at;
        int error;
        const char* cause;
    } faults[] = {
        {"the first write", Call::Write, 1, EIO, "Input/output error"},
        {"a later write", Call::Write, 2, ENOSPC, "No space left on device"},
        {"the sync", Call::Sync, 1, EIO, "Input/output error"},
        {"the close", Call::Close, 1, EIO, "Input/output error"},
        {"the rename", Call::Rename, 1, EIO, "Input/output error"},
    };
    // Both kinds go through all five faults, since both must keep the earlier file.
    for (const Kind kind : {Kind::UsersFile, Kind::ProgramsFile}) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(fault.name);
            putFile(file(), "yesterday's file\n");
            FailingFileCalls::fail(fault.call, fault.at, dir.path().toStdString(), fault.error);
            const QString error = save(file(), bigText('n'), kind);
            // Healed before the folder is looked at, so the checks work with calls that succeed.
            FailingFileCalls::heal();
            EXPECT_TRUE(error.contains(file())) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(fault.cause))) << error.toStdString();
            EXPECT_EQ(bytesOf(file()), "yesterday's file\n");
            // The listing includes hidden entries, so a scratch copy left behind would appear
            // here.
            EXPECT_EQ(entriesOf(dir.path()), QStringList{"report.txt"});
        }
    }
}

// Once the rename is done the new content stands under the name. Reporting an error then would
// tell the user that the earlier file is still there.
TEST_F(CheckedSaveTest, AFailedFolderSyncAfterTheRenameIsAWarningAndTheFileIsNew)
{
    putFile(file(), "old\n");
    testsupport::CapturedMessages log;
    FailingFileCalls::fail(FailingFileCalls::Call::Sync, 2, dir.path().toStdString()); // the copy's, then the folder's
    EXPECT_EQ(save(file(), "new\n"), QString());
    // Shows that the fault was really met; without this the test would also pass if the folder
    // were never synced.
    EXPECT_EQ(FailingFileCalls::failures(), 1);
    EXPECT_EQ(bytesOf(file()), "new\n");
    EXPECT_TRUE(log.anyContains(QStringLiteral("could not be synced"))) << log.all().join('\n').toStdString();
}

TEST_F(CheckedSaveTest, AKillMidwayLeavesTheEarlierFileAndTheNextSaveClearsItsCopy)
{
    // The fast style only forks, so the child works in this very temporary folder. A newly started
    // test program would make a folder of its own, and the checks after the kill would look in the
    // wrong place.
    GTEST_FLAG_SET(death_test_style, "fast");
    putFile(file(), "yesterday's file\n");
    // The second round starts with the first round's copy still there. Its own save has to clear
    // that before dying, or three entries would be found instead of two.
    for (const int at : {1, 3}) {
        // The child ends with _exit, so no destructor tidies up. Its last exit code is 0, which
        // differs from the expected one and shows a kill that never came.
        EXPECT_EXIT(
            {
                FailingFileCalls::endProcessAt(FailingFileCalls::Call::Write, at, dir.path().toStdString());
                CheckedSave save(file(), Kind::UsersFile);
                save.open();
                for (int i = 0; i < 4; ++i)
                    save.write(bigText('k'));
                save.commit();
                ::_exit(0);
            },
            ::testing::ExitedWithCode(FailingFileCalls::EndedExitCode), "");
        EXPECT_EQ(bytesOf(file()), "yesterday's file\n");
        // What the kill left beside it is hidden, and the only other entry.
        const QStringList entries = entriesOf(dir.path());
        ASSERT_EQ(entries.size(), 2) << entries.join(' ').toStdString();
        // The copy's name is a dot, the file's name, a dot, a varying part and ".saving". The next
        // save recognises leftovers by this form.
        EXPECT_TRUE(entries[0].startsWith(QLatin1String(".report.txt."))) << entries[0].toStdString();
        EXPECT_TRUE(entries[0].endsWith(QLatin1String(".saving"))) << entries[0].toStdString();
    }
    // Begins like a scratch copy but doesn't end like one, so it has to survive the cleaning.
    putFile(dir.filePath(QStringLiteral(".report.txt.bak")), "not a scratch copy");
    EXPECT_EQ(save(file(), "today's file\n"), QString());
    EXPECT_EQ(bytesOf(file()), "today's file\n");
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{".report.txt.bak", "report.txt"}));
}

TEST_F(CheckedSaveTest, AUsersFileKeepsWhatItIs)
{
    // Its mode, or the umask's for a new one; the program's own files are the user's alone.
    const mode_t umaskBefore = ::umask(027);
    EXPECT_EQ(save(file(), "new\n"), QString());
    // 0666 with the umask 027 taken off is 0640.
    EXPECT_EQ(modeOf(file()), mode_t(0640));
    // A mode that this umask wouldn't give a new file, so finding it again after the save proves
    // that it was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0604), 0);
    EXPECT_EQ(save(file(), "again\n"), QString());
    EXPECT_EQ(modeOf(file()), mode_t(0604));
    EXPECT_EQ(save(file(), "the program's\n", Kind::ProgramsFile), QString());
    // The file had 0604 before: for this kind the earlier mode isn't kept but narrowed to the
    // owner.
    EXPECT_EQ(modeOf(file()), mode_t(0600));
    ::umask(umaskBefore);

    // A symbolic link stays one, and its target takes the content.
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    putFile(target, "old\n");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(save(link, "through the link\n"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(target), "through the link\n");

    // Both names of a file with two keep sharing the new content.
    const QString second = dir.filePath(QStringLiteral("second-name.txt"));
    // A rename over one name would leave the other with the old content, so a file with two names
    // has to be written in place.
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    EXPECT_EQ(save(second, "one file, two names\n"), QString());
    EXPECT_EQ(bytesOf(target), "one file, two names\n");
}

TEST_F(CheckedSaveTest, AFolderThatTakesNoNewFileStillSavesAWritableFileInPlace)
{
    // Permission bits don't hold root back, so as root none of the refusals below would occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root creates files in any folder";
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/status.txt");
    const QString protectedPath = folder + QStringLiteral("/protected.txt");
    putFile(path, "old\n");
    putFile(protectedPath, "kept\n");
    ASSERT_EQ(::chmod(QFile::encodeName(protectedPath).constData(), 0444), 0);
    // Without write permission on the folder no scratch copy can be created in it, while the files
    // inside keep their own permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    // Succeeds because status.txt itself is still writable; only the way through a copy is closed.
    EXPECT_EQ(save(path, "saved in place\n"), QString());
    EXPECT_EQ(bytesOf(path), "saved in place\n");
    // A write-protected file is refused, as writing it would be, and kept.
    const QString refused = save(protectedPath, "new\n");
    EXPECT_TRUE(refused.contains(QLatin1String("Permission denied"))) << refused.toStdString();
    EXPECT_EQ(bytesOf(protectedPath), "kept\n");
    // A new file has nowhere to go.
    EXPECT_NE(save(folder + QStringLiteral("/new.txt"), "new\n"), QString());
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// A folder everyone may write, with the sticky bit (as /tmp), of a third user.
QString sharedFolder(const QString& path, mode_t mode = 01777)
{
    // Needs root for the chown. It reports with ADD_FAILURE because ASSERT can't be used in a
    // function that returns a value.
    if (!QDir().mkpath(path) || ::chown(encoded(path).constData(), FolderOwner, FolderOwner) != 0
        || ::chmod(encoded(path).constData(), mode) != 0)
        ADD_FAILURE() << "cannot make " << path.toStdString();
    return path;
}

// Linux can refuse to follow a link in a sticky folder everyone may write unless the link belongs
// to the one following it or to the folder's owner, and has a like rule for opening existing
// files. The cases go through the owners and folder modes, with root, number 0, as the saving
// user.
TEST_F(CheckedSaveTest, InASharedFolderALinkOrFileAnotherUserPlantedIsRefusedAsTheKernelWouldRefuseIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    // A link to an existing file, a link to a name not there yet, and a plain file, all placed
    // under the name the user saves to.
    enum class Planted { LinkToTheUsersFile, DanglingLink, File };
    const struct {
        const char* name;
        Planted planted;
        uid_t owner;
        mode_t folderMode;
        // Whether the save has to succeed; if not, nothing in either folder may change.
        bool written;
    } cases[] = {
        {"another user's link", Planted::LinkToTheUsersFile, AnotherUser, 01777, false},
        {"another user's dangling link", Planted::DanglingLink, AnotherUser, 01777, false},
        {"another user's file", Planted::File, AnotherUser, 01777, false},
        {"the user's own link", Planted::LinkToTheUsersFile, 0, 01777, true},
        {"the user's own dangling link", Planted::DanglingLink, 0, 01777, true},
        {"the folder owner's link", Planted::LinkToTheUsersFile, FolderOwner, 01777, true},
        {"the folder owner's dangling link", Planted::DanglingLink, FolderOwner, 01777, true},
        // Where only a group may write, another user's file is refused, links are followed.
        {"another user's file where only a group may write", Planted::File, AnotherUser, 01770, false},
        {"the folder owner's file where only a group may write", Planted::File, FolderOwner, 01770, true},
        {"another user's link where only a group may write", Planted::LinkToTheUsersFile, AnotherUser, 01770, true},
        {"another user's dangling link where only a group may write", Planted::DanglingLink, AnotherUser, 01770,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        const QString secret = home + QStringLiteral("/secret.txt");
        putFile(secret, "the user's own\n");
        ::chmod(encoded(secret).constData(), 0600);
        const QString shared = sharedFolder(root.filePath(QStringLiteral("shared")), c.folderMode);
        const QString chosen = shared + QStringLiteral("/status.txt");
        // Where the content must land: in the planted file itself, in a file that the dangling
        // link would create, or in the existing file in the user's folder.
        const QString target = c.planted == Planted::File ? chosen
            : c.planted == Planted::DanglingLink       ? home + QStringLiteral("/made.txt")
                                                        : secret;
        if (c.planted == Planted::File) {
            putFile(chosen, "planted\n");
            ::chmod(encoded(chosen).constData(), 0666);
        } else {
            ASSERT_TRUE(QFile::link(target, chosen));
        }
        // lchown changes the link itself. chown would follow it, giving away the user's own file
        // or failing on the dangling link.
        ASSERT_EQ(::lchown(encoded(chosen).constData(), c.owner, c.owner), 0);

        const QString error = save(chosen, "the log\n");
        if (c.written) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(bytesOf(target), "the log\n");
            continue;
        }
        // The message names the path the user chose, not the link's target.
        EXPECT_EQ(error, QStringLiteral("cannot write %1: Permission denied").arg(chosen));
        EXPECT_EQ(bytesOf(secret), "the user's own\n");
        // No made.txt: a refused dangling link must not have created its target.
        EXPECT_EQ(entriesOf(home), QStringList{"secret.txt"});
        // No scratch copy may be left in the shared folder either.
        EXPECT_EQ(entriesOf(shared), QStringList{"status.txt"});
        if (c.planted == Planted::File) {
            EXPECT_EQ(bytesOf(chosen), "planted\n");
        }
    }
}

TEST_F(CheckedSaveTest, ARelativeLinkIsFollowedFromTheFolderItReallyIsIn)
{
    // q/d is a link to r/sub, so q/d/lnk -> ../x.txt names q/r/x.txt.
    const QString q = dir.filePath(QStringLiteral("q"));
    // The link lnk lies in q/r/sub, but the save reaches it through q/d. Cutting ".." off the text
    // of that path would give q/x.txt, a different file.
    ASSERT_TRUE(QDir().mkpath(q + QStringLiteral("/r/sub")));
    ASSERT_EQ(::symlink("r/sub", encoded(q + QStringLiteral("/d")).constData()), 0);
    ASSERT_EQ(::symlink("../x.txt", encoded(q + QStringLiteral("/r/sub/lnk")).constData()), 0);
    putFile(q + QStringLiteral("/r/x.txt"), "old\n");

    EXPECT_EQ(save(q + QStringLiteral("/d/lnk"), "new\n"), QString());
    EXPECT_EQ(bytesOf(q + QStringLiteral("/r/x.txt")), "new\n");
    // No x.txt appeared in q, the place a reading by text alone would have chosen.
    EXPECT_EQ(entriesOf(q), (QStringList{"d", "r"}));
    EXPECT_EQ(entriesOf(q + QStringLiteral("/r")), (QStringList{"sub", "x.txt"}));
}

// A folder with a file, links to it and to nothing, and links whose targets
// end in "/" or "/.".
void makePathsFixture(const QString& folder)
{
    putFile(folder + QStringLiteral("/f.txt"), "the user's file\n");
    // The targets are relative, so the same links work in any folder. gone.txt and new2.txt don't
    // exist, which makes their links dangle.
    const struct {
        const char* target;
        const char* name;
    } links[] = {
        {"f.txt", "lf"},
        {"gone.txt", "dl"},
        {"f.txt/", "to-file-slash"},
        {"new2.txt/", "to-new-slash"},
        {"f.txt/.", "to-file-dot"},
    };
    for (const auto& link : links)
        ASSERT_EQ(::symlink(link.target, encoded(folder + QLatin1Char('/') + QLatin1String(link.name)).constData()), 0);
}

// Every entry of the folder with its content or its link's target, a line each.
std::string snapshotOf(const QString& folder)
{
    QStringList entries;
    for (const QString& name : entriesOf(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        char target[4096];
        // readlink fails on anything that isn't a link, which tells the two apart without
        // following. It writes no terminating zero, so the length it returns has to be used.
        const ssize_t length = ::readlink(encoded(path).constData(), target, sizeof target);
        entries << (length >= 0 ? name + QStringLiteral(" -> ") + QFile::decodeName(QByteArray(target, length))
                                : name + QStringLiteral(": ") + QString::fromUtf8(bytesOf(path)));
    }
    return entries.join(QLatin1Char('\n')).toStdString();
}

// Each path is first opened by the kernel and then saved to, each time in a fresh fixture, and the
// two answers have to agree. f.txt/../x.txt must not be shortened to x.txt, since f.txt is no
// folder to pass through.
TEST_F(CheckedSaveTest, APathThroughAFileOrEndingInASlashIsRefusedAsTheKernelRefusesIt)
{
    const struct {
        const char* path;
        int error; // what open(O_WRONLY | O_CREAT) answers
    } cases[] = {
        {"f.txt/../x.txt", ENOTDIR},
        {"f.txt/.", ENOTDIR},
        {"lf/../x.txt", ENOTDIR},
        {"f.txt/", EISDIR},
        {"lf/", EISDIR},
        {"new.txt/", EISDIR},
        {"dl/", EISDIR},
        {"to-file-slash", EISDIR},
        {"to-new-slash", EISDIR},
        {"to-file-dot", ENOTDIR},
        {"f.txt/..", ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The kernel's answer, on a copy of its own.
        QTemporaryDir copy;
        makePathsFixture(copy.path());
        // O_CREAT could make a file, so this runs on a separate copy and can't disturb the folder
        // the save is checked in.
        const int opened = ::open(encoded(copy.filePath(QString::fromUtf8(c.path))).constData(),
            O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        // Taken at once, before another call can change errno.
        const int kernelError = opened < 0 ? errno : 0;
        if (opened >= 0)
            ::close(opened);
        // Compares the table with the running kernel, so a wrong expectation is told apart from a
        // wrong save.
        EXPECT_EQ(kernelError, c.error) << std::strerror(kernelError);

        QTemporaryDir folder;
        makePathsFixture(folder.path());
        const std::string before = snapshotOf(folder.path());
        const QString path = folder.filePath(QString::fromUtf8(c.path));
        EXPECT_EQ(save(path, "the log\n").toStdString(),
            QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(kernelError))).toStdString());
        // A refused save has changed no content and no link, and added no entry.
        EXPECT_EQ(snapshotOf(folder.path()), before);
    }
}

// The save's error, within the time given; nothing where the save still
// waits then (on a pipe, for a reader), and a reader lets it go on to its end.
std::optional<QString> saveWithin(std::chrono::seconds limit, const QString& path, const QByteArray& bytes)
{
    // A future from std::async waits in its destructor for the task to end. A save stuck on a pipe
    // therefore has to be released below, or this function would never return.
    auto saved = std::async(std::launch::async, [&] { return save(path, bytes); });
    if (saved.wait_for(limit) == std::future_status::ready)
        return saved.get();
    // Opening the pipe for reading frees a save that waits in its own open. Reading on until the
    // end lets it write everything and close.
    const int reader = ::open(encoded(path).constData(), O_RDONLY);
    char buffer[65536];
    while (::read(reader, buffer, sizeof buffer) > 0) {
    }
    ::close(reader);
    saved.wait();
    // No value means that the save had to be freed, which differs from an empty string, the sign
    // of a save that went well.
    return std::nullopt;
}

TEST_F(CheckedSaveTest, APipeIsWrittenOnlyWhileSomeProgramReadsIt)
{
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(encoded(pipe).constData(), 0666), 0);
    const QByteArray text = bigText('p');

    // No reader: refused at once, not waited for.
    const std::optional<QString> noReader = saveWithin(std::chrono::seconds(5), pipe, text);
    // Tests whether there is an answer at all, not whether its text is empty.
    ASSERT_TRUE(noReader) << "the save waits for a reader";
    EXPECT_EQ(*noReader, QStringLiteral("cannot write %1: No program is reading this pipe").arg(pipe));

    // A reader takes the whole of it, far more than the pipe holds.
    int reader = ::open(encoded(pipe).constData(), O_RDONLY | O_NONBLOCK);
    // The reader opened without blocking because no writer is there yet. Clearing the flag next
    // makes its reads wait for data; otherwise a read between two writes would fail and end the
    // loop early.
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETFL, 0);
    CheckedSave read(pipe, Kind::UsersFile);
    // Opened before the reading thread starts: with no writer on the pipe, its first read would
    // return 0 and be taken for the end.
    ASSERT_TRUE(read.open()) << read.errorString().toStdString();
    auto received = std::async(std::launch::async, [reader] { // reads until the save closes the pipe
        QByteArray all;
        char buffer[65536];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        return all;
    });
    // The commit has to close the pipe, since the reader ends only then and received.get() waits
    // for it.
    EXPECT_TRUE(read.write(text) && read.commit()) << read.errorString().toStdString();
    EXPECT_EQ(received.get(), text);
    ::close(reader);

    // A reader that goes away fails the save, and the program goes on.
    reader = ::open(encoded(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    CheckedSave gone(pipe, Kind::UsersFile);
    ASSERT_TRUE(gone.open()) << gone.errorString().toStdString();
    ::close(reader);
    // The write is still accepted although the reader is gone; the loss comes out at the commit. A
    // caller that looked only at write() would miss it.
    EXPECT_TRUE(gone.write(text));
    EXPECT_FALSE(gone.commit());
    // cause() gives the reason alone, without the "cannot write" and the path that errorString()
    // puts before it.
    EXPECT_EQ(gone.cause(), QStringLiteral("Broken pipe"));

    // A device is neither a file to replace nor a pipe that needs a reader: it just takes the
    // bytes.
    EXPECT_EQ(save(QStringLiteral("/dev/null"), text), QString());
}

// The bytes the disk holds for the file, reserved room included.
qint64 roomOf(const QString& path)
{
    // st_blocks counts units of 512 bytes whatever the file system's own block size is. Unlike the
    // file's length, it also shows room reserved past the end.
    struct stat status {};
    return ::stat(encoded(path).constData(), &status) == 0 ? qint64(status.st_blocks) * 512 : -1;
}

// A file with a second name, which any user's save writes in place.
class CheckedSaveInPlaceTest : public CheckedSaveTest {
protected:
    void SetUp() override
    {
        putFile(file(), earlier);
        // The second name is what sends each save down the path that writes in place. It also
        // gives the tests another way to the same content.
        ASSERT_EQ(::link(encoded(file()).constData(), encoded(second()).constData()), 0);
    }
    QString second() const { return dir.filePath(QStringLiteral("second-name.txt")); }
    // Much shorter than bigText(), so such a save has to make the file longer and needs new room.
    const QByteArray earlier = QByteArray(10000, 'e');
};

// In place there is no copy to fall back on, so the room has to be secured before the first byte
// of the earlier content is overwritten.
TEST_F(CheckedSaveInPlaceTest, AFailingSaveKeepsTheFileWholeAndGivesBackTheRoomItReserved)
{
    using Call = FailingFileCalls::Call;
    const struct {
        const char* name;
        Call call;
        int error;
        const char* cause;
    } faults[] = {
        {"no room on the disk for the new length", Call::Reserve, ENOSPC, "No space left on device"},
        {"a failing first write", Call::Write, EIO, "Input/output error"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        FailingFileCalls::fail(fault.call, 1, dir.path().toStdString(), fault.error);
        const QString error = save(file(), bigText('n'));
        FailingFileCalls::heal();
        EXPECT_EQ(error.toStdString(), QStringLiteral("cannot write %1: %2").arg(file(), fault.cause).toStdString());
        EXPECT_EQ(bytesOf(file()), earlier);
        EXPECT_EQ(bytesOf(second()), earlier);
        // The file's own 10000 bytes fit well below this bound, the megabyte reserved for the new
        // content doesn't.
        EXPECT_LT(roomOf(file()), 100000);
    }
    // Past the process's file size limit the save is refused before it writes.
    {
        // The limit lies between the earlier 10000 bytes and the 1048600 new ones, so the file as
        // it stands is allowed and the new length isn't.
        const testsupport::NoRoomForFiles limit(20000);
        const QString error = save(file(), bigText('n'));
        EXPECT_EQ(error.toStdString(), QStringLiteral("cannot write %1: File too large").arg(file()).toStdString());
    }
    EXPECT_EQ(bytesOf(file()), earlier);
    EXPECT_EQ(bytesOf(second()), earlier);

    // Shorter new content leaves nothing of the earlier file behind it.
    EXPECT_EQ(save(file(), "short\n"), QString());
    // Six bytes over ten thousand: the file has to be cut to its new length, and the other name
    // shows the same.
    EXPECT_EQ(bytesOf(second()), "short\n");
}

// Each case runs in a child process, since one ends it and the other lowers a limit that would
// bind the tests after it. The parent then reads what was left on the disk.
TEST_F(CheckedSaveInPlaceTest, ASaveEndedBeforeItsFirstWriteLeavesTheEarlierFileByteForByte)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* name;
        bool kill; // else the process may write no file past 20000 bytes, its signal for that at the default
        int exitCode;
        // A pattern looked for in what the child writes to stderr; an empty one matches anything.
        const char* told;
    } cases[] = {
        {"a kill at the first write", true, FailingFileCalls::EndedExitCode, ""},
        {"a file size limit below the new length", false, 0, "cannot write .*: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                if (c.kill) {
                    FailingFileCalls::endProcessAt(FailingFileCalls::Call::Write, 1, dir.path().toStdString());
                } else {
                    // With the default action, one write past the limit would end the child by
                    // signal. Exit code 0 therefore shows that the save refused before trying such
                    // a write.
                    std::signal(SIGXFSZ, SIG_DFL);
                    rlimit limit {};
                    ::getrlimit(RLIMIT_FSIZE, &limit);
                    // Only the soft limit is lowered, and 20000 lies above the earlier length and
                    // below the new one.
                    limit.rlim_cur = 20000;
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                const QString error = save(file(), bigText('n'));
                std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                ::_exit(0);
            },
            ::testing::ExitedWithCode(c.exitCode), c.told);
        EXPECT_EQ(bytesOf(file()), earlier);
        EXPECT_EQ(bytesOf(second()), earlier);
    }
}

// Reserving room is a precaution that some file systems don't offer. The answer EOPNOTSUPP must
// lead to the next way of doing it, not to a failed save.
TEST_F(CheckedSaveInPlaceTest, AFileSystemThatReservesOtherwiseStillHasTheFileWrittenWhole)
{
    using Times = FailingFileCalls::Times;
    const struct {
        const char* name;
        Times times; // of the reservations that answer EOPNOTSUPP
        // With Once, the first reservation fails and the second works. With FromThere both fail,
        // and the save goes on without any.
        int failures;
    } cases[] = {
        {"one that takes only the reservation that sets the length (NFS)", Times::Once, 1},
        {"one that reserves nothing", Times::FromThere, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingFileCalls::fail(FailingFileCalls::Call::Reserve, 1, dir.path().toStdString(), EOPNOTSUPP, c.times);
        // Another letter for each round, so content left by the first can't satisfy the second.
        const QByteArray text = bigText(c.times == Times::Once ? 'o' : 'f');
        EXPECT_EQ(save(file(), text).toStdString(), "");
        EXPECT_EQ(FailingFileCalls::calls(), 2); // the reservation that keeps the length, then the one that sets it
        EXPECT_EQ(FailingFileCalls::failures(), c.failures);
        FailingFileCalls::heal();
        // Compared inside EXPECT_TRUE, so a mismatch doesn't print two megabytes.
        EXPECT_TRUE(bytesOf(second()) == text);
    }
}

// Another process takes a read lease on the file and gives it up a moment
// after it is told that someone opens the file for writing (SIGIO), or after
// ten seconds; it ends with 0 when it was told. Answers once the lease is held.
pid_t holdReadLease(const QString& path)
{
    // Carries one byte from the child to say whether the lease is held, so the caller doesn't go
    // on before that.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        sigset_t told;
        sigemptyset(&told);
        sigaddset(&told, SIGIO);
        // SIGIO's default action would end the child. Blocked, it stays pending until sigtimedwait
        // takes it, even if it comes before the wait begins.
        sigprocmask(SIG_BLOCK, &told, nullptr);
        // A read lease can only be taken on a descriptor opened for reading alone.
        const int fd = ::open(encoded(path).constData(), O_RDONLY);
        const bool held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
        const char answer = held ? 'y' : 'n';
        ::write(ready[1], &answer, 1);
        if (!held)
            ::_exit(2);
        const timespec patience {10, 0};
        const bool wasTold = sigtimedwait(&told, nullptr, &patience) == SIGIO;
        // Keeps the lease for another 0.3 seconds after the signal, so the save's open really
        // meets a lease that is still held.
        const timespec moment {0, 300 * 1000 * 1000};
        ::nanosleep(&moment, nullptr);
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        ::_exit(wasTold ? 0 : 1);
    }
    // Stays 'n' if the child dies without answering. The parent closes its own writing end first,
    // so the read then ends instead of waiting.
    char answer = 'n';
    ::close(ready[1]);
    const bool held = holder > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    EXPECT_TRUE(held) << "no read lease could be taken";
    // The caller has to collect this process with waitpid, and its exit code tells whether the
    // lease was broken.
    return holder;
}

// The save looks at the name first and opens it later. Each case changes what the name stands for
// between those two steps; only the lease leaves the same file there, so only that save may
// succeed.
TEST_F(CheckedSaveInPlaceTest, AFileOrPipePutUnderTheNameSinceItsCheckIsRefusedAndALeaseIsWaitedFor)
{
    enum class Before { AnotherFile, PipeWithNoReader, PipeWithAReader, ALeaseOnTheFile };
    const struct {
        const char* name;
        Before before; // what another program does just before the save opens the file
    } cases[] = {
        {"another regular file put under the name", Before::AnotherFile},
        {"a pipe with no reader put under the name", Before::PipeWithNoReader},
        {"a pipe with a reader put under the name", Before::PipeWithAReader},
        {"a read lease on the user's own file", Before::ALeaseOnTheFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.txt"));
        const QString second = folder.filePath(QStringLiteral("second-name.txt"));
        putFile(path, earlier);
        // Makes the save write in place, and keeps the first file reachable after its name has
        // been taken away.
        ASSERT_EQ(::link(encoded(path).constData(), encoded(second).constData()), 0);
        int reader = -1;
        pid_t holder = -1;
        // Runs the change at the moment the save is about to open this path, which makes the
        // timing exact instead of a race.
        testsupport::ChangeBeforeOpen change(encoded(path).toStdString(), [&] {
            if (c.before == Before::ALeaseOnTheFile) {
                holder = holdReadLease(path);
                return;
            }
            ::unlink(encoded(path).constData());
            if (c.before == Before::AnotherFile) {
                putFile(path, "put there\n");
                return;
            }
            ::mkfifo(encoded(path).constData(), 0666);
            if (c.before == Before::PipeWithAReader)
                reader = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK);
        });

        const QByteArray text = bigText('n');
        // Ten seconds cover the lease's short delay, while a save stuck on a pipe is still noticed
        // and freed.
        const std::optional<QString> saved = saveWithin(std::chrono::seconds(10), path, text);
        if (!saved) {
            ADD_FAILURE() << "the save waits on the pipe put under the name";
            continue;
        }
        const QString error = *saved;
        // Without this, a save that never reached the changed open would pass for a refusal.
        EXPECT_TRUE(change.happened());
        if (c.before == Before::ALeaseOnTheFile) {
            EXPECT_EQ(error.toStdString(), "");
            EXPECT_TRUE(bytesOf(second) == text);
            int status = 0;
            // Collects the child and checks that it ended with 0, which means that the signal
            // reached it.
            ASSERT_EQ(::waitpid(holder, &status, 0), holder);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lease was not broken";
            continue;
        }
        EXPECT_EQ(error.toStdString(), QStringLiteral("cannot write %1: Permission denied").arg(path).toStdString());
        // The first file, now found only under its second name, must be untouched.
        EXPECT_EQ(bytesOf(second), earlier);
        if (c.before == Before::AnotherFile) {
            EXPECT_EQ(bytesOf(path), "put there\n");
        }
        if (reader >= 0) {
            char byte = 0;
            // With no writer left, an empty pipe reads as 0. One byte would mean that the save
            // wrote before it noticed what it had opened.
            EXPECT_LE(::read(reader, &byte, 1), 0) << "the pipe was written";
            ::close(reader);
        }
    }
}

TEST_F(CheckedSaveTest, AnotherOwnersFileInTheUsersOwnFolderIsWrittenInPlaceAndStaysTheirs)
{
    // Only root can give the file to someone else, and only root may then write it with mode 0644.
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users are made as root";
    putFile(file(), "theirs\n");
    ASSERT_EQ(::chown(encoded(file()).constData(), AnotherUser, AnotherUser), 0);
    ASSERT_EQ(::chmod(encoded(file()).constData(), 0644), 0);
    EXPECT_EQ(save(file(), "written by root\n"), QString());
    EXPECT_EQ(bytesOf(file()), "written by root\n");
    // A copy renamed over the file would belong to root, so the kept owner shows that the file
    // itself was written.
    EXPECT_EQ(ownerOf(file()), AnotherUser);
    EXPECT_EQ(modeOf(file()), mode_t(0644));
}

// Saves the file as a save killed at its first write does: its scratch copy is left.
void killSaveAtItsFirstWrite(const QString& path)
{
    // Fast style again, so that the child leaves its copy in the folder the caller goes on to
    // inspect.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            FailingFileCalls::endProcessAt(FailingFileCalls::Call::Write, 1, QFileInfo(path).path().toStdString());
            CheckedSave save(path, Kind::UsersFile);
            save.open();
            save.write(bigText('k'));
            save.commit();
            ::_exit(0);
        },
        ::testing::ExitedWithCode(FailingFileCalls::EndedExitCode), "");
}

TEST_F(CheckedSaveTest, TheNextSaveRemovesALeftoverCopyWhateverTheNameHolds)
{
    const QString euro(QChar(0x20AC)); // 3 bytes in UTF-8
    // Brackets, ? and * are wildcard signs in a file name filter, so the search for leftovers has
    // to take them literally. The long names reach the usual limit of 255 bytes, where the name
    // has to be cut to leave room for the copy's dot and endings.
    const QString names[] = {
        QStringLiteral("plain.txt"),
        QStringLiteral("a[1].txt"),
        QStringLiteral("report [2017].txt"),
        QStringLiteral("b].txt"),
        QStringLiteral("c?.txt"),
        QStringLiteral("d*.txt"),
        // Names the file system takes whose copy's name would be too long.
        QString(255, QLatin1Char('a')),
        euro.repeated(85), // 255 bytes
        QLatin1Char('x') + euro.repeated(84), // 253 bytes: the cut falls inside a character
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Saved new, and over the earlier file.
        ASSERT_EQ(save(path, "first\n").toStdString(), "");
        // The second save matters for the long names: it has an earlier file to replace, while the
        // first had none.
        ASSERT_EQ(save(path, "old\n").toStdString(), "");
        killSaveAtItsFirstWrite(path);
        QStringList left = entriesOf(folder.path());
        left.removeOne(name);
        // With the file itself taken off the list, the one entry left is the killed save's copy,
        // whose varying part can't be known beforehand.
        ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
        const QString copy = left.first();

        // What only looks like a copy of this file stays. A name a wildcard
        // reading of this one would also match, which is not its copy:
        QStringList kept = {QStringLiteral(".a1.txt.Ab12Cd.saving")};
        // Read as a wildcard pattern, a[1].txt matches a1.txt, so a search by pattern would delete
        // this file.
        putFile(folder.filePath(kept.last()), "another file's copy");
        // the copy of another name, the same but for its last character (the
        // same first 240 bytes, for the long ones):
        const QString sibling = name.chopped(1) + (name.endsWith(QLatin1Char('x')) ? u'y' : u'x');
        // Only the sibling's scratch copy appears, since the killed save never reached its rename.
        // For plain.txt the sibling is plain.txx.
        killSaveAtItsFirstWrite(folder.filePath(sibling));
        kept = entriesOf(folder.path());
        kept.removeOne(name);
        kept.removeOne(copy);
        // The file made by hand and the sibling's copy. Were the two long names' copies told apart
        // only by their shared beginning, the sibling's save would have removed the first copy.
        ASSERT_EQ(kept.size(), 2) << kept.join(' ').toStdString();
        // and the user's own file named as the copy followed by a newline, where the name leaves room.
        if (QFile::encodeName(copy).size() < 255) {
            // In many pattern languages an end anchor also matches before a final newline, so a
            // loose match would take this file for the copy.
            kept << copy + QLatin1Char('\n');
            putFile(folder.filePath(kept.last()), "the user's own");
        }

        EXPECT_EQ(save(path, "new\n").toStdString(), "");
        EXPECT_EQ(bytesOf(path), "new\n");
        QStringList entries = entriesOf(folder.path());
        entries.sort();
        kept << name;
        kept.sort();
        // Both lists are sorted and compared whole: the leftover has to be gone, and nothing else
        // may be missing or added.
        EXPECT_EQ(entries.join('|').toStdString(), kept.join('|').toStdString());
    }
}

} // namespace
