/*
 * Builds sample page models, writes each one both with writePdf and by painting it on Qt's PDF
 * writer, then compares the two files. The poppler command-line tools read the files back: pdfinfo
 * gives title and page size, pdftotext the words with their boxes, pdftoppm a grey picture. Qt's
 * output is the reference, so positions are not spelled out here, and a change to paintPages
 * shifts what is expected. The last two tests cover a translucent fill and a model without pages.
 * The tools must be on the path for the comparison to run.
 */
#include "platform/report/PdfDocument.h"
#include "platform/report/PrinterService.h"
#include "platform/report/ReportPainter.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

// After family and size come the style flags, bold first, so italicUnderlined passes false before
// its two true values.
const ReportFont arial{QStringLiteral("Arial"), 8.25};
const ReportFont arialBold{QStringLiteral("Arial"), 12, true};
const ReportFont courier{QStringLiteral("Courier New"), 9};
const ReportFont courierBold{QStringLiteral("Courier New"), 10, true};
const ReportFont italicUnderlined{QStringLiteral("Arial"), 10, false, true, true};

// Coordinates are in 1/1440 inch, 20 to the point: a rect starting at 720 begins 36 points, half
// an inch, from the edge. The background colour keeps its default; a test that wants one sets it
// on the returned item.
PageItem text(QRect rect, const QString& value, const ReportFont& font, TextAlign align = TextAlign::Left,
              bool wordWrap = true)
{
    return {.kind = PageItemKind::Text, .rect = rect, .text = value, .font = font, .align = align,
            .wordWrap = wordWrap, .foreColor = Qt::black};
}

// The default line width of 15 is 0.75 point. A Line item uses its rect as an extent, so a height
// of 0 gives a horizontal line and a width of 0 a vertical one.
PageItem shape(PageItemKind kind, QRect rect, QColor colour, int lineWidth = 15)
{
    return {.kind = kind, .rect = rect, .foreColor = colour, .lineWidth = lineWidth};
}

// What reports print: fonts and alignments, wrapped and broken lines, texts
// too wide or too tall for their box, characters beyond ASCII, blanks at the
// ends, lines, boxes and fills.
Page samplePage()
{
    // Long enough to wrap in a box 3000 units (150 points) wide, and reused with different fonts
    // and alignments, so the same words occur several times on a page.
    const QString wrapped = QStringLiteral("Full-Time Traditional Independent Study ADA, pursuant to EC 51747, "
                                           "included in Section A or in the Attendance Supplement");
    Page page;
    page.items = {
        text({720, 720, 10800, 300}, QStringLiteral("Attendance School District"), arialBold, TextAlign::Center),
        text({720, 1100, 4000, 240}, QStringLiteral("County: Marrowmere"), arial),
        text({6000, 1100, 5000, 240}, QStringLiteral("Fiscal Year:   2017-18"), courier, TextAlign::Right),
        text({720, 1400, 3000, 1200}, wrapped, courier),
        text({4000, 1400, 3000, 1200}, wrapped, arial, TextAlign::Center),
        text({7300, 1400, 3000, 1200}, wrapped, courierBold, TextAlign::Right),
        text({720, 2800, 3000, 800}, QStringLiteral("First line\r\nSecond line\rThird\nFourth"), courier),
        text({4000, 2800, 3000, 300}, wrapped, arial),                         // taller than its box
        text({7300, 2800, 1200, 240}, QStringLiteral("Too wide for the box"), courier, TextAlign::Left, false),
        text({720, 3800, 4000, 300}, QStringLiteral("Zürich – €5 ½ naïve"), italicUnderlined),
        text({6000, 3800, 3000, 240}, QStringLiteral("trailing   "), courier, TextAlign::Right, false),
        text({6000, 4100, 3000, 240}, QStringLiteral("100.25"), courier, TextAlign::Right),
        shape(PageItemKind::Line, {720, 4500, 10800, 0}, Qt::black),
        shape(PageItemKind::Line, {720, 4600, 0, 1000}, Qt::darkBlue, 30),
        shape(PageItemKind::Box, {1000, 4700, 3000, 800}, Qt::black),
        shape(PageItemKind::FilledRect, {4500, 4700, 2000, 800}, QColor(200, 200, 200)),
    };
    PageItem onGrey = text({7000, 4700, 3000, 300}, QStringLiteral("On grey"), courier, TextAlign::Center);
    onGrey.backColor = QColor(220, 220, 220);
    onGrey.foreColor = QColor(150, 0, 0);
    page.items.push_back(onGrey);
    return page;
}

// The paper size is given as already turned: orientation 2 has the long side, 15840, as its width.
// The second page carries one extra text, so the two pages can be told apart.
PageModel sampleModel(int orientation)
{
    PageModel model{.paperSize = orientation == 2 ? QSize(15840, 12240) : QSize(12240, 15840),
                    .orientation = orientation};
    model.pages = {samplePage(), samplePage()};
    model.pages[1].items.push_back(text({720, 6000, 4000, 240}, QStringLiteral("Only on page 2"), arial));
    return model;
}

// The pages painted on Qt's own PDF writer, as the printer paints them.
void writeWithQt(const PageModel& model, const QString& path)
{
    QPdfWriter writer(path);
    // At 1440 dots per inch one device unit equals one model unit, so the painter needs no
    // scaling.
    writer.setResolution(1440);
    // QPageSize takes the upright sheet and QPageLayout turns it. A landscape model of 15840 by
    // 12240 is therefore sorted to 12240 by 15840, or 612 by 792 points, before Landscape makes it
    // 792 by 612.
    const int w = std::min(model.paperSize.width(), model.paperSize.height());
    const int h = std::max(model.paperSize.width(), model.paperSize.height());
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(),
                                               QPageSize::FuzzyMatch),
                                     model.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    paintPages(model, writer);
}

// Waits up to a minute and returns standard output. Standard error stays separate, so a caller can
// check that a tool had no complaints. A program that cannot start gives an empty string, which
// the callers' checks on words, text or images then catch.
QString run(const QString& program, const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (errors)
        *errors = process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box; // points
};

// The words of a page as pdftotext finds them, with their boxes.
std::vector<Word> wordsOf(const QString& pdf, int page)
{
    // Equal first and last page numbers limit the output to one page, and the final dash sends it
    // to standard output.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                           QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const double x0 = m.captured(1).toDouble();
        const double y0 = m.captured(2).toDouble();
        // The tool reports two corners while QRectF wants a width and height, hence the
        // subtractions.
        words.push_back({m.captured(5), QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0)});
    }
    return words;
}

// The page rendered in grey at a small resolution.
QImage rendered(const QString& pdf, int page, QByteArray* errors)
{
    // The picture is named after the PDF, so the two files under comparison don't overwrite each
    // other's. With -singlefile no page number is added, and the next page replaces the picture
    // once this one has been loaded.
    const QString base = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf, base},
        errors);
    return QImage(base + QStringLiteral(".pgm"));
}

// The parameter is the orientation, 1 or 2. The directory and the files in it are deleted with the
// fixture.
class PdfDocumentTest : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir dir;
};

TEST_P(PdfDocumentTest, PrintsWhatQtsWriterPrintsWhereItPrintsIt)
{
    const PageModel model = sampleModel(GetParam());
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    const QString qts = dir.filePath(QStringLiteral("qt.pdf"));
    writePdf(model, ours, QStringLiteral("rptSample"));
    writeWithQt(model, qts);

    EXPECT_EQ(tests::pdfPageCount(ours), 2);
    QByteArray complaints;
    const QString info = run(QStringLiteral("pdfinfo"), {ours}, &complaints);
    // A damaged file can still be readable, with the tool merely grumbling about it, so silence on
    // standard error is checked too.
    EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           rptSample"))) << info.toStdString();
    EXPECT_TRUE(info.contains(GetParam() == 2 ? QStringLiteral("792 x 612 pts") : QStringLiteral("612 x 792 pts")))
        << info.toStdString();
    EXPECT_EQ(tests::pdfText(ours), tests::pdfText(qts));

    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::vector<Word> expected = wordsOf(qts, page);
        const std::vector<Word> found = wordsOf(ours, page);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(found.size(), expected.size());
        // Each word where Qt's writer puts it (the order of words on one line
        // may differ where baselines differ by a hair).
        for (const Word& wanted : expected) {
            SCOPED_TRACE(wanted.text.toStdString());
            const Word* nearest = nullptr;
            // Larger than any distance on a page. Among words with equal text the closest one is
            // taken, since repeated words would otherwise be matched to the wrong box.
            double distance = 1e9;
            for (const Word& word : found) {
                const QPointF d = word.box.center() - wanted.box.center();
                if (word.text == wanted.text && d.manhattanLength() < distance) {
                    nearest = &word;
                    distance = d.manhattanLength();
                }
            }
            ASSERT_NE(nearest, nullptr);
            // The tolerance is in points: 0.3 is 6 model units.
            EXPECT_NEAR(nearest->box.left(), wanted.box.left(), 0.3);
            EXPECT_NEAR(nearest->box.right(), wanted.box.right(), 0.3);
            EXPECT_NEAR(nearest->box.top(), wanted.box.top(), 0.3);
            EXPECT_NEAR(nearest->box.bottom(), wanted.box.bottom(), 0.3);
        }

        // Lines, boxes, fills, colours and clipping look the same: a few pixels may differ.
        QByteArray renderErrors;
        const QImage a = rendered(ours, page, &renderErrors);
        EXPECT_TRUE(renderErrors.isEmpty()) << renderErrors.toStdString();
        const QImage b = rendered(qts, page, nullptr);
        ASSERT_FALSE(a.isNull());
        // The loop below reads both images at the same coordinates, so their sizes must agree
        // first.
        ASSERT_EQ(a.size(), b.size());
        qsizetype differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Only a grey difference above 96 of 255 counts, which lets slightly different
                // edge smoothing pass. At 72 dots per inch a pixel is one point, so a page has 612
                // times 792, or 484704, pixels.
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96)
                    ++differing;
            }
        }
        // A text left unclipped, a line moved by a point, a missing fill: hundreds of pixels.
        EXPECT_LT(differing, 40) << differing << " pixels differ";
    }
}

// The lambda names the runs, so a failure reads Portrait or Landscape instead of an index.
INSTANTIATE_TEST_SUITE_P(Orientations, PdfDocumentTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 2 ? "Landscape" : "Portrait"; });

TEST(PdfDocument, LeavesTranslucentColoursToQtsWriter)
{
    PageModel model{.paperSize = QSize(12240, 15840), .orientation = 1};
    model.pages.resize(1);
    model.pages[0].items.push_back(shape(PageItemKind::FilledRect, {720, 720, 2000, 800}, QColor(0, 0, 0, 128)));
    // An alpha of 128 makes the fill translucent, and it is the page's only item here, so nothing
    // else can cause the empty result.
    EXPECT_FALSE(pdfDocument(model, QStringLiteral("t"), QStringLiteral("c"), QDateTime::currentDateTime()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("translucent.pdf"));
    // The text is added so that the file from writePdf has something to read back, showing that
    // the page still gets written.
    model.pages[0].items.push_back(text({720, 2000, 4000, 240}, QStringLiteral("Still printed"), arial));
    writePdf(model, path, QStringLiteral("t"));
    EXPECT_EQ(tests::pdfText(path), QStringLiteral("Still printed"));
}

TEST(PdfDocument, ADocumentWithoutPagesHasOneBlankPageAsQtsWriterGivesIt)
{
    QTemporaryDir dir;
    const PageModel empty{.paperSize = QSize(12240, 15840), .orientation = 1};
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    const QString qts = dir.filePath(QStringLiteral("qt.pdf"));
    writePdf(empty, ours, QStringLiteral("t"));
    writeWithQt(empty, qts);
    // Agreement with Qt alone would also hold if both counts were wrong in the same way, so the
    // number itself is checked next.
    EXPECT_EQ(tests::pdfPageCount(ours), tests::pdfPageCount(qts));
    EXPECT_EQ(tests::pdfPageCount(ours), 1);
}

} // namespace

} // namespace platform::report::test
