/*
 * Maps a form code to a bare SQL condition; the caller supplies WHERE or AND.
 */
#include "entry/StatusRowLines.h"

namespace entry {

QString statusRowLinesCondition(const QString& formCode)
{
    if (formCode.compare(QLatin1String("ATT_CS_BG_U"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TYPE <> 2");
    return QString();
}

} // namespace entry
