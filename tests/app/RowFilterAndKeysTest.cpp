/*
 * Checks the text and numbers derived from a screen's context: the row filter, the sort order
 * taken from a table's primary key, the key stored on each record and the one number for a group
 * of records. The filter test needs only a context, while the others run against database tables
 * through the shared connection. Record keys have to be written before the group number is taken,
 * and row order matters to that number, which is why sort order and keys are tested together.
 */
#include "app/FormCertKeys.h"
#include "app/GetSortOrder.h"
#include "app/GetWhereClause.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "platform/db/Recordset.h"
#include "tests/app/FormLifecycleFixture.h"

#include <QRegularExpression>

namespace {

using app::modMain::genFormCertKey;
using app::modMain::genRecCertKey;
using app::modMain::GetSortOrder;
using app::modMain::GetWhereClause;
using tests::screenOf;

TEST(RowFilter, NarrowsByTheLogonGroupAndTheKindOfLeaOnShow)
{
    const QString county = QStringLiteral(" Where PERIOD_ID = 2 and FISCAL_YEAR = 2017 and COUNTY_ID = 19");
    // Each filter extends the one before it, so the three differ only in how far they narrow:
    // county, district, school.
    const QString district = county + QStringLiteral(" and SCHOOL_DISTRICT_ID = 64733");
    const QString school = district + QStringLiteral(" and SCHOOL_ID = 1996016");
    // Both numbers matter: logon 3 with kind 3 gives the district filter, but logon 3 with kind 4
    // gives the school filter. Logon 0 also ends at the narrowest filter.
    const struct {
        qint32 logon;
        qint32 kind;
        QString filter;
    } cases[] = {
        {2, 3, county}, {2, 4, county}, {7, 2, county}, {7, 4, county}, // the whole county
        {3, 3, district},                                               // every row of the district
        {3, 4, school}, {3, 2, school}, {3, 5, school}, {3, 7, school},
        {4, 4, school}, {4, 3, school}, {5, 5, school}, {6, 4, school}, {0, 0, school},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "logon " << c.logon << ", kind " << c.kind);
        core::clsGlobalParam context = tests::screenOf(c.logon, c.kind, 64733, 1996016);
        EXPECT_EQ(GetWhereClause(context), c.filter);
        // What runs has the same conditions, the numbers bound.
        const app::modMain::BoundWhereClause bound = app::modMain::boundWhereClause(context);
        EXPECT_FALSE(bound.sql.contains(QRegularExpression("[0-9]"))) << bound.sql.toStdString();
        QString shown = bound.sql;
        // Each pass fills the first placeholder still left, so the values must come in the order
        // of the conditions: for the county filter 2, then 2017, then 19. A missing value would
        // leave a question mark and fail the comparison.
        for (const platform::Value& value : bound.params)
            shown.replace(shown.indexOf('?'), 1, value.toString());
        EXPECT_EQ(shown, c.filter);
    }
}

class FormKeys : public tests::FormLifecycleFixture {
protected:
    // The text is appended as it stands, so it may be a sort order or a WHERE clause, and must
    // begin with a blank.
    std::unique_ptr<platform::db::Recordset> rows(const QString& order)
    {
        return core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM KeyedRows") + order);
    }
};

TEST_F(FormKeys, TheSortOrderIsThePrimaryKeyOfTheTable)
{
    const core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    EXPECT_EQ(GetSortOrder(screen, QString()),
        " Order by \"FISCAL_YEAR\", \"PERIOD_ID\", \"COUNTY_ID\", \"SCHOOL_DISTRICT_ID\", \"SCHOOL_ID\", "
        "\"RES_COUNTY_ID\", \"RES_SCHOOL_DISTRICT_ID\"");
    EXPECT_EQ(GetSortOrder(screen, QStringLiteral("LEA_FORMS_STATUS")),
        " Order by \"FORM_NO\", \"COUNTY_ID\", \"SCHOOL_DISTRICT_ID\", \"SCHOOL_ID\", \"PERIOD_ID\", "
        "\"FISCAL_YEAR\"");
    execute("CREATE TABLE Unkeyed (A INTEGER)");
    // A table without a primary key and a table that does not exist both give empty text, which
    // can still be appended to a query.
    EXPECT_EQ(GetSortOrder(screen, QStringLiteral("Unkeyed")), QString());
    EXPECT_EQ(GetSortOrder(screen, QStringLiteral("NoSuchTable")), QString());

    // Key names that are words of SQL, or hold a blank or a quote, still sort.
    execute("CREATE TABLE OddKeys (\"Order\" INTEGER, \"Line No\" INTEGER, \"A\"\"B\" INTEGER, Label TEXT, "
            "PRIMARY KEY (\"Order\", \"Line No\", \"A\"\"B\"))");
    // Stored in the reverse of key order, so unsorted reading would be unlikely to pass: (1,1) is
    // a, (1,2) is b and (2,1) is c, giving abc.
    execute("INSERT INTO OddKeys VALUES (2, 1, 0, 'c'), (1, 2, 0, 'b'), (1, 1, 0, 'a')");
    const QString order = GetSortOrder(screen, QStringLiteral("OddKeys"));
    EXPECT_EQ(order, " Order by \"Order\", \"Line No\", \"A\"\"B\"");
    auto odd = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT Label FROM OddKeys") + order);
    QString labels;
    for (; !odd->eof(); odd->moveNext())
        labels += odd->value(0).toString();
    EXPECT_EQ(labels, "abc");
    // The recordset sort reads the same text.
    auto unsorted = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM OddKeys ORDER BY Label DESC"));
    // The recordset sort takes the column list alone, so the leading keywords are cut off. The
    // quoted column named Order stays, because no "by" follows it directly.
    unsorted->setSort(QString(order).remove(QStringLiteral("Order by")).trimmed());
    unsorted->moveFirst();
    EXPECT_EQ(unsorted->value(QStringLiteral("Label")).toString(), "a");
}

TEST_F(FormKeys, RecordKeysAndTheGroupNumberOfTheWorkedExample)
{
    const core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    auto keyOrder = rows(GetSortOrder(screen, QString()));
    genRecCertKey(screen, *keyOrder, QString());
    EXPECT_TRUE(keyOrder->eof());
    // Written to the database row by row: A, then B, in the order stored.
    EXPECT_EQ(storedKeys(), (QStringList{"-1739358353", "1013685605"}));
    // The recordset stands at its end after the record keys were written, so genFormCertKey has to
    // go back to the first row itself. The result is a signed 32-bit number, hence the minus sign
    // for a hex value above 7FFFFFFF.
    EXPECT_EQ(genFormCertKey(*keyOrder), -435243281); // E60EB6EF
    EXPECT_TRUE(keyOrder->eof());

    // The order of the rows makes the number: A before B.
    auto stored = rows(QStringLiteral(" ORDER BY RES_COUNTY_ID DESC"));
    // The same two stored keys, read in the opposite order, give 1122067439 instead of -435243281.
    // A caller must therefore keep to one sort order to get a repeatable number.
    EXPECT_EQ(genFormCertKey(*stored), 1122067439);
}

TEST_F(FormKeys, AnEmptyRecordsetIsLeftAsItIs)
{
    const core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    // No row matches this year, so the group number is 0 and the table's two rows keep their empty
    // keys.
    auto none = rows(QStringLiteral(" WHERE FISCAL_YEAR = 1999"));
    genRecCertKey(screen, *none, QString());
    EXPECT_EQ(genFormCertKey(*none), 0);
    EXPECT_EQ(storedKeys(), (QStringList{"", ""}));
}

TEST_F(FormKeys, TheCharterBasicAidTableIsKeyedUnderTheCountyOfficeWhileACharterSchoolIsInHand)
{
    // The schema's table holds the key only: the test's own replaces it on
    // the shared connection, so that its reads see the new columns at once.
    core::gAdoUtils->Conn().execute("DROP TABLE IF EXISTS CS_BA");
    core::gAdoUtils->Conn().execute("CREATE TABLE CS_BA (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, COUNTY_ID INTEGER NOT NULL, "
            "SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, Amount DOUBLE, CERT_KEY INTEGER, "
            "PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID))");
    execute("INSERT INTO CS_BA VALUES (2017, 2, 19, 64733, 1996016, 5.5, NULL)");
    // The two rows the key depends on: the county office as district 10199 with school 0, and the
    // charter school itself under district 64733.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE) "
            "VALUES (2017, 19, 10199, 0, 2), (2017, 19, 64733, 1996016, 4)");
    const core::clsMyCRC32 crc;
    // The text is the row's values joined without separators, in column order and without
    // CERT_KEY: 2017, 2, 19, 10199, 1996016, 5.5. The second text differs only in the district,
    // 64733.
    const qint32 countyOfficeKey = crc.GetCRC32(QStringLiteral("20172191019919960165.5"));
    const qint32 ownKey = crc.GetCRC32(QStringLiteral("20172196473319960165.5"));
    core::clsGlobalParam screen = screenOf(4, 4, 64733, 1996016);
    // Captures the screen by reference, so later changes to it count. Each call opens the table
    // anew and overwrites the stored key, which is no part of the text and so cannot affect the
    // next result.
    const auto keyOf = [&](const QString& tableName) {
        auto csBa = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM CS_BA"));
        genRecCertKey(screen, *csBa, tableName);
        return scalar("SELECT CERT_KEY FROM CS_BA").toLong();
    };
    EXPECT_EQ(keyOf(QStringLiteral("cs_ba")), countyOfficeKey); // the name is upper-cased
    // With no table name passed, the form code names the table. In lower case it does not match,
    // so the row keeps its own district in the key.
    screen.formname = QStringLiteral("cs_ba");
    EXPECT_EQ(keyOf(QString()), ownKey); // the form code is taken as it stands
    // Only the shared global changes; the screen still holds district 64733. The same table name
    // that gave the county office key in upper-cased form now gives the row's own, so the charter
    // school check follows the global.
    core::gGlobalParam.DistrictID = 61010; // no charter school there
    EXPECT_EQ(keyOf(QStringLiteral("CS_BA")), ownKey);
}

} // namespace
