#include "tests/exchange/ExportFixture.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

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

} // namespace
