/*
 * Gives tests a round trip for certified data: export a form to a file, import it into a second
 * new installation and read the tables back as text for comparison. The program's global database
 * connection is pointed at the receiving installation during an import and back at the fixture's
 * own afterwards. Status texts are gathered along the way, so that a failed export can show them.
 */
#include "tests/screens/CertifiedExchangeFixture.h"

#include "core/Globals.h"
#include "exchange/import/CertifiedImport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/exchange/ExportFixture.h"

#include <QDir>

namespace tests {

void CertifiedExchangeFixture::TearDown()
{
    // Set only if keepLogs ran. The handler installed there captures this fixture, so it must be
    // gone before the fixture is.
    if (m_shownBefore)
        core::setStatusWindowHandler(*m_shownBefore);
    ProgramFixture::TearDown();
}

void CertifiedExchangeFixture::keepLogs()
{
    const core::StatusWindowHandler before
        = core::setStatusWindowHandler([this](const QString& text) { m_shownLogs << text; });
    // Both the export and the import call this method. Only the first call may save what it
    // replaced; a second would save the fixture's own handler, and TearDown would put that back.
    if (!m_shownBefore)
        m_shownBefore = before;
}

QStringList CertifiedExchangeFixture::rowsOf(const QString& database, const QString& table, bool withKeys)
{
    platform::db::Connection connection;
    connection.open(database);
    auto rows = connection.query(QStringLiteral("SELECT * FROM %1").arg(table));
    QStringList lines;
    // Record positions count from 1, field positions from 0.
    for (int i = 1; i <= rows->recordCount(); ++i) {
        rows->setAbsolutePosition(i);
        QStringList cells;
        for (int k = 0; k < rows->fieldCount(); ++k) {
            // Leaving out CERT_KEY lets two tables match whose rows differ in nothing but the key.
            // Null gets a marker of its own, so it can't pass for an empty text.
            if (withKeys || rows->field(k).name().compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) != 0)
                cells << (rows->value(k).isNull() ? QStringLiteral("<null>") : rows->value(k).toString());
        }
        lines << cells.join(QLatin1Char('|'));
    }
    // Sorted, so the comparison doesn't depend on the order in which the rows were stored.
    lines.sort();
    return lines;
}

QString CertifiedExchangeFixture::exportCertified(qint32 formNo, const exchange::TextRows& leas)
{
    keepLogs();
    TestExportHost host;
    host.leas = leas;
    core::clsGlobalParam context = core::gGlobalParam;
    int attempt = 0;
    exchange::ExportArguments arguments;
    // Form numbers go in as a list in parentheses: 5 becomes (5).
    arguments.strFormNumbers = QStringLiteral("(%1)").arg(formNo);
    arguments.bExportSelected = true;
    arguments.intProgramExportType = 3;
    const QDir folder(installation.basePath() + QStringLiteral("/Export"));
    // The new file is found by comparing the folder before and after. An export that reused an
    // existing name would leave nothing new and fail the count below.
    const QStringList before = folder.entryList(QDir::Files);
    EXPECT_EQ(exchange::CertifiedExport(host, context, attempt).ExportCertified(arguments),
        exchange::ExportOutcome::Written)
        << m_shownLogs.join(QLatin1Char('\n')).toStdString();
    QStringList written = folder.entryList(QDir::Files);
    for (const QString& earlier : before)
        written.removeAll(earlier);
    EXPECT_EQ(written.size(), 1);
    return written.isEmpty() ? QString() : folder.filePath(written.first());
}

QString CertifiedExchangeFixture::intoAnotherInstallation(const std::function<void()>& import)
{
    keepLogs();
    // The fixture keeps the installation, so the returned path stays good after this method ends.
    m_receiving.push_back(std::make_unique<FreshInstallation>());
    const QString database = m_receiving.back()->databasePath();
    core::gAdoUtils->ResetMDBFile(database);
    import();
    core::gAdoUtils->ResetMDBFile(installation.databasePath());
    return database;
}

QString CertifiedExchangeFixture::importCertified(const QString& file)
{
    return intoAnotherInstallation([&] {
        // The import works with a copy, apart from the global parameters themselves.
        core::clsGlobalParam context = core::gGlobalParam;
        exchange::CertifiedImport import(context);
        // A failed ASSERT leaves only this lambda. The caller still switches back to the fixture's
        // own database and returns the path.
        ASSERT_TRUE(import.bDatabaseValid(file)) << import.reason().toStdString();
        QString log;
        import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
        EXPECT_FALSE(log.contains(QStringLiteral("not imported"))) << log.toStdString();
    });
}

} // namespace tests
