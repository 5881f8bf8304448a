/*
 * Runs saveSetting, getSetting and deleteSetting against real ini files, one per application, and
 * compares what the store answers with what the files hold. Tests usually write first, then read
 * back through the store or from the raw file. reloadSettingsEnvironment plays the part of a
 * program restart, and the tests also call it after changing XDG_CONFIG_HOME or HOME so that the
 * store looks at the environment again. The longest test injects write, sync and space failures
 * inside a block, so that files work normally again before the results are checked.
 */
#include "SettingsFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/NoRoomForFiles.h"

#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <memory>
#include <thread>

using namespace platform;
using settings_test::CapturedMessages;
using settings_test::EnvironmentGuard;
using settings_test::SettingsFixture;

namespace {

// TEST_F takes the suite name from the class, so this empty class names the suite while the
// fixture stays shared with SettingsFolderChoice.
class SettingsStore : public SettingsFixture {};

TEST_F(SettingsStore, ValuesSurviveARestartExactly)
{
    struct Case {
        QString application;
        QString key;
        QString value;
    };
    // The values hold characters with a meaning in ini text or to QSettings: a semicolon can start
    // a comment, a comma separates list items, a leading @ marks a value that is no plain string,
    // backslashes begin escapes and outer blanks are normally trimmed. Non-ASCII letters and an
    // empty text are there as well.
    const Case cases[] = {
        {"OZR-KIV", "BasePath", "/home/user/OZR-KIV/FY2017"},
        {"OZR-KIV", "Database", "C:\\OZR-KIV\\FY2017\\Data\\DIDEZI.mdb"},
        {"OZR-KIV", "FTPServer", "a,b;c#d=e\"f"},
        {"OZR-KIV", "FTPDirectory", "  blanks kept  "},
        {"OZR-KIV", "FTPPort", "@21"},
        {"OZR", "FtpOzrDirectory", QString::fromUtf8("/Résumé/ß")},
        {"OZR", "FtpOzrUsername", ""},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(saveSetting(c.application, "Setting", c.key, c.value)) << c.key.toStdString();

    reloadSettingsEnvironment();
    // The default "absent" equals none of the values in the table, the empty one included, so a
    // lost value cannot pass as a match.
    for (const Case& c : cases)
        EXPECT_EQ(getSetting(c.application, "Setting", c.key, "absent"), c.value) << c.key.toStdString();

    EXPECT_TRUE(QFileInfo(iniPath("OZR-KIV")).isFile());
    EXPECT_TRUE(QFileInfo(iniPath("OZR")).isFile());
    EXPECT_TRUE(fileBytes(iniPath("OZR-KIV")).contains("[Setting]"));
}

// The same key is stored under two applications and two sections. The reads start after the last
// save, so a save that overwrote a neighbour would show up as a wrong text.
TEST_F(SettingsStore, ApplicationsAndSectionsAreSeparate)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "Shared", "kiv"));
    ASSERT_TRUE(saveSetting("OZR", "Setting", "Shared", "ozr"));
    ASSERT_TRUE(saveSetting("OZR", "Other", "Shared", "other"));

    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "Shared"), "kiv");
    EXPECT_EQ(getSetting("OZR", "Setting", "Shared"), "ozr");
    EXPECT_EQ(getSetting("OZR", "Other", "Shared"), "other");
}

TEST_F(SettingsStore, DeletedOrNeverSavedValueGivesTheDefault)
{
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "BasePath", "fallback"), "fallback");
    // Deleting something that does not exist counts as success; the wanted state is already
    // reached.
    EXPECT_TRUE(deleteSetting("OZR-KIV", "Setting", "BasePath")); // nothing stored yet

    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "BasePath", "/x"));
    // A second key in the same section proves that the deletion below takes out one key and not
    // the whole section.
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "Database", "/x/db"));
    ASSERT_TRUE(deleteSetting("OZR-KIV", "Setting", "BasePath"));

    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "BasePath", "fallback"), "fallback");
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "Database", "fallback"), "/x/db");
}

// An empty text must come back as itself. A store that tested the value for emptiness, instead of
// the key for existence, would answer "fallback" here.
TEST_F(SettingsStore, StoredEmptyTextIsAValueNotAnAbsence)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPDirectory", ""));
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPDirectory", "fallback"), "");
}

TEST_F(SettingsStore, FoldersArePrivateToTheUser)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "BasePath", "/x"));
    // Qt reports the rights of the owner and those of the current user as separate flags, so both
    // sets are listed. The comparison is for equality, so a flag for group or others fails the
    // test: the folder has mode 0700, the file below 0600.
    EXPECT_EQ(QFile::permissions(applicationFolder("OZR-KIV")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                  | QFile::ExeUser);
    EXPECT_EQ(QFile::permissions(iniPath("OZR-KIV")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(SettingsStore, NamesThatLeaveTheirFileOrGroupAreRefused)
{
    struct Case {
        QString application;
        QString section;
        QString key;
    };
    // The refused names are those that would change the path of the file ("..", or a slash), those
    // that would change the group (QSettings separates groups with a slash), empty parts, and a
    // name with a line break. In each row one part is bad and the other two are acceptable, so the
    // bad part alone must cause the refusal.
    const Case cases[] = {
        {"../escape", "Setting", "Key"}, {"a/b", "Setting", "Key"},  {"..", "Setting", "Key"},
        {"", "Setting", "Key"},          {"OZR", "Set/ting", "Key"}, {"OZR", "Setting", "Ke\\y"},
        {"OZR", "Setting", ""},          {"OZR", "", "Key"},         {"OZR\n", "Setting", "Key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application.toStdString() + "|" + c.section.toStdString() + "|" + c.key.toStdString());
        EXPECT_FALSE(saveSetting(c.application, c.section, c.key, "value"));
        // Reading has no way to report a refusal, so a bad name looks like a missing value and
        // gives the default.
        EXPECT_EQ(getSetting(c.application, c.section, c.key, "fallback"), "fallback");
        EXPECT_FALSE(deleteSetting(c.application, c.section, c.key));
    }
    EXPECT_FALSE(QFileInfo::exists(root() + "/escape"));
    // Refusal has to come before anything is created. Even the rows with the acceptable
    // application "OZR" and a bad section or key must leave no folder behind.
    EXPECT_TRUE(QDir(configFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A change whose file cannot be written whole and synced is reported and not
// taken as stored: the file stays byte for byte as it was, and the store
// answers what it holds, in this run and the next, also after a later change
// to another key was written. Each write of the change fails in turn, once.
TEST_F(SettingsStore, AChangeThatCannotBeWrittenLeavesTheFileAndTheStoredValue)
{
    // RoomFor200Bytes differs from NoRoom in that writing can begin and then stops partway, as the
    // file is asserted below to be larger than 1000 bytes.
    enum class Fault { NoRoom, RoomFor200Bytes, SyncFails, WriteFailsOnce };
    struct Change {
        const char* name;
        QString key;
        std::optional<QString> value; // none: the value is deleted
    };
    const Change changes[] = {
        {"a plain value", "FTPPort", QString("2121")},
        {"a password", "FTPPassword", QString("new secret")},
        {"a deletion", "FTPServer", std::nullopt},
    };
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {
        {"no room", Fault::NoRoom},
        {"room for 200 bytes", Fault::RoomFor200Bytes},
        {"every sync fails", Fault::SyncFails},
        {"one write fails", Fault::WriteFailsOnce},
    };
    // What a file of these bytes holds for the key, read as the next start reads it.
    int copies = 0;
    // Each call uses a new file name, because QSettings objects on the same path share their
    // contents within a process and could answer from an earlier copy. Comparing two results of
    // this function also works when the store keeps a value in another form than the text it was
    // given.
    const auto storedIn = [&](const QByteArray& bytes, const QString& key) {
        const QString copy = root() + QStringLiteral("/copy-%1.ini").arg(++copies);
        writeFile(copy, bytes);
        return QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Setting/") + key, "absent").toString();
    };
    const std::string folder = QFile::encodeName(applicationFolder("OZR-KIV")).toStdString() + "/";
    // Padding that makes the file longer than the 200 bytes allowed in one of the faults: 24 notes
    // of 38 or 39 characters, with their key names, come to more than 1000 bytes.
    for (int n = 0; n < 24; ++n)
        ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", QStringLiteral("Note%1").arg(n), QStringLiteral("a note of some forty characters, no. %1").arg(n)));
    for (const auto& f : faults) {
        for (const Change& c : changes) {
            // The n-th write fails where the fault is one write; the last n is the first
            // the change does not reach, and the change then goes through.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(f.name) + ", " + c.name + ", write " + std::to_string(n));
                // Each round starts from the same two values, since the previous one changed
                // "Other" and, where the change went through, the key itself.
                ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", c.key, "old"));
                ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "Other", "before"));
                // Taken after both saves, so these bytes are the state that the failed change must
                // leave.
                const QByteArray fileBefore = fileBytes(iniPath("OZR-KIV"));
                ASSERT_GT(fileBefore.size(), 1000);
                // Declared outside the inner block so that the messages can still be checked once
                // the faults are lifted.
                CapturedMessages log;
                bool stored = false;
                {
                    testsupport::HealFileCallsOnExit healed;
                    // Held by pointer because just two of the faults need it, while it has to last
                    // until the end of the block.
                    std::unique_ptr<testsupport::NoRoomForFiles> full;
                    if (f.fault == Fault::NoRoom || f.fault == Fault::RoomFor200Bytes)
                        full = std::make_unique<testsupport::NoRoomForFiles>(f.fault == Fault::NoRoom ? 0 : 200);
                    // Fails from the first sync onwards, so a repeated attempt cannot succeed.
                    if (f.fault == Fault::SyncFails)
                        testsupport::FailingFileCalls::fail(testsupport::FailingFileCalls::Call::Sync, 1, folder, EIO,
                            testsupport::FailingFileCalls::Times::FromThere);
                    if (f.fault == Fault::WriteFailsOnce)
                        testsupport::FailingFileCalls::fail(testsupport::FailingFileCalls::Call::Write, n, folder);
                    stored = c.value ? saveSetting("OZR-KIV", "Setting", c.key, *c.value)
                                     : deleteSetting("OZR-KIV", "Setting", c.key);
                    // No failure was hit, so the change needs fewer than n writes. If it took
                    // three, rounds 1 to 3 would each fail one of them and round 4 would end the
                    // loop here. Requiring n above 1 makes sure that at least one write really was
                    // made to fail.
                    if (f.fault == Fault::WriteFailsOnce && testsupport::FailingFileCalls::failures() == 0) {
                        EXPECT_TRUE(stored);
                        EXPECT_GT(n, 1);
                        break;
                    }
                    EXPECT_FALSE(stored);
                    // Asked while the fault is still active, and once more below after it is
                    // lifted: the old value has to be answered in both situations.
                    EXPECT_EQ(getSetting("OZR-KIV", "Setting", c.key, "absent"), "old");
                }
                EXPECT_TRUE(log.anyContains("Cannot write the setting")) << log.all().join('\n').toStdString();
                EXPECT_EQ(fileBytes(iniPath("OZR-KIV")), fileBefore);
                EXPECT_EQ(getSetting("OZR-KIV", "Setting", c.key, "absent"), "old");
                // The pattern has a wildcard on both sides and hidden files are included, so
                // leftovers with a prefix or a suffix are found too, a lock file among them.
                EXPECT_EQ(QDir(applicationFolder("OZR-KIV")).entryList({"*OZR-KIV.ini*"}, QDir::Files | QDir::Hidden),
                    QStringList{"OZR-KIV.ini"}); // no scratch file left

                // A successful write to another key would carry the failed change to disk if the
                // store had kept it pending in memory. The comparison and the reload that follow
                // would reveal that.
                ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "Other", c.name));
                EXPECT_EQ(storedIn(fileBytes(iniPath("OZR-KIV")), c.key), storedIn(fileBefore, c.key));
                reloadSettingsEnvironment();
                EXPECT_EQ(getSetting("OZR-KIV", "Setting", c.key, "absent"), "old");
                EXPECT_EQ(getSetting("OZR-KIV", "Setting", "Other"), c.name);
                // Only the single-write fault depends on n, so one round is enough for the others.
                if (f.fault != Fault::WriteFailsOnce)
                    break;
            }
        }
    }
}

// A change waits while another writer holds the file's lock, as QSettings
// writers in other processes do.
TEST_F(SettingsStore, AChangeWaitsForTheFilesLock)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPort", "21"));
    const QByteArray before = fileBytes(iniPath("OZR-KIV"));
    // QSettings guards an ini file with a QLockFile at the same path plus ".lock", so holding that
    // one makes this test look like another writer.
    QLockFile otherWriter(iniPath("OZR-KIV") + ".lock");
    ASSERT_TRUE(otherWriter.tryLock(0));
    // Saving blocks while the lock is held, and the lock is released by the test's own thread, so
    // the save needs a second thread.
    std::thread change([] { EXPECT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPort", "2121")); });
    // Gives the other thread time to reach the lock. A save that ignored it would have changed the
    // file by the check below.
    QThread::msleep(300);
    // An expectation and not an assertion: returning early here would destroy a thread that was
    // not joined, which ends the whole program.
    EXPECT_EQ(fileBytes(iniPath("OZR-KIV")), before);
    // The lock must be released before join, otherwise both threads would wait for each other.
    otherWriter.unlock();
    change.join();
    EXPECT_EQ(storedText("OZR-KIV", "FTPPort"), "2121");
}

// Without a usable XDG_CONFIG_HOME the store lives in ~/.config.
class SettingsFolderChoice : public SettingsFixture, public ::testing::WithParamInterface<std::optional<QByteArray>> {
protected:
    // The test overwrites HOME for the whole process, hence a guard for it next to what the
    // fixture provides.
    EnvironmentGuard m_home{"HOME"};
};

TEST_P(SettingsFolderChoice, FallsBackToConfigUnderHome)
{
    const QString home = root() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    // An empty optional means that the variable does not exist, which is a different case from a
    // variable that is set to an empty text.
    if (GetParam())
        qputenv("XDG_CONFIG_HOME", *GetParam());
    else
        qunsetenv("XDG_CONFIG_HOME");
    reloadSettingsEnvironment();

    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "BasePath", "/x"));
    EXPECT_TRUE(QFileInfo(home + "/.config/OZR-KIV/OZR-KIV.ini").isFile());
    // Nothing may appear at the path that the other tests use.
    EXPECT_FALSE(QFileInfo::exists(iniPath("OZR-KIV")));
}

// The three ways for the variable to be unusable. A relative path counts as one of them, since its
// meaning would depend on the current directory.
INSTANTIATE_TEST_SUITE_P(UnsetEmptyOrRelative, SettingsFolderChoice,
                         ::testing::Values(std::optional<QByteArray>(), std::optional<QByteArray>(""),
                                           std::optional<QByteArray>("relative/config")),
                         [](const ::testing::TestParamInfo<std::optional<QByteArray>>& info) {
                             // The optional is checked before it is dereferenced. The results
                             // become part of the test names, where blanks and punctuation are not
                             // allowed.
                             return !info.param ? std::string("Unset")
                                                : info.param->isEmpty() ? std::string("Empty") : std::string("Relative");
                         });

TEST_F(SettingsStore, ReloadFollowsANewConfigurationFolder)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "BasePath", "/first"));

    // This folder is not created here; the save below has to do it.
    const QString other = root() + "/other-config";
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(other));
    reloadSettingsEnvironment();
    // The value from the first folder must not be carried over, neither from memory nor from the
    // old file.
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "BasePath", "fallback"), "fallback");
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "BasePath", "/second"));
    EXPECT_TRUE(QFileInfo(other + "/OZR-KIV/OZR-KIV.ini").isFile());
}

} // namespace
