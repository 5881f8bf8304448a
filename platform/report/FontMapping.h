#pragma once

#include "platform/report/ReportFont.h"

#include <QFont>
#include <QString>

namespace platform::report {

// The installed family that prints a family a layout names. A family that is
// installed is used as it is; the Windows fixed-pitch families ("Courier New",
// "Courier", "Lucida Console", "Consolas") map to a fixed-pitch font of the
// same metrics (Liberation Mono, else DejaVu Sans Mono, else the system's
// fixed font), so columns of fixed-pitch text stay in line; every other family
// ("Arial", "MS Sans Serif") maps to a sans font (Liberation Sans, else DejaVu
// Sans, else the system's sans). Call from the UI thread, once the
// QGuiApplication exists.
QString installedFamily(const QString& family);

bool isFixedPitchFamily(const QString& family);

// The Qt font for a layout font, sized in twips (1 point = 20 twips) so it
// paints on a painter whose unit is the twip.
QFont qtFont(const ReportFont& font);

} // namespace platform::report
