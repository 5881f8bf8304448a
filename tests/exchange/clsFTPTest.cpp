/*
 * Runs an FTP client against a server started by the test and checks both ends: the files that
 * land on disk and the status and error texts the client reports. The fixture gives each test its
 * own server, client and temporary folder, and collects status texts through a signal. Tests
 * connect first, may then change directory, and only then transfer, since the directory belongs to
 * the session. Small helpers write known bytes and read them back, so content is compared byte for
 * byte. Failing cases also check that neither side is left with a new or changed file.
 */
#include "exchange/clsFTP.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/NoRoomForFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

using exchange::clsFTP;

// Adding i / 251 breaks the 256-byte cycle that i * 7 alone would have: byte 256 is (1792 + 1) &
// 0xff = 1, while byte 0 is 0. Byte 100000 is 238, so a block sent twice or out of order shows up
// in the comparison.
QByteArray patternBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// A file that can't be opened yields a marker text instead of empty bytes, so it can't pass for an
// existing empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces earlier content, and the data is flushed when the QFile goes out of scope. The ASSERT
// leaves only this helper: the calling test records the failure but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FtpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test talks to a server that
        // didn't start.
        ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
        ASSERT_TRUE(QDir(server.home()).mkdir(QStringLiteral("leafiles")));
        client.Server = QStringLiteral("127.0.0.1");
        client.Username = QString::fromLatin1(tests::FtpTestServer::User);
        client.Password = QString::fromLatin1(tests::FtpTestServer::Password);
        client.Port = server.port();
        // Texts are kept in the order they are emitted, which lets a test compare the whole
        // sequence.
        QObject::connect(&client, &clsFTP::Status, [this](const QString& m) { statuses << m; });
    }

    tests::FtpTestServer server;
    clsFTP client;
    QStringList statuses;
    QTemporaryDir local;
};

struct UploadCase {
    qint64 size;
    QStringList progress; // the texts after "Current Directory: leafiles"
};

TEST_F(FtpClientTest, UploadsInBlocksWithProgressAndTheFileArrivesUnchanged)
{
    // A progress text appears for each full 100000 bytes. With 250000 the last 50000 show only in
    // the total; 200000 ends exactly on a block and gets no third progress text; 1 byte gets the
    // total alone.
    const UploadCase cases[] = {
        {250000, {"Bytes Transferred: 100000", "Bytes Transferred: 200000",
                  "Transfer Complete: 250000 Bytes Total"}},
        {200000, {"Bytes Transferred: 100000", "Bytes Transferred: 200000",
                  "Transfer Complete: 200000 Bytes Total"}},
        {1, {"Transfer Complete: 1 Bytes Total"}},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.size);
        // The cases share one fixture, so texts from the previous case would otherwise stay in the
        // list.
        statuses.clear();
        const QString source = local.filePath(QStringLiteral("data_%1").arg(c.size));
        writeFile(source, patternBytes(c.size));

        ASSERT_TRUE(client.Connect()) << client.LastError().toStdString();
        ASSERT_TRUE(client.SetDirectory(QStringLiteral("leafiles"))) << client.LastError().toStdString();
        // Passed empty, so the client has to choose the remote name and hand it back through this
        // argument.
        QString destination;
        ASSERT_TRUE(client.SendFile(source, destination)) << client.LastError().toStdString();
        client.Disconnect();

        EXPECT_EQ(destination, QStringLiteral("data_%1").arg(c.size)); // the last path element
        const QStringList expected = QStringList{QStringLiteral("Connected to 127.0.0.1"),
                                                 QStringLiteral("Current Directory: leafiles")}
            + c.progress;
        // Compares the complete list, so an additional text, for instance one from Disconnect,
        // fails the test too.
        EXPECT_EQ(statuses, expected);
        EXPECT_EQ(readAll(server.home() + "/leafiles/" + destination), patternBytes(c.size));
    }
}

TEST_F(FtpClientTest, AnEmptyOrMissingFileIsRefusedAndNothingArrives)
{
    const QString empty = local.filePath(QStringLiteral("empty"));
    writeFile(empty, {});
    ASSERT_TRUE(client.Connect());
    QString name = QStringLiteral("empty-remote");
    EXPECT_FALSE(client.SendFile(empty, name));
    EXPECT_EQ(client.LastError(), QStringLiteral("Attempting to send an empty file"));
    EXPECT_FALSE(QFile::exists(server.home() + "/empty-remote"));

    QString other = QStringLiteral("x");
    EXPECT_FALSE(client.SendFile(local.filePath(QStringLiteral("not-there")), other));
    EXPECT_FALSE(client.LastError().isEmpty());
    // A missing file must be told apart from an empty one, although both are refused.
    EXPECT_NE(client.LastError(), QStringLiteral("Attempting to send an empty file"));
    EXPECT_FALSE(QFile::exists(server.home() + "/x"));
}

TEST_F(FtpClientTest, DownloadIsByteIdenticalAndReplacesAnExistingLocalFile)
{
    const QByteArray bytes = patternBytes(345678);
    writeFile(server.home() + "/leafiles/served.bin", bytes);
    const QString target = local.filePath(QStringLiteral("fetched.bin"));
    writeFile(target, "old content");

    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(client.SetDirectory(QStringLiteral("leafiles")));
    ASSERT_TRUE(client.GetFile(QStringLiteral("served.bin"), target)) << client.LastError().toStdString();
    EXPECT_EQ(readAll(target), bytes);

    // A failed download leaves the local file as it was.
    EXPECT_FALSE(client.GetFile(QStringLiteral("absent.bin"), target));
    // 550 is the FTP reply for a file that is unavailable, so the cause comes from the server and
    // not from the local side.
    EXPECT_TRUE(client.LastError().contains(QStringLiteral("550"))) << client.LastError().toStdString();
    EXPECT_EQ(readAll(target), bytes);
}

// A download the disk cannot take whole, or cannot sync, is refused with the
// cause, and the local file stays as it was (also where the failing write is
// the last one, made when the file is closed).
TEST_F(FtpClientTest, ADownloadThatCannotBeWrittenWholeLeavesTheLocalFile)
{
    using testsupport::FailingFileCalls;
    enum class Fault { RoomFor1000Bytes, SyncFails };
    writeFile(server.home() + "/leafiles/served.bin", patternBytes(3000));
    const QString target = local.filePath(QStringLiteral("fetched.bin"));
    // The causes are the system's error texts. The first fault leaves room for 1000 of the 3000
    // bytes; the second makes the sync fail with EIO, whose text is "Input/output error".
    const struct {
        const char* name;
        Fault fault;
        const char* cause;
    } cases[] = {
        {"room for 1,000 bytes", Fault::RoomFor1000Bytes, "File too large"},
        {"the sync fails", Fault::SyncFails, "Input/output error"},
    };
    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(client.SetDirectory(QStringLiteral("leafiles")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target, "old content");
        {
            // The inner block limits the fault to the download. The checks below, and writeFile in
            // the next round, need working file calls again.
            testsupport::HealFileCallsOnExit healed;
            std::unique_ptr<testsupport::NoRoomForFiles> full;
            if (c.fault == Fault::RoomFor1000Bytes)
                full = std::make_unique<testsupport::NoRoomForFiles>(1000);
            else
                FailingFileCalls::fail(FailingFileCalls::Call::Sync, 1, QFile::encodeName(local.path()).toStdString() + "/",
                    EIO, FailingFileCalls::Times::FromThere);
            EXPECT_FALSE(client.GetFile(QStringLiteral("served.bin"), target));
        }
        EXPECT_TRUE(client.LastError().contains(target)) << client.LastError().toStdString();
        EXPECT_TRUE(client.LastError().contains(QLatin1String(c.cause))) << client.LastError().toStdString();
        EXPECT_EQ(readAll(target), "old content");
        // Hidden files are listed as well, so a partial or temporary file left beside the target
        // fails the test.
        EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fetched.bin"});
    }
    // The same session, without a new Connect, still delivers the file after both failed
    // downloads.
    ASSERT_TRUE(client.GetFile(QStringLiteral("served.bin"), target)) << client.LastError().toStdString();
    EXPECT_EQ(readAll(target), patternBytes(3000));
}

TEST_F(FtpClientTest, FailuresCarryTheServersReplyAndNeverThePassword)
{
    client.Password = QStringLiteral("Wrong-Secret");
    EXPECT_FALSE(client.Connect());
    // Copied because the next failure replaces the text.
    const QString loginError = client.LastError();
    // The leading line break requires the reply code to start a line of its own within the
    // message.
    EXPECT_TRUE(loginError.contains(QStringLiteral("\r\n530"))) << loginError.toStdString();
    EXPECT_FALSE(loginError.contains(QStringLiteral("Wrong-Secret")));

    client.Password = QString::fromLatin1(tests::FtpTestServer::Password);
    ASSERT_TRUE(client.Connect());
    EXPECT_FALSE(client.SetDirectory(QStringLiteral("no-such-folder")));
    const QString directoryError = client.LastError();
    EXPECT_TRUE(directoryError.contains(QStringLiteral("\r\n550"))) << directoryError.toStdString();

    // The failure text stays after a later success, and the directory did not change.
    ASSERT_TRUE(client.SetDirectory(QStringLiteral("leafiles")));
    // Since success doesn't clear the text, callers must judge a call by its return value and read
    // LastError only after a false.
    EXPECT_EQ(client.LastError(), directoryError);
    for (const QString& status : statuses)
        EXPECT_FALSE(status.contains(client.Password));
}

TEST_F(FtpClientTest, ReconnectingAndDisconnectingEndTheSession)
{
    const QString source = local.filePath(QStringLiteral("twice"));
    writeFile(source, "abc");
    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(client.SetDirectory(QStringLiteral("leafiles")));
    ASSERT_TRUE(client.Connect()); // a new session, back in the login directory
    QString name;
    ASSERT_TRUE(client.SendFile(source, name));
    // Had the second Connect kept the earlier directory, the file would be in leafiles instead of
    // the server's home.
    EXPECT_TRUE(QFile::exists(server.home() + "/twice"));

    client.Disconnect();
    QString again = QStringLiteral("again");
    // After Disconnect, SendFile fails instead of opening a new session by itself.
    EXPECT_FALSE(client.SendFile(source, again));
    EXPECT_FALSE(QFile::exists(server.home() + "/again"));
}

} // namespace
