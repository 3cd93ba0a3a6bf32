#pragma once

#include "CObject.h"

// The roof-fixture defaults: the roof's foot.
class CRFixtureData : public CObject {
    KV_DECLARE_DYNAMIC(CRFixtureData)

public:
    CRFixtureData() = default;
    CRFixtureData(const CRFixtureData&) = default;
    CRFixtureData& operator=(const CRFixtureData&) = default;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    // Every holder fills these before use.
    double FootWidth = 0.0;
    int FootExistence = 0;
    int FootOpenGLMaterial = 0;
    int FootLImageMaterial = 0;
};
