#include "printing/ClassSizePenaltyReport.h"

#include "platform/report/Report.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

namespace printing_test {

namespace {


QString nb(int n) { return QString(n, QChar(0x00A0)); }
QString sp(int n) { return QString(n, u' '); }

class ClassSizePenaltyTest : public PrintingFixture {
protected:
    // One line of classes of the district: grade, full period, average, classes, fraction.
    void line(const char* grade, int lessThanFull, double average, double classes, double fraction = 0)
    {
        execute(QStringLiteral("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, "
                               "SCHOOL_ID, GRADE, full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, "
                               "FRACTION_IN_SESSION) VALUES (64733, 19, 2017, 2, 0, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(grade), lessThanFull, average, classes, fraction});
    }

    QString caption(const char* label)
    {
        return report->section(QStringLiteral("Section3")).control(QLatin1String(label)).caption();
    }

    void fill() { printing::FillClassSizePenaltyReport(*report, districtContext()); }

    std::unique_ptr<platform::report::Report> report = screens::district::createRptBRL_SD_CSP_NEW();
};

} // namespace

TEST_F(ClassSizePenaltyTest, LinesOfBlocksAAndBLineUpInTheirColumns)
{
    line("K", 0, 35, 2);
    line("K", 1, 35, 2, 0.57);
    line("K", 1, 35, 2, 0.10);
    line("K", 1, 30, 1, 0.50);
    fill();
    EXPECT_EQ(caption("lblKinderFull"), nb(4) + "35" + sp(6) + "2    " + sp(4) + "70     " + sp(3) + "66     " + sp(4)
            + "4      " + "\r\n");
    const QString b = caption("lblKinderLess");
    const QStringList lines = b.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Ordered by average: 30 first, its excess "0" and its modified excess "0".
    EXPECT_EQ(lines[0], nb(4) + "30" + sp(6) + "1    " + sp(4) + "30     " + sp(3) + "33     " + sp(6) + "0      "
            + sp(6) + "0.50" + sp(2) + "0         ");
    // Lines of the same average come in the table's key order, by fraction.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("0.10") + sp(2) + "1         ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("0.57") + sp(2) + "2         ")) << lines[2].toStdString();
    // The modified sum of B is 2 + 1; the kindergarten excess is A's 4 and B's 3.
    EXPECT_TRUE(caption("lblKinderLessTotal").endsWith(QStringLiteral("3         \r\n"))) << caption("lblKinderLessTotal").toStdString();
    EXPECT_EQ(caption("lblKinderFullTotal"),
        nb(2) + "Total" + sp(3) + "2      " + sp(1) + "70        " + "66        " + sp(1) + "4         " + "\r\n");
    // E-1 7 classes, E-2 70 + (35*2 + 35*2 + 30*1) = 240 pupils, E-3 34.3, E-4 7.
    EXPECT_EQ(caption("lblKinderComp"), QStringLiteral("\r\n7\r\n240\r\n34.3\r\n7\r\n\r\n"));
}

TEST_F(ClassSizePenaltyTest, OnlyGradesFourToEightLeaveTheListingsEmptyAndTheComparisonsZero)
{
    line("F", 0, 310, 0, 9);
    fill();
    for (const char* listing : {"lblKinderFull", "lblKinderLess", "lblGradeFull", "lblGradeLess"})
        EXPECT_TRUE(caption(listing).isEmpty()) << listing;
    EXPECT_EQ(caption("lblKinderFullTotal"), nb(2) + "Total" + sp(3 + 7 + 1 + 10 + 10 + 1 + 10) + "\r\n");
    EXPECT_EQ(caption("lblKinderComp"), QStringLiteral("\r\n0\r\n0\r\n0\r\n0\r\n\r\n"));
    EXPECT_EQ(caption("lblGradeComp"), QStringLiteral("\r\n0\r\n0\r\n0\r\n0\r\n\r\n"));
    // 310 pupils to 9 teachers: 34.4.
    EXPECT_EQ(caption("lblGrade48comp"), QStringLiteral("\r\n310\r\n9.0\r\n34.4\r\n\r\n"));
}

TEST_F(ClassSizePenaltyTest, TheGradesExcessCountsOnlyWhenAClassOrTheAverageIsOverTheLimit)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> fullLines; // average, classes of block C
        const char* e8;
    };
    const std::vector<Case> cases{
        {"no line over 32, average 30.0", {{31, 1}, {29, 1}}, "0"},
        {"no line over 32, average 30.5", {{31, 1}, {30, 1}}, "1"},
        {"a line over 32", {{33, 1}, {20, 3}}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM BRL_SD_CSP_NEW"));
        for (const auto& [average, classes] : c.fullLines)
            line("O", 0, average, classes);
        report = screens::district::createRptBRL_SD_CSP_NEW();
        fill();
        const QStringList e = caption("lblGradeComp").split(QStringLiteral("\r\n"));
        ASSERT_GE(e.size(), 5);
        EXPECT_EQ(e[4], QString::fromLatin1(c.e8));
    }
}

} // namespace printing_test
