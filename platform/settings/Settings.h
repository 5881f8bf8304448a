#pragma once

#include <QString>

namespace platform {

// The per-user settings store: one INI file per application in the user's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config), as
// <folder>/<application>/<application>.ini, one INI section per settings
// section. Application names are plain names (letters, digits, blank, ".",
// "_", "-"); section and key names hold no "/" or "\". Other names are refused
// with a warning: they read as absent and are never written.
//
// Protected keys (isProtectedKey: the passwords) are handled here, so callers
// read and write them like any other value: they are stored sealed with the
// user's key (SecretSealer, key file <folder>/<application>/secret.key). A
// protected value found in plain text is returned and rewritten sealed at
// once; a sealed value that cannot be opened (damaged, another user's key)
// reads as absent and is reported by a warning that never holds the value.
//
// All functions may be called from any thread.

// The stored value; when there is none, the installation's default for the
// key of the section "Setting" (SettingsDefaults); when there is none either,
// defaultValue.
QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Stores the value; false when it could not be stored (a protected value that
// cannot be sealed is not stored at all, never in clear). The file is written
// anew whole, checked and synced to the disk before it replaces the old one:
// when a write or its sync fails the file stays byte for byte as it was, and
// the value is not taken as stored: getSetting goes on answering what the file
// holds. (A failed sync of the folder after the replacement is only logged as
// a warning: the file already holds the new value.) While the file changes its lock file (<file>.lock, as QSettings
// takes it) is held.
bool saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// Removes the stored value, so the default applies again; false when the file
// could not be written (getSetting then goes on answering the stored value).
// Removing a value that is not there succeeds.
bool deleteSetting(const QString& application, const QString& section, const QString& key);

// The file that holds the application's settings, to name it to the user.
QString settingsFile(const QString& application);

// Forgets the configuration folder, keys and installation defaults read so
// far: the next call reads $XDG_CONFIG_HOME and the files again. Tests call it
// after pointing XDG_CONFIG_HOME at a temporary folder.
void reloadSettingsEnvironment();

} // namespace platform
