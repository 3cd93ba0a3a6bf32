#pragma once

#include <memory>
#include <utility>
#include <vector>

class CCell;

// An owning array of cells: the child list of a compound cell and, for
// symbols, the base of the cell library. Entries may be null; the array
// deletes the cells it holds.
template <typename Cell> class COwningCellArray {
public:
    COwningCellArray() = default;
    COwningCellArray(const COwningCellArray&) = delete;
    COwningCellArray& operator=(const COwningCellArray&) = delete;
    virtual ~COwningCellArray() = default;

    int GetSize() const { return static_cast<int>(m_cells.size()); }
    bool IsEmpty() const { return m_cells.empty(); }
    // Not owned by the caller; null for a null entry or an index out of range.
    Cell* GetAt(int index) const
    {
        return index >= 0 && index < GetSize() ? m_cells[static_cast<size_t>(index)].get() : nullptr;
    }
    // Takes the cell over and returns its index.
    int Add(std::unique_ptr<Cell> cell)
    {
        m_cells.push_back(std::move(cell));
        return GetSize() - 1;
    }
    // Deletes every cell and empties the array.
    void RemoveAll() { m_cells.clear(); }
    // Hands every cell over to the caller and empties the array.
    std::vector<std::unique_ptr<Cell>> TakeAll() { return std::exchange(m_cells, {}); }

    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

private:
    std::vector<std::unique_ptr<Cell>> m_cells;
};

using CCellArray = COwningCellArray<CCell>;
