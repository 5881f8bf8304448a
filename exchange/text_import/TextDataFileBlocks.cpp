#include "exchange/text_import/TextDataFileBlocks.h"

#include "exchange/text_import/TextDataFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace exchange {

namespace {

// The bytes taken from the file at a time.
constexpr qint64 ChunkBytes = 1 << 20;

TextFileError unreadable(const QString& path)
{
    return TextFileError(QStringLiteral("The import file \"%1\" cannot be read.").arg(path));
}

TextFileError tooLarge()
{
    return TextFileError(QStringLiteral("The import file is larger than %1 MB and cannot be imported.")
                             .arg(MaxTextDataFileBytes / (1024 * 1024)));
}

// Whether a line is an End line, told from its bytes as they pass: its text
// after the first comma (or whole, without one) must be "End". Only the first
// four bytes of either part are kept.
class EndLineTest {
public:
    void add(const char* from, const char* to)
    {
        if (!m_comma) {
            const char* comma = static_cast<const char*>(std::memchr(from, ',', size_t(to - from)));
            if (!comma) {
                keep(m_whole, m_wholeLength, from, to);
                return;
            }
            keep(m_whole, m_wholeLength, from, comma);
            m_comma = true;
            from = comma + 1;
        }
        keep(m_rest, m_restLength, from, to);
    }
    bool isEnd() const
    {
        return m_comma ? m_restLength == 3 && m_rest == "End" : m_wholeLength == 3 && m_whole == "End";
    }
    void clear() { *this = EndLineTest(); }

private:
    static void keep(QByteArray& kept, qint64& length, const char* from, const char* to)
    {
        const qint64 size = to - from;
        if (kept.size() < 4)
            kept.append(from, qsizetype(std::min<qint64>(size, 4 - kept.size())));
        length += size;
    }

    bool m_comma = false;
    QByteArray m_whole;
    qint64 m_wholeLength = 0;
    QByteArray m_rest;
    qint64 m_restLength = 0;
};

} // namespace

TextDataFileBlocks::TextDataFileBlocks(const QString& path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw unreadable(path);
    if (m_file.size() > MaxTextDataFileBytes)
        throw tooLarge();

    // Every line ends with CR LF: the first line with a bare CR or LF is
    // told, as readTextDataFile tells it (after the whole file was read).
    QByteArray chunk(qsizetype(ChunkBytes), Qt::Uninitialized);
    qint64 total = 0;
    qint64 ended = 0;      // the lines ended by CR LF so far
    qint64 lineBytes = 0;  // of the line being read
    bool pendingCr = false; // the byte before was a CR
    qint32 badLine = 0;
    bool endFound = false;
    EndLineTest endTest;
    m_programEnd = -1;
    const auto lineEnded = [&] {
        if (!endFound && ended >= 1 && endTest.isEnd()) {
            endFound = true;
            m_programEnd = ended;
        }
        endTest.clear();
        ++ended;
        lineBytes = 0;
    };
    for (;;) {
        const qint64 read = m_file.read(chunk.data(), ChunkBytes);
        if (read < 0)
            throw unreadable(path);
        if (read == 0)
            break;
        total += read;
        if (total > MaxTextDataFileBytes)
            throw tooLarge();
        if (badLine > 0)
            continue; // only the size is still checked
        const char* p = chunk.constData();
        const char* const end = p + read;
        while (p < end) {
            if (pendingCr) {
                if (*p != '\n') {
                    badLine = qint32(ended + 1);
                    break;
                }
                pendingCr = false;
                ++p;
                lineEnded();
                continue;
            }
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
            const char* const content = cr ? cr : end;
            if (std::memchr(p, '\n', size_t(content - p))) {
                badLine = qint32(ended + 1);
                break;
            }
            if (!endFound)
                endTest.add(p, content);
            lineBytes += content - p;
            if (!cr)
                break;
            pendingCr = true;
            p = cr + 1;
        }
    }
    if (badLine == 0 && pendingCr)
        badLine = qint32(ended + 1); // a CR that ends the file
    if (badLine > 0) {
        throw TextFileError(QStringLiteral("Line %1 of the import file does not end with CR LF (carriage return and "
                                           "line feed): the file cannot be imported.").arg(badLine));
    }
    if (lineBytes > 0)
        lineEnded(); // a last line without a line end
    m_lineCount = ended;
    if (m_programEnd < 0)
        m_programEnd = m_lineCount;
    seek(Place{});
}

void TextDataFileBlocks::seek(const Place& place)
{
    if (!m_file.seek(place.offset))
        throw unreadable(m_file.fileName());
    m_place = place;
    m_buffer.clear();
    m_at = 0;
}

bool TextDataFileBlocks::fill()
{
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + qsizetype(ChunkBytes));
    const qint64 read = m_file.read(m_buffer.data() + kept, ChunkBytes);
    if (read < 0)
        throw unreadable(m_file.fileName());
    m_buffer.resize(kept + qsizetype(read));
    return read > 0;
}

qsizetype TextDataFileBlocks::read(qsizetype count, QString& text, std::vector<QStringView>& lines)
{
    lines.clear();
    text.resize(0); // its room stays for the lines read now
    m_buffer.remove(0, m_at); // the lines read before are done with
    m_at = 0;
    qsizetype scan = 0;
    qsizetype found = 0;
    while (found < count) {
        const char* data = m_buffer.constData();
        const void* lf = std::memchr(data + scan, '\n', size_t(m_buffer.size() - scan));
        if (lf) {
            scan = static_cast<const char*>(lf) - data + 1;
            ++found;
            continue;
        }
        if (!fill()) {
            scan = m_buffer.size(); // a last line without a line end, when there is one
            break;
        }
    }
    if (scan == 0)
        return 0;
    const QByteArrayView bytes(m_buffer.constData(), scan);
    // Single-byte text in the system code page (Windows-1252 where the writer
    // ran): a character for each byte, decoded into the room of the text.
    QStringDecoder decode("Windows-1252");
    text.resize(scan);
    if (decode.isValid()) {
        const QChar* end = decode.appendToBuffer(text.data(), bytes);
        text.truncate(end - text.constData());
    } else {
        QChar* to = text.data();
        for (const char c : bytes)
            *to++ = QLatin1Char(c);
    }
    const QStringView all(text);
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype end = all.indexOf(QLatin1String("\r\n"), at);
        if (end < 0) {
            lines.push_back(all.mid(at));
            break;
        }
        lines.push_back(all.mid(at, end - at));
        at = end + 2;
    }
    m_at = scan;
    m_place.line += qint64(lines.size());
    m_place.offset += scan;
    return qsizetype(lines.size());
}

} // namespace exchange
