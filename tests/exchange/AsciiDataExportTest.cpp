/*
 * Runs exchange::ExportAsciiFile on rows put into the fixture's database and compares both the
 * result it returns and the bytes of the file it writes. Each test inserts its rows, builds a
 * request for one form and a list of LEAs, exports, and then reads the file at the request's path.
 * Between them they cover the header and row layout, a form with a further table, values that keep
 * the file from being written, and characters that must survive the code page.
 */
#include "tests/exchange/ExportFixture.h"

#include "core/Globals.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextDataFormat.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"

#include <QFile>

namespace {

class AsciiDataExportTest : public tests::ExportFixture {
protected:
    // Year 2017 and period 2 are fixed here, so the rows a test wants exported have to be stored
    // under them. The file is named after the form code in the scratch folder.
    exchange::AsciiExportRequest request(const QString& formCode, qint32 formNo, const exchange::TextRows& leas)
    {
        exchange::AsciiExportRequest r;
        r.displayName = formCode;
        r.formCode = formCode;
        r.formNo = formNo;
        r.leas = leas;
        r.year = 2017;
        r.period = 2;
        r.userGroup = 2;
        r.path = scratch.filePath(formCode);
        return r;
    }
    // Opened without the text flag, so line ends stay as written. A file that cannot be opened
    // gives empty bytes, which the checks on the content then fail.
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Asks the database's own catalog, so the expected width follows the schema instead of a
    // number kept here.
    int columnCount(const QString& table)
    {
        return int(platform::db::Catalog(core::gAdoUtils->Conn()).columns(table).size());
    }
};

TEST_F(AsciiDataExportTest, RowsOfEveryLeaFollowTheHeaderWithLabelsFromTheLayout)
{
    for (qint32 school : {6101002, 6101003})
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "NumberOfFTTeachers, RegularADA_Total, EdCodeNSES) VALUES (2017, 2, 51, 61010, ?, -0.25, 1234.5, NULL)"),
            {school});
    execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                           "VALUES (2016, 2, 51, 61010, 6101004)")); // another year: not written
    // The labels the header is checked for: Teachers and ADA replace their column names and gain a
    // suffix, the empty label leaves EdCodeNSHS under its own name, and COUNTY_ID keeps its name
    // although it has the label County.
    execute(QStringLiteral("INSERT INTO TABLE_INFO VALUES (115, 1, 'A', 'Teachers', 'NumberOfFTTeachers', 'NSS', NULL), "
                           "(115, 1, 'B', 'ADA', 'RegularADA_Total', 'NSS', NULL), "
                           "(115, 2, 'A', 'County', 'COUNTY_ID', 'NSS', NULL), (115, 3, 'A', '', 'EdCodeNSHS', 'NSS', NULL)"));
    const auto r = request(QStringLiteral("NSS"), 115, {leaRow(61010), leaRow(61020)});
    const exchange::AsciiExportResult result = exchange::ExportAsciiFile(core::gAdoUtils->Conn(), r);

    EXPECT_TRUE(result.rowsExported);
    // Each requested LEA gets a line in the order asked for, also the one without rows; 61010
    // counts its two schools of 2017 and not the row of 2016.
    EXPECT_EQ(result.leaLines, (QStringList{QStringLiteral("\tLEA: 61010 -- Number of Records Exported = 2"),
                                   QStringLiteral("\tLEA: 61020 -- No Record(s) to Export.")}));
    EXPECT_TRUE(result.closingNote.isEmpty());
    const QByteArray bytes = fileBytes(r.path);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The final line end is cut first, so that the split gives three lines and no empty fourth.
    // The lines before the last keep their '\r'.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.startsWith("NSS,"));
        // The form code comes before the columns, so n columns make n + 1 fields and n commas, in
        // the header and in the rows alike.
        EXPECT_EQ(line.count(','), columnCount(QStringLiteral("NSS"))) << line.toStdString();
    }
    const QString header = QString::fromLatin1(lines[0]);
    EXPECT_TRUE(header.startsWith(QStringLiteral("NSS,FISCAL_YEAR,PERIOD_ID,COUNTY_ID,SCHOOL_DISTRICT_ID,SCHOOL_ID,")));
    EXPECT_TRUE(header.contains(QStringLiteral(",Teachers-E,")));
    EXPECT_TRUE(header.contains(QStringLiteral(",ADA-H,")));
    EXPECT_TRUE(header.contains(QStringLiteral(",EdCodeNSHS,")));
    EXPECT_TRUE(lines[1].startsWith("NSS,2017,2,51,61010,6101002,"));
    EXPECT_TRUE(lines[1].contains(",,")); // nulls write nothing between their commas
    EXPECT_TRUE(lines[1].contains(",-0.25,"));
    EXPECT_TRUE(lines[1].contains(",1234.5,"));
}

TEST_F(AsciiDataExportTest, InfantFundingAppendsItsTablesAfterEndLinesAndCountsThemOnTheFirstLea)
{
    execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "InOpTotal) VALUES (2017, 2, 51, 61010, 0, 3)"));
    // Two rows of one LEA that differ only in SelpaAuDist; with the InfantFunding row they make
    // the 3 records counted below.
    for (qint32 selpa : {61020, 61030})
        execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, SelpaAuDist) VALUES (2017, 2, 51, 61010, 0, ?)"),
            {selpa});
    const auto r = request(QStringLiteral("INFANTFUNDING"), 102, {leaRow(61010)});
    const exchange::AsciiExportResult result = exchange::ExportAsciiFile(core::gAdoUtils->Conn(), r);
    EXPECT_EQ(result.leaLines, QStringList{QStringLiteral("\tLEA: 61010      -- Number of Records Exported = 3")});
    EXPECT_EQ(result.closingNote, QStringLiteral("LEA(s) represented with () Indicates Selpa AU."));
    const QList<QByteArray> lines = fileBytes(r.path).split('\n');
    ASSERT_EQ(lines.size(), 7); // header, row, End, header, 2 rows, and the empty rest after the last line end
    EXPECT_TRUE(lines[0].startsWith("INFANTFUNDING,FISCAL_YEAR,"));
    // Splitting at '\n' leaves the '\r' of the line end on the marker.
    EXPECT_EQ(lines[2], "End\r");
    EXPECT_TRUE(lines[3].startsWith("InfantFundingAllocation,FISCAL_YEAR,"));
    EXPECT_TRUE(lines[4].startsWith("InfantFundingAllocation,2017,2,51,61010,0,61020,"));
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST_F(AsciiDataExportTest, AValueWithACommaALineBreakOrACharacterOutsideTheCodePageIsReportedAndNoFileIsWritten)
{
    // A comma would add a field and a line break would add a line; in the third text the e with an
    // accent exists in Windows-1252, but the two characters after it do not.
    for (const char* text : {"a, b", "two\r\nlines", "caf\u00e9 \u65e5\u672c"}) {
        SCOPED_TRACE(text);
        // Every round stores its row under the same key, so the row of the round before has to go
        // first.
        execute(QStringLiteral("DELETE FROM InfantFunding"));
        execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "Justification) VALUES (2017, 2, 51, 61010, 0, ?)"),
            {QString::fromUtf8(text)});
        const auto r = request(QStringLiteral("INFANTFUNDING"), 102, {leaRow(61010)});
        const exchange::AsciiExportResult result = exchange::ExportAsciiFile(core::gAdoUtils->Conn(), r);
        EXPECT_FALSE(result.rowsExported);
        // The report names the form, the LEA with its school id filled up to seven digits (0
        // becomes 0000000), and the column at fault.
        EXPECT_EQ(result.unwritableRows, QStringList{QStringLiteral("INFANTFUNDING: LEA 61010-0000000, Justification")});
        EXPECT_FALSE(QFile::exists(r.path));
    }
}

// Windows-1252 characters beyond Latin-1 leave in the file's code page and
// read back as themselves.
TEST_F(AsciiDataExportTest, QuotesDashesAndTheEuroSignReadBackUnchanged)
{
    const QString text = QStringLiteral("It\u2019s \u2013 \u20ac5 caf\u00e9");
    execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "Justification) VALUES (2017, 2, 51, 61010, 0, ?)"),
        {text});
    const auto r = request(QStringLiteral("INFANTFUNDING"), 102, {leaRow(61010)});
    const exchange::AsciiExportResult result = exchange::ExportAsciiFile(core::gAdoUtils->Conn(), r);
    ASSERT_TRUE(result.rowsExported);
    // One byte for each character: 92 the apostrophe, 96 the dash, 80 the euro sign, E9 the
    // accented e. The literal is split after \x80 because the 5 would otherwise be read as a
    // further hex digit.
    EXPECT_TRUE(fileBytes(r.path).contains("It\x92s \x96 \x80" "5 caf\xe9"));
    const QStringList lines = exchange::readTextDataFile(r.path);
    ASSERT_EQ(lines.size(), 2);
    // The text holds no comma, so it has to come back as one whole field.
    EXPECT_TRUE(lines[1].split(QLatin1Char(',')).contains(text)) << lines[1].toStdString();
}

} // namespace
