#pragma once

#include "CStoryData.h"

// The site (敷地): a story record kept in the story list with fewer stored fields.
class CGroundData : public CStoryData {
    KV_DECLARE_DYNCREATE(CGroundData)

public:
    void Serialize(CArchive& archive) override;
};
