/*
 * Gives each settings test its own configuration and installation folders under one temporary
 * directory. SetUp points XDG_CONFIG_HOME and the installation folder there and makes the store
 * reload; TearDown detaches the store, and the guard member restores the variable afterwards. The
 * helpers either compute paths in this layout or read and write the files directly, so a test can
 * compare what is on disk with what the store reports.
 */
#pragma once

#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "tests/support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace settings_test {

// Restores an environment variable when it leaves scope.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : m_name(name)
    {
        // An unset variable leaves m_saved empty, which differs from one set to an empty text; the
        // destructor unsets the first and restores the second.
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; a string literal does.
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

using testsupport::CapturedMessages;

// A private configuration folder ($XDG_CONFIG_HOME) and installation folder
// for each test; the settings store is made to read them afresh.
class SettingsFixture : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against the real
    // configuration folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        ASSERT_TRUE(QDir().mkpath(configFolder()));
        ASSERT_TRUE(QDir().mkpath(installation()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
        platform::setInstallationFolder(installation());
        // Comes last, so that the store reloads with the new variable and folder already in place.
        platform::reloadSettingsEnvironment();
    }

    void TearDown() override
    {
        platform::setInstallationFolder(QString());
        platform::reloadSettingsEnvironment();
    }

    QString root() const { return m_temporary.path(); }
    QString configFolder() const { return root() + QStringLiteral("/config"); }
    QString installation() const { return root() + QStringLiteral("/installation"); }
    QString applicationFolder(const QString& application) const { return configFolder() + QLatin1Char('/') + application; }
    // For OZR this gives config/OZR/OZR.ini under the root, with secret.key beside it.
    QString iniPath(const QString& application) const
    {
        return applicationFolder(application) + QLatin1Char('/') + application + QStringLiteral(".ini");
    }
    QString keyFilePath(const QString& application) const { return applicationFolder(application) + QStringLiteral("/secret.key"); }

    QByteArray fileBytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text stored for a key, read past the settings store.
    QString storedText(const QString& application, const QString& key) const
    {
        QSettings file(iniPath(application), QSettings::IniFormat);
        // The group "Setting" is the section [Setting] of the INI file; keys are looked up only
        // there.
        return file.value(QStringLiteral("Setting/") + key).toString();
    }

    // Writes a value past the settings store, as an earlier installation did.
    void plantStored(const QString& application, const QString& key, const QString& text) const
    {
        ASSERT_TRUE(QDir().mkpath(applicationFolder(application)));
        QSettings file(iniPath(application), QSettings::IniFormat);
        file.setValue(QStringLiteral("Setting/") + key, text);
        // Writes the file now instead of when the object is destroyed, so that the status below
        // reflects the write.
        file.sync();
        ASSERT_EQ(file.status(), QSettings::NoError);
    }

    void writeDefaults(const QByteArray& text) const { writeFile(installation() + QStringLiteral("/settings-defaults.ini"), text); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    // Built with the fixture, before SetUp changes the variable, and destroyed after TearDown, so
    // it saves and restores the value from outside the test.
    EnvironmentGuard m_configHome{"XDG_CONFIG_HOME"};
    QTemporaryDir m_temporary;
};

} // namespace settings_test
