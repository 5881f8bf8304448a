#pragma once

#include "platform/value/Value.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::db {

// The values of a recordset's rows, a fixed number per row, row after row in
// blocks of whole rows. Rows stored one after the other lie side by side in
// memory, so walking the rows in order reads memory in order; a row never
// moves once stored (a new block is allocated, nothing is copied), so a
// pointer to it stays valid as long as the store.
class RowCells {
public:
    explicit RowCells(int width = 0);
    RowCells(const RowCells& other);
    RowCells& operator=(const RowCells& other);
    RowCells(RowCells&&) noexcept = default;
    RowCells& operator=(RowCells&&) noexcept = default;

    int width() const { return m_width; }
    std::size_t rowCount() const { return m_rowCount; }

    // Appends a row of `width` Null values and returns it.
    Value* appendRow();
    Value* row(std::size_t index);
    const Value* row(std::size_t index) const;

private:
    int m_width = 0;
    std::size_t m_rowsPerBlock = 1;
    std::size_t m_rowCount = 0;
    std::vector<std::unique_ptr<Value[]>> m_blocks;
};

} // namespace platform::db
