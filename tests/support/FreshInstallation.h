#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tests {

enum class DemoData { Included, Excluded };

// What one run of scripts/make-installation did.
struct MakeInstallationRun
{
    int exitCode = -1;
    QString output; // standard output and error, merged
};

// Runs scripts/make-installation of the source tree into `folder`.
MakeInstallationRun runMakeInstallation(const QString& folder, DemoData demo);

// A fresh installation folder (Data/DIDEZI.db, Import, Export, help,
// settings-defaults.ini) that belongs to one test and is removed with it.
//
// The installation is built once per test process and kind (with or without
// the demo LEA directory and contacts) and then copied, modes included, into
// a temporary folder of its own, so tests never share a database file.
//
//     tests::FreshInstallation installation;
//     ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
//     openDatabase(installation.databasePath());
class FreshInstallation
{
public:
    explicit FreshInstallation(DemoData demo = DemoData::Included);

    bool isValid() const { return error_.isEmpty(); }
    QString errorString() const { return error_; }

    // The installation folder (the program's BasePath).
    QString basePath() const { return basePath_; }
    QString databasePath() const { return basePath_ + QStringLiteral("/Data/DIDEZI.db"); }

private:
    QTemporaryDir folder_;
    QString basePath_;
    QString error_;
};

} // namespace tests
