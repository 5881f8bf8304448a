/*
 * Turns the raw tables of a TrueType face into the metrics, character map and name a PDF needs,
 * and writes a reduced font program from them. A lookup goes through a static map; on a miss, the
 * tables are fetched from Qt, checked, decoded and kept, and a refused face is remembered as a
 * null entry. Table fields are big-endian and are read through bounds-checked helpers. Subsetting
 * rebuilds the glyph data, offsets, metrics and header, copies the remaining tables as they were
 * read, and computes the checksums last, since they depend on the final bytes.
 */
#include "platform/report/EmbeddedFont.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// A read outside the table gives 0, so an absent or short table reads as zeros and callers need no
// size check of their own. A missing OS/2 table, for example, yields licence bits of 0.
quint16 u16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

qint16 s16(const QByteArray& data, qsizetype at) { return qint16(u16(data, at)); }

quint32 u32(const QByteArray& data, qsizetype at) { return (quint32(u16(data, at)) << 16) | u16(data, at + 2); }

void put16(QByteArray& data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xff));
}

void put32(QByteArray& data, quint32 value)
{
    put16(data, quint16(value >> 16));
    put16(data, quint16(value & 0xffff));
}

// Overwrites four bytes in place and does not grow the array, so at + 3 must already lie inside
// it.
void set32(QByteArray& data, qsizetype at, quint32 value)
{
    data[at] = char(value >> 24);
    data[at + 1] = char((value >> 16) & 0xff);
    data[at + 2] = char((value >> 8) & 0xff);
    data[at + 3] = char(value & 0xff);
}

// Sums the table as big-endian 32-bit words, modulo 2^32, with a short last word padded by zeros.
// The five bytes 00 00 00 01 02 give 1 + 0x02000000 = 0x02000001.
quint32 checksum(const QByteArray& table)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < table.size() ? quint8(table[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

QByteArray table(const QRawFont& font, const char* tag) { return font.fontTable(tag); }

// Notes for each glyph the lowest character one cmap subtable maps to it.
void readCharacterMap(const QByteArray& cmap, qsizetype at, std::vector<char32_t>& characters)
{
    const auto note = [&characters](char32_t c, quint32 glyph) {
        // Glyph 0 is the missing glyph and takes no character. A stored 0 means none noted yet;
        // after that only a lower character replaces the one held.
        if (glyph != 0 && glyph < characters.size() && (characters[glyph] == 0 || c < characters[glyph]))
            characters[glyph] = c;
    };
    const quint16 format = u16(cmap, at);
    if (format == 4) {
        // Format 4 stores the segment count doubled, then four parallel arrays of 16-bit values:
        // ends, starts, deltas and range offsets. Two padding bytes separate the ends from the
        // starts, hence the extra 2 below.
        const int segments = u16(cmap, at + 6) / 2;
        const qsizetype ends = at + 14;
        const qsizetype starts = ends + 2 * segments + 2;
        const qsizetype deltas = starts + 2 * segments;
        const qsizetype rangeOffsets = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            const quint16 end = u16(cmap, ends + 2 * s);
            const quint16 start = u16(cmap, starts + 2 * s);
            const quint16 delta = u16(cmap, deltas + 2 * s);
            const quint16 rangeOffset = u16(cmap, rangeOffsets + 2 * s);
            // 0xffff closes the last segment of the table and is not a character, so the loop
            // stops before it.
            for (quint32 c = start; c <= end && c != 0xffff; ++c) {
                quint32 glyph = 0;
                if (rangeOffset == 0) {
                    // The delta is added modulo 65536, which lets it act as a negative number:
                    // character 65 with delta 0xffe3 gives 65572, cut to glyph 36.
                    glyph = (c + delta) & 0xffff;
                } else {
                    // A range offset counts from its own position in the array, not from the start
                    // of the subtable, so the slot is found from the address of entry s.
                    const qsizetype slot = rangeOffsets + 2 * s + rangeOffset + 2 * (c - start);
                    glyph = u16(cmap, slot);
                    if (glyph != 0)
                        glyph = (glyph + delta) & 0xffff;
                }
                note(char32_t(c), glyph);
            }
        }
    } else if (format == 12) {
        const quint32 groups = u32(cmap, at + 12);
        for (quint32 g = 0; g < groups; ++g) {
            const qsizetype group = at + 16 + 12 * qsizetype(g);
            const quint32 first = u32(cmap, group);
            const quint32 last = std::min<quint32>(u32(cmap, group + 4), 0x10ffff);
            const quint32 glyph = u32(cmap, group + 8);
            // Glyph numbers rise with the characters of a group, so the first one past the font
            // ends the group; a huge range in the table cannot keep the loop running.
            for (quint32 c = first; c <= last && glyph + (c - first) < characters.size(); ++c)
                note(char32_t(c), glyph + (c - first));
        }
    }
}

// The Unicode subtable of the cmap table: a full-repertoire one (format 12) before a BMP one.
void readCharacters(const QByteArray& cmap, std::vector<char32_t>& characters)
{
    const int count = u16(cmap, 2);
    qsizetype best = -1;
    int bestRank = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 4 + 8 * i;
        const quint16 platform = u16(cmap, record);
        const quint16 encoding = u16(cmap, record + 2);
        const qsizetype at = qsizetype(u32(cmap, record + 4));
        const quint16 format = u16(cmap, at);
        // Format 12 ranks 3, format 4 ranks 2, and a subtable of another kind stays at 0 and is
        // not chosen. With a (3, 1) format 4 record followed by a (3, 10) format 12 one, the
        // second wins; among equals the first stays, as only a higher rank replaces it.
        int rank = 0;
        if ((platform == 3 && encoding == 10) || (platform == 0 && encoding >= 4))
            rank = format == 12 ? 3 : 0;
        else if ((platform == 3 && encoding == 1) || platform == 0)
            rank = format == 4 ? 2 : (format == 12 ? 3 : 0);
        if (rank > bestRank) {
            best = at;
            bestRank = rank;
        }
    }
    if (best >= 0)
        readCharacterMap(cmap, best, characters);
}

// The PostScript name (name id 6) of the name table, empty when it has none.
QString postScriptNameOf(const QByteArray& name)
{
    const int count = u16(name, 2);
    const qsizetype strings = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        if (u16(name, record + 6) != 6)
            continue;
        const quint16 platform = u16(name, record);
        const qsizetype length = u16(name, record + 8);
        const qsizetype at = strings + u16(name, record + 10);
        // A record whose text would run past the table is passed over, and a later name 6 record
        // may still serve.
        if (at + length > name.size())
            continue;
        QString result;
        // These platforms store UTF-16 in big-endian pairs, and an odd last byte is ignored. Other
        // platforms are read as one Latin-1 character per byte.
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < length; k += 2)
                result.append(QChar(u16(name, at + k)));
        } else {
            result = QString::fromLatin1(name.mid(at, length));
        }
        return result;
    }
    return QString();
}

// A PDF name may hold only printable characters other than delimiters.
QString pdfNameSafe(const QString& name)
{
    QString result;
    for (QChar c : name) {
        // Spaces and characters beyond ASCII are dropped, not replaced: "DejaVu Sans-Bold" becomes
        // "DejaVuSans-Bold", and a name with nothing left becomes "Font".
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            result.append(c);
    }
    return result.isEmpty() ? QStringLiteral("Font") : result;
}

} // namespace

// The key leaves out the size, because everything kept is relative to the em or to the font's own
// units. The map owns the fonts and drops none, so a returned pointer stays valid as the map
// grows. It has no lock, hence the single-thread rule.
const EmbeddedFont* EmbeddedFont::of(const QRawFont& font)
{
    static QHash<QString, std::shared_ptr<EmbeddedFont>> fonts;
    const QString key = font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) + u'\n'
                        + QString::number(int(font.style()));
    if (const auto it = fonts.constFind(key); it != fonts.constEnd())
        return it.value().get();
    std::shared_ptr<EmbeddedFont> read = EmbeddedFont::read(font);
    fonts.insert(key, read);
    return read.get();
}

std::unique_ptr<EmbeddedFont> EmbeddedFont::read(const QRawFont& font)
{
    std::unique_ptr<EmbeddedFont> f(new EmbeddedFont);
    f->m_head = table(font, "head");
    f->m_hhea = table(font, "hhea");
    f->m_maxp = table(font, "maxp");
    f->m_hmtx = table(font, "hmtx");
    f->m_glyf = table(font, "glyf");
    const QByteArray loca = table(font, "loca");
    // The sizes cover the fixed fields read later, such as the offset format at byte 50 of head
    // and the metric count at byte 34 of hhea. A font with PostScript outlines has no glyf table
    // and ends here.
    if (f->m_head.size() < 54 || f->m_hhea.size() < 36 || f->m_maxp.size() < 6 || f->m_glyf.isEmpty() || loca.isEmpty())
        return nullptr;
    f->m_os2 = table(font, "OS/2");
    // Licence bits: 2 is "restricted, no embedding"; 0x200 allows bitmaps only.
    const quint16 fsType = u16(f->m_os2, 8);
    // The low four bits must equal 2 exactly: 0x0002 refuses the font, while 0x0006 carries a
    // further permission bit and passes.
    if ((fsType & 0x000f) == 0x0002 || (fsType & 0x0200) != 0)
        return nullptr;
    // A style the face lacks is drawn by Qt from the plain face (emboldened,
    // slanted); such glyphs are left to Qt's own writer.
    const quint16 selection = u16(f->m_os2, 62);
    // Weight class 600 and up or the bold bit counts as bold; the italic or oblique bit or a slant
    // angle in post counts as italic. A bold request answered by a face of class 400 without the
    // bold bit therefore returns nullptr.
    const bool faceBold = u16(f->m_os2, 4) >= 600 || (selection & 0x0020);
    const bool faceItalic = (selection & 0x0201) || u32(table(font, "post"), 4) != 0;
    if ((font.weight() >= QFont::DemiBold && !faceBold) || (font.style() != QFont::StyleNormal && !faceItalic))
        return nullptr;
    f->m_cvt = table(font, "cvt ");
    f->m_fpgm = table(font, "fpgm");
    f->m_prep = table(font, "prep");

    const int unitsPerEm = u16(f->m_head, 18);
    const bool longOffsets = s16(f->m_head, 50) != 0;
    const int glyphs = u16(f->m_maxp, 4);
    if (unitsPerEm <= 0 || glyphs <= 0)
        return nullptr;
    // One entry more than there are glyphs, so that the length of glyph g is entry g + 1 less
    // entry g, for the last glyph too.
    f->m_loca.resize(size_t(glyphs) + 1);
    for (int g = 0; g <= glyphs; ++g) {
        // Short offsets are stored halved: a stored 50 means byte 100. Clamping to the size of
        // glyf keeps later slices inside the table.
        const quint32 offset = longOffsets ? u32(loca, 4 * g) : quint32(u16(loca, 2 * g)) * 2;
        f->m_loca[size_t(g)] = std::min<quint32>(offset, quint32(f->m_glyf.size()));
    }

    const auto exact = [unitsPerEm](int units) { return units * 1000.0 / unitsPerEm; };
    // With 2048 units per em, an advance of 1139 units is 556.15 thousandths and is kept as 556.
    const auto em = [&exact](int units) { return int(std::lround(exact(units))); };
    const int metrics = std::max(1, int(u16(f->m_hhea, 34)));
    f->m_advances.resize(size_t(glyphs));
    // Glyphs past the last full metric share its advance: with 3 metrics, glyph 10 reads record 2.
    // The floor of 1 above keeps the record index from going negative.
    for (int g = 0; g < glyphs; ++g)
        f->m_advances[size_t(g)] = em(u16(f->m_hmtx, 4 * std::min(g, metrics - 1)));
    f->m_ascent = exact(s16(f->m_hhea, 4));
    f->m_descent = exact(s16(f->m_hhea, 6));
    for (int i = 0; i < 4; ++i)
        f->m_bbox[i] = exact(s16(f->m_head, 36 + 2 * i));
    // OS/2 holds a cap height from version 2 on, at byte 88; for older or shorter tables the
    // ascent stands in.
    f->m_capHeight = u16(f->m_os2, 0) >= 2 && f->m_os2.size() >= 90 ? exact(s16(f->m_os2, 88)) : f->m_ascent;
    const QByteArray post = table(font, "post");
    // The angle is a signed 16.16 fixed-point number: 0xFFF40000 reads as -12.0 degrees.
    f->m_italicAngle = qint32(u32(post, 4)) / 65536.0;
    f->m_fixedPitch = u32(post, 12) != 0;
    f->m_bold = faceBold;

    f->m_characters.assign(size_t(glyphs), 0);
    readCharacters(table(font, "cmap"), f->m_characters);

    QString name = postScriptNameOf(table(font, "name"));
    if (name.isEmpty())
        name = font.familyName() + u'-' + font.styleName();
    f->m_postScriptName = pdfNameSafe(name);
    return f;
}

int EmbeddedFont::advance(quint32 glyph) const
{
    return glyph < m_advances.size() ? m_advances[glyph] : 0;
}

char32_t EmbeddedFont::character(quint32 glyph) const
{
    return glyph < m_characters.size() ? m_characters[glyph] : 0;
}

QByteArray EmbeddedFont::glyphData(quint32 glyph) const
{
    // Two equal offsets mean a glyph without an outline, such as a space, and give an empty array.
    if (glyph + 1 >= m_loca.size() || m_loca[glyph + 1] <= m_loca[glyph])
        return QByteArray();
    return m_glyf.mid(m_loca[glyph], m_loca[glyph + 1] - m_loca[glyph]);
}

QByteArray EmbeddedFont::subset(const std::set<quint32>& glyphs) const
{
    // The glyphs asked for, glyph 0 (the missing glyph) and every component of a composite glyph.
    std::set<quint32> keep;
    std::vector<quint32> pending(glyphs.begin(), glyphs.end());
    pending.push_back(0);
    // A worklist, since a component may itself be composite. A glyph already kept is not expanded
    // again, so repeats and circular references end, and numbers beyond the font are dropped.
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        if (glyph >= quint32(glyphCount()) || !keep.insert(glyph).second)
            continue;
        const QByteArray data = glyphData(glyph);
        // A glyph starts with a 10-byte header whose first field is the contour count; a negative
        // count marks a composite.
        if (data.size() < 10 || s16(data, 0) >= 0)
            continue;
        // A composite glyph: flags, component glyph, arguments and transform, per component.
        qsizetype at = 10;
        for (;;) {
            const quint16 flags = u16(data, at);
            pending.push_back(u16(data, at + 2));
            // The step depends on the flags: two arguments of a word or a byte each, then a
            // transform of 2, 4, 8 or no bytes. Flags 0x0029 at byte 10 mean word arguments, a
            // single scale and more to come, so the next component is at 10 + 8 + 2 = 20.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            if (!(flags & 0x0020) || at >= data.size())
                break;
        }
    }

    QByteArray glyf;
    QByteArray loca;
    // Each glyph gets an offset, kept or not, which preserves the numbering. Keeping glyph 0 (13
    // bytes) and glyph 2 (6 bytes) of three gives the offsets 0, 16, 16, 24: glyph 1 is empty and
    // outlines are padded to four bytes.
    for (int g = 0; g < glyphCount(); ++g) {
        put32(loca, quint32(glyf.size()));
        if (keep.count(quint32(g))) {
            glyf.append(glyphData(quint32(g)));
            while (glyf.size() % 4)
                glyf.append('\0');
        }
    }
    put32(loca, quint32(glyf.size()));

    // The metrics of glyphs left out are zero, which compresses to next to nothing.
    QByteArray hmtx(m_hmtx.size(), '\0');
    const int metrics = std::max(1, int(u16(m_hhea, 34)));
    // The last full metric also gives the advance of every glyph after it.
    std::set<quint32> measured = keep;
    measured.insert(quint32(metrics - 1));
    for (quint32 g : measured) {
        const bool full = int(g) < metrics; // advance and side bearing, else the side bearing alone
        // With 3 full metrics, glyph 5 has only a side bearing, at 12 + 2 * 2 = 16.
        const qsizetype at = full ? 4 * qsizetype(g) : 4 * qsizetype(metrics) + 2 * (qsizetype(g) - metrics);
        const qsizetype length = full ? 4 : 2;
        if (at + length <= hmtx.size())
            hmtx.replace(at, length, m_hmtx.constData() + at, length);
    }

    // These edits must come before the directory is written, since it records the checksum of this
    // copy.
    QByteArray head = m_head;
    set32(head, 8, 0);        // checkSumAdjustment, set below
    head[50] = 0;             // indexToLocFormat: long offsets
    head[51] = 1;

    struct Table {
        const char* tag;
        const QByteArray* data;
    };
    // The directory must be sorted by tag in byte order, capitals first, so a table added here has
    // to go in its place.
    std::vector<Table> tables{{"OS/2", &m_os2}, {"cvt ", &m_cvt}, {"fpgm", &m_fpgm}, {"glyf", &glyf},
                              {"head", &head},  {"hhea", &m_hhea}, {"hmtx", &hmtx}, {"loca", &loca},
                              {"maxp", &m_maxp}, {"prep", &m_prep}};
    std::erase_if(tables, [](const Table& t) { return t.data->isEmpty(); });

    const int count = int(tables.size());
    int power = 1;
    int log2 = 0;
    // Finds the largest power of two within the count, for the directory's search fields. Ten
    // tables give 8 and 3, so the fields are 128, 3 and 160 - 128 = 32.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray font;
    put32(font, 0x00010000);
    put16(font, quint16(count));
    put16(font, quint16(power * 16));
    put16(font, quint16(log2));
    put16(font, quint16(count * 16 - power * 16));
    quint32 offset = quint32(12 + 16 * count);
    qsizetype headAt = 0;
    for (const Table& t : tables) {
        font.append(t.tag, 4);
        put32(font, checksum(*t.data));
        put32(font, offset);
        put32(font, quint32(t.data->size()));
        if (t.data == &head)
            headAt = offset;
        // The directory records the true length, but the next table starts at a multiple of four:
        // after 10 bytes of data the offset moves by 12. The loop that appends the data must use
        // the same order and padding.
        offset += quint32((t.data->size() + 3) & ~3);
    }
    for (const Table& t : tables) {
        font.append(*t.data);
        while (font.size() % 4)
            font.append('\0');
    }
    // The sum was taken with this field at zero, so storing the difference makes the whole file
    // add up to the constant. Any byte changed afterwards would break that.
    set32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
    return font;
}

} // namespace platform::report
