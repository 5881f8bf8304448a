#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The Windows-1252 code page: the 8-bit character codes that checksums and
// the text data files use. A character the code page cannot hold becomes '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(QByteArrayView bytes);

} // namespace platform
