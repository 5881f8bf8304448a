#include "platform/ui/PlainTextMaxLength.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace platform::ui {

namespace {

// A box of several lines has no maxLength of its own; it is kept with the box.
constexpr const char* MaxLengthProperty = "maxLength";

} // namespace

void setMaxLength(QPlainTextEdit& box, int length) { box.setProperty(MaxLengthProperty, std::max(length, 0)); }

int maxLength(const QPlainTextEdit& box) { return box.property(MaxLengthProperty).toInt(); }

QString fittingText(const QPlainTextEdit& box, const QString& text, int replaced)
{
    const int most = maxLength(box);
    if (most <= 0)
        return text;
    // The box makes one line break of "\r\n" (QTextCursor::insertText).
    QString entering = text;
    entering.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each line break of the document is one of its characters, as in its plain text.
    const qsizetype kept = box.document()->characterCount() - 1 - replaced;
    const qsizetype room = std::max<qsizetype>(most - kept, 0);
    if (entering.size() <= room)
        return entering;
    qsizetype cut = room;
    // A character written as two UTF-16 units enters whole or not at all.
    if (cut > 0 && entering.at(cut - 1).isHighSurrogate())
        --cut;
    return entering.left(cut);
}

} // namespace platform::ui
