/*
 * Builds a temporary installation, fills its database with generated rows and runs the certified
 * export on it. The constructor does the setup in a fixed order: the installation and its
 * settings, the rows through a connection of fill's own, the global context, and last the shared
 * connection. The form list gathered while filling and a copy of the context are then handed to
 * each export. The setup changes process-wide state, so only one such object can be in use at a
 * time.
 */
#pragma once

// A county of 500 LEAs (its county office and 499 districts) with rows for
// two periods in every table of the schema that is keyed by LEA, and the
// county office's certified export of everything of P-2 (the benchmarks of
// the export and of the import of its file).
#include "bench/support/BenchInstallation.h"
#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/CertifiedExport.h"
#include "exchange/CodeColumns.h"
#include "exchange/ExportPrograms.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/TransactionGuard.h"
#include "platform/seal/PasswordSeal.h"
#include "platform/ui/Prompter.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

namespace bench {

constexpr int CountyId = 51;
constexpr int CountyOffice = 10512;
// LEAs are numbered by an index: 0 is the county office, and i from 1 gives district 60000 + i, so
// 60001 to 60499. The loops therefore run to Districts inclusive, 500 LEAs in all.
constexpr int Districts = 499;
// Also sets the range of SCHOOL_ID in the generated rows, 0 to 2. The status rows in fill repeat
// the number as a literal 3 in NUM_RECORD, so the two must change together.
constexpr int RowsPerLea = 3;

// Answers each prompt with Ok at once, so a run does not wait for a person.
class ConfirmingPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const platform::ui::Prompt&) override { return {platform::ui::Answer::Ok, {}}; }
};

// The export run's view of a screen on which everything is ticked.
class EverythingTicked final : public exchange::ExportHost {
public:
    bool correctionMenuChecked() const override { return false; }
    void disconnectGrids() override {}
    void connectGrids() override {}
    void refreshGrids() override {}
    void setScreenEnabled(bool) override {}
    exchange::TextRows GetSelectedALL() override { return leas; }
    exchange::TextRows GetSelectedProgramALL(const QString& forms) override
    {
        qint16 count = 0;
        return exchange::GetSelectedProgramALL(core::gAdoUtils->Conn(), forms, count);
    }
    bool InvalidLeaSharedProgram(qint16, qint16) override { return false; }
    exchange::TextRows leas;
};

// Derives the value from the row and the column alone, so each run generates the same data. The
// declared type is matched by its beginning, so TEXT(30) counts as TEXT.
inline platform::Value filler(const platform::db::ColumnInfo& column, int row)
{
    using platform::db::FieldType;
    const QString type = column.declaredType.toUpper();
    if (type.startsWith(QLatin1String("TEXT")))
        return QStringLiteral("text %1 of %2").arg(row).arg(column.name).left(column.size > 0 ? column.size : 40);
    // Row 4 of a column with ordinal 2 gives 4 * 1.25 + 2 = 7; as a whole number, below, it would
    // be 6.
    if (type.startsWith(QLatin1String("DOUBLE")))
        return row * 1.25 + column.ordinal;
    if (type.startsWith(QLatin1String("DATETIME")))
        return QStringLiteral("2017-12-01T10:00:00");
    return row + column.ordinal;
}

class CountyOf500Leas {
public:
    CountyOf500Leas()
    {
        // Must come first: databasePath() is built from m_base, and the settings have to point at
        // the new folder before the steps below use them.
        m_base = makeInstallation(m_folder, false);
        platform::ui::setPrompter(&m_prompter);
        core::setStatusWindowHandler([](const QString&) {});
        fill();

        core::clsGlobalParam& g = core::gGlobalParam;
        g.BasePath = m_base;
        g.LogonUserGroup = 2;
        g.UserGroup = 2;
        g.ReportYear = 2017;
        g.ReportPeriod = 2;
        g.PeriodText = QStringLiteral("P-2");
        g.CountyID = CountyId;
        g.DistrictID = CountyOffice;
        g.LogonCountyID = CountyId;
        g.LogonDistrictID = CountyOffice;
        g.Username = QStringLiteral("Bench Contact");
        core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
        core::gAdoUtils->OpenConn();
        // Taken once the context is complete, since each export is handed this copy.
        m_screen = g;
        for (int i = 0; i <= Districts; ++i) {
            // The same district numbers and LEA types (2 for the county office, 3 for a district)
            // as in fill; they must agree for the ticked LEAs to have data.
            const int district = i == 0 ? CountyOffice : 60000 + i;
            m_host.leas << QStringList{QString::number(district), QStringLiteral("0000000"), QStringLiteral("LEA %1").arg(i),
                                       QString(), QString::number(CountyId), QStringLiteral("No"),
                                       QString::number(i == 0 ? 2 : 3), QString(), QString(), QStringLiteral("1")};
        }
    }
    ~CountyOf500Leas()
    {
        // Members are destroyed after this body, so the shared database object goes while m_folder
        // still exists, and the prompter is unset before m_prompter is gone.
        core::gAdoUtils.reset();
        platform::ui::setPrompter(nullptr);
    }

    QString databasePath() const { return m_base + QStringLiteral("/Data/DIDEZI.db"); }
    QString exportFolder() const { return m_base + QStringLiteral("/Export"); }
    QString formNumbers() const { return m_forms; }
    const core::clsGlobalParam& screen() const { return m_screen; }

    // The county office's export of everything of P-2; returns its file.
    QString exportOnce()
    {
        int attempt = 0;
        exchange::CertifiedExport run(m_host, m_screen, attempt);
        exchange::ExportArguments arguments;
        arguments.strFormNumbers = m_forms;
        arguments.bExportSelected = false;
        arguments.intProgramExportType = 3;
        // Any other outcome throws, so a failed export is not timed as a successful one.
        if (run.ExportCertified(arguments) != exchange::ExportOutcome::Written)
            throw std::runtime_error("the export did not write its file");
        return run.certifiedFilePath();
    }

    // One export whose file stays, whatever its outcome (the kill benchmark looks for it).
    void exportOnceKeepingTheFile()
    {
        int attempt = 0;
        exchange::CertifiedExport run(m_host, m_screen, attempt);
        exchange::ExportArguments arguments;
        arguments.strFormNumbers = m_forms;
        arguments.bExportSelected = false;
        arguments.intProgramExportType = 3;
        run.ExportCertified(arguments);
    }

    // Compacts the whole database into a copy and seals that, with none of the export's selection
    // of rows. VACUUM INTO refuses a target that already has content, so the files are removed at
    // the end to let the next call write them again.
    void floorOnce()
    {
        const QString compact = exportFolder() + QStringLiteral("/floor.db");
        const QString sealed = exportFolder() + QStringLiteral("/floor.sealed");
        core::gAdoUtils->Conn().execute(QStringLiteral("VACUUM INTO ?"), {compact});
        platform::seal::sealFile(compact, sealed, QStringLiteral("XWQ"));
        QFile::remove(compact);
        QFile::remove(sealed);
    }

private:
    // Every table keyed by LEA gets rows for two periods of each LEA; the
    // status table gets one exported row per LEA and screen of its kind.
    void fill()
    {
        platform::db::Connection db;
        db.open(databasePath());
        // One transaction covers all the inserts: a commit for each of the thousands of rows would
        // make the setup far slower.
        platform::db::TransactionGuard guard(db);
        platform::db::Catalog catalog(db);
        const QString leaInsert = QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
            "LEA_TYPE, STAT_TYPE) VALUES (2017, ?, ?, 0, 'Bench County', ?, ?, 'OPEN')");
        for (int i = 0; i <= Districts; ++i)
            db.execute(leaInsert, {CountyId, i == 0 ? CountyOffice : 60000 + i, QStringLiteral("LEA number %1").arg(i), i == 0 ? 2 : 3});
        // The schools the rows of each LEA are keyed by (SCHOOL_ID 1 to RowsPerLea - 1).
        const QString schoolInsert = QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
            "SCHOOL_NAME, LEA_TYPE, STAT_TYPE, CHARTER_ID) VALUES (2017, ?, ?, ?, 'Bench County', ?, ?, 4, 'OPEN', 'N')");
        // Two schools for each of 500 LEAs, 1000 rows. With SCHOOL_ID 0 from the loop above, each
        // SCHOOL_ID of the data rows is then in the directory.
        for (int i = 0; i <= Districts; ++i) {
            for (int school = 1; school < RowsPerLea; ++school)
                db.execute(schoolInsert, {CountyId, i == 0 ? CountyOffice : 60000 + i, school, QStringLiteral("LEA number %1").arg(i),
                                          QStringLiteral("School %1 of LEA %2").arg(school).arg(i)});
        }

        QStringList forms;
        const QStringList keyColumns{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};
        for (const auto& table : catalog.tables()) {
            if (table.kind != platform::db::TableKind::Table)
                continue;
            const QString upper = table.name.toUpper();
            // The directory is filled above and the status table below, form by form;
            // EXPORT_FILE_INFO gets no rows here.
            if (upper == QLatin1String("KIV_LEAS") || upper == QLatin1String("LEA_FORMS_STATUS")
                || upper == QLatin1String("EXPORT_FILE_INFO"))
                continue;
            const auto columns = catalog.columns(table.name);
            bool keyed = true;
            for (const QString& key : keyColumns)
                keyed = keyed && catalog.hasColumn(table.name, key);
            if (!keyed)
                continue;
            QStringList names;
            QStringList marks;
            for (const auto& column : columns) {
                names << platform::db::quoteIdentifier(column.name);
                marks << QStringLiteral("?");
            }
            // OR IGNORE skips a row that breaks a uniqueness or NOT NULL constraint instead of
            // ending the fill, so a table may keep fewer than the 3000 rows (2 periods, 500 LEAs,
            // 3 rows) offered to it.
            const QString insert = QStringLiteral("INSERT OR IGNORE INTO ") + platform::db::quoteIdentifier(table.name)
                + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
            for (int period = 1; period <= 2; ++period) {
                for (int i = 0; i <= Districts; ++i) {
                    for (int row = 0; row < RowsPerLea; ++row) {
                        // Values are bound by position, so each column must add exactly one, in
                        // the order of names and marks.
                        std::vector<platform::Value> values;
                        for (const auto& column : columns) {
                            const QString name = column.name.toUpper();
                            // The first match wins, so a key column keeps its key even if it has a
                            // code range. Other columns are seeded with i * RowsPerLea + row: LEA
                            // 2, row 1 gives 7, shared with no other LEA and row but repeated in
                            // both periods. For a whole-number column of ordinal 4 with codes 1 to
                            // 3, that makes 11, clamped to 3.
                            if (name == QLatin1String("FISCAL_YEAR"))
                                values.emplace_back(2017);
                            else if (name == QLatin1String("PERIOD_ID"))
                                values.emplace_back(period);
                            else if (name == QLatin1String("COUNTY_ID"))
                                values.emplace_back(CountyId);
                            else if (name == QLatin1String("SCHOOL_DISTRICT_ID"))
                                values.emplace_back(i == 0 ? CountyOffice : 60000 + i);
                            else if (name == QLatin1String("SCHOOL_ID"))
                                values.emplace_back(row);
                            else if (name == QLatin1String("RES_SCHOOL_DISTRICT_ID")
                                     && (upper == QLatin1String("SELPAADAALLOC") || upper == QLatin1String("SPEDTAXALLOC")))
                                // The SELPA unit of an allocation row (this district and
                                // SCHOOL_ID) is an LEA of the directory, as the import checks.
                                values.emplace_back(i == 0 ? CountyOffice : 60000 + i);
                            else if (const auto codes = exchange::codeColumnRange(table.name, column.name))
                                // A code column holds one of its codes, as the import checks.
                                values.emplace_back(double(std::clamp<qint64>(
                                    filler(column, i * RowsPerLea + row).toLong(), codes->least, codes->most)));
                            else
                                values.push_back(filler(column, i * RowsPerLea + row));
                        }
                        db.execute(insert, values);
                    }
                }
            }
            const platform::Value formNo =
                db.scalar(QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ?"), {table.name});
            // A table without a form number keeps its rows but gets no status rows and no place in
            // the exported list.
            if (formNo.isNull())
                continue;
            forms << formNo.toString();
            for (int period = 1; period <= 2; ++period) {
                for (int i = 0; i <= Districts; ++i) {
                    // Certificate numbers run from 1000 to 1499, and the edit check is dated five
                    // minutes after the last change.
                    db.execute(QStringLiteral("INSERT OR IGNORE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                              "SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, CERTIFICATE_NUMBER, "
                                              "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) VALUES (?, ?, ?, 0, ?, 2017, 3, 0, ?, "
                                              "'2017-12-01T10:00:00', '2017-12-01T10:05:00')"),
                               {formNo, CountyId, i == 0 ? CountyOffice : 60000 + i, period, 1000 + i});
                }
            }
        }
        guard.commit();
        // Forms 12 and 15 would give "(12,15)", the shape in which the exports receive
        // strFormNumbers.
        m_forms = QLatin1Char('(') + forms.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    // Declared first so that it is destroyed last: the folder is deleted with this member, after
    // everything declared below it is gone.
    QTemporaryDir m_folder;
    QString m_base;
    QString m_forms;
    ConfirmingPrompter m_prompter;
    EverythingTicked m_host;
    core::clsGlobalParam m_screen;
};

} // namespace bench
