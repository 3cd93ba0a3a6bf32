#pragma once

#include "CObject.h"
#include "Colorref.h"

// The colours of a plan: its grid, its background and the screen round it.
class CColorData : public CObject {
    KV_DECLARE_DYNCREATE(CColorData)

public:
    CColorData() = default;
    CColorData(const CColorData&) = default;
    CColorData& operator=(const CColorData&) = default;

    void Copy(const CColorData& other) { *this = other; }

    // Stored background first, then grid and screen.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    // Every holder fills these before use.
    COLORREF GridColor = 0;
    COLORREF BackColor = 0;
    COLORREF ScreenColor = 0;
};
