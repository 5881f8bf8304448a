/*
 * Checks the class size penalty report from table rows to printed page. A test writes lines of
 * classes, has the report filled from them, and then reads either the captions of its controls or
 * the pages laid out from it. Rows must be in the table before the fill, because the captions are
 * built at that moment. Blocks A and B hold the kindergarten lines, C and D the next grades, and a
 * separate comparison covers grades 4 to 8.
 */
#include "printing/ClassSizePenaltyReport.h"

#include "platform/report/Report.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace printing_test {

namespace {


// A non-breaking space. The expected captions start with these and use plain spaces between
// columns, and the two do not compare as equal.
QString nb(int n) { return QString(n, QChar(0x00A0)); }
QString sp(int n) { return QString(n, u' '); }

// Owns one report per test and the helpers that fill it and read its captions, all of which are
// taken from Section3.
class ClassSizePenaltyTest : public PrintingFixture {
protected:
    // One line of classes of the district: grade, full period, average, classes, fraction.
    void line(const char* grade, int lessThanFull, double average, double classes, double fraction = 0)
    {
        // Grade and flag choose the block: K with 0 is block A, K with 1 is B, O with 0 is C and O
        // with 1 is D. District, county, year and period are fixed here and have to agree with the
        // context that fill passes.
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

// The one line of block A gives 35 * 2 = 70 pupils against a limit of 2 * 33 = 66, so an excess of
// 4. The lines of block B are inserted out of order to show that the listing sorts them.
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
    // Every line ends in a line break, so the split leaves an empty part at the end, which is
    // dropped to make the count the number of lines.
    const QStringList lines = b.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Ordered by average: 30 first, its excess "0" and its modified excess "0".
    EXPECT_EQ(lines[0], nb(4) + "30" + sp(6) + "1    " + sp(4) + "30     " + sp(3) + "33     " + sp(6) + "0      "
            + sp(6) + "0.50" + sp(2) + "0         ");
    // Lines of the same average come in the table's key order, by fraction.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("0.10") + sp(2) + "1         ")) << lines[1].toStdString();
    // Both lines have an excess of 4. Times 0.57 that is 2.28 and shows as 2, while times 0.10 it
    // is 0.4 and shows as 1 in the line above.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("0.57") + sp(2) + "2         ")) << lines[2].toStdString();
    // The modified sum of B is 2 + 1; the kindergarten excess is A's 4 and B's 3.
    EXPECT_TRUE(caption("lblKinderLessTotal").endsWith(QStringLiteral("3         \r\n"))) << caption("lblKinderLessTotal").toStdString();
    EXPECT_EQ(caption("lblKinderFullTotal"),
        nb(2) + "Total" + sp(5) + "2      " + sp(2) + "70        " + "66        " + sp(1) + "4         " + "\r\n");
    // E-1 7 classes, E-2 70 + (35*2 + 35*2 + 30*1) = 240 pupils, E-3 34.3, E-4 7.
    EXPECT_EQ(caption("lblKinderComp"), QStringLiteral("\r\n7\r\n240\r\n34.3\r\n7\r\n\r\n"));
}

TEST_F(ClassSizePenaltyTest, OnlyGradesFourToEightLeaveTheListingsEmptyAndTheComparisonsZero)
{
    // For grade F the columns carry other things: the average column holds the 310 pupils and the
    // fraction column the 9 teachers, while the number of classes stays 0.
    line("F", 0, 310, 0, 9);
    fill();
    for (const char* listing : {"lblKinderFull", "lblKinderLess", "lblGradeFull", "lblGradeLess"})
        EXPECT_TRUE(caption(listing).isEmpty()) << listing;
    // The sum repeats the widths of the total line with figures in the test above, column by
    // column. An empty block thus keeps its label and its full width.
    EXPECT_EQ(caption("lblKinderFullTotal"), nb(2) + "Total" + sp(5 + 7 + 2 + 10 + 10 + 1 + 10) + "\r\n");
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
        // Each case starts from an empty table and a new report, so neither lines nor captions
        // carry over.
        execute(QStringLiteral("DELETE FROM BRL_SD_CSP_NEW"));
        for (const auto& [average, classes] : c.fullLines)
            line("O", 0, average, classes);
        report = screens::district::createRptBRL_SD_CSP_NEW();
        fill();
        const QStringList e = caption("lblGradeComp").split(QStringLiteral("\r\n"));
        // The caption begins with a line break, so part 0 is empty and part 4 is the fourth
        // figure.
        ASSERT_GE(e.size(), 5);
        EXPECT_EQ(e[4], QString::fromLatin1(c.e8));
    }
}

// Reads the exported PDF back as text and works with character positions. First each heading is
// put together from its wrapped lines, which also yields its column, then the first figures of the
// block are checked against those columns.
TEST_F(ClassSizePenaltyTest, PrintedEveryHeadingIsWholeAndEachFigureStandsUnderItsHeading)
{
    line("K", 0, 35, 2);
    line("K", 0, 31, 12);
    line("K", 1, 35, 2, 0.57);
    line("O", 0, 33, 3);
    line("O", 1, 34, 2, 0.5);
    fill();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("csp.pdf"));
    ASSERT_TRUE(report->exportPdf(pdf));
    // QFile::copy does not overwrite an existing file, so the sample of an earlier run has to go
    // first.
    QFile::remove(tests::reportSampleFolder() + QStringLiteral("/rptBRL_SD_CSP_NEW.pdf"));
    QFile::copy(pdf, tests::reportSampleFolder() + QStringLiteral("/rptBRL_SD_CSP_NEW.pdf"));
    QProcess reader;
    // The -layout option keeps the text at its place across the page, on which all the position
    // checks below depend. The pdftotext program must be installed for this test.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');

    struct Column {
        int start = -1;
        int end = -1;
    };
    // A heading is whole when its wrapped lines, read down its column from
    // its code, give its full text; its column reaches the next heading.
    const auto readHeading = [&lines](const QString& code, const QString& next, Column& column) {
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const qsizetype at = lines[row].indexOf(code + u':');
            if (at < 0)
                continue;
            column.start = int(at);
            // The column ends where the next heading starts. The last heading has no neighbour, so
            // it gets 40 characters beyond the end of its line, as its wrapped lines may be longer
            // than the first.
            const qsizetype nextAt = next.isEmpty() ? -1 : lines[row].indexOf(next + u':');
            column.end = nextAt < 0 ? int(lines[row].size()) + 40 : int(nextAt);
            // The wrapped lines may stand a character off the code's column.
            QStringList parts;
            for (qsizetype r = row; r < lines.size(); ++r) {
                // A line that starts with a digit belongs to the listing. Without this stop its
                // figures would be joined to the heading.
                if (r > row && QRegularExpression(QStringLiteral("^\\s*\\d")).match(lines[r]).hasMatch())
                    break;
                // Begins one character to the left and stops one short of the next column, whose
                // lines may be shifted as well. The max keeps the position from going below 0.
                const int from = std::max(0, column.start - 1);
                const QString piece = lines[r].mid(from, column.end - 1 - from).trimmed();
                if (piece.isEmpty())
                    break;
                parts << piece;
            }
            return parts.join(u' ');
        }
        return QString();
    };
    // The figures are those of the smallest class size in each block. In A, 31 * 12 = 372 stays
    // under 12 * 33 = 396, so the excess shows as 0 and not as a negative number. In D, 34 * 2 =
    // 68 exceeds 60 by 8, and half of that is 4.
    const struct {
        char letter;
        int size;
        bool modified;
        QStringList figures; // of the block's first line, column by column
    } blocks[] = {
        {'A', 33, false, {"31", "12", "372", "396", "0"}},
        {'B', 33, true, {"35", "2", "70", "66", "4", "0.57", "2"}},
        {'C', 30, false, {"33", "3", "99", "90", "9"}},
        {'D', 30, true, {"34", "2", "68", "60", "8", "0.50", "4"}},
    };
    for (const auto& block : blocks) {
        const QString l = QString(QLatin1Char(block.letter));
        QStringList legends{l + "-1: Average Class Enrollment Size", l + "-2: Number of Classes of This Size",
            l + QStringLiteral("-3: Total Pupils (%1-1 * %1-2)").arg(l),
            l + QStringLiteral("-4: Approved Limit of Enrollment (%1-2 * %2)").arg(l).arg(block.size),
            l + QStringLiteral("-5: Excess Enrollment (%1-3 - %1-4)").arg(l)};
        // Blocks B and D list classes in session for part of the period, so they have two more
        // columns than A and C.
        if (block.modified)
            legends << l + "-6: Fraction of Period in Session"
                    << l + QStringLiteral("-7: Modified Excess Enrollment (%1-5 * %1-6)").arg(l);
        std::vector<Column> columns(size_t(legends.size()));
        int headingRow = -1;
        for (qsizetype c = 0; c < legends.size(); ++c) {
            const QString code = legends[c].left(3);
            const QString next = c + 1 < legends.size() ? legends[c + 1].left(3) : QString();
            // Also fills in the column's start and end, which the figure check below uses. A
            // heading that is not found returns an empty text and fails here.
            EXPECT_EQ(readHeading(code, next, columns[size_t(c)]), legends[c]);
        }
        for (qsizetype row = 0; row < lines.size() && headingRow < 0; ++row) {
            if (lines[row].contains(l + "-1:"))
                headingRow = int(row);
        }
        ASSERT_GE(headingRow, 0) << block.letter;
        // The block's first line of figures: the first line below the headings that starts with a figure.
        QString figures;
        for (qsizetype row = headingRow + 1; row < lines.size() && figures.isEmpty(); ++row) {
            if (QRegularExpression(QStringLiteral("^\\s*\\d")).match(lines[row]).hasMatch())
                figures = lines[row];
        }
        ASSERT_FALSE(figures.isEmpty()) << block.letter;
        qsizetype from = 0;
        for (qsizetype c = 0; c < block.figures.size(); ++c) {
            // The look-around refuses a match inside a longer number, so "2" is not found in "12"
            // or in "0.57".
            const QRegularExpression figure(QStringLiteral("(?<![\\d.,])") + QRegularExpression::escape(block.figures[c])
                                            + QStringLiteral("(?![\\d.,])"));
            const QRegularExpressionMatch found = figure.match(figures, from);
            ASSERT_TRUE(found.hasMatch()) << block.letter << c + 1 << ": " << figures.toStdString();
            const int at = int(found.capturedStart());
            const int last = int(found.capturedEnd()) - 1;
            // Under its heading: the figure overlaps the heading's column and no other's.
            EXPECT_TRUE(last >= columns[size_t(c)].start - 1 && at < columns[size_t(c)].end - 1)
                << block.letter << "-" << c + 1 << " at " << at << " in " << figures.toStdString();
            // The next search starts behind this figure. Block B needs that, as 2 appears both as
            // the number of classes and as the modified excess.
            from = found.capturedEnd();
        }
    }
}

// A district with one line in block A, as it prints (landscape) and laid out
// portrait: each block (its heading, legends, listing and total) and each
// comparison prints whole on one page, and no control on two.
TEST_F(ClassSizePenaltyTest, EachBlockAndEachComparisonPrintsWholeOnOnePage)
{
    // One line is enough, since headings, legends and comparisons are laid out even for blocks
    // without lines.
    line("K", 0, 35, 2);
    fill();
    std::vector<QStringList> parts;
    // The number of legends per block, A to D: the blocks with a session fraction have 7, the
    // others 5.
    const int legendCounts[] = {5, 7, 5, 7};
    const char* listings[][2] = {{"lblKinderFull", "lblKinderFullTotal"}, {"lblKinderLess", "lblKinderLessTotal"},
        {"lblGradeFull", "lblGradeFullTotal"}, {"lblGradeLess", "lblGradeLessTotal"}};
    // The control names count from 1 and the arrays from 0, hence the n - 1.
    for (int n = 1; n <= 4; ++n) {
        QStringList block{QStringLiteral("lblHeading%1").arg(n), QLatin1String(listings[n - 1][0]),
            QLatin1String(listings[n - 1][1])};
        for (int c = 1; c <= legendCounts[n - 1]; ++c)
            block << QStringLiteral("lblLegend%1_%2").arg(n).arg(c);
        parts.push_back(block);
    }
    parts.push_back({QStringLiteral("lblKinderCompLegend"), QStringLiteral("lblKinderComp")});
    parts.push_back({QStringLiteral("lblGradeCompLegend"), QStringLiteral("lblGradeComp")});
    parts.push_back({QStringLiteral("lblGrade48Legend"), QStringLiteral("lblGrade48comp")});
    for (const int orientation : {2, 1}) {
        SCOPED_TRACE(orientation == 2 ? "landscape" : "portrait");
        report->setOrientation(orientation);
        // The layout is computed anew for each orientation, because the page breaks fall elsewhere
        // on a portrait page.
        const platform::report::PageModel model = report->layoutPages();
        EXPECT_GE(model.pageCount(), 2);
        EXPECT_EQ(tests::dividedControls(*report, model), QStringList());
        for (const QStringList& part : parts) {
            // Gathers the pages on which any control of the part appears. Exactly one page is
            // right: two mean that the part is split, and none means that it was not printed at
            // all.
            std::set<int> pages;
            for (int p = 0; p < model.pageCount(); ++p) {
                for (const QString& control : part) {
                    if (!model.pages[size_t(p)].itemsOf(control).empty())
                        pages.insert(p);
                }
            }
            EXPECT_EQ(pages.size(), 1u) << part.join(u' ').toStdString();
        }
        ASSERT_TRUE(report->exportPdf(tests::reportSampleFolder()
            + (orientation == 2 ? QStringLiteral("/rptBRL_SD_CSP_NEW-landscape.pdf")
                                : QStringLiteral("/rptBRL_SD_CSP_NEW-portrait.pdf"))));
    }
}

} // namespace printing_test
