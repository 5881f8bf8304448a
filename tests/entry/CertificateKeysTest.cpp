/*
 * Pins down how a row's key and the number of a whole group of rows are computed, since stored
 * keys are compared across installations. A row's values are joined into one record text in the
 * order of its table's columns, and the checksum of that text goes into CERT_KEY. GetGroupCertKey
 * then walks the keyed rows in a given order and makes one number from their keys, so rows have to
 * be keyed first. HeldRowKeys must give the same keys for rows held as plain values. Small tables
 * and literal numbers fix each rule, including the special ones for SECOSTPOOL and CS_BA.
 */
#include "app/GetSortOrder.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "entry/HeldRowKeys.h"
#include "platform/db/Recordset.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using entry::modCOE::fcnGetStringForCertKey;
using entry::modCOE::GetGroupCertKey;
using entry::modCOE::HeldRowKeys;
using entry::modCOE::SetCertKeysInRs;
using entry_test::shownAs;
using platform::Value;
using platform::db::Recordset;

namespace {

// The table and the two rows of the worked example of the certificate keys:
// the key columns of a screen with one row per district of residence, one
// figure and the key. Row A is stored first, so key order differs from the
// order the rows were written in.
class CertificateKeys : public entry_test::EntryTestDatabase {
protected:
    // Adds to tables that already exist: KIV_LEAS gets rows here but is not created here. Tables
    // that may be there under the same name are dropped before their simpler form is created.
    QString schema() const override
    {
        return QStringLiteral(
            "CREATE TABLE KeyedRows ("
            "  FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, COUNTY_ID INTEGER NOT NULL,"
            "  SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, RES_COUNTY_ID INTEGER NOT NULL,"
            "  RES_SCHOOL_DISTRICT_ID INTEGER NOT NULL, RegularADA_Total DOUBLE, CERT_KEY INTEGER,"
            "  PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,"
            "               RES_SCHOOL_DISTRICT_ID));"
            "INSERT INTO KeyedRows VALUES (2017, 2, 19, 64733, 0, 19, 64725, 12.75, NULL);"
            "INSERT INTO KeyedRows VALUES (2017, 2, 19, 64733, 0, 1, 61119, NULL, NULL);"
            // One column of every declared type, the key in the middle.
            "CREATE TABLE TypedRow (ID INTEGER PRIMARY KEY, Amount DOUBLE, Small DOUBLE, Count INTEGER,"
            "  CERT_KEY INTEGER, Day DATETIME, Stamp DATETIME, Flag BOOLEAN, Missing DOUBLE, Name TEXT COLLATE NOCASE);"
            "INSERT INTO TypedRow VALUES (1, 1234.5, 0.25, -7, 99, '2017-07-01T00:00:00', '2018-06-30T13:30:05', -1,"
            "  NULL, 'Oak Grove');"
            "CREATE TABLE Pair (X TEXT COLLATE NOCASE, Y TEXT COLLATE NOCASE, CERT_KEY INTEGER);"
            "DROP TABLE IF EXISTS SeCostPool;"
            "CREATE TABLE SECOSTPOOL (ID INTEGER PRIMARY KEY, Student TEXT COLLATE NOCASE, CERT_KEY INTEGER);"
            "CREATE TABLE CostPool (ID INTEGER PRIMARY KEY, Student TEXT COLLATE NOCASE, CERT_KEY INTEGER);"
            "DROP TABLE IF EXISTS CS_BA;"
            "CREATE TABLE CS_BA (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, COUNTY_ID INTEGER NOT NULL,"
            "  SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, Amount DOUBLE, CERT_KEY INTEGER,"
            "  PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));"
            "INSERT INTO CS_BA VALUES (2017, 2, 19, 64733, 1996016, 5.5, NULL);"
            "INSERT INTO CS_BA VALUES (2017, 2, 19, 64725, 1996024, 5.5, NULL);"
            // The county office of county 19, a charter school of district
            // 64733 that the district fills in, one of 64725 that it does not.
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE,"
            "  CS_BA_CHARTER_FILL_BY_DIST) VALUES (2017, 19, 10199, 0, 2, 0);"
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE,"
            "  CS_BA_CHARTER_FILL_BY_DIST) VALUES (2017, 19, 64733, 1996016, 4, -1);"
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE,"
            "  CS_BA_CHARTER_FILL_BY_DIST) VALUES (2017, 19, 64725, 1996024, 4, 0);");
    }

    // Both rows of the worked example, row A first.
    std::unique_ptr<Recordset> workedRows() const
    {
        // Descending by residence county puts 19 before 1, so row A comes first, the reverse of
        // key order.
        return query(QStringLiteral("SELECT * FROM KeyedRows ORDER BY RES_COUNTY_ID DESC"));
    }

    // One in-memory row of the given fields and values.
    static std::unique_ptr<Recordset> rowOf(const QStringList& fields, const std::vector<Value>& values)
    {
        // Only names are given for the fields; the values bring their own types. Values are set by
        // position, so they must stand in the order of the fields, and the row is the current one
        // on return.
        std::vector<platform::db::FieldDefinition> definitions;
        for (const QString& field : fields)
            definitions.emplace_back(field);
        auto row = Recordset::createInMemory(definitions);
        row->addNew();
        for (int i = 0; i < int(values.size()); ++i)
            row->setValue(i, values[i]);
        row->update();
        return row;
    }

    // Keys the current row and reads the key back. The row is changed by this: its CERT_KEY holds
    // the new key afterwards.
    static qint32 keyOf(const QString& table, Recordset& row)
    {
        SetCertKeysInRs(table, row, true);
        return row.value(QStringLiteral("CERT_KEY")).toLong();
    }
};

// One row of the worked example, picked by its residence county, with its record text, its signed
// key and the key as shown to users.
struct WorkedRow {
    const char* name;
    int resCounty;
    const char* recordText;
    qint32 key;
    const char* shown;
};

TEST_F(CertificateKeys, WorkedExampleGivesTheRecordTextsAndKeys)
{
    // Row A joins 2017, 2, 19, 64733, 0, 19, 64725 and 12.75. Row B ends after 61119, because its
    // Null figure adds nothing.
    const WorkedRow rows[] = {
        {"A", 19, "2017219647330196472512.75", -1739358353, "98537F6F"},
        {"B", 1, "2017219647330161119", 1013685605, "3C6B9D65"},
    };
    for (const WorkedRow& expected : rows) {
        SCOPED_TRACE(expected.name);
        auto rs = query(QStringLiteral("SELECT * FROM KeyedRows WHERE RES_COUNTY_ID = ?"), {expected.resCounty});
        ASSERT_EQ(rs->recordCount(), 1);
        EXPECT_EQ(fcnGetStringForCertKey(QStringLiteral("KeyedRows"), *rs), QString::fromLatin1(expected.recordText));
        SetCertKeysInRs(QStringLiteral("KeyedRows"), *rs, true);
        EXPECT_EQ(rs->value(QStringLiteral("CERT_KEY")).toLong(), expected.key);
        // The shown form is the same 32 bits in unsigned hex: -1739358353 plus 4294967296 is
        // 2555608943, or 98537F6F.
        EXPECT_EQ(shownAs(expected.key), QString::fromLatin1(expected.shown));
        EXPECT_EQ(rs->absolutePosition(), 1) << "the current-record mode stays on its row";
    }
}

TEST_F(CertificateKeys, WorkedExampleGroupNumberFollowsKeyOrder)
{
    // The clause begins with a blank, ready to follow other SQL, and names the primary key's
    // columns in key order.
    const QString keyOrder = app::modMain::GetSortOrder(core::gGlobalParam, QStringLiteral("KeyedRows"));
    EXPECT_EQ(keyOrder,
        " Order by \"FISCAL_YEAR\", \"PERIOD_ID\", \"COUNTY_ID\", \"SCHOOL_DISTRICT_ID\", \"SCHOOL_ID\", "
        "\"RES_COUNTY_ID\", \"RES_SCHOOL_DISTRICT_ID\"");

    auto rs = workedRows();
    // With false every row is keyed, which the group number needs. With true only the current row
    // is.
    SetCertKeysInRs(QStringLiteral("KeyedRows"), *rs, false);
    EXPECT_TRUE(rs->eof()) << "the all-records mode ends after the last row";

    struct Case {
        QString sortClause;
        qint32 groupNumber;
    };
    // An empty clause keeps the order read, A then B, and so equals the descending sort. Key order
    // puts B first, since 1 comes before 19, and the same two keys then give another number.
    const Case cases[] = {
        {QStringLiteral(""), 1122067439}, // the order read: A before B
        {keyOrder, -435243281},
        {QStringLiteral(" Order by RES_COUNTY_ID DESC"), 1122067439},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortClause.toStdString());
        EXPECT_EQ(GetGroupCertKey(*rs, c.sortClause), c.groupNumber);
        // Left in place, the sort would reorder the rows for whoever uses the recordset next, and
        // for the next case here.
        EXPECT_TRUE(rs->sort().isEmpty()) << "the sort is cleared again";
    }
    EXPECT_EQ(shownAs(-435243281), "E60EB6EF");
    // Small numbers are padded with zeros to eight digits.
    EXPECT_EQ(shownAs(255), "000000FF");

    // A group of one row is the checksum of its key's text, not the key.
    auto rowA = query(QStringLiteral("SELECT * FROM KeyedRows WHERE RES_COUNTY_ID = 19"));
    SetCertKeysInRs(QStringLiteral("KeyedRows"), *rowA, false);
    // Differs from row A's own key, -1739358353: the key is turned into text and checksummed once
    // more.
    EXPECT_EQ(GetGroupCertKey(*rowA, keyOrder), -47254874);
}

// Keys must not change with the user's regional settings: stored keys and
// certificate numbers of other installations are compared with ours.
TEST_F(CertificateKeys, RecordTextDoesNotDependOnTheLocale)
{
    // In column order: 1, 1234.5, 0.25, -7, then the key 99 left out, 7/1/2017, 6/30/2018 1:30:05
    // PM, True, nothing for the Null, and the name. A time of midnight is not written, and a
    // stored -1 in a Boolean column reads True.
    const QString expected = QStringLiteral("11234.50.25-77/1/20176/30/2018 1:30:05 PMTrueOak Grove");
    auto rs = query(QStringLiteral("SELECT * FROM TypedRow"));
    EXPECT_EQ(fcnGetStringForCertKey(QStringLiteral("TypedRow"), *rs), expected);

    const QLocale previous;
    // Copied into a string, because the text that setlocale returns may be overwritten by the next
    // call.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where installed; Qt's default locale is German either way
    // Queried again so that reading the values from the database, not just writing them as text,
    // happens under the German locale.
    auto again = query(QStringLiteral("SELECT * FROM TypedRow"));
    const QString underGerman = fcnGetStringForCertKey(QStringLiteral("TypedRow"), *again);
    // Both locales hold for the whole process, so they are put back before other tests run.
    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previous);
    EXPECT_EQ(underGerman, expected);
}

// The record text is the values alone: no names, no separators, and not the
// key itself wherever it stands, so re-keying an unchanged row changes nothing.
TEST_F(CertificateKeys, RecordTextIsTheValuesAloneWithoutTheKey)
{
    struct Case {
        const char* what;
        std::vector<Value> first;
        std::vector<Value> second;
        bool sameText;
        bool sameKey;
    };
    // In the first case "1" with "23" and "12" with "3" both read "123", and the keys 5 and 6 do
    // not count. In the fourth the texts "15X" and "25X" differ, but only in the first character,
    // which the checksum passes over, so the keys agree.
    const Case cases[] = {
        {"values are joined without separators", {"1", "23", 5}, {"12", "3", 6}, true, true},
        {"Null and the empty text are alike", {"7", Value::null(), 5}, {"7", "", 5}, true, true},
        {"the key's own value never counts", {"7", "8", 5}, {"7", "8", -99}, true, true},
        {"the first character is not checksummed", {"15", "X", 5}, {"25", "X", 5}, false, true},
        {"any other difference changes the key", {"15", "X", 5}, {"15", "Y", 5}, false, false},
    };
    const QStringList fields = {"X", "Y", "CERT_KEY"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = rowOf(fields, c.first);
        auto second = rowOf(fields, c.second);
        EXPECT_EQ(fcnGetStringForCertKey("Pair", *first) == fcnGetStringForCertKey("Pair", *second), c.sameText);
        EXPECT_EQ(keyOf("Pair", *first) == keyOf("Pair", *second), c.sameKey);
    }

    auto typed = query(QStringLiteral("SELECT * FROM TypedRow"));
    // The first call replaces the stored 99 with the computed key and the second starts from that
    // key. Equal results show that neither value enters the text.
    const qint32 key = keyOf("TypedRow", *typed);
    EXPECT_EQ(keyOf("TypedRow", *typed), key) << "re-keying a keyed row";
}

// The table's columns decide the text, not the fields the recordset lists.
TEST_F(CertificateKeys, FieldOrderAndExtraFieldsOfTheRecordsetDoNotCount)
{
    // The fields come in reverse order with a computed one added, yet the key must be that of row
    // A in the worked example.
    auto reordered = query(QStringLiteral(
        "SELECT CERT_KEY, RegularADA_Total, RES_SCHOOL_DISTRICT_ID, RES_COUNTY_ID, SCHOOL_ID, SCHOOL_DISTRICT_ID,"
        " COUNTY_ID, PERIOD_ID, FISCAL_YEAR, RegularADA_Total * 2 AS Doubled FROM KeyedRows WHERE RES_COUNTY_ID = 19"));
    EXPECT_EQ(keyOf("KeyedRows", *reordered), -1739358353);
}

TEST_F(CertificateKeys, SecostpoolTrimsEveryValueOtherTablesDoNot)
{
    const QStringList fields = {"ID", "Student", "CERT_KEY"};
    // Only the outer blanks are at stake: trimmed, the text is "4Ann Lee". For CostPool it stays
    // "4 Ann Lee " and gives another key.
    auto padded = rowOf(fields, {4, " Ann Lee ", Value::null()});
    auto plain = rowOf(fields, {4, "Ann Lee", Value::null()});
    EXPECT_EQ(keyOf("SeCostPool", *padded), keyOf("SECOSTPOOL", *plain)) << "the table name is compared in upper case";
    EXPECT_NE(keyOf("CostPool", *padded), keyOf("CostPool", *plain));
}

TEST_F(CertificateKeys, CsBaKeysADistrictThatFillsInItsCharterWithTheCountyOffice)
{
    // The county office is looked up for this county. Its row in KIV_LEAS has district 10199,
    // which stands in for 64733 below.
    core::gGlobalParam.CountyID = 19;
    auto rows = query(QStringLiteral("SELECT * FROM CS_BA ORDER BY SCHOOL_DISTRICT_ID"));
    rows->moveFirst();
    // District 64725 does not fill in its charter school's figures, so its own number stays: 2017,
    // 2, 19, 64725, 1996024, 5.5.
    EXPECT_EQ(fcnGetStringForCertKey("CS_BA", *rows), "20172196472519960245.5");
    rows->moveNext();
    // For 64733 the text has 10199 in the district's place: 2017, 2, 19, 10199, 1996016, 5.5. The
    // table's name is given in lower case here and still matches the rule.
    EXPECT_EQ(fcnGetStringForCertKey("cs_ba", *rows), "20172191019919960165.5");
}

TEST_F(CertificateKeys, CsBaWithoutACountyOfficeIsAnError)
{
    // Removes the county office, so there is no number to put in the place of district 64733.
    execute(QStringLiteral("DELETE FROM KIV_LEAS WHERE LEA_TYPE = 2"));
    auto rows = query(QStringLiteral("SELECT * FROM CS_BA WHERE SCHOOL_DISTRICT_ID = 64733"));
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);
    // The text goes from county 19 straight to school 1996016. The district's own number is not
    // used as a fallback.
    EXPECT_EQ(fcnGetStringForCertKey("CS_BA", *rows), "201721919960165.5") << "Ignore leaves the column out";
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "modCOE");
    EXPECT_EQ(handler.reports()[0].procedure, "fcnGetStringForCertKey");
}

TEST_F(CertificateKeys, RowsWithoutKeysGiveGroupNumberZero)
{
    auto none = query(QStringLiteral("SELECT * FROM KeyedRows WHERE COUNTY_ID = 0"));
    SetCertKeysInRs("KeyedRows", *none, false);
    EXPECT_EQ(GetGroupCertKey(*none, " Order by COUNTY_ID"), 0);

    auto unkeyed = workedRows(); // CERT_KEY Null in both
    // Rows whose keys are still Null give the same 0 as no rows at all, so a result of 0 does not
    // tell the two apart.
    EXPECT_EQ(GetGroupCertKey(*unkeyed, " Order by RES_COUNTY_ID"), 0);
}

// A recordset that lacks a column of its table, or its CERT_KEY, is reported
// under the routine's name; Ignore goes on.
TEST_F(CertificateKeys, MissingFieldsGoToTheErrorHandler)
{
    auto partial = query(QStringLiteral("SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                                        " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID FROM KeyedRows WHERE RES_COUNTY_ID = 1"));
    platform::errors::ScriptedErrorHandler handler;
    // The answers are used up in this order. Building the text misses the figure, storing the key
    // misses CERT_KEY, and the group walk misses CERT_KEY when it reads it.
    handler.expect(platform::errors::ErrorAction::Ignore) // RegularADA_Total
        .expect(platform::errors::ErrorAction::Ignore)    // CERT_KEY
        .expect(platform::errors::ErrorAction::Ignore);   // CERT_KEY in the group walk
    SetCertKeysInRs("KeyedRows", *partial, true);
    EXPECT_EQ(GetGroupCertKey(*partial, " Order by RES_COUNTY_ID"), 0);
    ASSERT_EQ(handler.reports().size(), 3u);
    EXPECT_EQ(handler.reports()[0].procedure, "fcnGetStringForCertKey");
    EXPECT_EQ(handler.reports()[1].procedure, "SetCertKeysInRs");
    EXPECT_EQ(handler.reports()[2].procedure, "GetGroupCertKey");
}

// Rows held as values get the keys their recordset rows get, CS_BA's district
// substituted by each row's own district; what only a recordset can tell (and
// report) is left to it.
TEST_F(CertificateKeys, RowsHeldAsValuesAreKeyedAsTheirRecordsetRowsAre)
{
    core::gGlobalParam.CountyID = 19;
    core::gGlobalParam.DistrictID = 61010; // the working district has no charter school: the rows decide
    for (const char* table : {"KeyedRows", "TypedRow", "CS_BA"}) {
        auto rows = query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        // Built once for each table from the recordset's fields, then used for all its rows. The
        // order of the values handed to it must be that of these fields.
        const HeldRowKeys rule(QLatin1String(table), *rows, core::gAdoUtils->Conn());
        ASSERT_TRUE(rule.findsEveryColumn()) << table;
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            std::vector<Value> held;
            // Collected before the recordset row is keyed, so the values still hold the old
            // CERT_KEY, which must not count.
            for (int f = 0; f < rows->fieldCount(); ++f)
                held.push_back(rows->value(f));
            EXPECT_EQ(rule.keyOf(held), keyOf(QLatin1String(table), *rows)) << table;
        }
    }
    // The trimming rule has to hold for plain values as well, not just for recordset rows.
    auto padded = rowOf({"ID", "Student", "CERT_KEY"}, {4, " Ann Lee ", Value::null()});
    EXPECT_EQ(HeldRowKeys("SECOSTPOOL", *padded, core::gAdoUtils->Conn()).keyOf({4, " Ann Lee ", Value::null()}),
              keyOf("SECOSTPOOL", *padded));

    auto partial = query(QStringLiteral("SELECT FISCAL_YEAR, CERT_KEY FROM KeyedRows"));
    // Most of the table's columns are missing here. In the next recordset only CERT_KEY is, and
    // that alone is enough for false.
    EXPECT_FALSE(HeldRowKeys("KeyedRows", *partial, core::gAdoUtils->Conn()).findsEveryColumn());
    auto unkeyed = query(QStringLiteral("SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                        "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, RegularADA_Total FROM KeyedRows"));
    EXPECT_FALSE(HeldRowKeys("KeyedRows", *unkeyed, core::gAdoUtils->Conn()).findsEveryColumn());

    execute(QStringLiteral("DELETE FROM KIV_LEAS WHERE LEA_TYPE = 2"));
    auto csBa = query(QStringLiteral("SELECT * FROM CS_BA"));
    const HeldRowKeys noOffice("CS_BA", *csBa, core::gAdoUtils->Conn());
    // District 64733 needs the missing county office, so no key is given and none is guessed.
    // District 64725 needs no substitute and is keyed as before.
    EXPECT_EQ(noOffice.keyOf({2017, 2, 19, 64733, 1996016, 5.5, Value::null()}), std::nullopt) << "a recordset reports it";
    EXPECT_NE(noOffice.keyOf({2017, 2, 19, 64725, 1996024, 5.5, Value::null()}), std::nullopt);
}

} // namespace
