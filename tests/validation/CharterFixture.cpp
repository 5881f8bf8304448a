/*
 * Builds the column names, scratch tables and rows that tests of the charter screens work on. The
 * list functions combine stems, grade spans and endings, and the same lists serve blankRow, which
 * makes a record of Nulls, and createTable, which defines a matching table, so the two agree on
 * names. The create methods replace a table outright, so they have to run before addRow fills it.
 * Rows go in under one fixed school key, and tests tell them apart by their other values.
 */
#include "CharterFixture.h"

namespace ruleforge::testing {

QStringList spanColumns(const QString& stem, const QStringList& endings)
{
    const bool shortSpans = stem == QLatin1String("Cds");
    const QStringList spans = shortSpans ? QStringList{"TKTO3", "4TO6", "7TO8", "9TO12"}
                                         : QStringList{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
    QStringList columns;
    // Endings form the outer loop, so the spans of one ending stay together: ADATotal with an
    // empty ending and _CB gives the four plain names first, then the four _CB names.
    for (const QString& ending : endings) {
        for (const QString& span : spans)
            columns << stem + (shortSpans ? "" : "_") + span + ending;
    }
    return columns;
}

// spanColumns cannot build these names: only the first span lacks Grades, and no underscore
// follows the stem, where it would give NCBAda_GradesTKTO3.
QStringList notEligibleAdaColumns()
{
    return {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12"};
}

namespace {

// Crosses four program stems with the four spans and the given endings: two endings give 32 names,
// four give 64.
QStringList charterProgramColumns(const QStringList& endings)
{
    QStringList columns;
    for (const char* stem : {"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"})
        columns << spanColumns(stem, endings);
    return columns;
}

// SiteType is the one text column among these, so callers that build a table take it out of the
// number list and pass it as text.
QStringList reportedLineColumns()
{
    return notEligibleAdaColumns() + QStringList{"ADA_TransK_GradesTKTO3", "SiteType"}
    + spanColumns("CourseBasedIndStudy") + spanColumns("CourseBasedIndStudyNotElig");
}

} // namespace

QStringList allCharterDistrictLineColumns()
{
    const QStringList endings{"_Res", "_CB_Res", "_NRes", "_CB_NRes"};
    return charterProgramColumns(endings) + spanColumns("Cds", endings);
}

QStringList allCharterDistrictRecordColumns()
{
    return allCharterDistrictLineColumns()
        + spanColumns("ADATotal", {"_Res", "_NRes", "_CB_Res", "_CB_NRes", "_NCB_Res", "_NCB_NRes"})
        + reportedLineColumns();
}

QStringList charterAttendanceRecordColumns()
{
    return charterProgramColumns({"", "_CB"}) + spanColumns("ADATotal", {"", "_CB", "_NCB"}) + reportedLineColumns();
}

QStringList charterAttendanceTrackColumns()
{
    return charterProgramColumns({"_Track", "_CB_Track"}) + QStringList{"TrackNumber"};
}

QStringList charterAllocationColumns()
{
    return charterProgramColumns({"", "_CB"});
}

QStringList fundedAdaLineColumns()
{
    QStringList columns;
    for (const char* stem :
        {"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366", "Other"})
        columns << spanColumns(stem, {"", "_CB"});
    return columns;
}

QStringList fundedAdaBoxColumns()
{
    return {"Other_Total", "Other_Opportunity", "Other_SpecializedSecondarySchools"};
}

QStringList fundedAdaRecordColumns()
{
    return fundedAdaLineColumns() + fundedAdaBoxColumns() + spanColumns("ADATotal", {"", "_CB", "_NCB"})
        + reportedLineColumns();
}

QStringList countyCharterRecordColumns()
{
    QStringList columns;
    for (const char* line : {"CountyGroupHomeInstitutionPupils", "JuvenileHallsHomesCamps", "Probation"}) {
        for (const char* part : {"Elementary", "High", "Total"}) {
            columns << QString(line) + part;
            columns << QString(line) + part + "_CB";
        }
    }
    // The empty part yields the overall figures TotalADA, TotalADA_CB and TotalADA_NCB.
    for (const char* part : {"Elementary", "High", ""}) {
        for (const char* ending : {"", "_CB", "_NCB"})
            columns << QString("TotalADA") + part + ending;
    }
    for (const char* line : {"ADAForTransK", "NCBAda", "CourseBasedIndStudy", "CourseBasedIndStudyNotElig"}) {
        for (const char* part : {"Elem", "High", "Total"}) {
            // Wrapping in QString compares the text, where two const char pointers would be
            // compared by address. The condition leaves out ADAForTransKHigh, so this block adds
            // 11 names, not 12.
            if (QString(line) != "ADAForTransK" || QString(part) != "High")
                columns << QString(line) + part;
        }
    }
    return columns << "SiteType";
}

QStringList countyCharterTrackColumns()
{
    QStringList columns;
    for (const char* line : {"CtySchlTutFund", "CtyGrpHome", "JuvHallsHomes", "CommSchlProbation"}) {
        // Each line gives three plain names, then the same three with Class in front, such as
        // CtyGrpHomeE and ClassCtyGrpHomeE: 24 names before TrackNumber.
        for (const char* prefix : {"", "Class"}) {
            for (const char* part : {"E", "H", "T"})
                columns << QString(prefix) + line + part;
        }
    }
    return columns << "TrackNumber";
}

QStringList basicAidLineColumns()
{
    return charterProgramColumns({"", "_CB"});
}

// Each column is set to Null explicitly, so the record has the field even where a test gives no
// value for it.
Row blankRow(const QStringList& columns, int schoolId)
{
    Row row = keyOf(schoolId);
    for (const QString& column : columns)
        row.emplace_back(column, Value::null());
    return row;
}

// Table and column names go into the SQL unquoted, so they have to be plain identifiers. A name
// given in both lists would be defined twice and the CREATE TABLE would fail.
void CharterFixture::createTable(const QString& table, const QStringList& numberColumns, const QStringList& textColumns)
{
    // The key carries no PRIMARY KEY or UNIQUE constraint, which lets one school hold several
    // track or allocation rows.
    QStringList definitions{"Fiscal_Year INTEGER", "Period_ID INTEGER", "County_ID INTEGER",
        "School_District_ID INTEGER", "School_ID INTEGER"};
    for (const QString& column : textColumns)
        definitions << column + " TEXT";
    for (const QString& column : numberColumns)
        definitions << column + " DOUBLE";
    // The schema may hold the table with its key only: the fixture's own columns replace it.
    db.execute(QString("DROP TABLE IF EXISTS %1").arg(table));
    db.execute(QString("CREATE TABLE %1 (%2)").arg(table, definitions.join(", ")));
}

void CharterFixture::createAllCharterDistrictTables(bool withRecordTables)
{
    createTable("AttCsACDTrack", allCharterDistrictLineColumns() + QStringList{"TrackNumber"});
    if (withRecordTables) {
        QStringList numbers = allCharterDistrictRecordColumns();
        // Without this, SiteType would be defined both as TEXT and as DOUBLE.
        numbers.removeAll("SiteType");
        createTable("AttCsACD", numbers, {"SiteType"});
    }
}

void CharterFixture::createCharterAttendanceTables(bool withRecordTables)
{
    createTable("AttCsTrack", charterAttendanceTrackColumns());
    createTable("AttCsADAAllocation", charterAllocationColumns(), {"Res_County_Name", "Res_School_District_Name"});
    if (withRecordTables) {
        QStringList numbers = charterAttendanceRecordColumns();
        numbers.removeAll("SiteType");
        createTable("AttCs", numbers, {"SiteType"});
    }
}

void CharterFixture::createFundedAdaTables(bool withRecordTables)
{
    createTable("AttCsFundADATrack", fundedAdaLineColumns() + fundedAdaBoxColumns() + QStringList{"TrackNumber"});
    createTable("AttCsFundADAAllocation", fundedAdaLineColumns() + fundedAdaBoxColumns(),
        {"ResCountyName", "ResSchoolDistName"});
    if (withRecordTables) {
        QStringList numbers = fundedAdaRecordColumns();
        numbers.removeAll("SiteType");
        createTable("AttCsFundADA", numbers, {"SiteType"});
    }
}

void CharterFixture::createCountyCharterTables(bool withRecordTables)
{
    createTable("AttCoeCsTrack", countyCharterTrackColumns());
    if (withRecordTables) {
        QStringList numbers = countyCharterRecordColumns();
        numbers.removeAll("SiteType");
        createTable("AttCoeCs", numbers, {"SiteType"});
    }
}

// There is no IF EXISTS here, so dropping a table that is not there is an SQL error.
void CharterFixture::dropTable(const QString& table)
{
    db.execute("DROP TABLE " + table);
}

// Adds to the directory without clearing it, so a test that wants another type or year in place of
// the first deletes from KIV_LEAS beforehand.
void CharterFixture::addDirectoryRow(const Value& charterType, int year)
{
    insert("KIV_LEAS",
        {{"FISCAL_YEAR", year}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District}, {"SCHOOL_ID", School},
            {"LEA_TYPE", 4}, {"CHARTER_ID", "Y"}, {"STAT_TYPE", "OPEN"}, {"CHARTER_TYPE", charterType}});
}

// The caller's values are merged last, over the key and the year. Columns they do not name are
// stored as NULL.
void CharterFixture::addRow(const QString& table, const Row& values, int year)
{
    insert(table, with(with(keyOf(School), {{"Fiscal_Year", year}}), values));
}

} // namespace ruleforge::testing
