/*
 * Compares the block-grant table of a newly made database with the entry pages that fill it. The
 * column names come from SQLite's own table description, and the pages' names from their boxes,
 * whose object names are "txt" plus the column. The two must agree, and the track figures must
 * stand in the order that TrackQuantity gives, once per track letter.
 */
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_1.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_2.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"

#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The columns of the block-grant table in a fresh installation, in order.
QStringList blockGrantColumns()
{
    // Lives only as long as this call, so the names are copied out before it goes. A failure here
    // is not fatal, since gtest's ASSERT macros need a function returning void.
    tests::FreshInstallation installation(tests::DemoData::Excluded);
    EXPECT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    QStringList columns;
    const auto rs = connection.query(QStringLiteral("SELECT name FROM pragma_table_info('ATT_CS_BG_U') ORDER BY cid"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        columns << rs->value(0).toString();
    return columns;
}

// The columns a page's binding copies: every box "txt" + column.
QStringList boundColumns(const entry::FieldGridControl& page)
{
    QStringList columns;
    for (QWidget* control : page.Controls()) {
        const QString name = control->objectName();
        // Boxes starting with txtDUMMY have no column and are passed over. For the others the
        // first three letters go: txtKinder1 gives Kinder1.
        if (name.startsWith(QLatin1String("txt")) && !name.startsWith(QLatin1String("txtDUMMY")))
            columns << name.mid(3);
    }
    return columns;
}

TEST(BlockGrantTable, HoldsTheKeyThenEveryBoxOfThePagesAndEachTrackFigureOncePerTrack)
{
    platform::errors::ScriptedErrorHandler errors;
    const QStringList columns = blockGrantColumns();
    ASSERT_EQ(columns.mid(0, 9),
        (QStringList{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "RES_COUNTY_ID",
            "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"}));
    EXPECT_EQ(columns.last(), "CERT_KEY");
    QSet<QString> known;
    // SQLite takes column names without regard to case, so both sides are compared in capitals.
    // The track columns further down are compared exactly.
    for (const QString& column : columns)
        known.insert(column.toUpper());

    screens::charter::ctlAttCsBgu first;
    screens::charter::ctlATT_CS_BG_U_1 resident;
    screens::charter::ctlATT_CS_BG_U_2 hours;
    const QStringList firstPage = boundColumns(first);
    EXPECT_EQ(firstPage.size(), 67);
    for (const QString& column : firstPage + boundColumns(resident) + boundColumns(hours))
        EXPECT_TRUE(known.contains(column.toUpper())) << column.toStdString();

    const int trackStart = static_cast<int>(columns.indexOf("ANumberOfSchDayMT"));
    ASSERT_EQ(columns.at(trackStart - 1), "NumberOfSchDayST");
    // Runs on through the nested loops, so it ends just past track E, where the two answers are
    // expected.
    int position = trackStart;
    for (const char letter : {'A', 'B', 'C', 'D', 'E'})
        for (const QString& quantity : screens::charter::TrackQuantity())
            EXPECT_EQ(columns.at(position++), QChar::fromLatin1(letter) + quantity);
    EXPECT_EQ(columns.mid(position, 2), (QStringList{"ChkQ47", "OptionDay"}));
    // The 155 are five tracks of 31 figures each, and the sum is 247. A column added to the table
    // without a change here fails this line.
    EXPECT_EQ(columns.size(), 9 + 67 + 1 + 155 + 2 + 12 + 1);
}

} // namespace
