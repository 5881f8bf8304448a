#pragma once

#include <QString>

#include <span>

namespace platform {

// One value of the per-user settings store that the program knows by name.
// A protected value (a password) is never written in plain text: the store
// seals it with the user's key (see SecretSealer).
struct SettingDescription {
    const char* application;
    const char* section;
    const char* key;
    bool isProtected;
};

// Every setting the program reads or writes, in one place.
std::span<const SettingDescription> settingDescriptions();

// True for the keys that hold passwords. A protected key is protected in every
// application and section, and compared without regard to case, so a password
// saved under another application or spelt differently is still never stored
// in clear.
bool isProtectedKey(const QString& key);

} // namespace platform
