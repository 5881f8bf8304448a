/*
 * Seals files under a password, opens them again, and checks the bytes, the result codes and what
 * is left on disk. The tests treat the sealed format as known: they flip or cut at fixed offsets,
 * and one builds a sealed file directly with libsodium. A sealed file is a 65-byte header followed
 * by encrypted chunks, each holding up to 65536 bytes of text plus 17 bytes of overhead. Which
 * error is expected depends on where the damage lies and on whether an earlier chunk has already
 * proved the password right.
 */
#include "platform/seal/PasswordSeal.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>

namespace {

using platform::seal::OpenResult;

// Makes a repeatable pattern, so a test can call it again for the expected content instead of
// keeping a copy. The bytes start 7, 38, 69; index 8 gives 255 and index 9 wraps to 30.
QByteArray bytesOf(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xff);
    return bytes;
}

// The file is closed, and so flushed, on return, before the code under test reads it. A failed
// ASSERT leaves only this function, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so tests that expect no output ask QFile::exists
// instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder that is
// removed afterwards.
class PasswordSealTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

TEST_F(PasswordSealTest, OpensWithThePasswordToTheSameBytesWhateverTheSize)
{
    // Around the 64 KiB chunk: empty, one byte, exactly one chunk, one over, several.
    for (const qint64 size : {0, 1, 65536, 65537, 300000}) {
        SCOPED_TRACE(size);
        // The same three paths serve every round, so sealing and opening must also replace the
        // output of the round before.
        writeFile(path("plain"), bytesOf(size));
        platform::seal::sealFile(path("plain"), path("sealed"), QStringLiteral("XWQ"));
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_FALSE(QFileInfo(path("sealed")).permissions() & others);
        // Looks for the first 64 plain bytes in the sealed file. Smaller sizes are left out: an
        // empty pattern is found in any data, and a single byte would turn up by chance.
        EXPECT_FALSE(readFile(path("sealed")).contains(bytesOf(size).left(64)) && size >= 64);

        ASSERT_EQ(platform::seal::openFile(path("sealed"), path("opened"), QStringLiteral("XWQ")), OpenResult::Opened);
        EXPECT_EQ(readFile(path("opened")), bytesOf(size));
    }
}

TEST_F(PasswordSealTest, RefusesEveryChangedOrCutFileAndLeavesNoOutput)
{
    writeFile(path("plain"), bytesOf(150000));
    platform::seal::sealFile(path("plain"), path("sealed"), QStringLiteral("XWQ"));
    const QByteArray good = readFile(path("sealed"));

    struct Case {
        const char* what;
        QByteArray bytes;
        QString password;
        OpenResult expected;
    };
    // Changes the lowest bit of one byte in a copy, leaving the good file intact for the other
    // cases.
    const auto flipped = [&](qsizetype at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x01);
        return b;
    };
    // The offsets follow the layout: magic at 0 to 7, version at 8, salt at 9 to 24, two costs at
    // 25 to 40, stream header at 41 to 64, then the chunks. Offset 65 + 65553 + 100 is thus byte
    // 100 of the second chunk. Damage in that full chunk is expected to read as a wrong password
    // or damage, while damage in the file's last piece, after good chunks, reads as incomplete or
    // damaged.
    const std::vector<Case> cases = {
        {"wrong password", good, QStringLiteral("XWZ"), OpenResult::WrongPasswordOrDamaged},
        {"empty password", good, QString(), OpenResult::WrongPasswordOrDamaged},
        {"flipped magic", flipped(0), QStringLiteral("XWQ"), OpenResult::NotSealed},
        {"other version", flipped(8), QStringLiteral("XWQ"), OpenResult::UnknownVersion},
        {"flipped salt", flipped(12), QStringLiteral("XWQ"), OpenResult::WrongPasswordOrDamaged},
        {"flipped stream header", flipped(50), QStringLiteral("XWQ"), OpenResult::WrongPasswordOrDamaged},
        {"flipped first chunk", flipped(100), QStringLiteral("XWQ"), OpenResult::WrongPasswordOrDamaged},
        {"flipped byte of a middle chunk", flipped(65 + 65553 + 100), QStringLiteral("XWQ"), OpenResult::WrongPasswordOrDamaged},
        {"flipped last byte", flipped(good.size() - 1), QStringLiteral("XWQ"), OpenResult::IncompleteOrDamaged},
        {"bytes after the end", good + "x", QStringLiteral("XWQ"), OpenResult::IncompleteOrDamaged},
        {"a plain database", QByteArray("SQLite format 3") + QByteArray(100, '\0'), QStringLiteral("XWQ"), OpenResult::NotSealed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the candidate is rewritten; no case here opens successfully, so any file at the
        // output path would come from a failed attempt.
        writeFile(path("candidate"), c.bytes);
        EXPECT_EQ(platform::seal::openFile(path("candidate"), path("opened"), c.password), c.expected);
        EXPECT_FALSE(QFile::exists(path("opened")));
    }
}

// A cut file: at a chunk's end it is told incomplete; inside a chunk it cannot
// be told from a damaged one (the format records no length), but once a chunk
// before the cut authenticated the password is right, and the message says so.
TEST_F(PasswordSealTest, ACutFileIsToldIncompleteAsFarAsItsBytesTell)
{
    writeFile(path("plain"), bytesOf(150000)); // chunks of 65536, 65536 and 18928 bytes
    platform::seal::sealFile(path("plain"), path("sealed"), QStringLiteral("XWQ"));
    const QByteArray good = readFile(path("sealed"));
    // 8 bytes of magic, 1 of version, 16 of salt, 8 for each of the two costs and 24 of stream
    // header.
    constexpr qsizetype Header = 65;
    constexpr qsizetype Chunk = 65536 + 17;
    // 65 + 131106 + 18945 = 150116 bytes. The cuts below are computed from these sizes, so a
    // changed format stops the test here rather than moving the cuts to other places.
    ASSERT_EQ(good.size(), Header + 2 * Chunk + 18928 + 17);
    const struct {
        const char* what;
        qsizetype kept;
        OpenResult expected;
        const char* said;
    } cases[] = {
        {"inside the header", 30, OpenResult::Truncated, "the file is incomplete"},
        {"after the header", Header, OpenResult::Truncated, "the file is incomplete"},
        {"inside the first chunk", Header + 1000, OpenResult::WrongPasswordOrDamaged, "wrong password or damaged file"},
        {"after the first chunk", Header + Chunk, OpenResult::Truncated, "the file is incomplete"},
        {"inside the second chunk", Header + Chunk + 1, OpenResult::IncompleteOrDamaged, "the file is incomplete or damaged"},
        {"after two whole chunks", Header + 2 * Chunk, OpenResult::Truncated, "the file is incomplete"},
        {"inside the last chunk", good.size() - 10, OpenResult::IncompleteOrDamaged, "the file is incomplete or damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("cut"), good.left(c.kept));
        const OpenResult result = platform::seal::openFile(path("cut"), path("opened"), QStringLiteral("XWQ"));
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(platform::seal::describe(result), QLatin1String(c.said));
        EXPECT_FALSE(QFile::exists(path("opened")));
    }
}

TEST_F(PasswordSealTest, TwoSealsOfOneFileDifferAndAMissingSourceIsAnError)
{
    writeFile(path("plain"), bytesOf(1000));
    platform::seal::sealFile(path("plain"), path("a"), QStringLiteral("XWQ"));
    platform::seal::sealFile(path("plain"), path("b"), QStringLiteral("XWQ"));
    EXPECT_NE(readFile(path("a")), readFile(path("b"))); // fresh salt and nonce each time

    EXPECT_THROW(platform::seal::sealFile(path("absent"), path("c"), QStringLiteral("XWQ")),
                 platform::seal::SealError);
    // A failed seal must not leave an empty or partial target behind.
    EXPECT_FALSE(QFile::exists(path("c")));
}

// A file sealed with another Argon2id cost than the one new files get (the
// interactive cost files were sealed with before): the reader takes the cost
// from the header. The file is built here byte by byte: magic text, version,
// salt, the two costs, then one final chunk over the text.
TEST_F(PasswordSealTest, AFileSealedWithAnotherCostOpens)
{
    // sodium_init returns 1 when the library was already initialized, for instance by an earlier
    // test, so only a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const QByteArray text = bytesOf(1000);
    const QByteArray password = QByteArrayLiteral("XWQ");
    // The explicit length 8 leaves out the literal's closing zero. The array only refers to the
    // literal at first; the append below makes it a copy of its own.
    QByteArray prefix = QByteArray::fromRawData("VSCERT\r\n", 8);
    prefix.append(char(1));
    unsigned char salt[crypto_pwhash_SALTBYTES];
    randombytes_buf(salt, sizeof salt);
    prefix.append(reinterpret_cast<const char*>(salt), sizeof salt);
    // Each cost is stored as 8 bytes, lowest first, operations before memory. The interactive
    // memory limit of 67108864 becomes 0, 0, 0, 4, 0, 0, 0, 0.
    for (unsigned long long cost : {static_cast<unsigned long long>(crypto_pwhash_OPSLIMIT_INTERACTIVE),
             static_cast<unsigned long long>(crypto_pwhash_MEMLIMIT_INTERACTIVE)}) {
        for (int i = 0; i < 8; ++i)
            prefix.append(char((cost >> (8 * i)) & 0xff));
    }
    unsigned char key[crypto_secretstream_xchacha20poly1305_KEYBYTES];
    // The key must come from the same salt and costs that the prefix records, since the reader has
    // nothing else to derive it from.
    ASSERT_EQ(crypto_pwhash(key, sizeof key, password.constData(), static_cast<unsigned long long>(password.size()), salt,
                  crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13),
        0);
    crypto_secretstream_xchacha20poly1305_state state;
    unsigned char header[crypto_secretstream_xchacha20poly1305_HEADERBYTES];
    crypto_secretstream_xchacha20poly1305_init_push(&state, header, key);
    QByteArray cipher(text.size() + qsizetype(crypto_secretstream_xchacha20poly1305_ABYTES), Qt::Uninitialized);
    unsigned long long cipherLength = 0;
    // The 41-byte prefix goes in as additional data, so the chunk authenticates only if magic,
    // version, salt and costs are unchanged. The final tag marks this single chunk as the end of
    // the file.
    crypto_secretstream_xchacha20poly1305_push(&state, reinterpret_cast<unsigned char*>(cipher.data()), &cipherLength,
        reinterpret_cast<const unsigned char*>(text.constData()), static_cast<unsigned long long>(text.size()),
        reinterpret_cast<const unsigned char*>(prefix.constData()), static_cast<unsigned long long>(prefix.size()),
        crypto_secretstream_xchacha20poly1305_TAG_FINAL);
    // The stream header, which the reader needs before it can decrypt anything, stands between the
    // prefix and the first chunk.
    writeFile(path("earlier.sealed"),
        prefix + QByteArray(reinterpret_cast<const char*>(header), sizeof header) + cipher.left(qsizetype(cipherLength)));

    EXPECT_EQ(platform::seal::openFile(path("earlier.sealed"), path("earlier.plain"), QStringLiteral("XWQ")),
        OpenResult::Opened);
    EXPECT_EQ(readFile(path("earlier.plain")), text);
}

} // namespace
