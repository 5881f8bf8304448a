#pragma once

#include <QString>

#include <stdexcept>

namespace platform::seal {

// Seals a file under a password, so that only a holder of the password can
// read it and any change to the sealed bytes is found before any of its
// content is used. The key is derived from the password with Argon2id; the
// content is encrypted and authenticated with XChaCha20-Poly1305 in libsodium's
// secretstream, in chunks of 64 KiB, the last chunk marked final (so a cut-off
// file is told apart).
//
// Sealed file:
//     magic "VSCERT\r\n" (8 bytes), version (1 byte, 1),
//     Argon2id salt (16), opslimit (8, little-endian), memlimit (8, little-endian),
//     secretstream header (24), then the chunks (each 17 bytes longer than its text).
// The 41 bytes before the secretstream header are the additional data of
// every chunk, so a changed header fails like a changed chunk.

struct SealError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The key of one sealed file: derived from the password with a fresh random
// salt. Deriving takes a deliberate amount of time and memory, so a caller
// may derive it ahead (on another thread) while it prepares the file. Wiped
// when it goes; use it for one file only.
class SealingKey {
public:
    // Throws SealError when the key cannot be derived (out of memory).
    static SealingKey derive(const QString& password);

    SealingKey(SealingKey&& other) noexcept;
    SealingKey& operator=(SealingKey&& other) noexcept;
    SealingKey(const SealingKey&) = delete;
    SealingKey& operator=(const SealingKey&) = delete;
    ~SealingKey();

private:
    friend void sealFile(const QString&, const QString&, const SealingKey&);
    SealingKey() = default;
    unsigned char m_salt[16] = {};
    unsigned long long m_opsLimit = 0;
    unsigned long long m_memLimit = 0;
    unsigned char m_key[32] = {};
};

// Writes the sealed form of plainPath to sealedPath (created or replaced,
// mode 0600) and flushes it to the disk (fsync) before returning. Throws
// SealError when anything fails; a partly written sealedPath is removed.
void sealFile(const QString& plainPath, const QString& sealedPath, const SealingKey& key);
void sealFile(const QString& plainPath, const QString& sealedPath, const QString& password);

enum class OpenResult {
    Opened,
    NotSealed,              // no magic text: not a sealed file
    UnknownVersion,         // a sealed file of a version this program does not read
    WrongPasswordOrDamaged, // authentication failed: another password, or changed bytes
    Truncated,              // the final chunk is missing
    IncompleteOrDamaged,    // a short last piece after authenticated chunks: cut inside a chunk, or changed
    FileError,              // a file could not be read or written
};

// Checks and decrypts sealedPath into plainPath (mode 0600, created or
// replaced). plainPath is written only when every chunk has been
// authenticated, the final one included; on any other result nothing is left
// at plainPath. The opened copy is for work that throws it away afterwards:
// it is not flushed to the disk.
OpenResult openFile(const QString& sealedPath, const QString& plainPath, const QString& password);

// A short text for a result, for messages ("wrong password or damaged file").
QString describe(OpenResult result);

} // namespace platform::seal
