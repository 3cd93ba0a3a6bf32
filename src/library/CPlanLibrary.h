#pragma once

#include "CLibrary.h"

class CLibrarySet;

// The library of one plan: it holds no parts of its own and forwards every
// lookup to the application's library set.
class CPlanLibrary : public CLibrary {
public:
    virtual void SetSource(const CLibrarySet* source) { m_source = source; }
    virtual const CLibrarySet* GetSource() const { return m_source; }

    const CSceneItem* GetItem(std::int32_t index) const override;

private:
    const CLibrarySet* m_source = nullptr;
};
