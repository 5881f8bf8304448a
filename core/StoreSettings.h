#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {

// One entry of an application's settings to store, or without a value to remove.
struct SettingChange {
    QString section;
    QString key;
    std::optional<QString> value;
};

// Stores the changes in the user's settings of the application. When some
// cannot be written (a full disk, say) the user is told in one message,
// naming them and the settings file, that the file keeps its earlier values
// and the next start uses those; the settings then still answer the earlier
// values. True when every change was stored.
bool storeSettings(const QString& application, const std::vector<SettingChange>& changes);

// The text that tells the user the settings `keys` of the application could
// not be saved.
QString settingsNotSavedText(const QString& application, const QStringList& keys);

} // namespace core
