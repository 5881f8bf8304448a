#pragma once

namespace platform::db {
class Connection;
}

namespace ruleforge {

// Opens `connection` on the current-year database of the module state's
// connection string; throws the database layer's error when it cannot.
void openCurrentDatabase(platform::db::Connection& connection);

} // namespace ruleforge
