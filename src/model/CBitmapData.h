#pragma once

#include "CArchive.h"
#include "CObject.h"

#include <string>

// Where and how large the plan image is written. Only drawings before format
// 350 (other than 310) carry this record; with any other format it is neither
// written nor read.
class CBitmapData : public CObject {
    KV_DECLARE_DYNAMIC(CBitmapData)

public:
    CBitmapData() = default;
    CBitmapData(const CBitmapData&) = default;
    CBitmapData& operator=(const CBitmapData&) = default;

    void Copy(const CBitmapData& other) { *this = other; }

    static bool IsStoredIn(int fileVersion);
    void Serialize(CArchive& archive) override;
    int GetArchiveSize(int fileVersion = CArchive::kCurrentFileVersion) const;

    int Width = 0;  // pixels
    int Height = 0; // pixels
    std::string BmpOutPath;
    std::string ZacOutPath;
};
