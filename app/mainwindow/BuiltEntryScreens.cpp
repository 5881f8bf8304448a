#include "app/mainwindow/EntryScreenRegistry.h"

namespace app {

// One line per entry screen that is built, for example
//     registry.add(QStringLiteral("ATT_SD"),
//         [](QWidget* parent) { return std::make_unique<screens::frmATT_SD>(parent); });
// Form codes of the opening table without a line here are "currently under process".
void registerBuiltEntryScreens(EntryScreenRegistry& registry)
{
    Q_UNUSED(registry);
}

} // namespace app
