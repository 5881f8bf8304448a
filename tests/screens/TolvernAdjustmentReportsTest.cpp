// The three TOLVERN adjustment reports, printed to PDF through each screen's
// Print and read back as text.
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/frmSDTOLVERNDataAuditAdj.h"

#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QRegularExpression>

namespace {

using platform::ui::PromptKind;

// Prints a screen's report and examines the text that comes back. Rows come either from storeRow,
// which writes them straight into the table, or from typing and saving in the screen; pagesOf then
// cuts the text at the footers so that a test can look at one page at a time.
class TolvernAdjustmentReports : public tests::ProgramFixture {
protected:
    // Rows as the screens store them, certificate keys aside, for an LEA at a period.
    void storeRow(const QString& table, const QString& columns, const QString& values)
    {
        // The values go into the statement as they are, so the caller quotes the texts and starts
        // with the five key values in the order named here, then those of its own columns. The
        // three arguments are put in together, so a percent sign and digit inside a value is not
        // taken for a placeholder.
        execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, %2)"
                               " VALUES (%3)")
                    .arg(table, columns, values));
    }
    // The printed text of each page, ending at its footer's page number.
    static QStringList pagesOf(const QString& text)
    {
        // "a Page 1 of 2 b Page 2 of 2 c" splits into a, b and c; dropping c leaves two pages. The
        // split gives at least one piece, so there is one to remove, and a text without a footer
        // counts as no pages.
        QStringList pages = text.split(QRegularExpression(QStringLiteral("Page \\d+ of \\d+")));
        pages.removeLast(); // what follows the last page number
        return pages;
    }
    static int pages(const QString& text) { return int(pagesOf(text).size()); }
};

} // namespace

TEST_F(TolvernAdjustmentReports, TheCountyEnrollmentReportPrintsAPagePerDistrictOfResidence)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    setPeriod(2);
    // County, district and school: the same 51, 10512 and 0 that the rows below carry in their
    // keys. With other ids there the screen and the stored rows would belong to different LEAs.
    selectScreen(QStringLiteral("COUNTYTOLVERNDATAADJ"), {51, 10512, 0});
    // This table calls its names ResCountyName and ResSchoolDistName, unlike the audit table
    // further down, so the column lists can't be shared.
    const QString columns = QStringLiteral("RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName,"
                                           " InformationDayEnrollment, UnduplicatedPupilEnrollment");
    storeRow(QStringLiteral("CountyTOLVERNDataAdj"), columns,
        QStringLiteral("2017, 2, 51, 10512, 0, 51, 61010, 'Marrowmere', 'Alder Creek Elementary School District',"
                       " -1234, 0"));
    // A second residence, in a county with a one-digit id, so that the report has two pages to
    // make and an id to pad.
    storeRow(QStringLiteral("CountyTOLVERNDataAdj"), columns,
        QStringLiteral("2017, 2, 51, 10512, 0, 7, 70010, 'Larkspur', 'Larkspur Valley School District', 56, 12"));
    auto screen = openScreen<screens::county::frmCountyTOLVERNDataAdj>();
    ASSERT_TRUE(screen);
    save(*screen); // the status row the print asks for

    const QString text = print(*screen);
    // The heading count and the page count are needed together: two headings alone could stand on
    // one page, and two pages alone could be one band that ran over.
    EXPECT_EQ(text.count(QStringLiteral("District of Residence")), 2) << text.toStdString();
    EXPECT_EQ(pages(text), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 2")));
    // The stored -1234 prints in parentheses, and the next check makes sure that the minus form
    // appears nowhere in the text.
    EXPECT_TRUE(text.contains(QStringLiteral("(1,234)")));
    EXPECT_FALSE(text.contains(QStringLiteral("-1,234")));
    // County 7 prints as 07. The word boundaries keep a 07 at the end of a longer number, as in
    // 2007, from passing for it.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b07\\b"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Larkspur Valley School District")));
    EXPECT_TRUE(text.contains(QStringLiteral("70010")));
    EXPECT_TRUE(text.contains(QStringLiteral("County Office of Zerirovad Adjustments to TOLVERN Data")));
    EXPECT_TRUE(text.contains(QStringLiteral("Certificate Number: ")));
}

TEST_F(TolvernAdjustmentReports, TheDistrictAuditReportPrintsOnePageForItsRow)
{
    logOnAs(QStringLiteral("Marcus Ocampo"));
    setPeriod(3);
    // Alder Creek has directory rows of two years: the report joins the working year's only.
    selectScreen(QStringLiteral("SDTOLVERNDATAAUDITADJ"), {51, 61010, 0});
    auto screen = openScreen<screens::county::frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    // This test stores no row itself: the figures are typed into the screen and saved ahead of the
    // print.
    tests::typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("-5"));
    tests::typeInto(*screen, QStringLiteral("NetChangeUndupPupilCount"), QStringLiteral("0"));
    save(*screen);

    const QString text = print(*screen);
    EXPECT_EQ(pages(text), 1) << text.toStdString();
    // Joining both years' directory rows would repeat the band, and this citation with it; a
    // single one shows that the row printed once.
    EXPECT_EQ(text.count(QStringLiteral("EC 42238.02(b)(3)(B)")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Alder Creek Elementary School District")));
    EXPECT_TRUE(text.contains(QStringLiteral("(5)")));
    // The zero must be printed and not left blank. The pattern lets spaces or line breaks stand
    // between the two figures, and the closing boundary refuses a 0 that begins a longer number.
    const QRegularExpression negativeThenZero(QStringLiteral("[(]5[)]\\s+0\\b"));
    EXPECT_TRUE(text.contains(negativeThenZero)) << text.toStdString();
}

TEST_F(TolvernAdjustmentReports, TheCountyAuditReportKeepsEachRowsBandWhole)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    setPeriod(3);
    selectScreen(QStringLiteral("COUNTYTOLVERNDATAAUDITADJ"), {51, 10512, 0});
    // Only three of the six counts are named; the other three get no value from these rows.
    const QString columns = QStringLiteral(
        "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, CountforJuvCourtStEC,"
        " CountforCountyFundedNJuvCourtStUPC, CountforDistFundCtyServeStudentEC");
    storeRow(QStringLiteral("CountyTOLVERNDataAuditAdj"), columns,
        QStringLiteral("2017, 3, 51, 10512, 0, 51, 10512, 'Marrowmere', 'Marrowmere County Office of Zerirovad',"
                       " 1111, -2222, 0"));
    // Each row has figures of its own, 1111 and -2222 against 3333, so that a figure found on a
    // page tells which row was printed there.
    storeRow(QStringLiteral("CountyTOLVERNDataAuditAdj"), columns,
        QStringLiteral("2017, 3, 51, 10512, 0, 51, 61010, 'Marrowmere', 'Alder Creek Elementary School District',"
                       " 0, 0, 3333"));
    auto screen = openScreen<screens::county::frmCountyTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    save(*screen);

    const QString text = print(*screen);
    // Each band is taller than half a page: one band per page, none cut.
    EXPECT_EQ(pages(text), 2) << text.toStdString();
    const QStringList pageTexts = pagesOf(text);
    for (int page = 0; page < int(pageTexts.size()); ++page) {
        SCOPED_TRACE(page);
        // One heading, the B-1 line and the grant text must all be on the same page. A band split
        // between pages would leave one of them without some of these.
        EXPECT_EQ(pageTexts[page].count(QStringLiteral("COE/District of Residence")), 1);
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("B-1")));
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Zerirovad Grant pursuant")));
    }
    // The page count above is only an EXPECT, which lets the test go on; this stops it before the
    // indexing below can run past a shorter list.
    ASSERT_EQ(pageTexts.size(), 2);
    // The office's own row comes first and the district's second, which is both the order they
    // were stored in and the order of their residence ids.
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("1,111")));
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("(2,222)")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("3,333")));
}
