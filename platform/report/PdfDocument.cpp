/*
 * Writes laid-out pages as the bytes of one PDF file, or nothing when a colour is not opaque or a
 * font cannot be embedded. Page contents come first: pageContent turns the items into drawing
 * operators and records in DocumentFonts which glyphs of which font it shows. Those sets must be
 * complete before the fonts are written, as subsets, widths and the maps back to characters are
 * made from them. Writer numbers the objects ahead of writing, so that they can refer to each
 * other, and keeps their byte offsets for the closing table.
 */
#include "platform/report/PdfDocument.h"

#include "platform/report/EmbeddedFont.h"
#include "platform/report/PlacedText.h"
#include "platform/report/TextMeasure.h"

#include <QHash>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace platform::report {

namespace {

// A number as PDF content writes it: at most two decimals, no trailing zeros.
void put(QByteArray& out, double value)
{
    // Digits are written from the end of the buffer backwards: 12.5 becomes 1250, a fraction of 50
    // whose zero is dropped, then 12. The sign is taken after rounding, so -0.004 comes out as 0.
    long long hundredths = std::llround(value * 100.0);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = hundredths < 0;
    if (negative)
        hundredths = -hundredths;
    const int fraction = int(hundredths % 100);
    if (fraction != 0) {
        if (fraction % 10)
            *--p = char('0' + fraction % 10);
        *--p = char('0' + fraction / 10);
        *--p = '.';
    }
    long long whole = hundredths / 100;
    do {
        *--p = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative && (hundredths != 0))
        *--p = '-';
    out.append(p, end - p);
}

void put(QByteArray& out, double value, const char* then)
{
    put(out, value);
    out.append(then);
}

// Only the low 16 bits are written, 0x1F as 001F; putUtf16() splits larger characters before
// calling.
void putHex4(QByteArray& out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(digits[(value >> shift) & 0xf]);
}

// A string of the document information as UTF-16 with its byte order mark.
QByteArray textString(const QString& text)
{
    QByteArray out("<FEFF");
    for (QChar c : text)
        putHex4(out, c.unicode());
    out.append('>');
    return out;
}

QByteArray dateString(const QDateTime& when)
{
    // In minutes: 19800 seconds give 330, written +05'30'. The sign is put on apart, as the hours
    // and minutes are taken from absolute values.
    const int offset = when.offsetFromUtc() / 60;
    const QString zone = offset == 0 ? QStringLiteral("Z")
                                     : QStringLiteral("%1%2'%3'")
                                           .arg(offset < 0 ? u'-' : u'+')
                                           .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                                           .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'));
    return "(D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone.toLatin1() + ")";
}

QByteArray compressed(const QByteArray& data)
{
    // qCompress puts the length before the zlib stream.
    return qCompress(data).mid(4);
}

// An invalid colour counts as opaque: it draws black as a foreground and nothing as a background.
bool opaque(const QColor& color) { return !color.isValid() || color.alpha() == 255; }

void putColour(QByteArray& out, const QColor& color, const char* op)
{
    const QColor c = color.isValid() ? color.toRgb() : QColor(Qt::black);
    put(out, c.redF(), " ");
    put(out, c.greenF(), " ");
    put(out, c.blueF(), " ");
    out.append(op);
}

void putRect(QByteArray& out, const QRectF& r, const char* op)
{
    put(out, r.x(), " ");
    put(out, r.y(), " ");
    put(out, r.width(), " ");
    put(out, r.height(), " re ");
    out.append(op);
}

// The fonts of one document and the glyphs its pages show of each.
struct DocumentFonts {
    std::vector<const EmbeddedFont*> fonts;
    std::vector<std::set<quint32>> glyphs;
    QHash<const EmbeddedFont*, int> index;

    // The index names the font in the page content and later in the resources, so fonts are only
    // ever added at the end.
    int indexOf(const EmbeddedFont* font)
    {
        if (const auto it = index.constFind(font); it != index.constEnd())
            return it.value();
        const int i = int(fonts.size());
        fonts.push_back(font);
        glyphs.emplace_back();
        index.insert(font, i);
        return i;
    }
};

// Draws the glyph runs at the box's top left corner; false when a font cannot be embedded.
bool putText(QByteArray& out, const PageItem& item, DocumentFonts& fonts)
{
    const PlacedText& placed = placeText(item.text, item.font, item.rect.size(), textFlags(item.align, item.wordWrap));
    if (placed.runs.empty())
        return true;
    // The clip lasts until the Q at the end, which must match this q or the next items would be
    // clipped as well.
    if (placed.clipped) {
        out.append("q ");
        putRect(out, QRectF(item.rect), "W n\n");
    }
    // The fill colour outlives the text object, so the underlines below take it too.
    putColour(out, item.foreColor, "rg\nBT\n");
    const QPointF origin = item.rect.topLeft();
    for (const QGlyphRun& run : placed.runs) {
        const QRawFont raw = run.rawFont();
        const EmbeddedFont* font = EmbeddedFont::of(raw);
        if (!font)
            return false;
        const int f = fonts.indexOf(font);
        std::set<quint32>& used = fonts.glyphs[size_t(f)];
        const double size = raw.pixelSize();
        out.append("/F");
        out.append(QByteArray::number(f));
        out.append(' ');
        put(out, size, " Tf\n");
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // One text matrix per baseline; the glyphs of a baseline in one array,
        // each moved from where the one before leaves it to where shaping put it.
        double penX = 0;
        double lineY = 0;
        bool open = false;   // a TJ array
        bool inHex = false;  // a string of glyphs within it
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const quint32 glyph = glyphs[i];
            const QPointF p = positions[i] + origin;
            // A glyph more than 0.001 off the baseline closes the array and starts a new one with
            // its own position.
            if (!open || std::abs(p.y() - lineY) > 0.001) {
                if (open)
                    out.append(inHex ? ">] TJ\n" : "] TJ\n");
                // The page matrix turns y downwards, which would print glyphs upside down; the -1
                // turns them back.
                out.append("1 0 0 -1 ");
                put(out, p.x(), " ");
                put(out, p.y(), " Tm [");
                penX = p.x();
                lineY = p.y();
                open = true;
                inHex = false;
            } else {
                // TJ moves are thousandths of the font size, taken away from the pen: at size 200
                // with the pen at 1000 and the glyph due at 1004, -20 shifts it 4 to the right.
                const double move = (penX - p.x()) * 1000.0 / size;
                // A move too small to write leaves penX where the viewer has it, so small
                // differences add up until they are large enough to correct.
                if (std::abs(move) >= 0.05) {
                    if (inHex)
                        out.append('>');
                    put(out, move);
                    inHex = false;
                    penX = p.x();
                }
            }
            if (!inHex)
                out.append('<');
            inHex = true;
            putHex4(out, glyph);
            used.insert(glyph);
            // The viewer moves its pen by the widths() array, so both must use the same advance().
            penX += font->advance(glyph) * size / 1000.0;
        }
        if (open)
            out.append(inHex ? ">] TJ\n" : "] TJ\n");
    }
    out.append("ET\n");
    if (!placed.underlines.empty()) {
        for (const QRectF& line : placed.underlines)
            putRect(out, line.translated(origin), "f\n");
    }
    if (placed.clipped)
        out.append("Q\n");
    return true;
}

void putStroke(QByteArray& out, const PageItem& item)
{
    put(out, item.lineWidth, " w ");
    putColour(out, item.foreColor, "RG\n");
}

// One page's content in twips, y downwards; false when it needs what this writer does not do.
bool pageContent(QByteArray& out, const Page& page, double pageHeight, DocumentFonts& fonts)
{
    // A twip is 0.05 points. PDF measures y upwards from the foot, so the negative scale and the
    // page height put twip 0 at the top: on a page 842 points high, y 16840 lands at 0. Square
    // line caps and bevelled joins follow.
    out.append("q 0.05 0 0 -0.05 0 ");
    put(out, pageHeight, " cm 2 J 2 j\n");
    for (const PageItem& item : page.items) {
        if (!opaque(item.foreColor) || !opaque(item.backColor))
            return false;
        const QRectF rect(item.rect);
        switch (item.kind) {
        case PageItemKind::Text:
            if (item.backColor.isValid()) {
                putColour(out, item.backColor, "rg ");
                putRect(out, rect, "f\n");
            }
            if (!putText(out, item, fonts))
                return false;
            break;
        case PageItemKind::Line:
            putStroke(out, item);
            put(out, item.rect.left(), " ");
            put(out, item.rect.top(), " m ");
            // The end is left plus width, because QRect::right() is one less; height likewise.
            put(out, item.rect.left() + item.rect.width(), " ");
            put(out, item.rect.top() + item.rect.height(), " l S\n");
            break;
        case PageItemKind::Box:
            putStroke(out, item);
            putRect(out, rect, "S\n");
            break;
        case PageItemKind::FilledRect:
            // A filled rectangle takes the foreground colour, while the background colour fills
            // only behind text.
            putColour(out, item.foreColor, "rg ");
            putRect(out, rect, "f\n");
            break;
        }
    }
    out.append("Q\n");
    return true;
}

// The glyph widths of a subset, runs of consecutive glyphs in one array.
QByteArray widths(const EmbeddedFont& font, const std::set<quint32>& glyphs)
{
    QByteArray out("[");
    quint32 next = 0;
    bool open = false;
    // The set gives glyphs in rising order, which the grouping relies on. Glyphs 3, 4 and 7 of
    // widths 500, 600 and 250 give [3 [500 600] 7 [250]].
    for (quint32 glyph : glyphs) {
        if (!open || glyph != next) {
            if (open)
                out.append("] ");
            out.append(QByteArray::number(glyph));
            out.append(" [");
            open = true;
        } else {
            out.append(' ');
        }
        out.append(QByteArray::number(font.advance(glyph)));
        next = glyph + 1;
    }
    if (open)
        out.append(']');
    out.append(']');
    return out;
}

void putUtf16(QByteArray& out, char32_t c)
{
    if (c > 0xffff) {
        // U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten bits DE00.
        const char32_t v = c - 0x10000;
        putHex4(out, 0xd800 + (v >> 10));
        putHex4(out, 0xdc00 + (v & 0x3ff));
    } else {
        putHex4(out, c);
    }
}

// The map from glyphs back to characters that text extraction reads.
QByteArray toUnicode(const EmbeddedFont& font, const std::set<quint32>& glyphs)
{
    std::vector<std::pair<quint32, char32_t>> pairs;
    for (quint32 glyph : glyphs) {
        // A glyph with no known character yields 0 and is left out, so it prints but has no entry
        // here.
        if (const char32_t c = font.character(glyph))
            pairs.emplace_back(glyph, c);
    }
    QByteArray out("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // A bfchar block may hold at most 100 entries: 250 pairs go out as 100, 100 and 50.
    for (size_t from = 0; from < pairs.size(); from += 100) {
        const size_t to = std::min(pairs.size(), from + 100);
        out.append(QByteArray::number(qulonglong(to - from)));
        out.append(" beginbfchar\n");
        for (size_t i = from; i < to; ++i) {
            out.append('<');
            putHex4(out, pairs[i].first);
            out.append("> <");
            putUtf16(out, pairs[i].second);
            out.append(">\n");
        }
        out.append("endbfchar\n");
    }
    out.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return out;
}

// The compressed subset of a font; a run of reports mostly shows the same glyphs, so the last one is kept.
const QByteArray& compressedSubset(const EmbeddedFont& font, const std::set<quint32>& glyphs, qsizetype& length)
{
    struct Kept {
        std::set<quint32> glyphs;
        QByteArray data;
        qsizetype length = 0;
    };
    // Shared by all documents of the process and keyed by the font's address. The returned
    // reference keeps its contents until the same font is asked for with other glyphs.
    static std::map<const EmbeddedFont*, Kept> kept;
    Kept& k = kept[&font];
    if (k.data.isEmpty() || k.glyphs != glyphs) {
        const QByteArray program = font.subset(glyphs);
        k.glyphs = glyphs;
        // The size before compression, which the font stream must state as Length1.
        k.length = program.size();
        k.data = compressed(program);
    }
    length = k.length;
    return k.data;
}

// Six capital letters naming a subset, the same for the same glyphs.
QByteArray subsetTag(const std::set<quint32>& glyphs, int index)
{
    size_t h = size_t(index) * 7919u;
    for (quint32 g : glyphs)
        h = h * 31u + g;
    QByteArray tag;
    for (int i = 0; i < 6; ++i) {
        // The hash is read as base 26 digits, lowest first: 27 would give BBAAAA. The font's index
        // goes in too, so two fonts showing the same glyph numbers start from different hashes.
        tag.append(char('A' + h % 26));
        h /= 26;
    }
    return tag;
}

// A number must be reserved before it is written or referred to, and each reserved one must be
// written, as finish() lists them all in the table.
class Writer {
public:
    int reserve() { return ++m_last; }
    int last() const { return m_last; }

    void begin(int object)
    {
        if (m_offsets.size() <= size_t(object))
            m_offsets.resize(size_t(object) + 1, 0);
        // Offsets count from the start of m_out, header included, so the buffer may only grow at
        // its end.
        m_offsets[size_t(object)] = m_out.size();
        m_out.append(QByteArray::number(object));
        m_out.append(" 0 obj\n");
    }
    void object(int number, const QByteArray& body)
    {
        begin(number);
        m_out.append(body);
        m_out.append("\nendobj\n");
    }
    void stream(int number, const QByteArray& dictionary, const QByteArray& data)
    {
        begin(number);
        m_out.append("<<");
        m_out.append(dictionary);
        // The length counts the data alone, not the line break before endstream.
        m_out.append(" /Length ");
        m_out.append(QByteArray::number(data.size()));
        m_out.append(" >>\nstream\n");
        m_out.append(data);
        m_out.append("\nendstream\nendobj\n");
    }
    QByteArray finish(int root, int info)
    {
        const qsizetype xref = m_out.size();
        m_out.append("xref\n0 ");
        m_out.append(QByteArray::number(m_last + 1));
        // Entry 0 heads the list of free objects. Each entry is exactly 20 bytes, hence the zero
        // padding to ten digits and the space before the line break.
        m_out.append("\n0000000000 65535 f \n");
        for (int i = 1; i <= m_last; ++i) {
            const qsizetype at = size_t(i) < m_offsets.size() ? m_offsets[size_t(i)] : 0;
            m_out.append(QByteArray::number(at).rightJustified(10, '0'));
            m_out.append(" 00000 n \n");
        }
        m_out.append("trailer\n<< /Size ");
        m_out.append(QByteArray::number(m_last + 1));
        m_out.append(" /Root ");
        m_out.append(QByteArray::number(root));
        m_out.append(" 0 R /Info ");
        m_out.append(QByteArray::number(info));
        m_out.append(" 0 R >>\nstartxref\n");
        m_out.append(QByteArray::number(xref));
        m_out.append("\n%%EOF\n");
        return m_out;
    }

    // The four bytes above 127 in the second line mark the file as binary for programs that move
    // it.
    QByteArray m_out{"%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"};

private:
    std::vector<qsizetype> m_offsets;
    int m_last = 0;
};

QByteArray ref(int object) { return QByteArray::number(object) + " 0 R"; }

} // namespace

std::optional<QByteArray> pdfDocument(const PageModel& model, const QString& title, const QString& creator,
                                      const QDateTime& created)
{
    return pdfDocument(std::vector<const PageModel*>{&model}, title, creator, created);
}

// Joins the pages of several models into one file; the models may differ in paper size, since each
// page carries its own media box.
std::optional<QByteArray> pdfDocument(const std::vector<const PageModel*>& parts, const QString& title,
                                      const QString& creator, const QDateTime& created)
{
    DocumentFonts fonts;
    std::vector<QByteArray> contents;
    std::vector<QByteArray> mediaBoxes;
    // A document without pages still has one, blank, as a printed job does.
    static const std::vector<Page> blank(1);
    // Parts of 0, 2 and 0 pages give two pages, the empty parts being skipped; if all are empty,
    // the first gives one blank page in its paper size.
    bool anyPage = false;
    for (const PageModel* part : parts)
        anyPage = anyPage || !part->pages.empty();
    for (const PageModel* part : parts) {
        if (anyPage && part->pages.empty())
            continue;
        const double width = part->paperSize.width() / 20.0;
        const double height = part->paperSize.height() / 20.0;
        QByteArray mediaBox("[0 0 ");
        put(mediaBox, width, " ");
        put(mediaBox, height, "]");
        for (const Page& page : part->pages.empty() ? blank : part->pages) {
            QByteArray content;
            content.reserve(64 * 1024);
            if (!pageContent(content, page, height, fonts))
                return std::nullopt;
            contents.push_back(compressed(content));
            mediaBoxes.push_back(mediaBox);
        }
        if (!anyPage)
            break;
    }

    Writer w;
    const int catalog = w.reserve();
    const int pages = w.reserve();
    const int info = w.reserve();
    const int resources = w.reserve();
    std::vector<int> pageObjects;
    for (size_t i = 0; i < contents.size(); ++i)
        pageObjects.push_back(w.reserve());
    // With three pages the fixed objects are 1 to 4, the page objects 5 to 7 and the contents 8 to
    // 10, so page i finds its content at firstContent + i.
    const int firstContent = w.last() + 1;
    for (size_t i = 0; i < contents.size(); ++i)
        w.reserve();

    w.object(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    QByteArray kids;
    for (int page : pageObjects)
        kids.append(ref(page) + ' ');
    w.object(pages, "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count "
                        + QByteArray::number(qsizetype(pageObjects.size())) + " >>");
    w.object(info, "<< /Title " + textString(title) + " /Creator " + textString(creator) + " /Producer "
                       + textString(creator) + " /CreationDate " + dateString(created) + " >>");

    for (size_t i = 0; i < contents.size(); ++i) {
        w.object(pageObjects[i], "<< /Type /Page /Parent " + ref(pages) + " /MediaBox " + mediaBoxes[i] + " /Resources "
                                     + ref(resources) + " /Contents " + ref(firstContent + int(i)) + " >>");
        w.stream(firstContent + int(i), " /Filter /FlateDecode", contents[i]);
    }

    QByteArray fontResources;
    for (size_t f = 0; f < fonts.fonts.size(); ++f) {
        const EmbeddedFont& font = *fonts.fonts[f];
        const std::set<quint32>& glyphs = fonts.glyphs[f];
        // The font, its descendant and the descriptor must all carry this same name.
        const QByteArray name = subsetTag(glyphs, int(f)) + '+' + font.postScriptName().toLatin1();
        const int type0 = w.reserve();
        const int cid = w.reserve();
        const int descriptor = w.reserve();
        const int program = w.reserve();
        const int unicode = w.reserve();
        fontResources.append("/F" + QByteArray::number(qulonglong(f)) + ' ' + ref(type0) + ' ');
        // Identity-H reads each code as two bytes, which is why the content writes glyphs with
        // putHex4(); the identity map then takes the code as the glyph number itself.
        w.object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name
                            + " /Encoding /Identity-H /DescendantFonts [" + ref(cid) + "] /ToUnicode " + ref(unicode)
                            + " >>");
        w.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name
                          + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                            " /FontDescriptor "
                          + ref(descriptor) + " /CIDToGIDMap /Identity /DW " + QByteArray::number(font.advance(0))
                          + " /W " + widths(font, glyphs) + " >>");
        const double* box = font.boundingBox();
        // 4 marks a symbolic font, 1 fixed pitch and 64 italic, so an upright proportional font
        // gets 4 and an italic fixed one 69.
        const int flags = 4 | (font.fixedPitch() ? 1 : 0) | (font.italicAngle() != 0 ? 64 : 0);
        QByteArray d("<< /Type /FontDescriptor /FontName /" + name + " /Flags " + QByteArray::number(flags)
                     + " /FontBBox [");
        for (int i = 0; i < 4; ++i)
            put(d, box[i], i < 3 ? " " : "] /ItalicAngle ");
        put(d, font.italicAngle(), " /Ascent ");
        put(d, font.ascent(), " /Descent ");
        put(d, font.descent(), " /CapHeight ");
        put(d, font.capHeight(), " /StemV ");
        d.append(QByteArray::number(font.bold() ? 120 : 80) + " /FontFile2 " + ref(program) + " >>");
        w.object(descriptor, d);
        qsizetype length = 0;
        const QByteArray& data = compressedSubset(font, glyphs, length);
        w.stream(program, " /Length1 " + QByteArray::number(length) + " /Filter /FlateDecode", data);
        w.stream(unicode, " /Filter /FlateDecode", compressed(toUnicode(font, glyphs)));
    }
    // Written last, once every font has its entry; the pages already refer to it by the number
    // reserved at the start.
    w.object(resources, "<< /ProcSet [/PDF /Text] /Font << " + fontResources + ">> >>");
    return w.finish(catalog, info);
}

} // namespace platform::report
