/*
 * Exercises the single-instance mark through its lock file, its local socket and the folder that
 * holds both. Tests built on the fixture point XDG_RUNTIME_DIR at a fresh temporary folder, so
 * they cannot meet a mark held elsewhere. Two objects in one process usually play the two copies;
 * where a real process matters, the executable starts itself again and reports back in lines on
 * stdout. Activation arrives as a Qt signal, so a test must wait on a spy, which runs the event
 * loop. The folder tests set the environment themselves and put it back through guards.
 */
#include "platform/instance/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using platform::SingleInstance;

namespace {

const QString kMutexName = QStringLiteral("TQ Gatherix-17.0.0_APPLICATION_MUTEX");
// Carries the mark's name to the helper process, which fails at once when the variable is missing
// or empty.
const char* const kHelperEnvironment = "VENTRASOL_INSTANCE_HELPER_NAME";
// QFile::permissions reports the owner's bits and, separately, what the current user may do, so an
// exact comparison needs both sets.
constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// Restores an environment variable when it leaves scope.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : m_name(name)
    {
        // An unset variable leaves m_saved empty, which differs from one set to an empty string:
        // the first is unset again at the end, the second is put back as empty.
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// Points XDG_RUNTIME_DIR at a private temporary folder for one test.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    QString runtimePath() const { return m_runtime.path(); }
    // The file name is spelled out rather than built with fileNameFor, so a change in the naming
    // rule fails these tests instead of passing along with them.
    QString lockPath() const { return runtimePath() + "/TQ_Gatherix-17.0.0_APPLICATION_MUTEX.lock"; }
    QString socketPath() const { return runtimePath() + "/TQ_Gatherix-17.0.0_APPLICATION_MUTEX.socket"; }

    // This test executable, started again to hold the mark in another process.
    std::unique_ptr<QProcess> startHelper(const QString& mutexName)
    {
        auto helper = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kHelperEnvironment, mutexName);
        environment.insert("XDG_RUNTIME_DIR", runtimePath());
        helper->setProcessEnvironment(environment);
        // Failure messages on stderr then reach the same readAll as the helper's own lines.
        helper->setProcessChannelMode(QProcess::MergedChannels);
        // Both arguments are needed: the filter alone would still skip a DISABLED_ test. This
        // returns before the helper holds anything, so callers wait for "helper: held" first.
        helper->start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests", "--gtest_filter=SingleInstanceHelper.DISABLED_HoldTheMark"});
        return helper;
    }

    // Collects output until the text appears, the process ends or time runs out. Whatever is read
    // here is lost to the next call, so a later line must not be due yet; "helper: activated" is
    // printed only after the test has sent its signal.
    static bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMilliseconds = 10000)
    {
        QByteArray seen;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMilliseconds) {
            seen += process.readAll();
            if (seen.contains(line))
                return true;
            // Checked after the search, so a line printed just before the process ended is still
            // found.
            if (process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
        }
        return false;
    }

private:
    // Built before SetUp changes the variable, so it saves the outside value. Being declared first
    // it is also destroyed last, after the temporary folder is gone.
    EnvironmentGuard m_runtimeGuard{"XDG_RUNTIME_DIR"};
    QTemporaryDir m_runtime;
};

TEST(SingleInstanceName, BecomesASafeFileName)
{
    // Each slash, backslash, colon, space or newline here becomes one underscore while dots and
    // hyphens stay, so "../../etc/passwd" can no longer climb out of the folder. An empty name
    // still yields a usable one, and 200 characters are cut to 64.
    const std::pair<QString, QString> cases[] = {
        {kMutexName, "TQ_Gatherix-17.0.0_APPLICATION_MUTEX"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b:c\nd", "a_b_c_d"},
        {"", "_"},
        {QString(200, 'x'), QString(64, 'x')},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(SingleInstance::fileNameFor(name), expected) << name.toStdString();
}

TEST_F(SingleInstanceTest, SecondCopyRefusesAndRaisesTheFirst)
{
    SingleInstance first(kMutexName);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(first.isHeld());

    SingleInstance second(kMutexName);
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(second.signalRunningInstance());

    // The wait succeeds only for a signal emitted while it runs. Together with the count of 1,
    // this shows that the request was handled here, in the event loop, and exactly once.
    EXPECT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);
}

TEST_F(SingleInstanceTest, OtherVersionsRunSideBySide)
{
    SingleInstance current(kMutexName);
    SingleInstance other("TQ Gatherix-17.0.1_APPLICATION_MUTEX");
    EXPECT_TRUE(current.tryAcquire());
    EXPECT_TRUE(other.tryAcquire());
}

TEST_F(SingleInstanceTest, MarkIsPrivateAndGoneAfterRelease)
{
    {
        SingleInstance first(kMutexName);
        ASSERT_TRUE(first.tryAcquire());
        EXPECT_EQ(QFile::permissions(lockPath()), kOwnerReadWrite);
        struct stat status {};
        // lstat describes the entry itself, so a link to a socket would not pass.
        ASSERT_EQ(::lstat(QFile::encodeName(socketPath()).constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);

        first.release();
        EXPECT_FALSE(QFileInfo::exists(lockPath()));
        EXPECT_FALSE(QFileInfo::exists(socketPath()));

        SingleInstance next(kMutexName);
        // The first object still exists here, so release alone must free the mark. This one keeps
        // it until the block closes, which is what tests the destructor.
        EXPECT_TRUE(next.tryAcquire());
    }
    // Destruction releases too.
    SingleInstance after(kMutexName);
    EXPECT_TRUE(after.tryAcquire());
}

TEST_F(SingleInstanceTest, SignalWithoutARunningCopyFails)
{
    SingleInstance lonely(kMutexName);
    EXPECT_FALSE(lonely.signalRunningInstance(500));
}

TEST_F(SingleInstanceTest, ForeignMessagesDoNotRaiseTheWindow)
{
    SingleInstance first(kMutexName);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    ASSERT_TRUE(first.tryAcquire());

    // An unrelated line, a line that merely begins with "activate", and 4096 bytes without a
    // newline.
    for (const QByteArray& message : {QByteArray("hello\n"), QByteArray("activate-now\n"), QByteArray(4096, 'a')}) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(message);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    // This wait also gives the first copy the event loop it needs to read what was sent; without
    // it the test would prove nothing.
    EXPECT_FALSE(activations.wait(500));
}

TEST_F(SingleInstanceTest, AnotherProcessHoldingTheMarkIsRaised)
{
    auto helper = startHelper(kMutexName);
    ASSERT_TRUE(waitForLine(*helper, "helper: held")) << helper->readAll().toStdString();

    SingleInstance second(kMutexName);
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(second.signalRunningInstance());

    EXPECT_TRUE(waitForLine(*helper, "helper: activated"));
    EXPECT_TRUE(helper->waitForFinished(10000));
}

TEST_F(SingleInstanceTest, MarkOfACrashedProcessIsTakenOver)
{
    auto helper = startHelper(kMutexName);
    ASSERT_TRUE(waitForLine(*helper, "helper: held"));
    // The process is killed outright, so no destructor runs and the lock file stays.
    helper->kill();
    ASSERT_TRUE(helper->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(lockPath())); // left behind by the crash

    SingleInstance next(kMutexName);
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    ASSERT_TRUE(next.tryAcquire());
    SingleInstance later(kMutexName);
    EXPECT_FALSE(later.tryAcquire());
    // Taking the lock is not enough: the new owner must also be listening on the socket, or this
    // signal would find nobody.
    EXPECT_TRUE(later.signalRunningInstance());
    EXPECT_TRUE(activations.wait(5000));
}

TEST(SingleInstanceRuntimeFolder, FallsBackToAPrivateFolderUnderTemp)
{
    EnvironmentGuard runtimeGuard("XDG_RUNTIME_DIR");
    EnvironmentGuard tempGuard("TMPDIR");
    QTemporaryDir temp;
    QTemporaryDir openFolder;
    ASSERT_TRUE(temp.isValid() && openFolder.isValid());
    // Others may read and enter this folder, which makes it unfit as a runtime folder.
    ASSERT_TRUE(QFile::setPermissions(openFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                             | QFile::ReadOther | QFile::ExeOther));
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    // The user id in the name keeps users who share a temporary folder apart.
    const QString expected = temp.path() + QStringLiteral("/ventrasol-runtime-%1").arg(::getuid());
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
        | QFile::WriteUser | QFile::ExeUser;
    // In turn: variable unset, a relative path, and an absolute path to the folder open to others.
    // The null array stands for unset.
    for (const QByteArray& unusable : {QByteArray(), QByteArray("relative"), QFile::encodeName(openFolder.path())}) {
        SCOPED_TRACE(unusable.toStdString());
        if (unusable.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", unusable);
        EXPECT_EQ(SingleInstance::runtimeFolder(), expected);
        EXPECT_EQ(QFile::permissions(expected), ownerOnly);
    }

    // A fallback folder that was opened to others is closed again.
    ASSERT_TRUE(QFile::setPermissions(expected, ownerOnly | QFile::ReadOther | QFile::ExeOther));
    EXPECT_EQ(SingleInstance::runtimeFolder(), expected);
    EXPECT_EQ(QFile::permissions(expected), ownerOnly);

    // A link in its place is refused rather than followed.
    EnvironmentGuard cacheGuard("XDG_CACHE_HOME");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // The link needs the name to be free. XDG_RUNTIME_DIR still points at the open folder from the
    // last pass, so with the temporary folder refused as well, only the cache folder remains.
    ASSERT_TRUE(QDir(expected).removeRecursively());
    ASSERT_TRUE(QFile::link(openFolder.path(), expected));
    EXPECT_EQ(SingleInstance::runtimeFolder(), cache.path() + "/ventrasol-runtime");
}

TEST(SingleInstanceRuntimeFolder, AFolderAnotherUserMadeFirstGivesWayToThePrivateCacheFolder)
{
    EnvironmentGuard runtimeGuard("XDG_RUNTIME_DIR");
    EnvironmentGuard tempGuard("TMPDIR");
    EnvironmentGuard cacheGuard("XDG_CACHE_HOME");
    QTemporaryDir temp;
    QTemporaryDir cache;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(temp.isValid() && cache.isValid() && elsewhere.isValid());
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // The home-cache folder does not exist yet, so the fallback has to create the parent too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path() + "/home-cache"));

    // Another user has taken the name under the temporary folder: a folder of
    // theirs where the test may give one away, else a link to a folder elsewhere.
    const QString taken = temp.path() + QStringLiteral("/ventrasol-runtime-%1").arg(::getuid());
    const QByteArray takenPath = QFile::encodeName(taken);
    ASSERT_EQ(::mkdir(takenPath.constData(), 0777), 0);
    // Giving a folder away normally takes root, so an ordinary run replaces it with the link.
    if (::chown(takenPath.constData(), 65534, 65534) != 0) {
        ASSERT_EQ(::rmdir(takenPath.constData()), 0);
        ASSERT_TRUE(QFile::link(elsewhere.path(), taken));
    }

    const QString expected = cache.path() + "/home-cache/ventrasol-runtime";
    EXPECT_EQ(SingleInstance::runtimeFolder(), expected);
    EXPECT_EQ(QFile::permissions(expected), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
            | QFile::WriteUser | QFile::ExeUser);

    // So a second copy still finds the first.
    SingleInstance first(kMutexName);
    SingleInstance second(kMutexName);
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    first.release();
    ::rmdir(takenPath.constData());
}

// Not a test on its own: the process that the tests above start to hold the
// mark. It reports on stdout and ends once it has been asked to come to the front.
TEST(SingleInstanceHelper, DISABLED_HoldTheMark)
{
    const QString name = qEnvironmentVariable(kHelperEnvironment);
    ASSERT_FALSE(name.isEmpty());
    SingleInstance instance(name);
    ASSERT_TRUE(instance.tryAcquire());
    // The spy must exist before "held" is printed, since the parent may signal as soon as it reads
    // that line.
    QSignalSpy activations(&instance, &SingleInstance::activationRequested);
    std::printf("helper: held\n");
    // Stdout is a pipe here and therefore buffered; unflushed, the line would not reach the parent
    // in time.
    std::fflush(stdout);
    // The limit also ends a helper that is never signalled.
    ASSERT_TRUE(activations.wait(20000));
    std::printf("helper: activated\n");
    std::fflush(stdout);
}

} // namespace
