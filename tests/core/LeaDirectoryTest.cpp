#include "core/LeaDirectory.h"
#include "core/clsTableCols.h"
#include "platform/db/Connection.h"

#include "tests/core/CoreTestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

namespace LeaDirectory = core::LeaDirectory;

namespace {

// The directory table as the installation defines it, with two fiscal years
// of one county: its office, a district with two schools, another district
// and a SELPA.
class LeaDirectoryTest : public core_test::CoreTestDatabase {
protected:
    QString schema() const override
    {
        QFile file(QStringLiteral(VENTRASOL_SOURCE_DIR "/schema/010-core.sql"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(file.readAll());
        for (int year : {2016, 2017}) {
            script += QStringLiteral(
                "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, SELECTED)"
                " VALUES (%1, 7, 10007, 0, 2, 'Yes'), (%1, 7, 61234, 0, 3, 'Yes'), (%1, 7, 61234, 611, 4, 'Yes'),"
                " (%1, 7, 61234, 612, 4, 'Yes'), (%1, 7, 61240, 0, 3, 'Yes'), (%1, 7, 61234, 9, 5, 'Yes'),"
                " (%1, 8, 61234, 0, 3, 'Yes');")
                          .arg(year);
        }
        return script;
    }
};

TEST(LeaDirectory, NullGradesGiveTheFullSpan)
{
    EXPECT_EQ(LeaDirectory::lowestGrade(platform::Value::null()), 0);
    EXPECT_EQ(LeaDirectory::highestGrade(platform::Value::null()), 12);
    EXPECT_EQ(LeaDirectory::lowestGrade(3), 3);
    EXPECT_EQ(LeaDirectory::highestGrade(8), 8);
    EXPECT_EQ(LeaDirectory::lowestGrade(0), 0);
}

TEST_F(LeaDirectoryTest, KeyOfTheTable)
{
    const core::clsMyCollection keys = core::clsTableCols().getPKeys("KIV_LEAS");
    EXPECT_EQ(keys.Join(","), "FISCAL_YEAR,COUNTY_ID,SCHOOL_DISTRICT_ID,SCHOOL_ID");
}

TEST_F(LeaDirectoryTest, CorrectionFlagOfOneLea)
{
    platform::db::Connection connection;
    connection.open(path());
    LeaDirectory::setPyLeaCorrected(connection, {2017, 7, 61234, 611}, true);
    EXPECT_EQ(connection.scalar("SELECT group_concat(SCHOOL_ID) FROM KIV_LEAS WHERE PY_LEA_CORRECTED = 'Yes'")
                  .toString(),
        "611");
    LeaDirectory::setPyLeaCorrected(connection, {2017, 7, 61234, 611}, false);
    EXPECT_EQ(connection.scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE PY_LEA_CORRECTED = 'Yes'").toLong(), 0);
}

} // namespace
