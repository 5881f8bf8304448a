/*
 * Checks the statement that BuildAllocationReportQuery makes for a form code, first as text and
 * then by running it. The builder takes the table name by reference and may replace it, so each
 * test passes a variable and the first one compares it afterwards. ReportQueryRows adds rows that
 * would change the counts if a join repeated the directory row, a year were not filtered or a
 * school were left out. A statement and its parameters belong together and are handed to
 * getNewRecordSet as a pair.
 */
#include "printing/BuildAllocationReportQuery.h"

#include "platform/db/Recordset.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

namespace printing_test {

namespace {

using printing::modMain::BuildAllocationReportQuery;
using printing::modMain::ReportQuery;

// Fixes year 2017, county 19, period 2, district 64733 and school 0, the keys of the rows that the
// tests below look for. The table argument is both input and output.
ReportQuery build(const QString& form, QString& table, qint16 kind = 1, qint16 taxType = 0)
{
    return BuildAllocationReportQuery(form, table, 2017, 19, 2, 64733, 0, kind, taxType);
}

} // namespace

TEST(ReportQueryTest, EachFormGetsItsStatementAndTheCharterFormsTheirTrackAndAllocationTables)
{
    struct Case {
        const char* form;
        const char* table;
        qint16 kind;
        const char* tableAfter;
        const char* contains; // empty: the empty statement
    };
    // Form codes match in any letter case, but a leading blank is not trimmed. For the charter
    // forms the kind picks the source: ATTCS keeps its own table for 1, switches to ATTCSTRACK for
    // 2 and to ATTCSADAALLOCATION for 3, and gives an empty statement for 999. ATTCSACD has a
    // track table but nothing for 3. Forms listed with the table "ignored" name their tables
    // themselves and leave the argument as it was.
    const std::vector<Case> cases{
        {"ATT_SD", "ATT_SD", 0, "ATT_SD", "SELECT *"},
        {"att_sd", "ATT_SD", 0, "ATT_SD", "FROM \"ATT_SD\", kiv_leas"},
        {" ATTCS", "AttCs", 2, "AttCs", "SELECT *"}, // a blank before the code: the default
        {"AttCs", "AttCs", 1, "AttCs", "AS CeaseYN"},
        {"ATTCS", "AttCs", 2, "ATTCSTRACK", "'Track A'"},
        {"ATTCS", "AttCs", 3, "ATTCSADAALLOCATION", "FROM \"ATTCSADAALLOCATION\""},
        {"ATTCSACD", "AttCsACD", 2, "ATTCSACDTRACK", "'Track E'"},
        {"ATTCSACD", "AttCsACD", 3, "AttCsACD", ""},
        {"ATTCOECS", "AttCoeCs", 3, "AttCoeCs", ""},
        {"ATTCSFUNDADA", "AttCsFundADA", 1, "AttCsFundADA", "AS Other_SpecializedYN"},
        {"ATTCSFUNDADA", "AttCsFundADA", 3, "ATTCSFUNDADAALLOCATION", "SELECT *"},
        {"ATTCSFUNDADA", "AttCsFundADA", 0, "AttCsFundADA", ""},
        {"ATTCS", "AttCs", 999, "AttCs", ""},
        {"CharterStatus", "CharterStatus", 0, "CharterStatus", "AS IsMultiYN"},
        {"TAX", "Tax", 0, "Tax", "'School District') AS TaxType"},
        {"SENPSLCI", "SENPSLCI", 0, "SENPSLCI", "' (User Added)'"},
        {"AICF", "AICF", 0, "AICF", "AS AICFParticipation"},
        {"ATTCOEDISTFUNDADA", "AttCoeDistFundADA", 0, "AttCoeDistFundADA", "AS Tuition_Rate2_YN"},
        {"NSS", "NSS", 0, "NSS", "AS EdCodeNSHSPY"},
        {"SELPAADAALLOC", "ignored", 0, "ignored", "INNER JOIN SelpaADAAlloc"},
        {"SPEDTAXALLOC", "ignored", 0, "ignored", "KIV_LEAS.LEA_TYPE = 5"},
        {"BRL_SD_CSP_NEW", "ignored", 0, "ignored", "SELECT DISTINCT SCHOOL_DISTRICT_ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " kind " + std::to_string(c.kind));
        // A fresh variable for each case, because the call may overwrite it.
        QString table = QString::fromLatin1(c.table);
        const ReportQuery query = build(QString::fromLatin1(c.form), table, c.kind);
        EXPECT_EQ(table, QString::fromLatin1(c.tableAfter));
        // An empty expected text stands for an empty statement, so the checks on text and
        // parameters are skipped.
        if (!*c.contains) {
            EXPECT_TRUE(query.isEmpty()) << query.sql.toStdString();
            continue;
        }
        EXPECT_TRUE(query.sql.contains(QString::fromLatin1(c.contains))) << query.sql.toStdString();
        // Values are parameters, never part of the text.
        EXPECT_FALSE(query.sql.contains(u"64733")) << query.sql.toStdString();
        EXPECT_FALSE(query.params.empty());
    }
}

class ReportQueryRows : public PrintingFixture {
protected:
    // Appends to the base schema, whose tables must exist before these inserts. The 2016 small
    // school row must not turn up in a 2017 result, and the two class size lines share every key
    // but the grade.
    QString schema() const override
    {
        return PrintingFixture::schema()
            + QStringLiteral(
                "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, LEA_TYPE) "
                "VALUES (2017, 19, 64733, 67, 'Granite Small', 4), (2017, 19, 64733, 68, 'Slate Small', 4);"
                "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN, "
                "CYOrPYFundingNSES, EdCodeNSES) VALUES (2017, 2, 19, 64733, 67, 1, 1, '42280'), "
                "(2017, 2, 19, 64733, 68, 0, 0, '42281'), (2016, 2, 19, 64733, 67, 1, 1, 'old');"
                "INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, "
                "full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE) VALUES (64733, 19, 2017, 2, 0, 'K', 0, 30, 2), "
                "(64733, 19, 2017, 2, 0, 'O', 1, 31, 1);");
    }
};

TEST_F(ReportQueryRows, TheStatementsSelectTheLeasRowsOnceWithTheDirectorysIds)
{
    // The directory holds the district for two years: its row still comes once.
    QString table = QStringLiteral("ATT_SD");
    ReportQuery query = build(QStringLiteral("ATT_SD"), table);
    auto rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    // Stops on a wrong count, since the values below are read from the current row.
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->value(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 1234.5);
    EXPECT_EQ(rows->value(QStringLiteral("school_district_name")).toString(), u"Quarry Hill Unified");
    EXPECT_EQ(rows->value(QStringLiteral("kiv_leas.county_id")).toLong(), 19);
    EXPECT_EQ(rows->value(QStringLiteral("kiv_leas.school_id")).toLong(), 0);

    // The small schools: every school of the district, whatever the school asked for.
    table = QStringLiteral("NSS");
    // No small school row has the id 12345, yet both 67 and 68 must come back.
    query = BuildAllocationReportQuery(QStringLiteral("NSS"), table, 2017, 19, 2, 64733, 12345, 0, 0);
    rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    ASSERT_EQ(rows->recordCount(), 2);
    // Sorting fixes which school comes first, so the checks don't depend on the order the
    // statement returns. moveFirst then puts the cursor on school 67.
    rows->setSort(QStringLiteral("SCHOOL_ID"));
    rows->moveFirst();
    // The stored flag 1 reads "Yes" and 0 reads "No". The other flag decides the column of the
    // code: for school 67 it is 1 and 42280 stands under CY, for school 68 it is 0 and 42281
    // stands under PY with CY empty.
    EXPECT_EQ(rows->value(QStringLiteral("FundAsNSSYN")).toString(), u"Yes");
    EXPECT_EQ(rows->value(QStringLiteral("EdCodeNSESCY")).toString(), u"42280");
    EXPECT_EQ(rows->value(QStringLiteral("kiv_leas.school_id")).toLong(), 67);
    rows->moveNext();
    EXPECT_EQ(rows->value(QStringLiteral("FundAsNSSYN")).toString(), u"No");
    EXPECT_EQ(rows->value(QStringLiteral("EdCodeNSESPY")).toString(), u"42281");
    EXPECT_EQ(rows->value(QStringLiteral("EdCodeNSESCY")).toString(), u"");

    // The class size penalties: the one distinct key of the LEA's lines.
    query = build(QStringLiteral("BRL_SD_CSP_NEW"), table);
    rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    // The lines for grades K and O differ in grade and sizes but not in the selected key, so
    // DISTINCT folds the two into one.
    EXPECT_EQ(rows->recordCount(), 1);
}

} // namespace printing_test
