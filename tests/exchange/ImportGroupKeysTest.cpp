#include "tests/exchange/ExportFixture.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include <functional>

namespace {

class ImportGroupKeysTest : public tests::ExportFixture {
protected:
    std::unique_ptr<platform::db::Recordset> rows(const QString& table, qint32 district)
    {
        return core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM ") + table
                + QStringLiteral(" WHERE COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = 2017 AND PERIOD_ID = 2"),
            {district});
    }
    qint32 key(const QString& table, qint32 district)
    {
        auto read = rows(table, district);
        return read->recordCount() && read->hasField(QStringLiteral("CERT_KEY")) ? entry::modCOE::GetGroupCertKey(*read,
                   QStringLiteral(" Order by ") + (table == QLatin1String("InfantFundingAllocation")
                           ? QStringLiteral("FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId")
                           : QStringLiteral("FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID")))
                                   : 0;
    }
};

TEST_F(ImportGroupKeysTest, InfantFundingJoinsTheKeysOfItsTablesAndCountsItsMainRecordOnce)
{
    execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "InOpTotal) VALUES (2017, 2, 51, 61010, 0, 12.5)"));
    for (qint32 selpa : {61020, 61030, 61040})
        execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, SelpaAuDist, P1AllocDIS, CERT_KEY) VALUES (2017, 2, 51, 61010, 0, ?, 1.5, ?)"),
            {selpa, selpa - 61000});
    // Rows of another district do not count.
    execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, SelpaAuDist, CERT_KEY) VALUES (2017, 2, 51, 61020, 0, 61010, 5)"));

    auto main = rows(QStringLiteral("InfantFunding"), 61010);
    qint32 count = -1;
    const qint32 number = exchange::getInfantFundingGroupCertKey(*screen, *main, count);
    EXPECT_EQ(count, 4);
    const qint32 allocation = key(QStringLiteral("InfantFundingAllocation"), 61010);
    ASSERT_NE(allocation, 0);
    QString text = QString::number(allocation);
    if (const qint32 mainKey = key(QStringLiteral("InfantFunding"), 61010))
        text.prepend(QString::number(mainKey));
    EXPECT_EQ(number, core::clsMyCRC32().GetCRC32(text));
    EXPECT_NE(number, allocation); // the checksum of the key text, also for one key

    // Main rows alone: the one main record.
    auto other = rows(QStringLiteral("InfantFunding"), 61010);
    execute(QStringLiteral("DELETE FROM InfantFundingAllocation"));
    exchange::getInfantFundingGroupCertKey(*screen, *other, count);
    EXPECT_EQ(count, 1);
}

// The three routines no program selects, each over tables of its own: a
// charter school's main and track rows, a county office's attendance and adult
// education rows, a small ROC/P's school row with the ADA rows of every school
// of its district. The tables this installation lacks are made here, AeCoe
// with a line key in place of the residence (AttCoe is the schema's, with its
// CERT_KEY).
TEST_F(ImportGroupKeysTest, TheUnselectedRoutinesJoinTheKeysOfTheirOwnTables)
{
    execute("DROP TABLE IF EXISTS AeCoe"); // the schema's, keyed by residence
    for (const char* table : {"AeCoe", "ROCPSCHOOLADA"})
        execute(QStringLiteral("CREATE TABLE %1 (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, "
                               "COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, "
                               "Line INTEGER NOT NULL, CERT_KEY INTEGER, PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, Line))")
                    .arg(QLatin1String(table)));
    execute("CREATE TABLE RocpSchool (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, COUNTY_ID INTEGER NOT "
            "NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, CERT_KEY INTEGER, PRIMARY KEY "
            "(FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID))");
    const char* keyColumns = "(FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID";
    auto insert = [&](const char* table, const char* extraColumns, qint32 district, qint32 school,
                      const QString& extraValues, qint32 certKey) {
        execute(QStringLiteral("INSERT INTO %1 %2%3, CERT_KEY) VALUES (2017, 2, 51, ?, ?%4, ?)")
                    .arg(QLatin1String(table), QLatin1String(keyColumns), QLatin1String(extraColumns), extraValues),
            {district, school, certKey});
    };
    insert("AttCs", "", 61040, 5130031, "", 101);
    insert("AttCsTrack", ", TrackNumber", 61040, 5130031, ", 2", -303);
    insert("AttCsTrack", ", TrackNumber", 61040, 5130031, ", 1", 202);
    insert("AttCsTrack", ", TrackNumber", 61040, 5130041, ", 1", 999); // another school
    insert("AttCsADAAllocation", ", RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID", 61040, 5130031, ", 51, 61040", 888);
    insert("AttCoe", "", 10512, 0, "", 404);
    insert("AeCoe", ", Line", 10512, 0, ", 1", 505);
    insert("AeCoe", ", Line", 10512, 0, ", 2", -606);
    insert("RocpSchool", "", 61010, 0, "", 707);
    insert("ROCPSCHOOLADA", ", Line", 61010, 5130041, ", 1", 808);
    insert("ROCPSCHOOLADA", ", Line", 61010, 5130051, ", 1", -909);
    insert("ROCPSCHOOLADA", ", Line", 61020, 0, ", 1", 111); // another district

    // The group key of a table's rows of the district, of one school or of all (-1).
    auto keyOf = [&](const QString& table, qint32 district, qint32 school) {
        auto read = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM ") + table
                + QStringLiteral(" WHERE COUNTY_ID = 51 AND FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND "
                                 "SCHOOL_DISTRICT_ID = ? AND (? = -1 OR SCHOOL_ID = ?)"),
            {district, school, school});
        return entry::modCOE::GetGroupCertKey(*read, app::modMain::GetSortOrder(*screen, table.toUpper()));
    };
    auto mainRows = [&](const QString& table, qint32 district, qint32 school) {
        return core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM ") + table
                + QStringLiteral(" WHERE COUNTY_ID = 51 AND FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND "
                                 "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {district, school});
    };
    const struct {
        const char* main;
        const char* further;
        qint32 district, school, furtherSchool;
        std::function<qint32(platform::db::Recordset&, qint32&)> routine;
        qint32 count;
    } cases[] = {
        {"AttCs", "AttCsTrack", 61040, 5130031, 5130031,
            [&](auto& rs, qint32& n) { return exchange::getAttCsGroupCertKey(*screen, rs, n); }, 3},
        {"AttCoe", "AeCoe", 10512, 0, 0,
            [&](auto& rs, qint32& n) { return exchange::getAttCoeAeCoeGroupCertKey(*screen, rs, n); }, 3},
        {"RocpSchool", "ROCPSCHOOLADA", 61010, 0, -1,
            [&](auto& rs, qint32&) { return exchange::getRocpSmallGroupCertKey(*screen, rs); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        const qint32 main = keyOf(QLatin1String(c.main), c.district, c.school);
        const qint32 further = keyOf(QLatin1String(c.further), c.district, c.furtherSchool);
        ASSERT_NE(main, 0);
        ASSERT_NE(further, 0);
        auto rows = mainRows(QLatin1String(c.main), c.district, c.school);
        qint32 count = -1;
        EXPECT_EQ(c.routine(*rows, count),
            core::clsMyCRC32().GetCRC32(QString::number(main) + QString::number(further)));
        EXPECT_EQ(count, c.count);
    }
}

} // namespace
