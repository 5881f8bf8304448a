#pragma once

#include <QString>

namespace platform::errors {

// One run-time error as the central handler receives it.
struct ErrorReport {
    int number = 0;
    QString description{};
    QString project = QStringLiteral("Gatherix");
    QString module{};
    QString procedure{};
    int line = 0;
};

} // namespace platform::errors
