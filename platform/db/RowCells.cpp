/*
 * Keeps rows in equally sized blocks: appending opens a new block once the last is full, and
 * lookup finds block and place by dividing the row's index.
 */
#include "platform/db/RowCells.h"

#include <algorithm>

namespace platform::db {

namespace {
// About 1,000 values a block, and never fewer than 16 rows.
constexpr std::size_t ValuesPerBlock = 1024;
constexpr std::size_t MinimumRowsPerBlock = 16;
} // namespace

// A width of 10 gives 1024 / 10 = 102 rows a block; a width of 100 gives 10, raised to 16.
RowCells::RowCells(int width)
    : m_width(std::max(width, 0))
    , m_rowsPerBlock(std::max(MinimumRowsPerBlock, ValuesPerBlock / std::size_t(std::max(width, 1))))
{
}

RowCells::RowCells(const RowCells& other)
    : m_width(other.m_width)
    , m_rowsPerBlock(other.m_rowsPerBlock)
{
    for (std::size_t i = 0; i < other.m_rowCount; ++i)
        std::copy_n(other.row(i), m_width, appendRow());
}

RowCells& RowCells::operator=(const RowCells& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, so a failed allocation leaves this
        // store as it was.
        RowCells copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value* RowCells::appendRow()
{
    const std::size_t offset = m_rowCount % m_rowsPerBlock;
    if (offset == 0)
        m_blocks.push_back(std::make_unique<Value[]>(m_rowsPerBlock * std::size_t(m_width)));
    Value* cells = m_blocks.back().get() + offset * std::size_t(m_width);
    std::fill_n(cells, m_width, Value::null());
    ++m_rowCount;
    return cells;
}

Value* RowCells::row(std::size_t index)
{
    // The index is not checked: it must be below rowCount().
    return m_blocks[index / m_rowsPerBlock].get() + (index % m_rowsPerBlock) * std::size_t(m_width);
}

const Value* RowCells::row(std::size_t index) const
{
    return m_blocks[index / m_rowsPerBlock].get() + (index % m_rowsPerBlock) * std::size_t(m_width);
}

} // namespace platform::db
