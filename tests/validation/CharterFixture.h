#pragma once

#include "RuleTestSupport.h"

#include <QStringList>

namespace ruleforge::testing {

// Column names of the charter screens, spelt out from their naming scheme:
// the stem, each of the four grade spans, then each ending in turn
// (`RegularADA_GradesTKTO3_CB_Res`); `Cds` columns take the short span
// (`Cds4TO6_NRes`).
QStringList spanColumns(const QString& stem, const QStringList& endings = {QString()});
// `NCBAdaTKTO3`, `NCBAdaGrades4TO6`, `NCBAdaGrades7TO8`, `NCBAdaGrades9TO12`.
QStringList notEligibleAdaColumns();

// The columns of the all-charter-district screen's lines (its record and
// track rows), of its record, and of the charter attendance screen's record,
// track rows and rows by district of residence.
QStringList allCharterDistrictLineColumns();
QStringList allCharterDistrictRecordColumns();
QStringList charterAttendanceRecordColumns();
QStringList charterAttendanceTrackColumns();
QStringList charterAllocationColumns();
// The charter funded ADA screen's record, track rows (which add `TrackNumber`
// and the program boxes) and rows by district of residence (which add the
// program boxes; their names are text columns).
QStringList fundedAdaRecordColumns();
QStringList fundedAdaLineColumns();
QStringList fundedAdaBoxColumns();
// The county-operated charter screen's record and track rows.
QStringList countyCharterRecordColumns();
QStringList countyCharterTrackColumns();
// The charter basic aid supplement screen's lines.
QStringList basicAidLineColumns();

// A record of keyOf(schoolId) with every one of `columns` Null.
Row blankRow(const QStringList& columns, int schoolId = 1);

// A fresh installation with fixture tables of the charter screens: the key
// columns, then the given columns.
class CharterFixture : public InstallationFixture {
protected:
    static constexpr int School = 1;

    void createTable(const QString& table, const QStringList& numberColumns, const QStringList& textColumns = {});
    void dropTable(const QString& table);
    // The track and allocation tables of both screens (with their record
    // tables when `withRecordTables`).
    void createAllCharterDistrictTables(bool withRecordTables = false);
    void createCharterAttendanceTables(bool withRecordTables = false);
    void createFundedAdaTables(bool withRecordTables = false);
    void createCountyCharterTables(bool withRecordTables = false);
    // The school's directory row of `year`.
    void addDirectoryRow(const Value& charterType, int year = 2017);
    // A row of `table` with the record's key and the given values.
    void addRow(const QString& table, const Row& values, int year = 2017);
};

} // namespace ruleforge::testing
