#pragma once

#include "CCell.h"

#include <memory>

class CCellCompo;

// Cells that many compounds show alike (a catalogue symbol sized and turned
// for one part, size, colour and style), held once and placed in each
// compound by this stand-in. The compound that holds it draws, exports,
// measures, writes and copies the shared cells as children of its own; before
// it changes its children it takes copies of them (CCellCompo::Unshare), so
// the shared cells never change once they are shared.
class CCellSharedCells : public CCell {
public:
    explicit CCellSharedCells(std::shared_ptr<CCellCompo> cells);

    // Another stand-in for the same cells.
    std::unique_ptr<CCell> Clone() const override;
    CCellCompo* SharedCells() const override { return m_cells.get(); }

private:
    std::shared_ptr<CCellCompo> m_cells;
};
