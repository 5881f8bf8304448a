/*
 * Reads the installation's defaults once, in the constructor, into a hash that later lookups use
 * without touching the file again. A missing or unreadable file leaves the hash empty, so callers
 * just find no value.
 */
#include "platform/settings/SettingsDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "ventrasol.settings.defaults")

QString entryName(const QString& application, const QString& key)
{
    return application + QLatin1Char('/') + key;
}

} // namespace

QString SettingsDefaults::fileName()
{
    return QStringLiteral("settings-defaults.ini");
}

SettingsDefaults::SettingsDefaults(const QString& installationFolder)
{
    if (installationFolder.isEmpty())
        return;
    // Set before the file is looked for, so filePath() names it even when it is missing.
    m_filePath = QDir(installationFolder).filePath(fileName());
    if (!QFileInfo(m_filePath).isFile())
        return;

    QSettings file(m_filePath, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        qCWarning(lcDefaults) << "Cannot read the settings defaults file" << m_filePath;
        return;
    }
    // allKeys() gives "section/key", the form entryName() builds: FTPPort under [OZR] becomes
    // "OZR/FTPPort".
    const QStringList names = file.allKeys();
    for (const QString& name : names) {
        const QVariant value = file.value(name);
        if (value.typeId() != QMetaType::QString) {
            // The name is safe to show; the value may be a password.
            qCWarning(lcDefaults) << "Ignoring the default" << name << "in" << m_filePath
                                  << "(not plain text: quote a value that holds a comma)";
            continue;
        }
        m_values.insert(name, value.toString());
    }
}

std::optional<QString> SettingsDefaults::value(const QString& application, const QString& key) const
{
    // The hash compares case, unlike isProtectedKey(): "ftpport" does not find "FTPPort".
    const auto found = m_values.constFind(entryName(application, key));
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace platform
