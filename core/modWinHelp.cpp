/*
 * Maps a help file number to a path below the program folder and hands it to the desktop; an
 * unknown number ends before the shell is called.
 */
#include "core/modWinHelp.h"

#include "core/ProgramFolder.h"
#include "platform/shell/Shell.h"

namespace core::modWinHelp {

QString GetHelpFilePath(qint16 helpFile)
{
    if (helpFile != 1)
        return QString();
    return programFolder() + QStringLiteral("/help/dunvick.hlp");
}

bool ShowHelpTopic(qint16 helpFile, qint32 context)
{
    Q_UNUSED(context);
    const QString path = GetHelpFilePath(helpFile);
    if (path.isEmpty())
        return false;
    return platform::Shell().openDocument(path);
}

} // namespace core::modWinHelp
