// Speed of the charter screens' edit checks, each on a database of its own:
// an all-charter-district record with five tracks, and a charter attendance
// record with five tracks and 50 districts of residence. Times are per check.
#include "validation/modAttendanceCharter.h"
#include "validation/modGeneralRoutines.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

using platform::Value;
using platform::db::Connection;
using platform::db::FieldDefinition;
using platform::db::OpenMode;
using platform::db::Recordset;

// These three numbers key the directory row, the rows of addTable and the record of recordOf. They
// must agree for the rows to belong to the record being checked.
constexpr int County = 7;
constexpr int District = 12345;
constexpr int School = 1;

// Builds stem, span and ending into column names, four for each ending: RegularADA with _CB gives
// RegularADA_GradesTKTO3_CB and so on. The stem Cds is spelled differently, without underscore or
// the word Grades: mid(6) cuts GradesTKTO3 to TKTO3, giving CdsTKTO3_Res.
QStringList spanColumns(const QString& stem, const QStringList& endings)
{
    const bool cds = stem == QLatin1String("Cds");
    QStringList columns;
    for (const QString& ending : endings) {
        for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
            columns << stem + (cds ? QString(span).mid(6) : "_" + QString(span)) + ending;
    }
    return columns;
}

// Yields stems times endings times four names: the five stems and four endings of the all-charter
// check make 80 columns.
QStringList programColumns(const QStringList& stems, const QStringList& endings)
{
    QStringList columns;
    for (const QString& stem : stems)
        columns << spanColumns(stem, endings);
    return columns;
}

const QStringList charterStems{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"};
// These go into the record and not into the tables. The NCBAda names are written out because they
// fit no pattern of spanColumns: the first lacks the word Grades that the other three have.
const QStringList reportedColumns
    = QStringList{"ADA_TransK_GradesTKTO3", "NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12"}
    + spanColumns("CourseBasedIndStudy", {""}) + spanColumns("CourseBasedIndStudyNotElig", {""});

// A database with the charter tables that the rules read, and the school's directory row.
class CharterDatabase {
public:
    // The connection string is shared by the whole process, so constructing a second
    // CharterDatabase points the rules at the new one. Each benchmark creates its database before
    // its first check for this reason.
    CharterDatabase()
    {
        if (!m_folder.isValid())
            throw std::runtime_error("no temporary folder");
        m_connection.open(m_folder.filePath("bench.db"), OpenMode::CreateIfMissing);
        m_connection.execute("CREATE TABLE KIV_LEAS (FISCAL_YEAR INTEGER, COUNTY_ID INTEGER, "
                             "SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, CHARTER_TYPE INTEGER)");
        m_connection.execute("INSERT INTO KIV_LEAS VALUES (2017, ?, ?, ?, 7)", {County, District, School});
        ruleforge::modGeneralRoutines::SetCurrentConnectionString("Data Source=" + m_folder.filePath("bench.db"));
    }

    // `rows` rows of `table` for the school, every figure 1 (so every total differs from the record's 2).
    void addTable(const QString& table, const QStringList& columns, int rows, const QStringList& texts = {})
    {
        // The INSERT below names no columns, so the values must follow the order of these
        // definitions: five keys, then the texts, then the figures.
        QStringList definitions{"Fiscal_Year INTEGER", "Period_ID INTEGER", "County_ID INTEGER",
            "School_District_ID INTEGER", "School_ID INTEGER"};
        QStringList marks;
        for (const QString& column : texts)
            definitions << column + " TEXT";
        for (const QString& column : columns) {
            definitions << column + " DOUBLE";
            marks << "1";
        }
        m_connection.execute(QString("CREATE TABLE %1 (%2)").arg(table, definitions.join(", ")));
        for (int row = 0; row < rows; ++row) {
            QStringList values{
                "2017", "2", QString::number(County), QString::number(District), QString::number(School)};
            // The row number makes the texts differ between rows: 'Name 0', 'Name 1' and so on.
            // All text columns of one row get the same value.
            for (int i = 0; i < texts.size(); ++i)
                values << QString("'Name %1'").arg(row);
            // With one text and two figures the first row becomes 2017, 2, 7, 12345, 1, 'Name 0',
            // 1, 1.
            m_connection.execute(QString("INSERT INTO %1 VALUES (%2)").arg(table, (values + marks).join(", ")));
        }
    }

private:
    // Declared before the connection, so the connection is destroyed first and the folder is
    // removed after the database file is closed.
    QTemporaryDir m_folder;
    Connection m_connection;
};

// The screen's record: every figure 2, the site type "Site-based".
std::unique_ptr<Recordset> recordOf(const QStringList& columns)
{
    std::vector<FieldDefinition> fields;
    for (const char* key : {"Fiscal_Year", "Period_ID", "County_ID", "School_District_ID", "School_ID", "SiteType"})
        fields.emplace_back(key);
    for (const QString& column : columns)
        fields.emplace_back(column);
    auto record = Recordset::createInMemory(fields);
    record->addNew();
    // Set by position, so the order must match the key names in the field list above.
    const std::vector<Value> key{2017, 2, County, District, School, QString("Site-based")};
    for (std::size_t i = 0; i < key.size(); ++i)
        record->setValue(int(i), key[i]);
    for (const QString& column : columns)
        record->setValue(column, 2.0);
    record->update();
    // Puts the record on its one row, where the rules read it through the reference they are
    // given.
    record->moveFirst();
    return record;
}

// Fails the run when the check ends in the unexpected-error row (a fixture
// column missing), which would time the wrong thing.
void requireFullRun(const std::shared_ptr<Recordset>& failures)
{
    // The error row is looked for at the end of the list. Both table names, ATTCS and ATTCSACD,
    // begin with the tested prefix, so one test serves both checks. It counts on the fixtures
    // producing failures: five track rows of 1 add up to 5 where the record has 2.
    failures->moveLast();
    if (failures->value("FieldName").toString().startsWith("ATTCS"))
        throw std::runtime_error("the check ended in its unexpected-error row");
}

void AllCharterDistrictCheck(benchmark::State& state)
{
    const QStringList endings{"_Res", "_CB_Res", "_NRes", "_CB_NRes"};
    const QStringList lines = programColumns(charterStems + QStringList{"Cds"}, endings);
    CharterDatabase database;
    database.addTable("AttCsACDTrack", lines + QStringList{"TrackNumber"}, 5);
    // The record needs more than the track table: 80 program columns, 24 totals and 13 reported
    // ones, besides its six key fields.
    const auto record = recordOf(lines
        + spanColumns("ADATotal", {"_Res", "_NRes", "_CB_Res", "_CB_NRes", "_NCB_Res", "_NCB_NRes"}) + reportedColumns);
    ruleforge::modGeneralRoutines::SetCurrentTableName("ATTCSACD");
    // An untimed check first, so a missing column stops the benchmark before a misleading time is
    // taken.
    requireFullRun(ruleforge::modAttendanceCharter::RulesATTCSACD(*record, nullptr));
    for (auto _ : state)
        benchmark::DoNotOptimize(ruleforge::modAttendanceCharter::RulesATTCSACD(*record, nullptr));
}

void CharterAttendanceCheck(benchmark::State& state)
{
    const QStringList lines = programColumns(charterStems, {"", "_CB"});
    CharterDatabase database;
    // The track table has names ending in _Track, while the allocation table below uses the
    // record's own column names.
    database.addTable(
        "AttCsTrack", programColumns(charterStems, {"_Track", "_CB_Track"}) + QStringList{"TrackNumber"}, 5);
    // The two text columns tell the 50 districts of residence apart.
    database.addTable("AttCsADAAllocation", lines, 50, {"Res_County_Name", "Res_School_District_Name"});
    const auto record = recordOf(lines + spanColumns("ADATotal", {"", "_CB", "_NCB"}) + reportedColumns);
    // The table name is process-wide state too, left over from the other benchmark if not set
    // again here.
    ruleforge::modGeneralRoutines::SetCurrentTableName("ATTCS");
    requireFullRun(ruleforge::modAttendanceCharter::RulesATTCS(*record, nullptr));
    for (auto _ : state)
        benchmark::DoNotOptimize(ruleforge::modAttendanceCharter::RulesATTCS(*record, nullptr));
}

BENCHMARK(AllCharterDistrictCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(CharterAttendanceCheck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
