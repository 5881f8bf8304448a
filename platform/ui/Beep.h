#pragma once

#include <functional>

namespace platform::ui {

// Sounds the system's beep (QApplication::beep), or calls the sink a test
// has installed in its place.
void beep();

// Installs a sink that hears every beep instead of the system; an empty sink
// gives the system's beep back. Returns the sink it replaces.
using BeepSink = std::function<void()>;
BeepSink setBeepSink(BeepSink sink);

} // namespace platform::ui
