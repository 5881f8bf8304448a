/*
 * Keeps the fixed table of known settings and answers from it in two ways: the whole table as a
 * view, or whether a key name is protected. The settings store asks the second when it reads or
 * saves a value, so the flag in a row decides whether that value passes through the sealer.
 */
#include "platform/settings/SettingDescriptions.h"

#include <array>

namespace platform {

namespace {

constexpr std::array kDescriptions{
    SettingDescription{"OZR-KIV", "Setting", "Database", false},
    SettingDescription{"OZR-KIV", "Setting", "BasePath", false},
    SettingDescription{"OZR-KIV", "Setting", "DatabasePassword", true},
    SettingDescription{"OZR-KIV", "Setting", "CertifiedFilePassword", true},
    SettingDescription{"OZR-KIV", "Setting", "FTPServer", false},
    SettingDescription{"OZR-KIV", "Setting", "RetiredFTPServer1", false},
    SettingDescription{"OZR-KIV", "Setting", "RetiredFTPServer2", false},
    SettingDescription{"OZR-KIV", "Setting", "RetiredFTPServer3", false},
    SettingDescription{"OZR-KIV", "Setting", "FTPDirectory", false},
    SettingDescription{"OZR-KIV", "Setting", "FTPUsername", false},
    SettingDescription{"OZR-KIV", "Setting", "FTPPassword", true},
    SettingDescription{"OZR-KIV", "Setting", "FTPPort", false},
    SettingDescription{"OZR-KIV", "Setting", "ListservAddress", false},
    SettingDescription{"OZR-KIV", "Setting", "FundingWebPage", false},
    SettingDescription{"OZR", "Setting", "FtpOzrUsername", false},
    SettingDescription{"OZR", "Setting", "FtpOzrPassword", true},
    SettingDescription{"OZR", "Setting", "FtpOzrDirectory", false},
    SettingDescription{"OZR", "Setting", "OzrPasswordListKey", false},
};

} // namespace

std::span<const SettingDescription> settingDescriptions()
{
    // The span refers to a constant with static storage, so it stays valid for the whole run.
    return kDescriptions;
}

bool isProtectedKey(const QString& key)
{
    for (const SettingDescription& description : kDescriptions) {
        // Application and section are not compared: "ftppassword" under "OZR" matches the
        // "OZR-KIV" row "FTPPassword" and counts as protected.
        if (description.isProtected && key.compare(QLatin1String(description.key), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace platform
