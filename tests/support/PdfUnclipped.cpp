/*
 * Rewrites a PDF without its clipping paths, working on the bytes rather than through a PDF
 * library. The objects are copied in file order; a stream whose content clips is unpacked, edited
 * and stored plain with a new length. Since that moves the objects behind it, each new offset is
 * noted on the way and a new cross-reference table is written at the end, followed by the old
 * trailer.
 */
#include "tests/support/PdfUnclipped.h"

#include <QRegularExpression>

#include <zlib.h>

namespace tests {

namespace {

QByteArray inflated(const QByteArray& data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray out;
    char buffer[65536];
    int result = Z_OK;
    // Each round empties one buffer of output. Data that breaks off early ends the loop with an
    // error code instead of Z_STREAM_END, and the result is then empty, not half a stream.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The content with its clipping paths ended without clipping ("re W n" becomes "re n").
QByteArray unclipped(const QByteArray& content)
{
    // Only the operator goes: the n stays to end the path, which would otherwise run on into the
    // next drawing operator. The blanks around W are required, so a W inside a longer word does
    // not match.
    static const QRegularExpression clip(QStringLiteral("(\\s)W\\*?(\\s+n\\s)"));
    return QString::fromLatin1(content).replace(clip, QStringLiteral("\\1\\2")).toLatin1();
}

} // namespace

QByteArray pdfWithoutClipping(const QByteArray& pdf)
{
    static const QRegularExpression objectStart(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\s"));
    // Accepts a length written as a number and refuses a reference such as "/Length 12 0 R"; the
    // word boundary keeps the pattern from settling for the 1 of 12.
    static const QRegularExpression directLength(QStringLiteral("/Length (\\d+)\\b(?!\\s+\\d+\\s+R)"));
    static const QRegularExpression anyLength(QStringLiteral("/Length \\d+(?:\\s+\\d+\\s+R)?"));
    // Latin-1 gives one character per byte, so positions found in the text are valid in the bytes
    // too.
    const QString text = QString::fromLatin1(pdf);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (xref < 0)
        return QByteArray();
    const QByteArray trailer = pdf.mid(pdf.indexOf("trailer", xref));
    const qsizetype trailerEnd = trailer.indexOf("startxref");
    if (trailerEnd < 0)
        return QByteArray();

    QByteArray out = pdf.left(pdf.indexOf('\n') + 1);
    QList<qsizetype> offsets;
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch start = objectStart.match(text, at);
        if (!start.hasMatch() || start.capturedStart(1) > xref)
            break;
        const int number = start.captured(1).toInt();
        const qsizetype begin = start.capturedStart(1);
        qsizetype end = pdf.indexOf("endobj", begin);
        const qsizetype streamAt = pdf.indexOf("stream", begin);
        QByteArray object;
        // The word stream before the next endobj marks a stream object. Packed data may contain
        // endobj by chance, so the end is searched again behind the data.
        if (streamAt >= 0 && (end < 0 || streamAt < end)) {
            // A stream: its data runs for its direct length, or up to "endstream".
            const QByteArray dictionary = pdf.mid(begin, streamAt - begin);
            qsizetype dataAt = streamAt + 6;
            if (pdf.at(dataAt) == '\r')
                ++dataAt;
            ++dataAt; // the line feed
            const QRegularExpressionMatch size = directLength.match(QString::fromLatin1(dictionary));
            qsizetype dataEnd = size.hasMatch() ? dataAt + size.captured(1).toLongLong() : pdf.indexOf("endstream", dataAt);
            if (dataEnd < dataAt || dataEnd > pdf.size())
                return QByteArray();
            end = pdf.indexOf("endobj", dataEnd);
            if (end < 0)
                return QByteArray();
            const QByteArray data = pdf.mid(dataAt, dataEnd - dataAt);
            const bool flate = dictionary.contains("/FlateDecode");
            const QByteArray plain = flate ? inflated(data) : data;
            const QByteArray changed = unclipped(plain);
            // A stream that does not unpack, or has nothing to drop, is copied byte for byte.
            if (!plain.isEmpty() && changed != plain) {
                QString plainDictionary = QString::fromLatin1(dictionary);
                plainDictionary.remove(QStringLiteral("/Filter /FlateDecode"));
                // A reference is replaced by the number itself, so the new length does not depend
                // on another object that still holds the old one.
                plainDictionary.replace(anyLength, QStringLiteral("/Length %1").arg(changed.size()));
                object = plainDictionary.toLatin1() + "stream\n" + changed + "\nendstream\nendobj";
            } else {
                object = pdf.mid(begin, end + 6 - begin);
            }
        } else {
            if (end < 0)
                return QByteArray();
            object = pdf.mid(begin, end + 6 - begin);
        }
        // The list is indexed by object number, and objects may come in any order. 0 means the
        // number is not in use; no object can start there, as the header line comes first.
        if (offsets.size() <= number)
            offsets.resize(number + 1, 0);
        offsets[number] = out.size();
        out.append(object);
        out.append('\n');
        at = end + 6;
    }
    const qsizetype newXref = out.size();
    out.append("xref\n0 " + QByteArray::number(offsets.size()) + "\n0000000000 65535 f \n");
    // Readers find an entry by position, so each takes exactly 20 bytes: ten digits, padded with
    // zeros, and ten more characters including the line end.
    for (qsizetype i = 1; i < offsets.size(); ++i)
        out.append(QByteArray::number(offsets[i]).rightJustified(10, '0') + (offsets[i] ? " 00000 n \n" : " 00000 f \n"));
    out.append(trailer.left(trailerEnd));
    out.append("startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n");
    return out;
}

} // namespace tests
