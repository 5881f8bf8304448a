#pragma once

#include "core/StatusWindow.h"
#include "exchange/CertifiedExport.h"
#include "tests/app/ProgramFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tests {

// A screen's saved rows taken through the certified file into another fresh
// installation: the export and import runs as the main window starts them,
// their logs kept instead of shown in the status window.
class CertifiedExchangeFixture : public ProgramFixture {
protected:
    void TearDown() override;

    // The rows of a table as text, every column but the certificate key
    // (every column with `withKeys`), in the order of their texts.
    static QStringList rowsOf(const QString& database, const QString& table, bool withKeys = false);
    // The certified file of the program's rows of these LEAs (rows of the
    // main window's LEA list), written into the Export folder.
    QString exportCertified(qint32 formNo, const exchange::TextRows& leas);
    // Runs `import` with another fresh installation as the working database,
    // then puts the program's own back; returns the receiving database.
    QString intoAnotherInstallation(const std::function<void()>& import);
    // Imports the certified file into another fresh installation, failing the
    // test when the check refuses it or a row is not imported.
    QString importCertified(const QString& file);

private:
    void keepLogs();

    std::vector<std::unique_ptr<FreshInstallation>> m_receiving;
    std::optional<core::StatusWindowHandler> m_shownBefore;
    QStringList m_shownLogs;
};

} // namespace tests
