#pragma once

#include <QString>
#include <QStringList>

namespace exchange {

// A folder that only the installation's user may enter (mode 0700), for the
// plaintext working copies of the certified exchange: the export's copy of the
// database and its compacted and sealed forms, the import's decrypted file.
// Made when missing; its mode is set again when it exists.
// Throws std::runtime_error when it cannot be made private.
QString privateWorkFolder(const QString& parent, const QString& name);

// Removes every entry of the folder that `keep` does not name: what a run
// killed before its end left behind. The folder itself stays.
void removeStaleWork(const QString& folder, const QStringList& keep = {});

// The export's working folder in the Export folder of the installation (the
// sealed file is renamed from there to its final name on the same disk).
QString exportWorkFolder(const QString& exportFolder);

// The import's working folder in the Import folder of the installation.
QString importWorkFolder(const QString& importFolder);

} // namespace exchange
