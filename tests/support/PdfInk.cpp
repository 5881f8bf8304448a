/*
 * Renders a PDF page by page to grey images and unites the boxes of the dark pixels. At 72 dots an
 * inch one pixel is one point, so the result needs no scaling.
 */
#include "tests/support/PdfInk.h"

#include "tests/support/PdfText.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace tests {

namespace {

// The box of the pixels darker than the paper on one rendered page.
QRect inkOf(const QImage& page)
{
    // Starts out null, and uniting a null rectangle with another gives the other, so a blank page
    // adds nothing.
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

QRect pdfInkBounds(const QString& path)
{
    QTemporaryDir folder;
    QRect ink;
    const int pages = pdfPageCount(path);
    for (int page = 1; page <= pages; ++page) {
        const QString base = folder.filePath(QStringLiteral("page%1").arg(page));
        const QString number = QString::number(page);
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"),
                                                     QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                     QStringLiteral("-singlefile"), path, base});
        // One failed page discards the boxes gathered so far, so a partial result is not taken for
        // the whole file.
        if (!render.waitForFinished(60000) || render.exitCode() != 0)
            return QRect();
        ink |= inkOf(QImage(base + QStringLiteral(".pgm")));
    }
    return ink;
}

} // namespace tests
