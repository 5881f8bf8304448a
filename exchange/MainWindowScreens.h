#pragma once

#include "app/mainwindow/ExchangeScreens.h"

namespace exchange {

// The exchange screens as the main window's exchange commands open them.
app::ExchangeScreens mainWindowScreens();

} // namespace exchange
