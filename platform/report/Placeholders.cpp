/*
 * Finds and replaces the two-character placeholders of a caption in a single pass from left to
 * right; both functions share isPlaceholderLetter, so they agree on what counts as one.
 */
#include "platform/report/Placeholders.h"

#include "platform/value/Format.h"

namespace platform::report {

namespace {

bool isPlaceholderLetter(QChar c)
{
    return c == u'p' || c == u'P' || c == u'd' || c == u'T' || c == u'i';
}

} // namespace

bool hasPlaceholders(const QString& caption)
{
    // Stopping one short of the end keeps caption[i + 1] in range; a "%" as last character is no
    // placeholder.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'%' && isPlaceholderLetter(caption[i + 1]))
            return true;
    }
    return false;
}

QString expandPlaceholders(const QString& caption, const PlaceholderValues& values)
{
    QString result;
    result.reserve(caption.size() + 16);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // Only this "%" is copied, and the next character is looked at afresh: on page 2, "%%p"
        // becomes "%2".
        if (c != u'%' || i + 1 >= caption.size() || !isPlaceholderLetter(caption[i + 1])) {
            result += c;
            continue;
        }
        // The increment steps over the letter. Inserted values are not scanned again, so a title
        // holding "%p" keeps it.
        switch (caption[++i].unicode()) {
        case u'p':
            result += QString::number(values.page);
            break;
        case u'P':
            result += QString::number(values.pageCount);
            break;
        case u'd':
            result += format(Value(values.runTime), QStringLiteral("Short Date"));
            break;
        case u'T':
            result += format(Value(values.runTime), QStringLiteral("Long Time"));
            break;
        case u'i':
            result += values.title;
            break;
        }
    }
    return result;
}

} // namespace platform::report
