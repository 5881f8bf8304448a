#include "platform/settings/Settings.h"

#include "platform/settings/InstallationFolder.h"
#include "platform/settings/SecretSealer.h"
#include "platform/settings/SettingDescriptions.h"
#include "platform/settings/SettingsDefaults.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <map>
#include <memory>
#include <optional>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "ventrasol.settings")

const QString kDefaultsSection = QStringLiteral("Setting");

// Everything read once and kept until reloadSettingsEnvironment().
struct SettingsState {
    QMutex mutex;
    std::optional<QString> configurationFolder;
    std::map<QString, std::unique_ptr<SecretSealer>> sealers; // by application
    std::unique_ptr<SettingsDefaults> defaults;
    QString defaultsFolder; // the installation folder the defaults were read from
};

SettingsState& state()
{
    static SettingsState settingsState;
    return settingsState;
}

// The parts of a setting's name, checked so that they map to exactly one
// file, one group and one key.
struct SettingName {
    QString application;
    QString section;
    QString key;

    QString text() const { return application + QLatin1Char('/') + section + QLatin1Char('/') + key; }
};

bool isPlainApplicationName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!allowed)
            return false;
    }
    return true;
}

bool isPlainEntryName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isUsable(const SettingName& name)
{
    if (isPlainApplicationName(name.application) && isPlainEntryName(name.section) && isPlainEntryName(name.key))
        return true;
    qCWarning(lcSettings) << "Refusing the setting name" << name.text();
    return false;
}

QString configurationFolder(SettingsState& s)
{
    if (!s.configurationFolder) {
        // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
        const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
        s.configurationFolder = QDir::isAbsolutePath(fromEnvironment)
            ? QDir::cleanPath(fromEnvironment)
            : QDir::homePath() + QStringLiteral("/.config");
    }
    return *s.configurationFolder;
}

QString applicationFolder(SettingsState& s, const QString& application)
{
    return configurationFolder(s) + QLatin1Char('/') + application;
}

QString iniFilePath(SettingsState& s, const QString& application)
{
    return applicationFolder(s, application) + QLatin1Char('/') + application + QStringLiteral(".ini");
}

SecretSealer& sealerFor(SettingsState& s, const QString& application)
{
    auto& sealer = s.sealers[application];
    if (!sealer)
        sealer = std::make_unique<SecretSealer>(applicationFolder(s, application) + QStringLiteral("/secret.key"));
    return *sealer;
}

const SettingsDefaults& installationDefaults(SettingsState& s)
{
    const QString folder = installationFolder();
    if (!s.defaults || s.defaultsFolder != folder) {
        s.defaults = std::make_unique<SettingsDefaults>(folder);
        s.defaultsFolder = folder;
    }
    return *s.defaults;
}

QString groupKey(const SettingName& name)
{
    return name.section + QLatin1Char('/') + name.key;
}

std::optional<QString> readStored(SettingsState& s, const SettingName& name)
{
    QSettings file(iniFilePath(s, name.application), QSettings::IniFormat);
    const QVariant value = file.value(groupKey(name));
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString) {
        qCWarning(lcSettings) << "Ignoring the stored setting" << name.text() << "(not plain text)";
        return std::nullopt;
    }
    return value.toString();
}

bool makePrivateFolder(const QString& folder)
{
    return QDir().mkpath(folder)
        && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Writes (or, without a value, removes) one entry of the application's file.
bool writeStored(SettingsState& s, const SettingName& name, const std::optional<QString>& text)
{
    const QString path = iniFilePath(s, name.application);
    if (!makePrivateFolder(applicationFolder(s, name.application))) {
        qCWarning(lcSettings) << "Cannot create the settings folder for" << name.text();
        return false;
    }
    QSettings file(path, QSettings::IniFormat);
    const QVariant held = file.value(groupKey(name));
    if (text)
        file.setValue(groupKey(name), *text);
    else
        file.remove(groupKey(name));
    file.sync();
    if (file.status() != QSettings::NoError) {
        // QSettings keeps a change it could not write in its cache of the
        // file, answers it to every later reader in this process and writes
        // it out with the next change that succeeds: the entry is put back
        // as the file holds it.
        if (held.isValid())
            file.setValue(groupKey(name), held);
        else
            file.remove(groupKey(name));
        qCWarning(lcSettings) << "Cannot write the setting" << name.text() << "to" << path;
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// A protected value as stored: opens the sealed form, and seals a plain one
// in place (the plain value is still the answer if that write fails).
std::optional<QString> openProtected(SettingsState& s, const SettingName& name, const QString& stored)
{
    SecretSealer& sealer = sealerFor(s, name.application);
    if (SecretSealer::isSealed(stored)) {
        std::optional<QString> plain = sealer.open(stored);
        if (!plain)
            qCWarning(lcSettings) << "The protected setting" << name.text()
                                  << "cannot be opened (damaged, or sealed with another key); using its default";
        return plain;
    }
    const std::optional<QString> sealed = sealer.seal(stored);
    if (!sealed || !writeStored(s, name, sealed))
        qCWarning(lcSettings) << "The protected setting" << name.text() << "is stored in plain text and could not be sealed";
    return stored;
}

} // namespace

QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    const SettingName name{application, section, key};
    if (!isUsable(name))
        return defaultValue;

    SettingsState& s = state();
    QMutexLocker lock(&s.mutex);
    std::optional<QString> value = readStored(s, name);
    if (value && isProtectedKey(key))
        value = openProtected(s, name, *value);
    if (!value && section == kDefaultsSection)
        value = installationDefaults(s).value(application, key);
    return value.value_or(defaultValue);
}

bool saveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    const SettingName name{application, section, key};
    if (!isUsable(name))
        return false;

    SettingsState& s = state();
    QMutexLocker lock(&s.mutex);
    if (!isProtectedKey(key))
        return writeStored(s, name, value);
    const std::optional<QString> sealed = sealerFor(s, application).seal(value);
    if (!sealed) {
        qCWarning(lcSettings) << "The protected setting" << name.text() << "cannot be sealed and was not saved";
        return false;
    }
    return writeStored(s, name, sealed);
}

bool deleteSetting(const QString& application, const QString& section, const QString& key)
{
    const SettingName name{application, section, key};
    if (!isUsable(name))
        return false;

    SettingsState& s = state();
    QMutexLocker lock(&s.mutex);
    if (!QFile::exists(iniFilePath(s, application)))
        return true;
    return writeStored(s, name, std::nullopt);
}

QString settingsFile(const QString& application)
{
    SettingsState& s = state();
    QMutexLocker lock(&s.mutex);
    return iniFilePath(s, application);
}

void reloadSettingsEnvironment()
{
    SettingsState& s = state();
    QMutexLocker lock(&s.mutex);
    s.configurationFolder.reset();
    s.sealers.clear();
    s.defaults.reset();
    s.defaultsFolder.clear();
}

} // namespace platform
