/*
 * Turns a text into glyph runs and underline rectangles positioned in a box, and keeps the results
 * so a repeated text can be reused. placeText looks in one shared store under text, font, box and
 * flags together, and hands it place as the way to make a missing entry. place works in two
 * passes: it first breaks the text into lines and stacks them, then shifts each line sideways by
 * its alignment. The store is emptied when the application ends.
 */
#include "platform/report/PlacedText.h"

#include "platform/report/FontMapping.h"
#include "platform/report/KeptTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace platform::report {

namespace {

// At most this many placed texts are kept.
constexpr qsizetype KeptCount = 20000;

// The text as drawText lays it out: carriage returns and tabs become blanks,
// line feeds line separators.
QString drawnText(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return result;
}

PlacedText place(const QString& text, const ReportFont& font, QSize box, int flags)
{
    PlacedText placed;
    if (text.isEmpty())
        return placed;
    const QFont qfont = qtFont(font);
    const QFontMetricsF metrics(qfont);
    const bool wordWrap = (flags & Qt::TextWordWrap) != 0;

    QTextLayout layout(drawnText(text), qfont);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Without word wrap the width is 16777216 units, so in practice only the line separators break
    // the text. A negative box width counts as 0.
    const qreal lineWidth = wordWrap ? std::max<qreal>(0, box.width()) : qreal(0x01000000);
    const qreal leading = metrics.leading();
    // Starting one leading above the box cancels the leading added for the first line: with a
    // leading of 30, -30 + 30 puts that line at 0.
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height); // lines start on whole units
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // The line that reaches the bottom is kept and no further one is made: in a box 500 high,
        // lines of 240 without leading end at 240, 480 and 720, so the third is the last.
        if (height >= box.height())
            break;
    }
    layout.endLayout();

    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = box.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (box.width() - width) / 2;
    placed.clipped = !QRectF(0, 0, box.width(), box.height()).contains(QRectF(xoff, 0, width, height));

    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        // Each line is shifted by its own advance, not the widest line's: an advance of 400 in a
        // box of 1000 gives x = 600 on the right, 300 in the centre.
        if (flags & Qt::AlignRight)
            x = box.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (box.width() - advance) / 2;
        for (QGlyphRun run : line.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.rx() += x;
            run.setPositions(positions);
            placed.runs.push_back(run);
        }
        if (font.underline && advance > 0) {
            const qreal baseline = line.y() + line.ascent();
            // At least one unit thick, and centred on the underline position: baseline 200,
            // position 20 and thickness 10 give a bar from 215 to 225.
            const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
            placed.underlines.emplace_back(x + line.x(), baseline + metrics.underlinePos() - thickness / 2,
                                           line.naturalTextWidth(), thickness);
        }
    }
    return placed;
}

KeptTexts<PlacedText>& keptTexts()
{
    static KeptTexts<PlacedText> kept(KeptCount);
    return kept;
}

// The kept glyph runs hold fonts, which must not outlive the application.
void forgetTexts() { keptTexts().clear(); }

} // namespace

const PlacedText& placeText(const QString& text, const ReportFont& font, QSize box, int flags)
{
    // The static's initializer runs once, so the clean-up is registered a single time however
    // often texts are placed.
    static const bool forgotten = [] {
        qAddPostRoutine(&forgetTexts);
        return true;
    }();
    Q_UNUSED(forgotten);
    return keptTexts().get({text, font, box, flags}, [&] { return place(text, font, box, flags); });
}

} // namespace platform::report
