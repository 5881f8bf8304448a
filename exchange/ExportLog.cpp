/*
 * Builds the export log as one growing string: the constructor and the add methods append at the
 * end, the prepend methods insert in front of everything written so far. Of two prepended lines,
 * the one prepended last therefore stands on top.
 */
#include "exchange/ExportLog.h"

#include <QLocale>

namespace exchange {

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');
} // namespace

ExportLog::ExportLog(const QString& firstDisplayName)
    : m_text(QStringLiteral("Export Group: ") + firstDisplayName + CrLf)
{
}

void ExportLog::addGroupHeader(const QString& displayName)
{
    m_text += CrLf + CrLf + QStringLiteral("Export Group: ") + displayName + CrLf;
}

void ExportLog::addLeaLine(const QString& districtId, const QString& schoolId7, const QString& selpaRegion,
                           bool selpaMark, const QString& message)
{
    // toLongLong gives 0 for an empty or non-numeric id, so such an id takes the two tabs just as
    // "0000000" does, while "0123456" keeps its leading zero and gives "-0123456" and a tab.
    // selpaMark is tested first and leaves the school id unread.
    QString mark;
    if (selpaMark)
        mark = QLatin1Char('-') + selpaRegion + Tab;
    else if (schoolId7.toLongLong() < 1)
        mark = QString(2, Tab);
    else
        mark = QLatin1Char('-') + schoolId7 + Tab;
    m_text += QString(2, Tab) + QStringLiteral("LEA: ") + districtId + mark + message + CrLf;
}

void ExportLog::prependDateLine(const QDateTime& start)
{
    m_text.prepend(QStringLiteral("Export Date & Time: ") + exportLogDate(start) + QStringLiteral("  ")
                   + start.toString(QStringLiteral("HH:mm:ss")) + CrLf + CrLf);
}

void ExportLog::prependFileLine(const QString& path)
{
    m_text.prepend(QStringLiteral("Certified Data FileName: ") + path + CrLf + CrLf);
}

QString exportLogDate(const QDateTime& start)
{
    // The month name follows the system's language, the digits do not: 5 March 2018 gives
    // "Mar-05-2018" on an English system.
    return QLocale::system().monthName(start.date().month(), QLocale::ShortFormat) + QLatin1Char('-')
        + start.toString(QStringLiteral("dd")) + QLatin1Char('-') + start.toString(QStringLiteral("yyyy"));
}

} // namespace exchange
