/*
 * Sounds the system beep unless a sink is installed; setBeepSink swaps the one shared sink and
 * hands back the old one.
 */
#include "platform/ui/Beep.h"

#include <QApplication>

#include <utility>

namespace platform::ui {

namespace {

BeepSink& installedSink()
{
    static BeepSink sink;
    return sink;
}

} // namespace

void beep()
{
    if (const BeepSink& sink = installedSink())
        sink();
    else
        QApplication::beep();
}

BeepSink setBeepSink(BeepSink sink) { return std::exchange(installedSink(), std::move(sink)); }

} // namespace platform::ui
