#include "platform/files/CheckedSave.h"

#include "tests/support/CapturedMessages.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using testsupport::entriesOf;
using platform::files::CheckedSave;
using testsupport::FailingFileCalls;
using Kind = CheckedSave::Kind;

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Saves the bytes as one save of that kind does; the save's error when it fails.
QString save(const QString& path, const QByteArray& bytes, Kind kind = Kind::UsersFile)
{
    CheckedSave save(path, kind);
    if (save.open() && save.write(bytes.left(bytes.size() / 2)) && save.write(bytes.mid(bytes.size() / 2))
        && save.commit())
        return QString();
    return save.errorString();
}

// A megabyte of text in lines, larger than any buffer on the way.
QByteArray bigText(char fill)
{
    QByteArray text;
    while (text.size() < 1024 * 1024)
        text += QByteArray(99, fill) + '\n';
    return text;
}

class CheckedSaveTest : public ::testing::Test {
protected:
    void TearDown() override { FailingFileCalls::heal(); }
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("report.txt")); }
};

TEST_F(CheckedSaveTest, AFailureAnywhereLeavesTheEarlierFileAndNoScratchCopy)
{
    using Call = FailingFileCalls::Call;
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
    for (const Kind kind : {Kind::UsersFile, Kind::ProgramsFile}) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(fault.name);
            putFile(file(), "yesterday's file\n");
            FailingFileCalls::fail(fault.call, fault.at, dir.path().toStdString(), fault.error);
            const QString error = save(file(), bigText('n'), kind);
            FailingFileCalls::heal();
            EXPECT_TRUE(error.contains(file())) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(fault.cause))) << error.toStdString();
            EXPECT_EQ(bytesOf(file()), "yesterday's file\n");
            EXPECT_EQ(entriesOf(dir.path()), QStringList{"report.txt"});
        }
    }
}

TEST_F(CheckedSaveTest, AFailedFolderSyncAfterTheRenameIsAWarningAndTheFileIsNew)
{
    putFile(file(), "old\n");
    testsupport::CapturedMessages log;
    FailingFileCalls::fail(FailingFileCalls::Call::Sync, 2, dir.path().toStdString()); // the copy's, then the folder's
    EXPECT_EQ(save(file(), "new\n"), QString());
    EXPECT_EQ(FailingFileCalls::failures(), 1);
    EXPECT_EQ(bytesOf(file()), "new\n");
    EXPECT_TRUE(log.anyContains(QStringLiteral("could not be synced"))) << log.all().join('\n').toStdString();
}

TEST_F(CheckedSaveTest, AKillMidwayLeavesTheEarlierFileAndTheNextSaveClearsItsCopy)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    putFile(file(), "yesterday's file\n");
    for (const int at : {1, 3}) {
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
        EXPECT_TRUE(entries[0].startsWith(QLatin1String(".report.txt."))) << entries[0].toStdString();
        EXPECT_TRUE(entries[0].endsWith(QLatin1String(".saving"))) << entries[0].toStdString();
    }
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
    EXPECT_EQ(modeOf(file()), mode_t(0640));
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0604), 0);
    EXPECT_EQ(save(file(), "again\n"), QString());
    EXPECT_EQ(modeOf(file()), mode_t(0604));
    EXPECT_EQ(save(file(), "the program's\n", Kind::ProgramsFile), QString());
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
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    EXPECT_EQ(save(second, "one file, two names\n"), QString());
    EXPECT_EQ(bytesOf(target), "one file, two names\n");
}

TEST_F(CheckedSaveTest, AFolderThatTakesNoNewFileStillSavesAWritableFileInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root creates files in any folder";
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/status.txt");
    const QString protectedPath = folder + QStringLiteral("/protected.txt");
    putFile(path, "old\n");
    putFile(protectedPath, "kept\n");
    ASSERT_EQ(::chmod(QFile::encodeName(protectedPath).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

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

} // namespace
