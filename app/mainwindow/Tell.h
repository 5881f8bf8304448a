#pragma once

#include "core/AppTitle.h"
#include "platform/ui/Prompter.h"

#include <QString>

namespace app {

// A message box of the main window: OK only, titled with the application title.
inline void tell(const QString& text, platform::ui::PromptIcon icon = platform::ui::PromptIcon::Information)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, icon);
}

} // namespace app
