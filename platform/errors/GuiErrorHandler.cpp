/*
 * Lays an error report out as labelled lines of text, shows them through the prompter and turns
 * the button pressed into the action that the caller takes. The report's line number is not shown.
 */
#include "platform/errors/GuiErrorHandler.h"

#include "platform/ui/Prompter.h"

#include <QStringList>

namespace platform::errors {

using platform::ui::Answer;
using platform::ui::Prompt;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

GuiErrorHandler::GuiErrorHandler(const QString& versionText)
    : m_versionText(versionText)
{
}

QString GuiErrorHandler::defaultVersionText()
{
    const QStringList parts = QStringLiteral(VENTRASOL_APP_VERSION).split(QLatin1Char('.'));
    // value() gives an empty string for a part that is missing, so "3.4" yields "3.4", while
    // "3.4.12" yields "3.412".
    return parts.value(0) + QLatin1Char('.') + parts.value(1) + parts.value(2);
}

ErrorAction GuiErrorHandler::handle(const ErrorReport& report)
{
    const QStringList lines{
        QStringLiteral("Error No: ") + QString::number(report.number),
        QStringLiteral("Description: ") + report.description,
        QStringLiteral("Project: ") + report.project,
        QStringLiteral("Source: ") + report.module,
        QStringLiteral("Procedure: ") + report.procedure,
        QStringLiteral("Version: ") + m_versionText,
    };
    const Prompt box{
        .kind = PromptKind::AbortRetryIgnore,
        .icon = PromptIcon::Warning,
        .title = QStringLiteral("Exception"),
        .text = lines.join(QLatin1Char('\n')),
        .topMost = true,
    };
    switch (platform::ui::prompter().show(box).answer) {
    case Answer::Abort:
        return ErrorAction::Abort;
    case Answer::Retry:
        return ErrorAction::Retry;
    // Every answer other than Abort and Retry counts as Ignore, so trap() returns false and the
    // procedure goes on after the step.
    default:
        return ErrorAction::Ignore;
    }
}

} // namespace platform::errors
