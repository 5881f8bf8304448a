#pragma once

#include "app/ScreenCatalogue.h"

#include <span>

namespace screens {

// Every line of the catalogue, in its order.
std::span<const app::ScreenCatalogueLine> screenCatalogue();

// Installs the catalogue of every built screen and report (ScreenCatalogue.cpp)
// as the one the main window opens screens from and the report table makes
// reports from, and the runs of the main window's menu commands that live
// above it. Called once at start-up, before the first screen or report.
void installScreenCatalogue();

} // namespace screens
