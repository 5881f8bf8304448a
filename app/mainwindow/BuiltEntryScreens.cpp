#include "app/mainwindow/EntryScreenRegistry.h"

#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include <QDialog>

namespace app {

// One line per entry screen that is built. A factory gives no screen when the
// screen could not load its data (it has reported why); nothing is shown then.
// Form codes of the opening table without a line here are "currently under process".
void registerBuiltEntryScreens(EntryScreenRegistry& registry)
{
    registry.add(QStringLiteral("ATT_SD"),
        [](QWidget* parent) -> std::unique_ptr<QDialog> { return screens::district::frmATT_SD::open(parent); });
    registry.add(QStringLiteral("BRL_SD_CSP_NEW"),
        [](QWidget* parent) -> std::unique_ptr<QDialog> { return screens::district::frmBRL_SD_CSP_NEW::open(parent); });
}

} // namespace app
