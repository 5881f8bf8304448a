/*
 * Reads PDF files for tests by running pdftotext, pdfinfo and pdftoppm and parsing what they give.
 * The plain readers take text, page count or page size straight from the tools' output.
 * pdfShownPages goes further: it renders the file as it is and again without clipping, and keeps
 * the words whose boxes look the same in both. The helpers report failure by empty results, which
 * the public functions pass on in their own form.
 */
#include "tests/support/PdfText.h"

#include "tests/support/PdfUnclipped.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace tests {

namespace {

QString collapsed(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

// A program that cannot be started, takes over a minute or exits with an error gives the same
// empty text as one that prints nothing, so callers cannot tell these cases apart.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    int page = 0; // from 1
    QRectF box;   // in points from the paper's top left corner
    QString text;
};

// The words of every page in pdftotext's reading order.
std::vector<Word> wordsOf(const QString& path)
{
    std::vector<Word> words;
    const QStringList rows = run(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), path, QStringLiteral("-")})
                                 .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& row : rows) {
        // level, page, paragraph, block, line, word, left, top, width, height, confidence, text
        const QStringList cells = row.split(u'\t');
        // Level 5 marks the rows of single words; this also drops the heading row and the rows for
        // pages, blocks and lines.
        if (cells.size() < 12 || cells[0] != QLatin1String("5"))
            continue;
        words.push_back({cells[1].toInt(),
            QRectF(cells[6].toDouble(), cells[7].toDouble(), cells[8].toDouble(), cells[9].toDouble()),
            cells.mid(11).join(u'\t')});
    }
    return words;
}

constexpr int RenderDpi = 144;

// One page rendered in grey.
QImage rendered(const QString& path, int page, const QString& base)
{
    const QString number = QString::number(page);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(RenderDpi),
                                                 QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                 QStringLiteral("-singlefile"), path, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Whether the two renderings differ within a word's box: the clipping hides part of it.
bool hidden(const QImage& shown, const QImage& whole, const QRectF& box)
{
    // Points to pixels: at 144 dots an inch the factor is 2, so a box at (10, 20) of 30 by 5
    // points becomes (20, 40) of 60 by 10 pixels. It is then widened by one pixel on each side for
    // smoothed edges and cut to the image, which keeps the scan line reads in range.
    const double scale = RenderDpi / 72.0;
    const QRect pixels = QRectF(box.left() * scale, box.top() * scale, box.width() * scale, box.height() * scale)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1)
                             .intersected(shown.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const uchar* a = shown.constScanLine(y);
        const uchar* b = whole.constScanLine(y);
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Small differences in grey are let through; a single pixel more than 64 of the 255
            // steps apart counts as hidden.
            if (std::abs(int(a[x]) - int(b[x])) > 64)
                return true;
        }
    }
    return false;
}

} // namespace

QStringList pdfShownPages(const QString& path)
{
    const std::vector<Word> words = wordsOf(path);
    const int pages = pdfPageCount(path);
    if (pages < 0)
        return QStringList();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QTemporaryDir folder;
    const QString whole = folder.filePath(QStringLiteral("whole.pdf"));
    QFile copy(whole);
    const QByteArray unclipped = pdfWithoutClipping(file.readAll());
    if (unclipped.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(unclipped) != unclipped.size())
        return QStringList();
    // Closing writes out what is still buffered; pdftoppm opens the file by name and would
    // otherwise find it incomplete.
    copy.close();

    QStringList shown;
    for (int page = 1; page <= pages; ++page) {
        const QImage printed = rendered(path, page, folder.filePath(QStringLiteral("printed")));
        const QImage painted = rendered(whole, page, folder.filePath(QStringLiteral("whole")));
        // hidden() reads both images at the same coordinates, so pages of different size must not
        // get there.
        if (printed.isNull() || printed.size() != painted.size())
            return QStringList();
        QStringList texts;
        for (const Word& word : words) {
            if (word.page == page && !hidden(printed, painted, word.box))
                texts.append(word.text);
        }
        shown.append(texts.join(u' '));
    }
    return shown;
}

QString pdfText(const QString& path)
{
    return collapsed(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

QStringList pdfPages(const QString& path)
{
    // A form feed ends each page, so "A\f\f" splits into "A", "" and "": the last piece is dropped
    // and the blank second page stays, which keeps list positions equal to page numbers less one.
    // A failed run gives one empty piece, which is dropped too, leaving an empty list.
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(u'\f');
    // The text ends with the last page's form feed.
    if (!pages.isEmpty() && collapsed(pages.back()).isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = collapsed(page);
    return pages;
}

int pdfPageCount(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Each search starts behind the previous hit, so a repeated entry needs a repeated text: in "A B
// A" the list A, A is found at 0 and 4, while for A, B, B the second B is returned. The entry
// comes back as the caller wrote it, not with its blanks collapsed.
QString firstMissingInOrder(const QString& text, const QStringList& expected)
{
    const QString haystack = collapsed(text);
    qsizetype from = 0;
    for (const QString& wanted : expected) {
        const QString needle = collapsed(wanted);
        const qsizetype at = haystack.indexOf(needle, from);
        if (at < 0)
            return wanted;
        from = at + needle.size();
    }
    return QString();
}

QString reportSampleFolder()
{
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/report-samples");
    // Creates missing parent folders as well and does no harm when the folder is already there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace tests
