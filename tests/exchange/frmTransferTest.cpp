/*
 * Submits a certified data file through the upload screen to FTP servers that the tests run
 * themselves, and checks passwords, settings, ports and failures. A click on the select button
 * first fetches the signed password list with the agency account and checks the typed county
 * password against it; the file choice, the confirmation and the upload with the other account
 * follow. The fixture plays the agency: it signs the list and stores the public key, the accounts
 * and the port in the settings. A screen picks these up as it is built, so a test stores its
 * changes first. Answers to prompts are queued before the click that raises them.
 */
#include "tests/exchange/ExportFixture.h"
#include "tests/support/FtpTestServer.h"

#include "core/Globals.h"
#include "exchange/CertifiedFileName.h"
#include "exchange/MainWindowScreens.h"
#include "exchange/transfer/frmTransfer.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/settings/Settings.h"
#include "tests/support/NoRoomForFiles.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sodium.h>

#include <algorithm>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;

// The agency account serves a signed list of county passwords; the upload
// account takes the file. Both on one local server, each in its own folder.
class SubmissionTest : public tests::ExportFixture {
protected:
    // The base fixture goes first, because it provides the installation folder used further down.
    // A failed ASSERT in here keeps the test body from running.
    void SetUp() override
    {
        ExportFixture::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
        // sodium_init() gives 0 the first time, 1 when an earlier test of the process has already
        // initialised the library and -1 on failure, so 0 and 1 both pass. It must come before the
        // keys are made.
        ASSERT_EQ(sodium_init() >= 0, true);
        // Every test gets a new pair, so a list passes the signature check only when signedList()
        // made it in the same test.
        crypto_sign_keypair(publicKey, secretKey);
        // The name selects this county's line in the password list.
        core::gGlobalParam.CountyName = QStringLiteral("Marrowmere");
        const auto save = [](const char* app, const char* key, const QString& value) {
            platform::saveSetting(QLatin1String(app), QStringLiteral("Setting"), QLatin1String(key), value);
        };
        // Settings hold text, so the raw key bytes are stored as base64.
        save("OZR", "OzrPasswordListKey",
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(publicKey), crypto_sign_PUBLICKEYBYTES).toBase64()));
        save("OZR-KIV", "FTPServer", QStringLiteral("127.0.0.1"));
        // The port is known only once the server runs, so it is asked for here and not written
        // out.
        storePort(QString::number(server.port()));
        save("OZR-KIV", "FTPUsername", QLatin1String(tests::FtpTestServer::User));
        save("OZR-KIV", "FTPPassword", QLatin1String(tests::FtpTestServer::Password));
        save("OZR", "FtpOzrUsername", QLatin1String(tests::FtpTestServer::AgencyUser));
        save("OZR", "FtpOzrPassword", QLatin1String(tests::FtpTestServer::AgencyPassword));
        save("OZR", "FtpOzrDirectory", QStringLiteral("/"));
        // Signs the list with secretKey, so it has to follow the making of the key pair.
        prepare(server);

        // uploaded() ends in the same file name; the two must be changed together.
        dataFile = installation.basePath() + QStringLiteral("/Export/QLDXSV17_00_2_51_61010");
        QFile file(dataFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The tests of a completed upload compare the arrived file with these 250000 bytes.
        file.write(QByteArray(250000, 'x'));
    }

    // The upload settings' port, as the settings panel stores it.
    static void storePort(const QString& port)
    {
        // Stored as text, so a test can also put in values that are no usable port, such as an
        // empty string, 00 or -1.
        platform::saveSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPPort"), port);
    }

    // Makes a password hash as the list holds it. The salt is random, so two calls for one
    // password differ and a match can be found only by verifying, not by comparing text. The
    // minimum cost limits keep the tests quick. Pass capitals, because the screen turns the typed
    // password into capitals before it is checked.
    static QByteArray hashOf(const char* password)
    {
        char hash[crypto_pwhash_STRBYTES];
        EXPECT_EQ(crypto_pwhash_str(hash, password, strlen(password), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
        // The hash is a string that ends in a zero byte, so this takes the text alone and none of
        // the padding in the buffer.
        return QByteArray(hash);
    }
    // Puts the signature in front of the text: the first crypto_sign_BYTES bytes are the
    // signature, and what follows is exactly what was signed. Any change to the text after this
    // call makes the two disagree.
    QByteArray signedList(const QByteArray& text)
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        // The null pointer leaves out the length result, which is not needed for a signature of
        // fixed size.
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
            reinterpret_cast<const unsigned char*>(text.constData()), text.size(), secretKey);
        return signature + text;
    }
    // The upload folder and the agency's password list on a server.
    void prepare(tests::FtpTestServer& on)
    {
        // The upload goes into this folder, and uploaded() looks for the file there.
        QDir(on.home()).mkdir(QStringLiteral("leafiles"));
        // One line for each county: name, tab, hash. The second county provides a password that is
        // in the list but belongs to someone else.
        servePasswordList(signedList("Marrowmere\t" + hashOf("SECRET8") + "\nOther\t" + hashOf("OTHER") + "\n"), on);
    }
    void servePasswordList(const QByteArray& bytes) { servePasswordList(bytes, server); }
    void servePasswordList(const QByteArray& bytes, tests::FtpTestServer& on)
    {
        // Truncating drops the list that prepare() wrote, so the server has the given bytes and
        // nothing else.
        QFile file(on.agencyHome() + QStringLiteral("/OzrSubmitPassword.dll"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString uploaded() const { return uploaded(server); }
    static QString uploaded(const tests::FtpTestServer& on)
    {
        return on.home() + QStringLiteral("/leafiles/QLDXSV17_00_2_51_61010");
    }

    // The server that the stored settings point to. The test of failing uploads starts others,
    // gives them to prepare() and stores their port in place of this one's.
    tests::FtpTestServer server{true};
    // Raw key bytes, filled in SetUp(). The public key goes to the settings, and the secret key
    // stays here for signedList().
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    QString dataFile;
};

TEST_F(SubmissionTest, TheRightCountyPasswordUploadsTheFileAndAFileOnTheServerIsNamed)
{
    exchange::frmTransfer screen;
    // Typed in small letters, while the list's hash was made from SECRET8: the match depends on
    // the screen's change to capitals.
    screen.txtLeaPassword->setText(QStringLiteral("secret8"));
    EXPECT_EQ(screen.LeaPassword, QStringLiteral("SECRET8"));
    // The prompts come in this order, the file box and then the question.
    prompter.expect(PromptKind::OpenFile, Answer::Ok, dataFile).expect(PromptKind::YesNo, Answer::Yes);
    screen.cmdSelectFile->click();

    // Entry 0 is the file box and entry 1 the question, which gives the file's name without its
    // folder.
    EXPECT_EQ(prompter.prompts()[1].text,
        QStringLiteral("You are uploading a file to be submitted to OZR for processing.\r\n"
                       "Are you sure you want to upload the following data file:\r\nQLDXSV17_00_2_51_61010?"));
    EXPECT_EQ(screen.lblStatus->text(), QStringLiteral("Upload Complete"));
    QFile arrived(uploaded());
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), QByteArray(250000, 'x'));
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().startsWith(QStringLiteral("Submit Datafile.. Date & Time:  ")));
    // The log, unlike the question, gives the file's whole path.
    EXPECT_TRUE(shownLogs.first().endsWith(QStringLiteral("\r\n\r\n") + dataFile + QStringLiteral("\r\n\r\nOperation Completed.\r\n")));

    // The same file again: the server refuses it and names it; its file stays.
    prompter.expect(PromptKind::OpenFile, Answer::Ok, dataFile).expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen.cmdSelectFile->click();
    EXPECT_EQ(screen.lblStatus->text(), QStringLiteral("QLDXSV17_00_2_51_61010 already on server"));
    EXPECT_EQ(prompter.prompts().back().text, QStringLiteral("QLDXSV17_00_2_51_61010 already on server"));
    // Still the one log of the first upload; the refused one adds none.
    EXPECT_EQ(shownLogs.size(), 1);
    EXPECT_EQ(QFileInfo(uploaded()).size(), 250000);
}

// A server that fails during the upload, or refuses the account, ends the
// submission with the failure in a message box and on the status line, no
// log, and no partial file left under the final name where the server still
// answers.
TEST_F(SubmissionTest, AnUploadThatFailsIsShownAndLeavesNoPartialFile)
{
    using Fault = tests::FtpTestServer::Fault;
    const struct {
        const char* name;
        Fault fault;
        bool wrongAccountPassword;
        // Null skips the check of the beginning, as for the server that ends mid-upload.
        const char* code; // how the failure text begins
    } cases[] = {
        {"the server stops reading the file", Fault::Stall, false, "28: "},
        {"the server ends mid-upload", Fault::Die, false, nullptr},
        {"a wrong account password", Fault::None, true, "67: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate server for each case. prepare() gives it the upload folder and a valid
        // password list, so the fetch succeeds and the failure comes from the upload.
        tests::FtpTestServer faulty{true, c.fault};
        ASSERT_TRUE(faulty.isRunning()) << faulty.errorString().toStdString();
        prepare(faulty);
        // Stored anew in every round, so no case inherits the password of another. Only the upload
        // account is made to fail; the agency account still works and fetches the list.
        platform::saveSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPPassword"),
            c.wrongAccountPassword ? QStringLiteral("not-the-password") : QLatin1String(tests::FtpTestServer::Password));
        storePort(QString::number(faulty.port()));
        exchange::frmTransfer screen;
        screen.show();
        // A short limit, set before the click, so the server that stops reading does not hold up
        // the run.
        screen.stallSeconds = 2;
        screen.txtLeaPassword->setText(QStringLiteral("secret8"));
        // The third prompt is the message with the failure.
        prompter.expect(PromptKind::OpenFile, Answer::Ok, dataFile).expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        screen.cmdSelectFile->click();

        const QString shown = prompter.prompts().back().text;
        EXPECT_EQ(prompter.prompts().back().kind, PromptKind::Message);
        EXPECT_EQ(screen.lblStatus->text(), shown);
        if (c.code) {
            EXPECT_TRUE(shown.startsWith(QLatin1String(c.code))) << shown.toStdString();
        }
        // The text is shown to the user and must not carry the account's password.
        EXPECT_FALSE(shown.contains(QLatin1String(tests::FtpTestServer::Password)));
        // One reply code per text: the server's reply, when there is one, stands on a line of its own.
        const QStringList lines = shown.split(QStringLiteral("\r\n"));
        EXPECT_LE(lines.size(), 2) << shown.toStdString();
        // A refused login is sure to have a server reply, so here the second line must exist. The
        // reply code 530 starts that line and must not turn up in the first one as well.
        if (c.wrongAccountPassword) {
            ASSERT_EQ(lines.size(), 2) << shown.toStdString();
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("530 "))) << shown.toStdString();
            EXPECT_FALSE(lines[0].contains(QStringLiteral("530"))) << shown.toStdString();
        }
        // Lets the label take up its new text before it is measured.
        QCoreApplication::processEvents();
        const QStringList cuts = tests::cutTexts(*screen.lblStatus);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
        EXPECT_TRUE(shownLogs.isEmpty());
        if (c.fault != Fault::Die) {
            EXPECT_FALSE(QFile::exists(uploaded(faulty)));
        }
    }
}

TEST_F(SubmissionTest, PasswordsAndPasswordListsThatFailAreRefusedBeforeAnyUpload)
{
    struct Case {
        const char* name;
        const char* password;
        // Without a value the served list stays as it is. A replaced list also stays for the cases
        // after it, so the three that need the list from SetUp() stand first.
        std::optional<QByteArray> list; // the list the agency serves, when replaced
        const char* message;
    };
    const QByteArray text = "Marrowmere\t" + hashOf("SECRET8") + "\n";
    QByteArray tampered = signedList(text);
    // Changes one letter of the signed text and leaves its length and layout alone, so the
    // signature in front no longer fits.
    tampered.replace("Marrowmere", "Marrowmerf");
    const std::vector<Case> cases = {
        {"empty password", "", std::nullopt, "Please enter your password"},
        {"wrong password", "WRONG", std::nullopt, "The password to submit your datafile is incorrect"},
        {"another county's password", "OTHER", std::nullopt, "The password to submit your datafile is incorrect"},
        {"tampered list", "SECRET8", tampered, "Unable to update dll"},
        {"unsigned list", "SECRET8", text, "Unable to update dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.list)
            servePasswordList(*c.list);
        exchange::frmTransfer screen;
        screen.txtLeaPassword->setText(QLatin1String(c.password));
        // The prompter keeps the prompts of earlier cases, so the new ones are counted from here.
        // Exactly one more means that the message came and the file box did not.
        const std::size_t before = prompter.prompts().size();
        prompter.expect(PromptKind::Message);
        screen.cmdSelectFile->click();
        ASSERT_EQ(prompter.prompts().size(), before + 1);
        EXPECT_EQ(prompter.prompts().back().text, QLatin1String(c.message));
        EXPECT_FALSE(QFile::exists(uploaded()));
    }
}

TEST_F(SubmissionTest, TheCountyPasswordKeepsEightCharacters)
{
    exchange::frmTransfer screen;
    screen.txtLeaPassword->setText(QStringLiteral("abcdefgh"));
    // Nine letters set over eight: both the box and LeaPassword must end up with the first eight,
    // in capitals.
    screen.txtLeaPassword->setText(QStringLiteral("abcdefghi"));
    EXPECT_EQ(screen.txtLeaPassword->text(), QStringLiteral("ABCDEFGH")); // the ninth is dropped
    EXPECT_EQ(screen.LeaPassword, QStringLiteral("ABCDEFGH"));
}

} // namespace

namespace {

TEST_F(SubmissionTest, TheSettingsPanelKeepsTheUploadSettingsOnlyWhenAccepted)
{
    exchange::frmTransfer screen;
    // A child widget counts as visible only when its window is shown, so without this the check
    // after the click on cmdConfigure would fail.
    screen.show();
    EXPECT_FALSE(screen.fraConfigure->isVisible());
    screen.cmdConfigure->click();
    ASSERT_TRUE(screen.fraConfigure->isVisible());
    EXPECT_EQ(screen.txtServer->text(), QStringLiteral("127.0.0.1"));
    const QString port = QString::number(server.port());
    EXPECT_EQ(screen.txtPort->text(), port);

    // Typed behind the stored port. The x goes and the 9 stays, so a port of 2121 would read
    // 21219.
    QTest::keyClicks(screen.txtPort, QStringLiteral("x9"));
    EXPECT_EQ(screen.txtPort->text(), port + QLatin1Char('9')); // letters are dropped
    // While the panel is open neither button can be used, so no submission starts on half-edited
    // settings.
    EXPECT_FALSE(screen.cmdSelectFile->isEnabled());
    EXPECT_FALSE(screen.cmdCancel->isEnabled());
    screen.txtUsername->selectAll();
    QTest::keyClick(screen.txtUsername, Qt::Key_Delete);
    EXPECT_FALSE(screen.cmdOkFTP->isEnabled()); // a blank box

    // Closing with pending edits asks; No keeps the screen.
    prompter.expect(PromptKind::YesNo, Answer::No);
    // close() returns false when the window refuses to close, and the pending edits are still
    // there for the steps below.
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(prompter.prompts().back().text,
        QStringLiteral("Some of the FTP parameters have changed. Close this form and lose changes?"));

    // Leaving the panel by Cancel drops the edits: the user name was emptied in the box, yet
    // mstrUsername still has the stored one.
    screen.cmdCancelFTP->click();
    EXPECT_EQ(screen.mstrUsername, QLatin1String(tests::FtpTestServer::User));
    EXPECT_TRUE(screen.cmdSelectFile->isEnabled());

    screen.cmdConfigure->click();
    screen.txtDirectory->clear();
    QTest::keyClicks(screen.txtDirectory, QStringLiteral("incoming"));
    screen.cmdOkFTP->click();
    EXPECT_FALSE(screen.fraConfigure->isVisible());
    EXPECT_EQ(platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPDirectory")),
        QStringLiteral("incoming"));
    EXPECT_TRUE(screen.close()); // no pending edits: no question
}

// Upload settings that the disk has no room for are not taken as stored: the
// user is told, the settings file named, and the settings answer what the
// file holds, which the next start uses; the window goes on with the values
// it has.
TEST_F(SubmissionTest, UploadSettingsThatCannotBeStoredAreToldAndKeepTheirStoredValues)
{
    const QString port = QString::number(server.port());
    // Stored while the disk still has room, so the checks at the end have a known earlier value to
    // look for.
    ASSERT_TRUE(platform::saveSetting(
        QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPDirectory"), QStringLiteral("leafiles")));
    // The message lists all five upload settings, even when the user changed just the port and the
    // directory.
    const QString told = "The settings FTPServer, FTPDirectory, FTPUsername, FTPPassword, FTPPort could not be saved in\r\n"
        + qEnvironmentVariable("XDG_CONFIG_HOME")
        + "/OZR-KIV/OZR-KIV.ini\r\nThe file keeps their earlier values, which the next start will use.";
    const struct {
        const char* store;
        // Builds a screen and brings it to the save that fails. NoRoomForFiles is a local in it
        // and is gone when the function returns, so the checks afterwards run with room on the
        // disk.
        std::function<std::unique_ptr<exchange::frmTransfer>()> run;
        // The port that the window works with after the failed save. For the panel it is the typed
        // 2121, although the file keeps the old one.
        qint32 portInUse;
    } cases[] = {
        {"the window's opening", [] {
             testsupport::NoRoomForFiles full;
             return std::make_unique<exchange::frmTransfer>();
         }, qint32(server.port())},
        {"the panel's OK", [] {
             auto screen = std::make_unique<exchange::frmTransfer>();
             screen->cmdConfigure->click();
             screen->txtPort->setText(QStringLiteral("2121"));
             QTest::keyClicks(screen->txtDirectory, QStringLiteral("/x"));
             // The disk fills up only now. Opening the window saves settings too, as the first
             // case shows, and would otherwise bring a message of its own before the one expected
             // from OK.
             testsupport::NoRoomForFiles full;
             screen->cmdOkFTP->click();
             return screen;
         }, 2121},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        // A prompter for each case, so the count of one below is the case's own. It must exist
        // before run(), since the first case raises its message while the screen is being built.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        const std::unique_ptr<exchange::frmTransfer> screen = c.run();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, told);
        EXPECT_EQ(prompts.prompts()[0].icon, platform::ui::PromptIcon::Warning);
        // The settings must answer with the file's values; neither 2121 nor the typed /x may show
        // up here.
        EXPECT_EQ(platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPPort")), port);
        EXPECT_EQ(platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPDirectory")),
            QStringLiteral("leafiles"));
        EXPECT_EQ(screen->mlngPort, c.portInUse);
    }
}

TEST_F(SubmissionTest, ARetiredUploadServerGivesWayToTheInstallationsServer)
{
    // Adds a section to the installation's defaults that names the server to use and one that has
    // been retired.
    QFile defaults(installation.basePath() + QStringLiteral("/settings-defaults.ini"));
    ASSERT_TRUE(defaults.open(QIODevice::Append));
    defaults.write("\n[OZR-KIV]\nFTPServer=upload.agency.example\nRetiredFTPServer2=old.agency.example\n");
    // Closing writes the buffered text out, so that the reload on the next line finds it.
    defaults.close();
    // The defaults changed after SetUp() had already used the settings, so they are read again
    // before a screen is built.
    platform::reloadSettingsEnvironment();
    const struct {
        const char* stored;
        const char* used;
    } cases[] = {
        {"old.agency.example", "upload.agency.example"},
        {"OLD.agency.example", "OLD.agency.example"}, // compared exactly
        {"127.0.0.1", "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::saveSetting("OZR-KIV", "Setting", "FTPServer", QLatin1String(c.stored));
        // The replacement happens while the screen is built. The checks want the new server both
        // in the window and in the stored setting, so a later start does not meet the old one
        // again.
        exchange::frmTransfer screen;
        EXPECT_EQ(screen.mstrServer, QLatin1String(c.used));
        EXPECT_EQ(platform::getSetting("OZR-KIV", "Setting", "FTPServer"), QLatin1String(c.used));
    }
}

TEST_F(SubmissionTest, FailuresOfTheAccountSettingsAndOfTheFetchGoToTheErrorHandler)
{
    // Answers each report with the queued action and keeps it for the checks.
    platform::errors::ScriptedErrorHandler errors;
    exchange::frmTransfer screen;
    screen.txtLeaPassword->setText(QStringLiteral("secret8"));

    // No private folder for the fetched list: error 6666, and Ignore ends the command.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc"); // a folder where nothing can be made
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen.cmdSelectFile->click();
    // Put back straight after the click, since the fetch further down needs a folder it can write
    // to.
    qputenv("TMPDIR", tmp);
    // Ignoring the error does not make the command go on to the file choice: without a list it
    // ends in the message checked below.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].number, 6666);
    EXPECT_EQ(errors.reports()[0].procedure, QStringLiteral("GetOzrDll"));
    EXPECT_EQ(prompter.prompts().back().text, QStringLiteral("Unable to update dll"));

    // The account settings cannot be written (their folder is a file now):
    // error 666, and Ignore goes on with the fetch, which fails on the
    // installation's account here.
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/OZR");
    // The folder is moved aside and not deleted, and a plain file takes its name, so nothing below
    // that path can be written. The account settings come back when the folder does.
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".kept")));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Emptied so that a text found after the click can only come from this second fetch.
    screen.lblStatus->clear();
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen.cmdSelectFile->click();
    // Undone before the results are checked, so a failing ASSERT there cannot leave the file in
    // the folder's place.
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".kept"), folder));
    // The handler keeps the report of the first click, so the new one is at index 1.
    ASSERT_EQ(errors.reports().size(), 2u);
    EXPECT_EQ(errors.reports()[1].number, 666);
    EXPECT_EQ(errors.reports()[1].procedure, QStringLiteral("GetOzrFtpStuff"));
    EXPECT_EQ(errors.reports()[1].description,
        "The setting FtpOzrPassword could not be saved in\r\n" + folder
            + "/OZR.ini\r\nThe file keeps its earlier value, which the next start will use.");
    EXPECT_FALSE(screen.lblStatus->text().isEmpty()); // the fetch's error
    EXPECT_EQ(prompter.prompts().back().text, QStringLiteral("Unable to update dll"));
}

TEST_F(SubmissionTest, ThePanelsBoxesMoveOnWithEnter)
{
    exchange::frmTransfer screen;
    screen.show();
    // focusWidget() answers for the active window, so the screen has to be active before the focus
    // is followed.
    QApplication::setActiveWindow(&screen);
    screen.cmdConfigure->click();
    screen.txtServer->setFocus();
    // The boxes form a ring: server, directory, port, user name, password and back to the server.
    for (QLineEdit* next : {screen.txtDirectory, screen.txtPort, screen.txtUsername, screen.txtPassword,
             screen.txtServer}) {
        // The key goes to whichever box has the focus, so a wrong turn fails at the box where it
        // happens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Walking through the boxes is no edit, so closing the panel would have nothing to ask about.
    EXPECT_FALSE(screen.mblnChanged);
}

// The port box takes digits only, by the paste key and by its context
// menu's Paste alike; a click in it, with either button, leaves the
// clipboard as the user left it.
TEST_F(SubmissionTest, ThePortBoxTakesPastedDigitsOnlyAndAClickLeavesTheClipboardAlone)
{
    exchange::frmTransfer screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.cmdConfigure->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QLineEdit* port = screen.txtPort;
    QClipboard* clipboard = QGuiApplication::clipboard();

    // A right-click: the press, and the context menu it opens, which takes
    // the release; the menu's Paste when `pasting`, then Escape closes it.
    const auto rightClick = [port](bool pasting) {
        const QPoint at = port->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(port, &press);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, port->mapToGlobal(at));
        // The menu is open when sendEvent() returns, which is what lets the next line pick it up
        // as the active popup.
        QApplication::sendEvent(port, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QList<QAction*> actions = menu->actions();
        // The ampersand that marks the menu letter is removed first, and only the beginning is
        // compared, because a shortcut can follow the word in the action's text.
        const auto paste = std::find_if(actions.begin(), actions.end(),
            [](QAction* action) { return action->text().remove(u'&').startsWith(u"Paste"); });
        ASSERT_NE(paste, actions.end());
        if (pasting)
            (*paste)->trigger();
        // trigger() runs the action but leaves the menu open, so Escape is needed with and without
        // a paste.
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    };

    const struct {
        const char* clipboardText;
        // A paste is taken whole or not at all: 21x leaves the box empty and does not put in 21.
        // Typing differs, as there the letter alone is dropped.
        const char* pasted; // what the port box holds after a paste into the empty box
    } pastes[] = {{"hello world", ""}, {"21x", ""}, {"2121", "2121"}};
    for (const auto& c : pastes) {
        SCOPED_TRACE(c.clipboardText);
        const QString text = QString::fromLatin1(c.clipboardText);
        clipboard->setText(text);
        port->setFocus();
        port->clear();
        QTest::keyClick(port, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(port->text(), QLatin1String(c.pasted)) << "paste key";
        // Emptied again so that the digits from the paste key are not mistaken for those of the
        // menu.
        port->clear();
        rightClick(true);
        EXPECT_EQ(port->text(), QLatin1String(c.pasted)) << "context menu's Paste";
        // The clipboard still holds the full text after both pastes, including the text that the
        // box refused.
        EXPECT_EQ(clipboard->text(), text);
    }

    clipboard->setText(QStringLiteral("hello world"));
    rightClick(false);
    EXPECT_EQ(clipboard->text(), u"hello world") << "right-click";
    QTest::mouseClick(port, Qt::LeftButton, {}, port->rect().center());
    EXPECT_EQ(clipboard->text(), u"hello world") << "left-click";

    // A picture checks more than text does: a clipboard put back from its text alone would lose
    // it.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    QTest::mouseClick(port, Qt::LeftButton, {}, port->rect().center());
    rightClick(false);
    EXPECT_TRUE(clipboard->mimeData()->hasImage());
    EXPECT_EQ(clipboard->image().pixelColor(0, 0), QColor(Qt::red));
}

// The upload screen as the main window's Upload Certified Data command makes it.
std::unique_ptr<QDialog> uploadScreen()
{
    return exchange::mainWindowScreens().upload();
}

// Gives the dialog as the type with the boxes and buttons. The pointer passed in stays the owner,
// so the reference is good only while the caller keeps that pointer.
exchange::frmTransfer& asTransfer(const std::unique_ptr<QDialog>& dialog)
{
    auto* screen = qobject_cast<exchange::frmTransfer*>(dialog.get());
    EXPECT_NE(screen, nullptr);
    return *screen;
}

// Types the port under Advanced.. and confirms it with OK.
void confirmPortInPanel(exchange::frmTransfer& screen, const QString& port)
{
    screen.cmdConfigure->click();
    // The stored port is removed first, or the typed digits would be added to it.
    screen.txtPort->selectAll();
    QTest::keyClick(screen.txtPort, Qt::Key_Delete);
    QTest::keyClicks(screen.txtPort, port);
    // OK is enabled only for a port that the panel takes, so callers can pass no other.
    ASSERT_TRUE(screen.cmdOkFTP->isEnabled());
    screen.cmdOkFTP->click();
}

// Both conversations, the password list's fetch and the upload, connect to
// the port the upload settings hold: the stored one, or the one confirmed
// in the settings panel of the same window.
TEST_F(SubmissionTest, TheListAndTheUploadGoToThePortTheSettingsHold)
{
    for (const bool typedInPanel : {false, true}) {
        SCOPED_TRACE(typedInPanel ? "typed under Advanced.." : "stored");
        // The first round leaves its file on the server, which would refuse the same name in the
        // second.
        QFile::remove(uploaded());
        const QString port = QString::number(server.port());
        // For the panel's round a port other than the server's is stored first, so the upload can
        // succeed only with the typed one.
        storePort(typedInPanel ? QStringLiteral("21") : port);
        const std::unique_ptr<QDialog> dialog = uploadScreen();
        exchange::frmTransfer& screen = asTransfer(dialog);
        screen.show();
        if (typedInPanel)
            confirmPortInPanel(screen, port);
        EXPECT_EQ(platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPPort")), port);

        screen.txtLeaPassword->setText(QStringLiteral("secret8"));
        prompter.expect(PromptKind::OpenFile, Answer::Ok, dataFile).expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdSelectFile->click();
        EXPECT_EQ(screen.lblStatus->text(), QStringLiteral("Upload Complete"));
        EXPECT_EQ(QFileInfo(uploaded()).size(), 250000);
    }
}

// A stored port of 0, however written, is the standard port; one outside the
// range connects nowhere. The fetch's failure names the port tried.
TEST_F(SubmissionTest, APortOfZeroTriesTheStandardPortAndOneTooLargeFailsNamingIt)
{
    const struct {
        const char* port;
        // Set for a single case. The ports 70000 and -1 have to be stored directly, because the
        // panel would not let them through.
        bool typedInPanel;
        int tried; // the port the status line names
    } cases[] = {
        {"", false, 21},
        {"0", false, 21},
        {"00", false, 21},
        {"00", true, 21},
        {"70000", false, 70000},
        {"-1", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.port) + (c.typedInPanel ? " typed under Advanced.." : " stored"));
        // With a typed port the server's working port is stored first, so a failure that names
        // port 21 shows that the typed 00 took its place.
        storePort(c.typedInPanel ? QString::number(server.port()) : QLatin1String(c.port));
        const std::unique_ptr<QDialog> dialog = uploadScreen();
        exchange::frmTransfer& screen = asTransfer(dialog);
        screen.show();
        if (c.typedInPanel)
            confirmPortInPanel(screen, QLatin1String(c.port));
        screen.txtLeaPassword->setText(QStringLiteral("secret8"));
        // The fetch comes before the file choice, so its failure brings one message and no file
        // box.
        prompter.expect(PromptKind::Message);
        screen.cmdSelectFile->click();
        EXPECT_EQ(prompter.prompts().back().text, QStringLiteral("Unable to update dll"));
        // The dots are escaped to match as dots, and the word boundary keeps 21 from matching the
        // start of a longer number such as 2121.
        const QRegularExpression tried(QStringLiteral("Failed to connect to 127\\.0\\.0\\.1 port %1\\b").arg(c.tried));
        EXPECT_TRUE(screen.lblStatus->text().contains(tried)) << screen.lblStatus->text().toStdString();
        EXPECT_FALSE(QFile::exists(uploaded()));
    }
}

// The panel takes only a port an upload can use, or 0 for the standard port:
// for any other, OK stays disabled and a line under the port box says why.
// Closing the panel with OK puts the focus in the county password box.
TEST_F(SubmissionTest, ThePanelTakesOnlyAPortAnUploadCanUse)
{
    const QString serverPort = QString::number(server.port());
    // Reads the setting at every call, so it shows what the click on OK has just stored.
    const auto stored = [] {
        return platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FTPPort"));
    };
    const struct {
        const char* typed;
        // The cases sit on both sides of the limits: 65535 is taken and 65536 is not, while 1 and
        // 0 are both taken.
        bool taken;
    } typings[] = {{"65536", false}, {"70000", false}, {"99999", false}, {"65535", true}, {"1", true}, {"0", true}};
    for (const auto& c : typings) {
        SCOPED_TRACE(c.typed);
        // Set back in each round, because a port taken in an earlier one would otherwise still be
        // stored.
        storePort(serverPort);
        exchange::frmTransfer screen;
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.cmdConfigure->click();
        EXPECT_FALSE(screen.lblPortRange->isVisible());
        screen.txtPort->setFocus();
        screen.txtPort->selectAll();
        QTest::keyClick(screen.txtPort, Qt::Key_Delete);
        EXPECT_FALSE(screen.lblPortRange->isVisible()) << "an empty box";
        QTest::keyClicks(screen.txtPort, QLatin1String(c.typed));
        // The state after the last key counts: 65536 is a usable port up to 6553 and leaves the
        // range with the final 6.
        EXPECT_EQ(screen.cmdOkFTP->isEnabled(), c.taken);
        EXPECT_EQ(screen.lblPortRange->isVisible(), !c.taken);
        EXPECT_EQ(screen.lblPortRange->text(), QStringLiteral("a port is a number from 1 to 65535; 0 is the standard port (21)"));
        QCoreApplication::processEvents(); // the window fits its height to the line
        const QStringList cuts = tests::cutTexts(screen);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
        // Clicked for refused ports too. A disabled button ignores click(), so the panel stays
        // open and the server's port stays stored.
        screen.cmdOkFTP->click();
        EXPECT_EQ(screen.fraConfigure->isVisible(), !c.taken);
        EXPECT_EQ(stored(), c.taken ? QLatin1String(c.typed) : serverPort);
        if (c.taken) {
            EXPECT_EQ(QApplication::focusWidget(), screen.txtLeaPassword);
        }
    }

    // A stored port outside the range shows as stored, with the line and OK
    // disabled, until the user changes it.
    for (const char* port : {"70000", "-1"}) {
        SCOPED_TRACE(port);
        storePort(QLatin1String(port));
        exchange::frmTransfer screen;
        screen.show();
        screen.cmdConfigure->click();
        EXPECT_EQ(screen.txtPort->text(), QLatin1String(port));
        EXPECT_TRUE(screen.lblPortRange->isVisible());
        EXPECT_FALSE(screen.cmdOkFTP->isEnabled());
        // Closing and reopening checks that the panel judges the port as it opens, and not just
        // when the text is changed.
        screen.cmdCancelFTP->click();
        screen.cmdConfigure->click();
        EXPECT_TRUE(screen.lblPortRange->isVisible()) << "opened again";
        EXPECT_FALSE(screen.cmdOkFTP->isEnabled()) << "opened again";
        // The first key replaces the selected text, so no separate delete is needed here.
        screen.txtPort->selectAll();
        QTest::keyClicks(screen.txtPort, serverPort);
        EXPECT_FALSE(screen.lblPortRange->isVisible());
        ASSERT_TRUE(screen.cmdOkFTP->isEnabled());
        screen.cmdOkFTP->click();
        EXPECT_EQ(stored(), serverPort);
    }
}

// The file box keeps the chosen file's whole path and shows it from its
// end, wide enough for the whole name of a certified file in a long folder.
TEST_F(SubmissionTest, TheFileBoxShowsTheWholeNameOfTheChosenFile)
{
    exchange::CertifiedFileNameParts parts = exchange::programVersionParts();
    parts.selpaExport = true;
    parts.period = 3;
    parts.correctionMark = QStringLiteral("C");
    parts.countyId = 51;
    parts.districtId = 61010;
    parts.schoolId = 1930023;
    parts.logonUserGroup = 4;
    parts.start = QDateTime(QDate(2017, 9, 28), QTime(23, 58, 48));
    // The name comes from the program's own function, so the box is measured against the kind of
    // name a certified file has.
    const QString name = exchange::certifiedFileName(parts);
    // A long folder name makes the path much wider than the file name, so it matters which end of
    // it the box shows.
    const QString folder = installation.basePath()
        + QStringLiteral("/Export/Second period submissions, corrected after the county office's review");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("certified");
    // Closing writes the content out before the screen reads the file.
    file.close();

    exchange::frmTransfer screen;
    screen.show();
    screen.txtLeaPassword->setText(QStringLiteral("secret8"));
    prompter.expect(PromptKind::OpenFile, Answer::Ok, path).expect(PromptKind::YesNo, Answer::Yes);
    screen.cmdSelectFile->click();
    ASSERT_EQ(screen.lblStatus->text(), QStringLiteral("Upload Complete"));

    QLineEdit* box = screen.txtExportMDB;
    EXPECT_EQ(box->text(), path);
    EXPECT_EQ(box->toolTip(), path);
    screen.grab(); // a line edit scrolls its text to the cursor as it paints
    EXPECT_EQ(box->cursorPosition(), path.size());
    // The cursor, at the path's end, is in sight.
    EXPECT_TRUE(box->rect().contains(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
    // The whole path need not fit, but the room for text must be at least as wide as the file's
    // name in the box's font.
    EXPECT_GE(tests::lineEditTextWidth(*box), QFontMetrics(box->font()).horizontalAdvance(name));
    QStringList cuts = tests::cutTexts(screen);
    // The path may be cut, since the box shows its end. That finding is taken out, and the rest of
    // the window's texts must still show whole.
    cuts.removeIf([&path](const QString& cut) { return cut.contains(path); });
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
}

TEST_F(SubmissionTest, NoSecondCommandStartsWhileTheListIsFetched)
{
    exchange::frmTransfer screen;
    screen.show();
    screen.txtLeaPassword->setText(QStringLiteral("secret8"));
    // Starts as true so that the test also fails when the timer does not run at all.
    bool closed = true;
    // Runs at the first progress message of the fetch.
    QTimer::singleShot(0, &screen, [&] {
        // All three are tried while the first command is still at work and its event handling lets
        // the timer in. None of them may take effect.
        screen.cmdConfigure->click();
        screen.cmdSelectFile->click();
        closed = screen.close();
    });
    // Answers for one submission only; a second one would need two more.
    prompter.expect(PromptKind::OpenFile, Answer::Ok, dataFile).expect(PromptKind::YesNo, Answer::Yes);
    screen.cmdSelectFile->click();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(screen.fraConfigure->isVisible());
    // The file box and the question of the first command, and nothing from the click inside the
    // timer.
    EXPECT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(screen.lblStatus->text(), QStringLiteral("Upload Complete"));
    EXPECT_TRUE(QFile::exists(uploaded()));
}

} // namespace
