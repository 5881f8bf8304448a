/*
 * Turns setting texts into prefixed base64 and back, encrypted with libsodium's secretbox under a
 * 32-byte key held in a file of its own. Both seal() and open() get the key through ensureKey(),
 * which reads the file on first need and then keeps the key in memory until the destructor wipes
 * it. Only seal() may create a missing key file. A key file that is present but cannot be used is
 * never replaced, and the object then refuses all further work. Failures come back as an empty
 * optional, with key problems also logged.
 */
#include "platform/settings/SecretSealer.h"

#include "platform/files/WriteAll.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcSecrets, "ventrasol.settings.secrets")

static_assert(crypto_secretbox_KEYBYTES == 32, "the key file holds a secretbox key");

constexpr QLatin1String kSealedPrefix("sealed:");
constexpr QLatin1String kSealedV1Prefix("sealed:v1:");

// Closes a POSIX file descriptor when it leaves scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now and reports whether the close succeeded.
    bool close()
    {
        // The descriptor is given up before the call, so the destructor cannot close the same
        // number again, even when this close reports an error.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Wipes a buffer that held plain text or key material when it leaves scope.
class WipeOnExit {
public:
    // Holds a reference, so the buffer must be declared before its guard and must not be shared:
    // data() would detach a shared array and the wipe would reach only the new copy.
    explicit WipeOnExit(QByteArray& bytes) : m_bytes(bytes) {}
    ~WipeOnExit() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    QByteArray& m_bytes;
};

// Succeeds only with all `size` bytes: a short read continues where it stopped, an interrupted one
// is retried, and an early end of file counts as failure.
bool readExactly(int fd, unsigned char* data, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool makePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // Applies to a folder that already existed too, as mkpath also succeeds for one.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

SecretSealer::SecretSealer(const QString& keyFilePath) : m_keyFilePath(keyFilePath)
{
    // A repeated initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        qCWarning(lcSecrets) << "The cryptographic library could not start; protected settings are unavailable";
        m_keyState = KeyState::Unusable;
    }
}

SecretSealer::~SecretSealer()
{
    sodium_memzero(m_key.data(), m_key.size());
}

bool SecretSealer::isSealed(const QString& storedText)
{
    // Tests the prefix without its version, so a text starting "sealed:v2:" counts as sealed
    // although open() returns nothing for it.
    return storedText.startsWith(kSealedPrefix);
}

std::optional<QString> SecretSealer::seal(const QString& plainText)
{
    if (!ensureKey(true))
        return std::nullopt;

    QByteArray message = plainText.toUtf8();
    WipeOnExit wipeMessage(message);
    // The box is nonce (24 bytes), authentication tag (16), then ciphertext as long as the
    // message. A 5-byte text gives 45 bytes, so 60 base64 characters after the 10-character
    // prefix.
    QByteArray box(static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
                       + message.size(),
                   '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not repeat under one key. Drawing it afresh also makes equal texts seal
    // differently; it is stored because open() needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce, m_key.data());
    return QString(kSealedV1Prefix) + QString::fromLatin1(box.toBase64());
}

std::optional<QString> SecretSealer::open(const QString& sealedText)
{
    if (!sealedText.startsWith(kSealedV1Prefix))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        sealedText.mid(kSealedV1Prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& box = decoded.decoded;
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // A box of exactly 40 bytes is valid and holds an empty text; a shorter one would make the
    // message size below negative.
    if (box.size() < overhead)
        return std::nullopt;
    // A newly made key could not open an existing text, so none is created here.
    if (!ensureKey(false))
        return std::nullopt;

    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    QByteArray message(box.size() - overhead, '\0');
    WipeOnExit wipeMessage(message);
    // The tag is checked before anything is decrypted, so a changed box or another key gives no
    // text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES),
                                   nonce, m_key.data())
        != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

bool SecretSealer::ensureKey(bool createWhenMissing)
{
    if (m_keyState == KeyState::Loaded)
        return true;
    if (m_keyState == KeyState::Unusable)
        return false;
    switch (readKeyFile()) {
    case ReadResult::Read:
        m_keyState = KeyState::Loaded;
        return true;
    case ReadResult::Unusable:
        m_keyState = KeyState::Unusable;
        return false;
    case ReadResult::Missing:
        break;
    }
    // The state is left unchanged here, so a later seal() can still create the file after open()
    // found none.
    if (!createWhenMissing)
        return false;
    if (createKeyFile()) {
        m_keyState = KeyState::Loaded;
        return true;
    }
    // Another process may have made the key file first: use its key.
    if (readKeyFile() == ReadResult::Read) {
        m_keyState = KeyState::Loaded;
        return true;
    }
    qCWarning(lcSecrets) << "Cannot create the key file" << m_keyFilePath;
    return false;
}

SecretSealer::ReadResult SecretSealer::readKeyFile()
{
    const QByteArray path = QFile::encodeName(m_keyFilePath);
    // With O_NOFOLLOW a symbolic link at the final name fails to open with an error other than
    // ENOENT, so it counts as unusable, not missing, and no key is created.
    FileDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        qCWarning(lcSecrets) << "Cannot read the key file" << m_keyFilePath;
        return ReadResult::Unusable;
    }
    struct stat status {};
    // Checked on the open descriptor, so the answers concern the very file that is read below.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size != static_cast<off_t>(m_key.size())) {
        qCWarning(lcSecrets) << "The key file" << m_keyFilePath
                             << "is damaged; protected settings sealed with it cannot be read";
        return ReadResult::Unusable;
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qCWarning(lcSecrets) << "The key file" << m_keyFilePath << "was open to other users; made private";
        ::fchmod(file.get(), S_IRUSR | S_IWUSR);
    }
    if (!readExactly(file.get(), m_key.data(), m_key.size())) {
        // A failed read may have filled part of m_key.
        sodium_memzero(m_key.data(), m_key.size());
        qCWarning(lcSecrets) << "Cannot read the key file" << m_keyFilePath;
        return ReadResult::Unusable;
    }
    return ReadResult::Read;
}

bool SecretSealer::createKeyFile()
{
    if (!makePrivateFolder(QFileInfo(m_keyFilePath).absolutePath()))
        return false;

    // The key is written completely under a private temporary name and then
    // linked to the final name, which fails if that name exists: a reader
    // never sees a partial key and a key made meanwhile by another process
    // is never replaced.
    QByteArray temporaryPath = QFile::encodeName(m_keyFilePath + QStringLiteral(".XXXXXX"));
    // Replaces the XXXXXX in temporaryPath in place, so link and unlink below use the real name.
    // The file lies in the key's own folder because a hard link cannot cross file systems.
    FileDescriptor file(::mkstemp(temporaryPath.data())); // mkstemp creates the file 0600
    if (!file.isOpen())
        return false;

    std::array<unsigned char, 32> key{};
    randombytes_buf(key.data(), key.size());
    // The key must reach the disk before its final name exists, or a crash could leave that name
    // on an incomplete file.
    const bool written = files::writeAll(file.get(), QByteArrayView(key.data(), qsizetype(key.size()))) == 0
        && ::fsync(file.get()) == 0;
    const bool closed = file.close();
    // After a successful link the file has two names, so the unlink below removes only the
    // temporary one; after a failure it removes the file itself.
    const bool linked = written && closed && ::link(temporaryPath.constData(), QFile::encodeName(m_keyFilePath).constData()) == 0;
    ::unlink(temporaryPath.constData());
    // Taken over only when it is the key on disk; otherwise ensureKey() reads the file again.
    if (linked)
        m_key = key;
    sodium_memzero(key.data(), key.size());
    return linked;
}

} // namespace platform
