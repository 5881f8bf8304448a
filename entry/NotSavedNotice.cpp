/*
 * Passes one fixed warning, under the application's title, to the shared prompter; callers supply
 * nothing and get no answer back.
 */
#include "entry/NotSavedNotice.h"

#include "core/AppTitle.h"
#include "platform/ui/Prompter.h"

namespace entry {

void tellNotSaved()
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle),
        QStringLiteral("The data could not be saved. The screen keeps what you entered."),
        platform::ui::PromptIcon::Warning);
}

} // namespace entry
