#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform {

// Seals and opens the passwords of the settings store with a per-user key.
// A sealed value reads "sealed:v1:" followed by the base64 text of a random
// nonce and the libsodium secretbox of the UTF-8 text. The key is 32 random
// bytes in a key file (mode 0600, its folder 0700), created when the first
// value is sealed; a key file that is not exactly 32 bytes is never replaced,
// so values sealed with it are not lost beyond repair by a passing fault.
// Never logs a value.
class SecretSealer {
public:
    explicit SecretSealer(const QString& keyFilePath);
    ~SecretSealer();
    SecretSealer(const SecretSealer&) = delete;
    SecretSealer& operator=(const SecretSealer&) = delete;

    // True for a stored text in sealed form (of any version).
    static bool isSealed(const QString& storedText);

    // The sealed form, or nothing when the key file cannot be read or made.
    std::optional<QString> seal(const QString& plainText);
    // The plain text, or nothing when the text is damaged, of an unknown
    // version or sealed with another key.
    std::optional<QString> open(const QString& sealedText);

private:
    enum class KeyState { NotLoaded, Loaded, Unusable };
    enum class ReadResult { Read, Missing, Unusable };
    bool ensureKey(bool createWhenMissing);
    ReadResult readKeyFile();
    bool createKeyFile();

    QString m_keyFilePath;
    KeyState m_keyState = KeyState::NotLoaded;
    std::array<unsigned char, 32> m_key{};
};

} // namespace platform
