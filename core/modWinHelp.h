#pragma once

#include <QString>

#include <QtGlobal>

// The help file of the program.
namespace core::modWinHelp {

// Help file 1: <program folder>/help/dunvick.hlp; any other number: "".
QString GetHelpFilePath(qint16 helpFile);

// Opens the help file with the desktop's viewer when it is there. The topic
// (context number) cannot be chosen from outside the viewer and is not used.
// False when there is no such help file or it could not be opened.
bool ShowHelpTopic(qint16 helpFile, qint32 context);

} // namespace core::modWinHelp
