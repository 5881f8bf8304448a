#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace platform {

// The defaults of the settings that come with an installation (server
// addresses, account names, default passwords), read from the file
// "settings-defaults.ini" in the installation folder. getSetting falls back to
// it when the user's store has no value for a key.
//
// File format (INI, UTF-8), one section per application, keys exactly as the
// setting keys of the section "Setting" of that application:
//
//     [OZR-KIV]
//     FTPUsername=example-user
//     CertifiedFilePassword=example-password
//     [OZR]
//     FtpOzrDirectory=/example/folder
//
// A value is the text after the first "=", blanks at both ends removed. A value
// that holds a comma, a semicolon, a double quote or a backslash, or that must
// keep blanks at its ends, is written between double quotes, with \" for a
// quote and \\ for a backslash inside; a value beginning with "@" is written
// with "@@". (This is how QSettings writes its INI files.) An unquoted comma
// would make the value a list: such a value is ignored with a warning.
// The file holds default passwords in clear: it belongs to the installation,
// whose folder is private to the user (0700, files 0600).
class SettingsDefaults {
public:
    static QString fileName();

    // Reads the file of that installation folder; a missing file gives no defaults.
    explicit SettingsDefaults(const QString& installationFolder);

    std::optional<QString> value(const QString& application, const QString& key) const;
    const QString& filePath() const { return m_filePath; }

private:
    QString m_filePath;
    QHash<QString, QString> m_values; // "application/key" -> value
};

} // namespace platform
