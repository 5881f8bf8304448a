#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <utility>
#include <vector>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace entry {

// The key columns of one row and their values, in the order statements name them.
using RowKeyValues = std::vector<std::pair<QString, platform::Value>>;

// The most data columns one slice of a wide row carries besides its key.
inline constexpr int WideRowSliceColumns = 30;

// Writes the current row of `source` into `table` slice by slice: each slice
// sets at most 30 further columns of the row with that key to the values of
// the same-named fields of `source`, and adds the row with its key when there
// is none yet (so the first slice creates a new row, the later ones find it).
// The further columns are the fields of `source` that are not key columns, in
// the source's order. Values are bound; names are quoted.
// Returns the number of slices written (no empty slice is ever written).
// Throws on the first failure; run it inside the caller's transaction so that
// the row is written whole or not at all.
int writeWideRow(platform::db::Connection& connection, const QString& table, const platform::db::Recordset& source,
    const RowKeyValues& key);

} // namespace entry
