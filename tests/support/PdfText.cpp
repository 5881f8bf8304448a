#include "tests/support/PdfText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace tests {

namespace {

QString collapsed(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& path)
{
    return collapsed(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

QStringList pdfPages(const QString& path)
{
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
    QDir().mkpath(folder);
    return folder;
}

} // namespace tests
