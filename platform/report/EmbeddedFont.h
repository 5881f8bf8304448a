#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace platform::report {

// A TrueType font as a PDF file embeds it: the font's own tables read once,
// its metrics in the PDF's units (1/1000 of the em), the character each glyph
// stands for, and subsets holding only the glyphs a document uses. Glyph
// numbers stay those of the font, so a document shows glyph n as CID n.
// Built once per installed font and kept for the life of the program: fonts
// are not installed while the program runs. Use from the UI thread.
class EmbeddedFont {
public:
    // The font a raw font of a glyph run prints with; nullptr when it cannot
    // be embedded as TrueType (no outlines of its own, a PostScript-outline
    // font, or a licence that forbids embedding).
    static const EmbeddedFont* of(const QRawFont& font);

    const QString& postScriptName() const { return m_postScriptName; }
    int glyphCount() const { return int(m_advances.size()); }

    // In 1/1000 of the em.
    int advance(quint32 glyph) const;
    // Metrics of the font, unrounded: text extraction places words by them.
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    double capHeight() const { return m_capHeight; }
    const double* boundingBox() const { return m_bbox; } // xMin yMin xMax yMax
    double italicAngle() const { return m_italicAngle; }
    bool fixedPitch() const { return m_fixedPitch; }
    bool bold() const { return m_bold; }

    // The character the font maps to the glyph (the lowest when several do); 0 when none.
    char32_t character(quint32 glyph) const;

    // A font program of the same glyph numbers holding the outlines of
    // `glyphs` and of the glyphs they are composed of; every other glyph is empty.
    QByteArray subset(const std::set<quint32>& glyphs) const;

private:
    EmbeddedFont() = default;
    static std::unique_ptr<EmbeddedFont> read(const QRawFont& font);
    QByteArray glyphData(quint32 glyph) const;

    QByteArray m_head, m_hhea, m_maxp, m_hmtx, m_glyf, m_cvt, m_fpgm, m_prep, m_os2;
    std::vector<quint32> m_loca; // glyph count + 1 offsets into m_glyf
    std::vector<int> m_advances; // per glyph, 1/1000 em
    std::vector<char32_t> m_characters; // per glyph
    QString m_postScriptName;
    double m_ascent = 0;
    double m_descent = 0;
    double m_capHeight = 0;
    double m_bbox[4] = {0, 0, 0, 0};
    double m_italicAngle = 0;
    bool m_fixedPitch = false;
    bool m_bold = false;
};

} // namespace platform::report
