#pragma once

namespace platform::db {
class Connection;
}

namespace entry {

// The program's one shared connection (gAdoUtils.Conn), opened on first use.
// Throws AppError 91 when start-up has not created gAdoUtils yet.
platform::db::Connection& sharedConnection();

} // namespace entry
