#pragma once

#include "CArchiBase.h"

#include <array>
#include <vector>

// A camera position kept from a loaded drawing: the program never makes one,
// but keeps its records and saves them again unchanged.
class CCamera : public CArchiBase {
    KV_DECLARE_DYNCREATE(CCamera)

public:
    using CameraRecord = std::array<double, 7>;

    CCamera() = default;
    // A copy has no camera records.
    CCamera(const CCamera& other) : CArchiBase(other) {}

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override { return kTypeCamera; }
    CCellCompo* BuildShape() override { return nullptr; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<CCamera>(*this); }

    virtual void AddCameraRecord(const CameraRecord& record) { m_records.push_back(record); }
    virtual int GetCameraCount() { return static_cast<int>(m_records.size()); }
    // The index must lie below the count; others leave the record untouched.
    virtual void GetCameraRecord(CameraRecord& record, int index);
    virtual int GetMaterialCode0() { return GetMaterial(0); }
    virtual void SetMaterialCode0(int code) { SetMaterial(0, code); }

private:
    std::vector<CameraRecord> m_records;
};
