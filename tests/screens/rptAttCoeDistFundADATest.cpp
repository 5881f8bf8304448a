// The printed district-funded county programs, through the screen's Print
// and read back as text.
#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"

#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfInk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using platform::ui::PromptKind;

class rptAttCoeDistFundADATest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATTCOEDISTFUNDADA"), {51, 10512, 0});
    }

    // A record as the screen stores it, for the county office at P-2.
    void storeRecord(const QString& columns, const QString& values)
    {
        execute(QStringLiteral("INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, %1) VALUES (2017, 2, 51, 10512, 0, %2)")
                    .arg(columns, values));
    }

    std::unique_ptr<screens::county::frmAttCoeDistFundADA> open()
    {
        prompter.expect(PromptKind::Message); // the transfer-rate notice
        return openScreen<screens::county::frmAttCoeDistFundADA>();
    }

    // The text of each record: from its residence block to the next one.
    static QStringList recordsOf(const QString& text)
    {
        QStringList records = text.split(QStringLiteral("County of Residence"));
        records.removeFirst(); // the first page header
        return records;
    }
    static int pages(const QString& text)
    {
        return int(text.count(QRegularExpression(QStringLiteral("Page \\d+ of \\d+"))));
    }
};

} // namespace

TEST_F(rptAttCoeDistFundADATest, EachDistrictOfResidenceStartsItsOwnLandscapePagesWithEveryLine)
{
    const QString columns = QStringLiteral(
        "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName, DFCPPerADATrans_Rate1_GradesTKTO3, "
        "SpEd_56366_GradesTKTO3, SpEd_56366_Grades4TO6, SpEd_56366_Grades7TO8, SpEd_56366_Grades9TO12, "
        "SpEd_56366_Rate1, SpEd_56366_Rate2, Other_Opportunity, "
        "Other_SpecializedSecondarySchools, ADA_TransK_GradesTKTO3, CountyCommunitySchools_Rate1");
    storeRecord(columns,
        QStringLiteral("7, 70010, 'Larkspur', 'Larkspur Valley School District', 8765.43, -1234.5, 0, 0, 0, 1, 0, 1, "
                       "0, 0, -1"));
    storeRecord(columns,
        QStringLiteral("51, 61010, 'Marrowmere', 'Alder Creek Elementary School District', 0, 4321, 0, 0, 0, 0, 1, 0, "
                       "1, 2.25, 1"));
    auto screen = open();
    ASSERT_TRUE(screen);
    save(*screen); // the status row the print asks for; the line totals are the calculation's
    // The next year's directory holds the county office too: it doubles no record.
    execute(QStringLiteral("CREATE TABLE NextYear AS SELECT * FROM KIV_LEAS WHERE FISCAL_YEAR = 2017"));
    execute(QStringLiteral("UPDATE NextYear SET FISCAL_YEAR = 2018"));
    execute(QStringLiteral("INSERT INTO KIV_LEAS SELECT * FROM NextYear"));
    execute(QStringLiteral("DROP TABLE NextYear"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    printToPdf(pdf);
    const QString text = print(*screen);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Letter paper on its side, on every page.
    EXPECT_EQ(bytes.count("/MediaBox [0 0 792 612]"), pages(text));
    const QStringList records = recordsOf(text);
    ASSERT_EQ(records.size(), 2) << text.toStdString();
    // Every record begins a page: its pages hold it alone, each with the header and footer.
    EXPECT_EQ(pages(text), 2 * pages(records[0]));
    EXPECT_EQ(text.count(QStringLiteral("CDS CODE")), pages(text));
    EXPECT_EQ(text.count(QStringLiteral("Norvania Davevododi of Zerirovad")), pages(text));
    for (const QString& record : records) {
        SCOPED_TRACE(record.left(200).toStdString());
        for (const char* line : {"Rate 1", "A-1", "A-2", "A-3", "A-4", "A-5", "A-6", "A-7", "B-1", "B-2", "B-3",
                 "B-4", "B-5", "(Divisor 175)", "EC 2574(c)(4)(A) and (B).", "First Year Only)",
                 "Specialized Secondary Schools [EC 58801]"})
            EXPECT_TRUE(record.contains(QLatin1String(line))) << line;
    }
    const QString& larkspur = records[0];
    EXPECT_TRUE(larkspur.contains(QRegularExpression(QStringLiteral("^\\s*07\\s+Larkspur\\b"))))
        << larkspur.toStdString();
    EXPECT_TRUE(larkspur.contains(QStringLiteral("8,765.43")));
    EXPECT_FALSE(larkspur.contains(QStringLiteral("-1,234")));
    EXPECT_TRUE(larkspur.contains(QRegularExpression(QStringLiteral("[(]1,234[.]50[)]\\s+Yes\\s+No"))))
        << larkspur.toStdString();
    // A stored -1 is no tick on the page, and so prints "No".
    EXPECT_TRUE(larkspur.contains(QRegularExpression(QStringLiteral("Yes\\s+Opportunity Schools"))))
        << larkspur.toStdString();
    EXPECT_TRUE(larkspur.contains(QRegularExpression(QStringLiteral("No\\s+Specialized Secondary"))));
    EXPECT_TRUE(larkspur.contains(QRegularExpression(QStringLiteral("\\b0[.]00\\b"))));

    const QString& alderCreek = records[1];
    EXPECT_TRUE(alderCreek.contains(QRegularExpression(QStringLiteral("^\\s*51\\s+Marrowmere\\b"))));
    EXPECT_TRUE(alderCreek.contains(QStringLiteral("61010")));
    const QRegularExpression lineA3(
        QStringLiteral("A-3\\s+4,321[.]00\\s+0[.]00\\s+0[.]00\\s+0[.]00\\s+4,321[.]00\\s+No\\s+Yes"));
    EXPECT_TRUE(alderCreek.contains(lineA3))
        << alderCreek.toStdString();
    EXPECT_TRUE(alderCreek.contains(QRegularExpression(QStringLiteral("No\\s+Opportunity Schools"))));
    EXPECT_TRUE(alderCreek.contains(QStringLiteral("2.25")));
    // A figure never entered prints nothing, not a zero.
    EXPECT_TRUE(alderCreek.contains(QRegularExpression(QStringLiteral("Special Day Class\\s+A-2\\s+No\\s+No"))))
        << alderCreek.toStdString();
}

TEST_F(rptAttCoeDistFundADATest, ThePrintedBandStandsCentredOnThePaperWithRoomAtEitherEdge)
{
    storeRecord(QStringLiteral("RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName, "
                               "DFCPPerADATrans_Rate2_Grades9TO12"),
        QStringLiteral("7, 70010, 'Larkspur', 'Larkspur Valley School District', 8765.43"));
    auto screen = open();
    ASSERT_TRUE(screen);
    save(*screen);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    printToPdf(pdf);
    const QString text = print(*screen);
    ASSERT_TRUE(text.contains(QStringLiteral("8,765.43"))) << text.toStdString();

    // Letter paper on its side is 792 points across; most printers cannot
    // print the outer quarter inch (18 points) of it.
    const QRect ink = tests::pdfInkBounds(pdf);
    ASSERT_FALSE(ink.isEmpty());
    const int leftMargin = ink.left();
    const int rightMargin = 792 - (ink.right() + 1);
    EXPECT_GE(leftMargin, 18);
    EXPECT_GE(rightMargin, 18);
    EXPECT_LE(std::abs(leftMargin - rightMargin), 2) << leftMargin << " " << rightMargin;
}
