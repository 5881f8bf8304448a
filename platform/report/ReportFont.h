#pragma once

#include <QString>

namespace platform::report {

// A font as a layout names it: a Windows family ("Courier New", "Arial",
// "MS Sans Serif"), a size in points and the styles. FontMapping turns it
// into an installed font.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

} // namespace platform::report
