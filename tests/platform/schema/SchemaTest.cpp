#include "SqliteFile.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"
#include "tests/support/FreshInstallation.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using Names = std::vector<std::string>;

class Schema : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        db = std::make_unique<SqliteFile>(installation.databasePath());
    }

    tests::FreshInstallation installation;
    std::unique_ptr<SqliteFile> db;
};

TEST_F(Schema, HasEveryTableTheProgramReads)
{
    const Names expected{"KIV_LEAS", "ReportPeriod", "CONTACTS", "OZR_MULV_FORMS", "LEA_FORMS_STATUS",
                         "PY_CORRECTION_REASON", "ComponentType", "ComponentConfiguration", "Error_Log",
                         "MULV_FORM_NOTES", "MulvLeaNotes", "EXPORT_FILE_INFO", "ImportContactInfo",
                         "MULV_FORM_GROUP_CERT"};
    const Names tables = db->tables();
    for (const std::string& table : expected)
        EXPECT_NE(std::find(tables.begin(), tables.end(), table), tables.end()) << table;
}

// The summary reports read these views by name, with the filter and grouping
// columns their queries name.
TEST_F(Schema, HasTheSummaryViewsWithTheirFilterAndGroupingColumns)
{
    const auto views = db->rows("SELECT name FROM sqlite_schema WHERE type = 'view' AND name = 'ATT_SD_Summary'");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_NO_THROW(db->rows("SELECT county_id, county_name, school_district_id, school_district_name, fiscal_year, "
                             "period_id, ELEM_REGSCHL_GRADE1TO3, HIGH_REGSCHL_GRADE9TO12, ADA_TOT, ADAForTransK "
                             "FROM ATT_SD_Summary"));
}

// Rows of these tables are inserted by position, so their column order is
// part of their contract.
TEST_F(Schema, PositionalTablesKeepTheirColumnOrder)
{
    const std::vector<std::pair<std::string, Names>> cases{
        {"Error_Log",
         {"FiscalYear", "PeriodID", "CountyID", "SchoolDistrictID", "SchoolID", "TableName", "FieldName",
          "WhereClause", "ErrorCheck", "FormNum", "Type", "EntityID", "LineName", "ErrorMsg", "ErrorType",
          "WhereClauseDescription", "ResCountyID", "ResSchoolID"}},
        {"EXPORT_FILE_INFO",
         {"FORM_GROUP_NAME", "FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID",
          "SCHOOL_NAME", "SCHOOL_DISTRICT_NAME", "CERTIFICATE", "CERTIFIED_DATE", "CONTACT", "PHONE", "FAX",
          "EMAIL", "IMPORTED"}},
    };
    for (const auto& [table, columns] : cases)
        EXPECT_EQ(db->columnNames(table), columns) << table;
}

// Key order decides how rows are found and how certificate keys are built.
TEST_F(Schema, PrimaryKeysStandInTheirOrder)
{
    const std::vector<std::pair<std::string, Names>> cases{
        {"LEA_FORMS_STATUS", {"FORM_NO", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "PERIOD_ID", "FISCAL_YEAR"}},
        {"KIV_LEAS", {"FISCAL_YEAR", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"}},
        {"MULV_FORM_NOTES",
         {"county_id", "school_district_id", "school_id", "fiscal_year", "period_id", "form_name"}},
        {"MulvLeaNotes", {"County_id", "School_District_id", "SCHOOL_ID", "Fiscal_Year", "period_id", "TYPE"}},
        {"ImportContactInfo", {"county_id", "school_district_id", "school_id", "FISCAL_YEAR", "PERIOD_ID"}},
        {"EXPORT_FILE_INFO",
         {"FORM_GROUP_NAME", "FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"}},
        {"ComponentConfiguration", {"ComponentTypeID", "Fiscal_Year", "Period_ID"}},
        {"OZR_MULV_FORMS", {"FORM_NO"}},
        {"CONTACTS", {"id"}},
        {"PY_CORRECTION_REASON", {"PY_REASON_CODE"}},
        {"ATT_CS_BG_U",
         {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "RES_COUNTY_ID",
          "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"}},
    };
    for (const auto& [table, keys] : cases)
        EXPECT_EQ(db->keyColumns(table), keys) << table;
}

// The data layer maps declared types to value kinds, and the old database
// compared every text without case; a stray VARCHAR or a text column without
// NOCASE would silently change both. DECIMAL marks the exact-numeric amounts
// whose digits the text import holds to limits.
TEST_F(Schema, DeclaresOnlyLogicalTypesAndTextsWithoutCase)
{
    const std::regex logical(R"(INTEGER|DOUBLE|DECIMAL|BOOLEAN|DATETIME|TEXT\(\d+\))");
    for (const std::string& table : db->tables()) {
        for (const SqliteFile::ColumnInfo& column : db->columns(table)) {
            SCOPED_TRACE(table + "." + column.name);
            EXPECT_TRUE(std::regex_match(column.declaredType, logical)) << column.declaredType;
            if (column.declaredType.starts_with("TEXT")) {
                EXPECT_EQ(db->collation(table, column.name), "NOCASE");
            }
        }
    }
}

TEST_F(Schema, TextComparesWithoutCase)
{
    EXPECT_EQ(db->integer("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = 'att_sd'"), 21);
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM ComponentType WHERE ComponentTypeName = 'VALIDATE'"), 1);
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE STAT_TYPE = 'open'"),
              db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN'"));
    EXPECT_GT(db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE STAT_TYPE = 'open'"), 0);

    // Contact names are unique whatever their case.
    std::string message;
    EXPECT_FALSE(db->tryExecute("INSERT INTO CONTACTS (CONTACT) VALUES ('DANA WHITFIELD')", &message));
    EXPECT_NE(message.find("UNIQUE"), std::string::npos) << message;
}

TEST_F(Schema, StatusRowsAreUniquePerScreenLeaYearAndPeriod)
{
    const std::string insert = "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR) VALUES (21, 51, 61010, 0, 2, 2017)";
    ASSERT_TRUE(db->tryExecute(insert));
    EXPECT_FALSE(db->tryExecute(insert));

    // A new status row starts without a reason, not corrected.
    const auto row = db->rows("SELECT PY_REASON_CODE, PY_FORMS_CORRECTED FROM LEA_FORMS_STATUS");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(std::get<long long>(row[0][0]), 0);
    EXPECT_EQ(std::get<std::string>(row[0][1]), "No");
}

// The status reports read the directory and the status rows through the
// views kiv and Status, by these columns.
TEST_F(Schema, StatusReportViewsShowTheDirectoryAndTheStatusRows)
{
    std::string message;
    EXPECT_TRUE(db->tryExecute("SELECT FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME, SCHOOL_ID, "
                               "SCHOOL_NAME, STAT_TYPE, CS_BA_CHARTER_FILL_BY_DIST, AU_COUNTY, SELPA_NAME, "
                               "SELPA_DISTRICTREGION FROM kiv", &message)) << message;
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM kiv"), db->integer("SELECT COUNT(*) FROM KIV_LEAS"));
    ASSERT_TRUE(db->tryExecute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD) VALUES (507, 51, 61040, 5130031, 2, 2017, 4)"));
    EXPECT_EQ(db->integer("SELECT NUM_RECORD FROM Status WHERE FORM_NO = 507 AND COUNTY_ID = 51 AND "
                          "SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5130031 AND PERIOD_ID = 2 AND FISCAL_YEAR = 2017"),
        4);
}

// The migrant certification stores its check box value 1; the screen tests
// read the Yes/No column back as -1.
TEST_F(Schema, MigrantPopulationHoldsYesAsMinusOne)
{
    const std::string where = " WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0";
    const std::vector<std::pair<int, int>> cases{{1, -1}, {0, 0}, {-1, -1}, {2, -1}};
    for (const auto& [written, stored] : cases) {
        ASSERT_TRUE(db->tryExecute("UPDATE KIV_LEAS SET MigrantPopulation = " + std::to_string(written) + where));
        EXPECT_EQ(db->integer("SELECT MigrantPopulation FROM KIV_LEAS" + where), stored) << written;
    }
}

// The program's connections read no double-quoted name as a text: every view
// of the schema, and every statement that fires one of its triggers, must
// prepare on such a connection (SQLite resolves their names only then), so
// that each text in them stands in single quotes.
TEST_F(Schema, EveryViewAndTriggerPreparesOnTheProgramsConnection)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    const auto prepares = [&connection](const QString& sql) {
        try {
            platform::db::Statement statement(connection, sql);
            return std::string();
        } catch (const platform::db::DbError& error) {
            return sql.toStdString() + ": " + error.what();
        }
    };
    int views = 0;
    for (const SqliteFile::Row& row : db->rows("SELECT name FROM sqlite_schema WHERE type = 'view'")) {
        const QString view = QString::fromStdString(std::get<std::string>(row[0]));
        EXPECT_EQ(prepares(QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(view)), "");
        ++views;
    }
    int triggered = 0;
    for (const SqliteFile::Row& row : db->rows("SELECT DISTINCT tbl_name FROM sqlite_schema WHERE type = 'trigger'")) {
        const std::string table = std::get<std::string>(row[0]);
        const QString quoted = platform::db::quoteIdentifier(QString::fromStdString(table));
        QStringList assignments;
        for (const std::string& column : db->columnNames(table)) {
            const QString name = platform::db::quoteIdentifier(QString::fromStdString(column));
            assignments << name + QStringLiteral(" = ") + name;
        }
        EXPECT_EQ(prepares(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted)), "");
        EXPECT_EQ(prepares(QStringLiteral("UPDATE %1 SET %2").arg(quoted, assignments.join(QStringLiteral(", ")))), "");
        EXPECT_EQ(prepares(QStringLiteral("DELETE FROM %1").arg(quoted)), "");
        ++triggered;
    }
    EXPECT_GT(views, 0);
    EXPECT_GT(triggered, 0);
}

} // namespace
