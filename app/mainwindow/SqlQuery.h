#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <vector>

namespace app {

// A statement and the values bound to its placeholders, in order.
struct SqlQuery {
    QString sql;
    std::vector<platform::Value> params;
};

} // namespace app
