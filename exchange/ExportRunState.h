#pragma once

// The state of one certified export run, shared by the files of its steps.

#include "exchange/CertifiedExport.h"
#include "exchange/ExportLog.h"
#include "exchange/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/value/Value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {
class clsGlobalParam;
}

namespace exchange {

// One exported program and LEA (arrExported).
struct ExportedEntry {
    qint32 formNo = 0; // 508 and 509 recorded as 49 for users other than districts and charter schools
    qint32 districtId = 0;
    qint32 schoolId = 0;
    qint32 countyId = 0;
};

// One export group: a remaining status row with its form and LEA (rsExportGroups).
struct ExportGroup {
    QString formGroupName;
    qint32 fiscalYear = 0;
    qint32 periodId = 0;
    qint32 countyId = 0;
    qint32 districtId = 0;
    qint32 schoolId = 0;
};

// A status row of the working database to stamp with the export date.
struct ExportStamp {
    qint32 formNo = 0;
    qint32 countyId = 0;
    qint32 districtId = 0;
    qint32 schoolId = 0;
};

struct ExportRunState {
    ExportRunState(const core::clsGlobalParam& screen, const ExportArguments& arguments)
        : GParam(screen)
        , args(arguments)
    {
    }

    const core::clsGlobalParam& GParam;
    ExportArguments args;
    TextRows leas;     // mstrLEAs
    TextRows programs; // mstrPrograms

    QDateTime start;
    QString strExportTime;
    QString strCorrectionMark;
    QString strExportFileName;
    bool bCorrectionsFound = false;
    bool bSelpaElsewhere = false;
    bool bForm508Exported = false;
    bool bForm509Exported = false;

    // The working copy of the database, under a temporary name.
    QString copyPath;
    platform::db::Connection cnExport;

    std::vector<ExportedEntry> arrExported;
    std::optional<ExportLog> log;

    // Selection conditions (built from arrExported).
    SqlCondition strFormExclusion;
    SqlCondition strOutsideLEAs;
    std::vector<platform::Value> formNoList;
    SqlCondition strCountyExclusion;
    SqlCondition strDistrictExclusion;
    SqlCondition strSchoolExclusion;
    std::vector<platform::Value> selpaAuDistricts;
    QStringList arrExportedForms; // upper case

    QString contactPhone;
    QString contactFax;
    QString contactEmail;
    std::vector<ExportGroup> groups;

    // Written to the working database only once the file is complete.
    std::vector<ExportStamp> stamps;
    std::vector<std::vector<platform::Value>> fileInfoRows;

    int keyTableCount = 0; // temporary key tables made on cnExport

    // The run's start as stored in the database (ISO-8601).
    platform::Value exportDate() const { return platform::Value(start); }
};

// Lets the window system repaint and handle input between steps (the export
// screen stays disabled meanwhile).
void yieldToWindowSystem();

// The steps, in the order the run takes them.
void decideExports(ExportRunState& run, ExportHost& host);           // programs and LEAs
void buildSelectionConditions(ExportRunState& run);                   // from arrExported
void removeOtherTablesAndViews(ExportRunState& run);                  // keep the export's tables
void readSelpaAuDistricts(ExportRunState& run);
void pruneStatusRows(ExportRunState& run);
void fillExportFileInfo(ExportRunState& run);
void dropCatalogueAndDirectory(ExportRunState& run);
void pruneBlockGrantLeas(ExportRunState& run);
void pruneDataTables(ExportRunState& run);
void pruneNotesAndContacts(ExportRunState& run);

// Helpers of the steps.
// Runs a statement on a table of the copy when the copy has the table (the
// name is taken from the copy's schema and quoted); false when it has not.
bool executeOnTable(ExportRunState& run, const QString& table, const QString& sqlBeforeName,
                    const QString& sqlAfterName, const std::vector<platform::Value>& params = {});
bool copyHasTable(ExportRunState& run, const QString& table);
// The columns, taken together, equal one of the rows of whole numbers: the
// rows go into a temporary table of the copy's connection (outside the
// copy's file), keyed and indexed, so that the test stays quick however many
// rows there are. The column names must be those of the table the condition
// is used on, unqualified.
SqlCondition rowInKeyTable(ExportRunState& run, const QStringList& columns,
                           const std::vector<std::vector<platform::Value>>& rows);
// DELETE FROM table WHERE condition, when the copy has the table.
bool deleteWhere(ExportRunState& run, const QString& table, const SqlCondition& condition);

} // namespace exchange
