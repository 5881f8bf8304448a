/*
 * Writes or removes a batch of settings and reports failures together. Each change is tried in
 * turn, the keys that failed are collected, and one warning is built from them after the loop.
 * Changes that succeeded stay stored even when others fail, so the batch is not all or nothing.
 */
#include "core/StoreSettings.h"

#include "core/AppTitle.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"

namespace core {

bool storeSettings(const QString& application, const std::vector<SettingChange>& changes)
{
    QStringList notSaved;
    for (const SettingChange& change : changes) {
        // An empty string is still a value and is saved; only a missing optional deletes the
        // entry.
        const bool stored = change.value ? platform::saveSetting(application, change.section, change.key, *change.value)
                                         : platform::deleteSetting(application, change.section, change.key);
        if (!stored)
            notSaved.append(change.key);
    }
    // An empty list of changes also ends here, as a success without a message.
    if (notSaved.isEmpty())
        return true;
    platform::ui::prompter().message(QLatin1String(kAppTitle), settingsNotSavedText(application, notSaved),
        platform::ui::PromptIcon::Warning);
    return false;
}

QString settingsNotSavedText(const QString& application, const QStringList& keys)
{
    const QString file = platform::settingsFile(application);
    // Both texts fill %1 and %2 in a single arg call, so a percent sign in a key or path is not
    // taken for a place marker.
    if (keys.size() == 1)
        return QStringLiteral("The setting %1 could not be saved in\r\n%2\r\n"
                              "The file keeps its earlier value, which the next start will use.")
            .arg(keys.first(), file);
    return QStringLiteral("The settings %1 could not be saved in\r\n%2\r\n"
                          "The file keeps their earlier values, which the next start will use.")
        .arg(keys.join(QStringLiteral(", ")), file);
}

} // namespace core
