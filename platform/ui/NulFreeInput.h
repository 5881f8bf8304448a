#pragma once

#include <QString>

namespace platform::ui {

// No text the program stores holds a NUL, so no NUL enters a text box: what
// the user puts in is taken without its NULs, the rest kept in its order.
// The insertion rules (TextInsertion.h) apply this to every text box, first.
QString withoutNuls(QString text);

} // namespace platform::ui
