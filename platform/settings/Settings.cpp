#include "platform/settings/Settings.h"

#include "platform/files/CheckedSave.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/SecretSealer.h"
#include "platform/settings/SettingDescriptions.h"
#include "platform/settings/SettingsDefaults.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>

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

// The entries of a settings file as QSettings reads them, by "section/key".
using Entries = QMap<QString, QVariant>;

Entries entriesOf(const QSettings& file)
{
    Entries entries;
    for (const QString& key : file.allKeys())
        entries.insert(key, file.value(key));
    return entries;
}

// The INI text QSettings writes for the entries. QSettings writes only files,
// and its sync() passes over a failed write or sync of the file (its
// QSaveFile's commit does not see them): the text goes to a scratch file that
// is read back here and checked by the caller once it is in its own save.
std::optional<QByteArray> iniText(const QString& path, const Entries& entries, QString& error)
{
    QTemporaryFile scratch(path + QStringLiteral(".text-XXXXXX"));
    if (!scratch.open()) {
        error = QStringLiteral("cannot create a file beside %1: %2").arg(path, scratch.errorString());
        return std::nullopt;
    }
    {
        QSettings file(scratch.fileName(), QSettings::IniFormat);
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            file.setValue(entry.key(), entry.value());
        file.sync();
        if (file.status() != QSettings::NoError) {
            error = QStringLiteral("cannot write %1").arg(path);
            return std::nullopt;
        }
    }
    QFile written(scratch.fileName()); // QSettings put a new file in the scratch file's place
    QByteArray text;
    if (written.open(QIODevice::ReadOnly))
        text = written.readAll();
    if (!written.isOpen() || written.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read back %1: %2").arg(written.fileName(), written.errorString());
        return std::nullopt;
    }
    return text;
}

// QSettings keeps every file it has read in a cache of the process, and reads
// it again only when its size or modification time (in milliseconds) has
// changed. File times go by the clock's tick, so a new file of the old size
// written soon after the old one may carry its time: it gets a later one, or
// readers in this process would go on answering the old entries.
void distinguishFrom(const QString& scratch, const QString& replaced)
{
    const QByteArray scratchName = QFile::encodeName(scratch);
    const auto milliseconds = [](const timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    struct stat old {};
    if (::stat(QFile::encodeName(replaced).constData(), &old) != 0)
        return;
    // Coarse file systems round the time: a second step then.
    for (const qint64 step : {qint64(1), qint64(2000)}) {
        struct stat fresh {};
        if (::stat(scratchName.constData(), &fresh) != 0 || fresh.st_size != old.st_size
            || milliseconds(fresh.st_mtim) != milliseconds(old.st_mtim))
            return;
        const qint64 later = milliseconds(old.st_mtim) + step;
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
        ::utimensat(AT_FDCWD, scratchName.constData(), times, 0);
    }
}

// Writes (or, without a value, removes) one entry of the application's file.
// The whole file is written anew through one checked save: its text, from
// QSettings, must read back as the entries intended before it replaces the
// file, so a write that fails leaves the file as it was. QSettings' own cache
// of the file is never handed the change, so readers in this process go on
// answering what the file holds. The file's lock (QLockFile, as QSettings
// takes it) is held meanwhile, so that other processes' QSettings wait.
bool writeStored(SettingsState& s, const SettingName& name, const std::optional<QString>& text)
{
    const QString path = iniFilePath(s, name.application);
    if (!makePrivateFolder(applicationFolder(s, name.application))) {
        qCWarning(lcSettings) << "Cannot create the settings folder for" << name.text();
        return false;
    }
    const auto failed = [&](const QString& cause) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Cannot write the setting %1 to %2: %3").arg(name.text(), path, cause);
        return false;
    };
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return failed(QStringLiteral("its lock file cannot be made"));

    Entries entries;
    {
        const QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError)
            return failed(QStringLiteral("the file cannot be read"));
        entries = entriesOf(file);
    }
    if (text)
        entries.insert(groupKey(name), *text);
    else
        entries.remove(groupKey(name));

    QString cause;
    const std::optional<QByteArray> ini = iniText(path, entries, cause);
    if (!ini)
        return failed(cause);
    files::CheckedSave save(path);
    if (!save.open() || !save.write(*ini))
        return failed(save.errorString());
    {
        // Read afresh: the scratch file's name is new to QSettings' cache.
        const QSettings written(save.scratchPath(), QSettings::IniFormat);
        if (written.status() != QSettings::NoError || entriesOf(written) != entries)
            return failed(QStringLiteral("its new text did not read back as written"));
    }
    distinguishFrom(save.scratchPath(), path);
    if (!save.commit())
        return failed(save.errorString());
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
