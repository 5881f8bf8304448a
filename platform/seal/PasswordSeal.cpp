#include "platform/seal/PasswordSeal.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sodium.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace platform::seal {

namespace {

constexpr char Magic[8] = {'V', 'S', 'C', 'E', 'R', 'T', '\r', '\n'};
constexpr unsigned char Version = 1;
constexpr size_t SaltBytes = crypto_pwhash_SALTBYTES;
constexpr size_t PrefixBytes = sizeof(Magic) + 1 + SaltBytes + 8 + 8;
constexpr size_t HeaderBytes = PrefixBytes + crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr size_t ChunkBytes = 64 * 1024;
constexpr size_t SealedChunkBytes = ChunkBytes + crypto_secretstream_xchacha20poly1305_ABYTES;
// Chunks read and decrypted before their texts are written (256 KiB of text).
constexpr size_t ChunksPerBlock = 4;
// The Argon2id cost of newly sealed files: 32 MiB in three passes, within the
// settings recommended for password hashing (at least 19 MiB in two passes)
// and about the work of libsodium's interactive setting, while the memory
// stays small enough for an import of a county's file to run in under
// 100 MB. The cost is written in each file's header, so files sealed with
// another cost still open.
constexpr unsigned long long SealOpsLimit = 3;
constexpr size_t SealMemLimit = 32 * 1024 * 1024;
static_assert(SealOpsLimit >= crypto_pwhash_OPSLIMIT_MIN && SealMemLimit >= crypto_pwhash_MEMLIMIT_MIN);
// Limits a reader accepts, so a damaged header cannot ask for absurd work.
constexpr unsigned long long LargestOpsLimit = crypto_pwhash_OPSLIMIT_SENSITIVE;
constexpr unsigned long long LargestMemLimit = crypto_pwhash_MEMLIMIT_SENSITIVE;

static_assert(SaltBytes == 16);
static_assert(crypto_secretstream_xchacha20poly1305_KEYBYTES == 32);

void putLittleEndian(unsigned char* out, unsigned long long value)
{
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned long long getLittleEndian(const unsigned char* in)
{
    unsigned long long value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

void ensureSodium()
{
    if (sodium_init() < 0)
        throw SealError("libsodium could not be initialised");
}

// The key, wiped when it goes.
struct Key {
    std::array<unsigned char, crypto_secretstream_xchacha20poly1305_KEYBYTES> bytes{};
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool deriveKey(Key& key, const QString& password, const unsigned char* salt,
               unsigned long long opsLimit, unsigned long long memLimit)
{
    QByteArray secret = password.toUtf8();
    const int rc = crypto_pwhash(key.bytes.data(), key.bytes.size(), secret.constData(),
                                 static_cast<unsigned long long>(secret.size()), salt, opsLimit,
                                 static_cast<size_t>(memLimit), crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    return rc == 0;
}

bool writeAll(QIODevice& file, const unsigned char* data, size_t size)
{
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size))
        == static_cast<qint64>(size);
}

// Reads up to size bytes, fewer only at the end of the file; -1 on a failure.
qint64 readFull(QFile& file, unsigned char* data, size_t size)
{
    qint64 total = 0;
    while (total < static_cast<qint64>(size)) {
        const qint64 got = file.read(reinterpret_cast<char*>(data) + total, static_cast<qint64>(size) - total);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

// A block of a file read whole: fewer bytes only at the end of the file or
// when a read failed (failed tells which).
struct ReadBlock {
    size_t size = 0;
    bool atEnd = false;
    bool failed = false;
};

ReadBlock readBlock(QFile& file, unsigned char* data, size_t size)
{
    ReadBlock block;
    while (block.size < size) {
        const qint64 got = file.read(reinterpret_cast<char*>(data) + block.size, static_cast<qint64>(size - block.size));
        if (got < 0) {
            block.failed = true;
            return block;
        }
        if (got == 0) {
            block.atEnd = true;
            return block;
        }
        block.size += static_cast<size_t>(got);
    }
    return block;
}

} // namespace

SealingKey SealingKey::derive(const QString& password)
{
    ensureSodium();
    SealingKey sealing;
    randombytes_buf(sealing.m_salt, sizeof sealing.m_salt);
    sealing.m_opsLimit = SealOpsLimit;
    sealing.m_memLimit = SealMemLimit;
    Key key;
    if (!deriveKey(key, password, sealing.m_salt, sealing.m_opsLimit, sealing.m_memLimit))
        throw SealError("the key could not be derived (out of memory)");
    std::memcpy(sealing.m_key, key.bytes.data(), sizeof sealing.m_key);
    return sealing;
}

SealingKey::SealingKey(SealingKey&& other) noexcept
{
    *this = std::move(other);
}

SealingKey& SealingKey::operator=(SealingKey&& other) noexcept
{
    std::memcpy(m_salt, other.m_salt, sizeof m_salt);
    m_opsLimit = other.m_opsLimit;
    m_memLimit = other.m_memLimit;
    std::memcpy(m_key, other.m_key, sizeof m_key);
    sodium_memzero(other.m_key, sizeof other.m_key);
    return *this;
}

SealingKey::~SealingKey()
{
    sodium_memzero(m_key, sizeof m_key);
}

void sealFile(const QString& plainPath, const QString& sealedPath, const QString& password)
{
    sealFile(plainPath, sealedPath, SealingKey::derive(password));
}

void sealFile(const QString& plainPath, const QString& sealedPath, const SealingKey& sealingKey)
{
    ensureSodium();
    QFile plain(plainPath);
    if (!plain.open(QIODevice::ReadOnly))
        throw SealError(QStringLiteral("cannot read %1: %2").arg(plainPath, plain.errorString()).toStdString());

    QFile sealed(sealedPath);
    if (!sealed.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SealError(QStringLiteral("cannot write %1: %2").arg(sealedPath, sealed.errorString()).toStdString());
    sealed.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const auto failWith = [&](const QString& text) {
        sealed.close();
        QFile::remove(sealedPath);
        throw SealError(text.toStdString());
    };

    std::array<unsigned char, HeaderBytes> header{};
    std::memcpy(header.data(), Magic, sizeof(Magic));
    header[sizeof(Magic)] = Version;
    unsigned char* salt = header.data() + sizeof(Magic) + 1;
    std::memcpy(salt, sealingKey.m_salt, SaltBytes);
    putLittleEndian(salt + SaltBytes, sealingKey.m_opsLimit);
    putLittleEndian(salt + SaltBytes + 8, sealingKey.m_memLimit);

    crypto_secretstream_xchacha20poly1305_state state;
    crypto_secretstream_xchacha20poly1305_init_push(&state, header.data() + PrefixBytes, sealingKey.m_key);
    if (!writeAll(sealed, header.data(), header.size()))
        failWith(QStringLiteral("cannot write %1: %2").arg(sealedPath, sealed.errorString()));

    std::vector<unsigned char> text(ChunkBytes);
    std::vector<unsigned char> cipher(SealedChunkBytes);
    const qint64 total = plain.size();
    qint64 done = 0;
    for (;;) {
        const qint64 got = readFull(plain, text.data(), ChunkBytes);
        if (got < 0)
            failWith(QStringLiteral("cannot read %1: %2").arg(plainPath, plain.errorString()));
        done += got;
        const bool last = got < static_cast<qint64>(ChunkBytes) || done >= total;
        unsigned long long cipherLength = 0;
        crypto_secretstream_xchacha20poly1305_push(&state, cipher.data(), &cipherLength, text.data(),
            static_cast<unsigned long long>(got), header.data(), PrefixBytes,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        if (!writeAll(sealed, cipher.data(), static_cast<size_t>(cipherLength)))
            failWith(QStringLiteral("cannot write %1: %2").arg(sealedPath, sealed.errorString()));
        if (last)
            break;
    }
    sodium_memzero(text.data(), text.size());
    sodium_memzero(&state, sizeof state);
    if (!sealed.flush() || ::fsync(sealed.handle()) != 0)
        failWith(QStringLiteral("cannot write %1 to the disk").arg(sealedPath));
    sealed.close();
}

OpenResult openFile(const QString& sealedPath, const QString& plainPath, const QString& password)
{
    ensureSodium();
    QFile sealed(sealedPath);
    if (!sealed.open(QIODevice::ReadOnly))
        return OpenResult::FileError;

    std::array<unsigned char, HeaderBytes> header{};
    const qint64 headerRead = readFull(sealed, header.data(), header.size());
    if (headerRead < 0)
        return OpenResult::FileError;
    if (headerRead < static_cast<qint64>(sizeof(Magic) + 1) || std::memcmp(header.data(), Magic, sizeof(Magic)) != 0)
        return OpenResult::NotSealed;
    if (header[sizeof(Magic)] != Version)
        return OpenResult::UnknownVersion;
    if (headerRead < static_cast<qint64>(HeaderBytes))
        return OpenResult::Truncated;
    const unsigned char* salt = header.data() + sizeof(Magic) + 1;
    const unsigned long long opsLimit = getLittleEndian(salt + SaltBytes);
    const unsigned long long memLimit = getLittleEndian(salt + SaltBytes + 8);
    if (opsLimit < crypto_pwhash_OPSLIMIT_MIN || opsLimit > LargestOpsLimit
        || memLimit < crypto_pwhash_MEMLIMIT_MIN || memLimit > LargestMemLimit)
        return OpenResult::WrongPasswordOrDamaged;

    Key key;
    if (!deriveKey(key, password, salt, opsLimit, memLimit))
        return OpenResult::FileError;
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, header.data() + PrefixBytes, key.bytes.data()) != 0)
        return OpenResult::WrongPasswordOrDamaged;

    // The text goes to a file of its own beside plainPath (mode 0600) and is
    // renamed to plainPath once the final chunk is authenticated; on any
    // other result the file goes. The opened copy is a working copy that its
    // reader throws away, so it is not flushed to the disk.
    QTemporaryFile plain(QFileInfo(plainPath).absolutePath() + QStringLiteral("/.opening-XXXXXX"));
    if (!plain.open())
        return OpenResult::FileError;
    plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Several chunks are read, and their texts written, at a time.
    std::vector<unsigned char> cipher(ChunksPerBlock * SealedChunkBytes);
    std::vector<unsigned char> text(ChunksPerBlock * ChunkBytes);
    size_t textLength = 0;
    const auto refuse = [&](OpenResult result) {
        sodium_memzero(text.data(), text.size());
        return result;
    };
    const auto writeText = [&] {
        const bool written = writeAll(plain, text.data(), textLength);
        textLength = 0;
        return written;
    };
    size_t held = 0;     // bytes of the sealed file in cipher
    size_t at = 0;       // the next chunk's place in cipher
    bool atEnd = false;  // the last read reached the end of the file
    bool failed = false; // the last read failed after the bytes it held
    bool anyChunk = false; // a chunk was authenticated (so the password is right)
    for (;;) {
        if (at == held) {
            if (failed)
                return refuse(OpenResult::FileError);
            const ReadBlock block = readBlock(sealed, cipher.data(), cipher.size());
            held = block.size;
            at = 0;
            atEnd = block.atEnd;
            failed = block.failed;
            if (held == 0)
                return refuse(failed ? OpenResult::FileError : OpenResult::Truncated);
        }
        const size_t length = std::min(SealedChunkBytes, held - at);
        if (length < SealedChunkBytes && failed)
            return refuse(OpenResult::FileError);
        unsigned long long chunkTextLength = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(&state, text.data() + textLength, &chunkTextLength, &tag,
                cipher.data() + at, static_cast<unsigned long long>(length), header.data(), PrefixBytes) != 0) {
            // The format records no length: a short last piece after chunks
            // that authenticated is a file cut inside a chunk, or damaged.
            return refuse(anyChunk && length < SealedChunkBytes ? OpenResult::IncompleteOrDamaged
                                                                : OpenResult::WrongPasswordOrDamaged);
        }
        anyChunk = true;
        at += length;
        textLength += static_cast<size_t>(chunkTextLength);
        if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
            if (at < held)
                return refuse(OpenResult::WrongPasswordOrDamaged); // bytes after the final chunk
            if (!atEnd) {
                char extra = 0;
                if (sealed.read(&extra, 1) != 0)
                    return refuse(OpenResult::WrongPasswordOrDamaged);
            }
            break;
        }
        if (length < SealedChunkBytes)
            return refuse(OpenResult::Truncated);
        if (text.size() - textLength < ChunkBytes && !writeText())
            return refuse(OpenResult::FileError);
    }
    if (!writeText())
        return refuse(OpenResult::FileError);
    sodium_memzero(text.data(), text.size());
    plain.close();
    if (plain.error() != QFileDevice::NoError
        || ::rename(QFile::encodeName(plain.fileName()).constData(), QFile::encodeName(plainPath).constData()) != 0)
        return OpenResult::FileError;
    plain.setAutoRemove(false);
    return OpenResult::Opened;
}

QString describe(OpenResult result)
{
    switch (result) {
    case OpenResult::Opened:
        return QStringLiteral("opened");
    case OpenResult::NotSealed:
        return QStringLiteral("not a certified data file");
    case OpenResult::UnknownVersion:
        return QStringLiteral("a certified data file of an unknown version");
    case OpenResult::WrongPasswordOrDamaged:
        return QStringLiteral("wrong password or damaged file");
    case OpenResult::Truncated:
        return QStringLiteral("the file is incomplete");
    case OpenResult::IncompleteOrDamaged:
        return QStringLiteral("the file is incomplete or damaged");
    case OpenResult::FileError:
        return QStringLiteral("the file could not be read");
    }
    return {};
}

} // namespace platform::seal
