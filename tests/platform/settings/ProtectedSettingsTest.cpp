/*
 * Checks that settings whose key names a password are stored sealed, come back unchanged, and do
 * not show up in files or messages. Most tests save or plant a value, look at the INI and key
 * files directly, and then read through getSetting. Calling reloadSettingsEnvironment() in between
 * makes the store read the key file again, so the result rests on what is on disk. The rest damage
 * the sealed text or the key file and check what is returned, what is warned about and what is
 * left untouched.
 */
#include "SettingsFixture.h"

#include "platform/settings/SettingDescriptions.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace platform;
using settings_test::CapturedMessages;
using settings_test::SettingsFixture;

namespace {

// The settings file with its sealed values taken out: what is left is all that
// is stored readable. (A short value may occur by chance inside random sealed
// text, which says nothing about it being stored in clear.)
QByteArray clearTextOf(const QByteArray& onDisk)
{
    // The character set covers both Base64 alphabets, and a match ends at the first other
    // character, such as a quote or line end, so neighbouring entries stay in the result.
    static const QRegularExpression sealed(QStringLiteral("sealed:v1:[A-Za-z0-9+/=_-]*"));
    return QString::fromUtf8(onDisk).remove(sealed).toUtf8();
}

class ProtectedSettings : public SettingsFixture {
protected:
    // For a file of the current user Qt reports the owner bits a second time as user bits, so an
    // exact comparison needs both sets.
    static constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
};

// The key name alone decides, so no fixture or store is needed. The last two cases show that the
// name must end in the word: a digit after it is enough to make the key unprotected.
TEST(ProtectedKeys, ArePasswordsInAnyApplicationAndCase)
{
    EXPECT_TRUE(isProtectedKey("FTPPassword"));
    EXPECT_TRUE(isProtectedKey("FtpOzrPassword"));
    EXPECT_TRUE(isProtectedKey("DatabasePassword"));
    EXPECT_TRUE(isProtectedKey("CertifiedFilePassword"));
    EXPECT_TRUE(isProtectedKey("ftppassword"));
    EXPECT_FALSE(isProtectedKey("FTPUsername"));
    EXPECT_FALSE(isProtectedKey("FTPPassword2"));
}

TEST_F(ProtectedSettings, EveryPasswordRoundTripsAndNeverReachesTheDiskInClear)
{
    // Commas, semicolons, quotes, backslashes and equals signs have a meaning in INI files, and
    // the fourth value is not ASCII. None may be empty, since an empty pattern would be found in
    // any file.
    const QString values[] = {"KEVT5hoba", "~3816jomb", "p,a;s=s\"w\\rd #1", QString::fromUtf8("pässwörd€"), "XWQ"};
    // Walks the table of descriptions, so a protected setting added there is covered without a
    // change here.
    for (const SettingDescription& description : settingDescriptions()) {
        if (!description.isProtected)
            continue;
        for (const QString& value : values) {
            SCOPED_TRACE(std::string(description.key) + " = " + value.toStdString());
            ASSERT_TRUE(saveSetting(description.application, description.section, description.key, value));
            EXPECT_TRUE(storedText(description.application, description.key).startsWith("sealed:v1:"));
            const QByteArray onDisk = clearTextOf(fileBytes(iniPath(description.application)));
            EXPECT_FALSE(onDisk.contains(value.toUtf8()));
            // An accented letter is two bytes in UTF-8 and one in Latin-1, so a leak in either
            // encoding has its own check.
            EXPECT_FALSE(onDisk.contains(value.toLatin1()));

            reloadSettingsEnvironment(); // the key is read again from its file
            EXPECT_EQ(getSetting(description.application, description.section, description.key), value);
        }
    }
}

TEST_F(ProtectedSettings, KeyFileIsPrivateAndMadeOnce)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "first"));
    const QByteArray key = fileBytes(keyFilePath("OZR-KIV"));
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(QFile::permissions(keyFilePath("OZR-KIV")), kOwnerReadWrite);
    EXPECT_EQ(QFile::permissions(applicationFolder("OZR-KIV")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                  | QFile::ExeUser);

    // Drops what is held in memory, so the second save has to find the existing key file. Making a
    // new key instead would leave the first password unopenable.
    reloadSettingsEnvironment();
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "CertifiedFilePassword", "second"));
    EXPECT_EQ(fileBytes(keyFilePath("OZR-KIV")), key);
    // Nothing is left over from making the key file.
    EXPECT_EQ(QDir(applicationFolder("OZR-KIV")).entryList(QDir::Files), QStringList({"OZR-KIV.ini", "secret.key"}));
}

TEST_F(ProtectedSettings, SameValueSealsDifferentlyEachTime)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "same"));
    const QString first = storedText("OZR-KIV", "FTPPassword");
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "same"));
    EXPECT_NE(storedText("OZR-KIV", "FTPPassword"), first);
}

TEST_F(ProtectedSettings, PasswordUnderAnotherApplicationOrSpellingIsSealedToo)
{
    // Neither this spelling nor its pairing with this application is the usual one; sealing has to
    // follow from the key's name.
    ASSERT_TRUE(saveSetting("OZR", "Setting", "ftppassword", "KEVT5hoba"));
    EXPECT_TRUE(storedText("OZR", "ftppassword").startsWith("sealed:v1:"));
    EXPECT_EQ(getSetting("OZR", "Setting", "ftppassword"), "KEVT5hoba");
}

TEST_F(ProtectedSettings, PlainPasswordIsReadAndRewrittenSealedAtOnce)
{
    plantStored("OZR", "FtpOzrPassword", "~3816jomb");
    plantStored("OZR", "FtpOzrUsername", "TOVKSender");

    // Capturing starts before the read, because the read itself does the rewriting and could log
    // the plain value.
    CapturedMessages messages;
    EXPECT_EQ(getSetting("OZR", "Setting", "FtpOzrPassword"), "~3816jomb");
    EXPECT_FALSE(messages.anyContains("~3816jomb"));

    EXPECT_TRUE(storedText("OZR", "FtpOzrPassword").startsWith("sealed:v1:"));
    EXPECT_FALSE(fileBytes(iniPath("OZR")).contains("~3816jomb"));
    EXPECT_EQ(storedText("OZR", "FtpOzrUsername"), "TOVKSender"); // other values untouched

    // Shows that the rewritten text opens with the key on disk, not merely that the value was
    // remembered.
    reloadSettingsEnvironment();
    EXPECT_EQ(getSetting("OZR", "Setting", "FtpOzrPassword"), "~3816jomb");
}

TEST_F(ProtectedSettings, UnopenableSealedValueReadsAsAbsentWithAWarning)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "genuine"));
    const QString good = storedText("OZR-KIV", "FTPPassword");
    // The prefix "sealed:v1:" is 10 characters long, so mid(10) is the Base64 part. It is decoded
    // first so that exactly one bit of the sealed bytes changes and the text stays valid Base64.
    QByteArray flipped = QByteArray::fromBase64(good.mid(10).toLatin1());
    flipped[flipped.size() - 1] = static_cast<char>(flipped.back() ^ 0x01);

    // In turn: no content, invalid Base64, too few bytes, one changed bit, a cut end, and an
    // unknown version. The last must also count as sealed, or its text would be returned as if it
    // were the password.
    const QString damaged[] = {
        "sealed:v1:",
        "sealed:v1:not*base64*at*all",
        "sealed:v1:" + QString::fromLatin1(QByteArray(20, 'x').toBase64()), // shorter than nonce and tag
        "sealed:v1:" + QString::fromLatin1(flipped.toBase64()),
        good.left(good.size() - 8),
        "sealed:v2:" + good.mid(10),
    };
    for (const QString& stored : damaged) {
        SCOPED_TRACE(stored.toStdString());
        plantStored("OZR-KIV", "FTPPassword", stored);
        // Made anew in each round, so a warning from an earlier case cannot satisfy this one.
        CapturedMessages messages;
        EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPPassword", "fallback"), "fallback");
        EXPECT_TRUE(messages.anyContains("FTPPassword"));
        // The first case has nothing after the prefix, and an empty text would be found in any
        // message.
        if (stored.size() > 10) {
            EXPECT_FALSE(messages.anyContains(stored.mid(10)));
        }
        // A damaged value is left alone for the user to replace, not taken as plain text.
        EXPECT_EQ(storedText("OZR-KIV", "FTPPassword"), stored);
    }
}

TEST_F(ProtectedSettings, ValueSealedWithAnotherKeyFallsBackToTheInstallationDefault)
{
    writeDefaults("[OZR-KIV]\nFTPPassword=KEVT5hoba\n");
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "mine"));

    // The replacement has the correct length of 32 bytes, so it is accepted as a key and the
    // failure comes only when the value is opened. The installation's default then wins over the
    // caller's fallback.
    writeFile(keyFilePath("OZR-KIV"), QByteArray(32, '\x5a'));
    reloadSettingsEnvironment();
    CapturedMessages messages;
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPPassword", "fallback"), "KEVT5hoba");
    EXPECT_TRUE(messages.anyContains("FTPPassword"));
    EXPECT_FALSE(messages.anyContains("mine"));
}

TEST_F(ProtectedSettings, DamagedKeyFileRefusesToSaveAndIsNotReplaced)
{
    // Nothing has been saved yet, so the application's folder does not exist and must be made
    // before the key file is planted.
    ASSERT_TRUE(QDir().mkpath(applicationFolder("OZR-KIV")));
    // One byte short of a key. The store must refuse it rather than write a new one, because
    // values sealed with the old key could then no longer be opened even if the file were
    // restored.
    writeFile(keyFilePath("OZR-KIV"), QByteArray(31, '\x01'));

    CapturedMessages messages;
    EXPECT_FALSE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "KEVT5hoba"));
    EXPECT_FALSE(fileBytes(iniPath("OZR-KIV")).contains("KEVT5hoba"));
    EXPECT_EQ(fileBytes(keyFilePath("OZR-KIV")), QByteArray(31, '\x01'));
    EXPECT_FALSE(messages.anyContains("KEVT5hoba"));

    // A plain value found meanwhile is still readable, and stays unsealed
    // rather than being lost; the warning names the key, not the value.
    plantStored("OZR-KIV", "FTPPassword", "legacy-plain");
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPPassword"), "legacy-plain");
    EXPECT_FALSE(messages.anyContains("legacy-plain"));
    EXPECT_TRUE(messages.anyContains("FTPPassword"));
}

TEST_F(ProtectedSettings, KeyFileOpenToOthersIsMadePrivate)
{
    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPPassword", "value"));
    ASSERT_TRUE(QFile::setPermissions(keyFilePath("OZR-KIV"), kOwnerReadWrite | QFile::ReadGroup | QFile::ReadOther));
    reloadSettingsEnvironment();

    // The read is what loads the key and narrows its permissions, so it has to come before the
    // check below.
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPPassword"), "value");
    EXPECT_EQ(QFile::permissions(keyFilePath("OZR-KIV")), kOwnerReadWrite);
}

} // namespace
