/*
 * Holds a compound by shared pointer, so that a clone carries over the pointer and rotation, not
 * the cells.
 */
#include "CCellSharedCells.h"

#include "CCellCompo.h"

CCellSharedCells::CCellSharedCells(std::shared_ptr<CCellCompo> cells) : m_cells(std::move(cells)) {}

std::unique_ptr<CCell> CCellSharedCells::Clone() const
{
    auto copy = std::make_unique<CCellSharedCells>(m_cells);
    copy->SetRotation(GetRotation());
    return copy;
}
