/*
 * Runs the program's start against a test installation and checks how it ends: with the logon
 * screen open, refused with one message box, or giving way to a copy that already runs. The tests
 * prepare the installation, its environment or its stored settings, call start(), then compare the
 * outcome with the scripted prompter's record, the visible windows and the globals in core. Where
 * several broken installations are needed, each pass makes its own and points VENTRASOL_HOME at it
 * before starting. Expected prompts are scripted before the call that shows them, and a run is
 * ended with ExitProgram() before a test starts another.
 */
#include "app/frmLogon.h"
#include "app/modMain.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/instance/SingleInstance.h"
#include "platform/settings/Settings.h"
#include "tests/app/ProgramFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <cerrno>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using app::modMain::StartOutcome;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

// Adds the check shared by the tests whose start is refused in the fixture's own installation;
// tests that build other installations repeat the checks with a prompter of their own.
class Main : public tests::ProgramFixture {
protected:
    // A refused start: exactly the one critical box, nothing held, no window.
    void expectRefusal(const QString& text, PromptIcon icon = PromptIcon::Critical)
    {
        // Scripted first, because the box comes up inside start().
        prompter.expect(PromptKind::Message);
        EXPECT_EQ(start(), StartOutcome::Refused);
        // The lines below index the first prompt, so a wrong count has to end the helper here.
        ASSERT_EQ(prompter.prompts().size(), 1u);
        EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
        EXPECT_EQ(prompter.prompts()[0].text, text);
        EXPECT_EQ(prompter.prompts()[0].icon, icon);
        EXPECT_TRUE(visibleWindows().empty());
        // A refusal may come after some resources were taken, so both the database object and the
        // single-instance lock must be gone again.
        EXPECT_EQ(core::gAdoUtils, nullptr);
        EXPECT_EQ(core::Utilities::appInstance(), nullptr);
    }
};

TEST_F(Main, OpensTheLogonScreenAfterEveryCheck)
{
    // The window and the globals checked below are there only after a running start, so the test
    // stops here otherwise.
    ASSERT_EQ(start(), StartOutcome::Running);
    EXPECT_TRUE(prompter.prompts().empty());

    auto* logon = visibleWindow<app::frmLogon>();
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->windowTitle(), "Logon");
    EXPECT_EQ(logon->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(visibleWindows().size(), 1u);

    EXPECT_EQ(core::gAppVersion, "17.00");
    EXPECT_EQ(core::gProcessID, qint32(QCoreApplication::applicationPid()));
    EXPECT_EQ(core::gGlobalParam.BasePath, installation.basePath());
    // The folder must reach the stored settings as well as the global.
    EXPECT_EQ(platform::getSetting("OZR-KIV", "Setting", "BasePath"), installation.basePath());
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 2); // a fresh installation stores "2"
    EXPECT_TRUE(core::gPeriodMode.isEmpty());
    ASSERT_NE(core::gAdoUtils, nullptr);
    EXPECT_TRUE(core::gAdoUtils->Conn().isOpen());
    // A class name is the component configured for the period followed by a fixed suffix, here
    // "Ruleforge" and ".clsValidate".
    EXPECT_EQ(app::modValidationCalculation::ValidateClassName(), "Ruleforge.clsValidate");
    EXPECT_EQ(app::modValidationCalculation::CalculateClassName(), "Sumforge.clsCalculate");
}

TEST_F(Main, RefusesWithoutEitherExchangeFolder)
{
    // One folder is removed per pass, which shows that either absence alone refuses the start; the
    // message is the same for both.
    for (const char* missing : {"Import", "Export"}) {
        SCOPED_TRACE(missing);
        tests::FreshInstallation broken;
        // QDir::rmdir removes only an existing, empty folder, so this also proves that the fresh
        // installation had it.
        ASSERT_TRUE(QDir(broken.basePath()).rmdir(QLatin1String(missing)));
        qputenv("VENTRASOL_HOME", QFile::encodeName(broken.basePath()));
        // A prompter for this pass alone, so that the count of one below does not include earlier
        // passes.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_EQ(start(), StartOutcome::Refused);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, "Folder(s) for Export/Import - Missing\r\nCannot continue.");
        EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Critical);
        EXPECT_TRUE(visibleWindows().empty());
        EXPECT_EQ(core::gAdoUtils, nullptr);
    }
}

TEST_F(Main, RefusesAMissingDatabaseNamingItsPath)
{
    const QString elsewhere = installation.basePath() + "/Data/moved away.db";
    // The stored setting decides which database is opened, so the message must name this path and
    // not the installation's usual one.
    ASSERT_TRUE(platform::saveSetting("OZR-KIV", "Setting", "Database", elsewhere));
    expectRefusal("DIDEZI Database is not available at\r\n" + elsewhere + "\r\nCannot continue.");
}

TEST_F(Main, StopsAtTheFirstPeriodWhoseComponentIsMissing)
{
    // Period 2 names a component that is not installed; period 3 has none at
    // all, which would add its own lines if it were examined.
    execute("UPDATE ComponentConfiguration SET ComponentName = ' Missingforge ' "
            "WHERE Period_ID = 2 AND ComponentTypeID = (SELECT ComponentTypeID FROM ComponentType "
            "WHERE ComponentTypeName = 'Validate')");
    execute("DELETE FROM ComponentConfiguration WHERE Period_ID = 3");
    // The message keeps the name as stored, blanks included: " Missingforge " followed by " not
    // present" gives two blanks before "not". The class name on the next line is built from the
    // trimmed name.
    expectRefusal(" Missingforge  not present\r", PromptIcon::Warning);
    EXPECT_EQ(app::modValidationCalculation::ValidateClassName(), "Missingforge.clsValidate");
    // Only the Validate component of period 2 was changed, so the Calculate name still comes from
    // the untouched row.
    EXPECT_EQ(app::modValidationCalculation::CalculateClassName(), "Sumforge.clsCalculate");
}

TEST_F(Main, RefusesADatabaseWithoutATableItNeedsNamingTheTable)
{
    for (const char* table : {"ReportPeriod", "REFERENCE_TABLES", "MULV_FORM_NOTES"}) {
        SCOPED_TRACE(table);
        tests::FreshInstallation damaged;
        qputenv("VENTRASOL_HOME", QFile::encodeName(damaged.basePath()));
        // The table is dropped through a connection of the test's own, which is closed again
        // before start() opens the same file.
        platform::db::Connection connection;
        connection.open(damaged.databasePath());
        connection.execute(QStringLiteral("DROP TABLE ") + table);
        connection.close();
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_EQ(start(), StartOutcome::Refused);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, "DIDEZI Database at\r\n" + damaged.databasePath() + "\r\nhas no table "
                + table + ".\r\nCannot continue.");
        EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Critical);
        EXPECT_EQ(core::gAdoUtils, nullptr);
        EXPECT_TRUE(visibleWindows().empty());
    }
}

TEST_F(Main, RefusesADamagedDatabaseOnceWithTheReasonInTheDetails)
{
    const struct {
        const char* name;
        // Receives the database file unopened. The cases that write open it themselves; resize()
        // works on the closed file by its name.
        std::function<void(QFile&)> damage;
    } cases[] = {
        {"not a database", [](QFile& file) {
             // Truncating first leaves a file of exactly 8192 'x' bytes, with nothing of the old
             // database in it.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(8192, 'x'));
         }},
        {"truncated", [](QFile& file) { ASSERT_TRUE(file.resize(file.size() / 2)); }},
        {"first page overwritten", [](QFile& file) {
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // An SQLite file begins with a 100-byte header. Bytes 100 to 3099 are overwritten, so
             // the header still reads as a database while the content of the first page behind it
             // is ruined.
             file.seek(100);
             file.write(QByteArray(3000, '\x7f'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tests::FreshInstallation damaged;
        qputenv("VENTRASOL_HOME", QFile::encodeName(damaged.basePath()));
        {
            // The inner block ends the QFile's life, which flushes and closes it, so that start()
            // reads the damaged bytes.
            QFile file(damaged.databasePath());
            c.damage(file);
        }
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_EQ(start(), StartOutcome::Refused);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, "DIDEZI Database at\r\n" + damaged.databasePath()
                + "\r\nis damaged or is not a database of this program.\r\nCannot continue.");
        EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Critical);
        // Only the presence of a reason is checked, not its wording.
        EXPECT_FALSE(prompts.prompts()[0].details.isEmpty());
        EXPECT_EQ(core::gAdoUtils, nullptr);
    }
}

TEST_F(Main, TightensTheInstallationToItsUserAndRefusesOneAnotherUserCanChange)
{
    const QString folder = installation.basePath();
    const QString defaults = folder + "/settings-defaults.ini";
    // As a copy made with the usual umask leaves it.
    for (const QString& entry : {folder, folder + "/Data", folder + "/Import", folder + "/Export", folder + "/help"})
        ASSERT_EQ(::chmod(QFile::encodeName(entry).constData(), 0755), 0) << entry.toStdString();
    for (const QString& file : {installation.databasePath(), defaults})
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0) << file.toStdString();

    ASSERT_EQ(start(), StartOutcome::Running);
    // Reads the mode of the entry itself, since lstat does not follow a link. The mask drops the
    // file type and keeps the permission, set-ID and sticky bits: 0100600 becomes 0600.
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 07777;
    };
    for (const QString& entry : {folder, folder + "/Data", folder + "/Import", folder + "/Export", folder + "/help"})
        EXPECT_EQ(modeOf(entry), 0700u) << entry.toStdString();
    // The journal files the open database made take the database's mode.
    for (const QString& file : {installation.databasePath(), defaults, installation.databasePath() + "-wal",
             installation.databasePath() + "-shm"})
        EXPECT_EQ(modeOf(file), 0600u) << file.toStdString();
    // Ends the running program, so that the refused start below begins without a connection or
    // lock; expectRefusal requires both to be absent afterwards.
    app::modMain::ExitProgram();

    // A file that belongs to another user is refused.
    if (::chown(QFile::encodeName(defaults).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "the test cannot give a file to another user";
    // Reached only where the chown succeeded, which normally takes a privileged user. The message
    // has to name both the folder and the entry in it that has the wrong owner.
    expectRefusal("The installation folder\r\n" + folder + "\r\ncan be changed by another user:\r\n" + defaults
        + "\r\nCannot continue.");
}

TEST_F(Main, AWritePastTheFileSizeLimitFailsOnceStartedInsteadOfEndingTheProgram)
{
    // Installs the default action, which ends a process that writes past its limit, and keeps the
    // earlier handler for the end of the test. The child below can therefore exit with 0 only if
    // start() changed how the signal is handled.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_EQ(start(), StartOutcome::Running);
    const QString file = installation.basePath() + "/Export/past-the-limit.txt";
    // The fast style forks at the statement, so the child inherits the signal handling that
    // start() left, instead of running the test again from its beginning.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The limit is lowered in the child alone, so the test process keeps its own. With 4 bytes
    // allowed, "1234" just fits and "5678", which would begin at offset 4, must fail with EFBIG.
    // _exit leaves at once, without running the exit handlers copied from the parent.
    EXPECT_EXIT(
        {
            rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const bool written = fd >= 0 && ::write(fd, "1234", 4) == 4;
            const bool refused = ::write(fd, "5678", 4) < 0 && errno == EFBIG;
            ::_exit(written && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Puts the earlier handler back, so that the tests that follow are not affected.
    std::signal(SIGXFSZ, signalBefore);
}

TEST_F(Main, StartsFromAnInstallationWhosePathHoldsASemicolon)
{
    // A semicolon commonly separates the parts of a connection string and quotes commonly enclose
    // a value, so the folder name holds both, and a blank.
    const QString moved = QFileInfo(installation.basePath()).path() + "/FY;2017 'copy'";
    ASSERT_TRUE(QDir().rename(installation.basePath(), moved));
    qputenv("VENTRASOL_HOME", QFile::encodeName(moved));
    ASSERT_EQ(start(), StartOutcome::Running);
    ASSERT_NE(core::gAdoUtils, nullptr);
    EXPECT_EQ(core::gAdoUtils->Conn().path(), moved + "/Data/DIDEZI.db");
    // The path is read back out of the connection string; had it been cut at the semicolon, it
    // would end at "FY".
    EXPECT_EQ(platform::db::dataSourceOf(core::gConnectionString), moved + "/Data/DIDEZI.db");
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 2);
}

// Where the program stores the program folder among the settings and the
// file cannot be written (its folder cannot be made here), the user is told,
// the file named; the run goes on with the folder it has.
TEST_F(Main, AProgramFolderThatCannotBeStoredIsToldNamingTheSettingsFile)
{
    const QString settingsFolder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/OZR-KIV";
    // Puts a plain file where the settings folder belongs, so that neither the folder nor the INI
    // file in it can be made, whatever rights the user has. The parent folder is made first
    // because opening a file does not create it.
    const auto blockSettings = [&] {
        ASSERT_TRUE(QDir(settingsFolder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QFile blocker(settingsFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    const QString told = "The setting BasePath could not be saved in\r\n" + settingsFolder
        + "/OZR-KIV.ini\r\nThe file keeps its earlier value, which the next start will use.";
    const struct {
        const char* store;
        std::function<void()> run;
        // How many warnings the case shows, which is also how many prompts are scripted for it.
        size_t warnings;
    } cases[] = {
        // Stored at once, and again when reading finds none stored.
        {"the start", [&] {
             blockSettings();
             EXPECT_EQ(start(), StartOutcome::Running);
         }, 2},
        {"the period's save", [&] {
             // Started before the settings are blocked, so that the one warning comes from
             // SaveSettings() alone.
             ASSERT_EQ(start(), StartOutcome::Running);
             blockSettings();
             app::modMain::SaveSettings();
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        platform::ui::ScriptedPrompter prompts;
        for (size_t w = 0; w < c.warnings; ++w)
            prompts.expect(PromptKind::Message);
        c.run();
        ASSERT_EQ(prompts.prompts().size(), c.warnings);
        for (const platform::ui::Prompt& warning : prompts.prompts()) {
            EXPECT_EQ(warning.text, told);
            EXPECT_EQ(warning.icon, PromptIcon::Warning);
        }
        // A failed save must not change the folder held in memory.
        EXPECT_EQ(core::gGlobalParam.BasePath, installation.basePath());
        app::modMain::ExitProgram();
        // Takes the blocking file away, so that the next case starts with settings that can be
        // stored.
        ASSERT_TRUE(QFile::remove(settingsFolder));
    }
}

TEST_F(Main, ASecondStartBringsTheRunningCopyForwardAndEnds)
{
    // Plays the copy that already runs by taking the lock under the program's own name and suffix;
    // start() must then find it taken.
    platform::SingleInstance running(core::Utilities::appMutexName() + "_APPLICATION_MUTEX");
    ASSERT_TRUE(running.tryAcquire());
    // Made before start(), so that no signal goes unrecorded.
    QSignalSpy activated(&running, &platform::SingleInstance::activationRequested);

    EXPECT_EQ(start(), StartOutcome::AlreadyRunning);
    // The running copy lives in this same process, so its event loop has to be run here, for at
    // most 5 seconds, to receive the request.
    EXPECT_TRUE(activated.wait(5000));
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_TRUE(visibleWindows().empty());
    EXPECT_EQ(core::gAdoUtils, nullptr);
}

TEST_F(Main, TheRunningCopyComesForwardWhenStartedAgain)
{
    startToLogon();
    ASSERT_NE(core::Utilities::appInstance(), nullptr);
    // The roles are reversed here: the started program holds the lock and the test plays the
    // newcomer under the same name.
    platform::SingleInstance second(core::Utilities::appMutexName() + "_APPLICATION_MUTEX");
    // The failure to take the lock proves that the program holds it.
    EXPECT_FALSE(second.tryAcquire());
    QSignalSpy activated(core::Utilities::appInstance(), &platform::SingleInstance::activationRequested);
    EXPECT_TRUE(second.signalRunningInstance());
    EXPECT_TRUE(activated.wait(5000));
}

TEST(VersionText, JoinsMinorAndRevisionWithoutSeparator)
{
    // The major number is followed by a point, then minor and revision run together: 17, 0, 0
    // gives "17." with "0" and "0".
    EXPECT_EQ(app::modMain::versionText(17, 0, 0), "17.00");
    // Nothing is padded: 1 and 12 give "112", the same digits that 11 and 2 would give.
    EXPECT_EQ(app::modMain::versionText(17, 1, 12), "17.112");
}

} // namespace
