#pragma once

#include "CArchiBase.h"

// The base of fittings and fixtures: a part from the catalogue placed by one
// point (the anchor, the first outline point) with three sizes, a placement
// height and an angle. Its relation tests use the rotated rectangle it covers
// (its footprint) instead of its outline.
class CArchiBaseAccessory : public CArchiBase {
    KV_DECLARE_DYNCREATE(CArchiBaseAccessory)

public:
    static constexpr int kDefaultColor = 131586;

    CArchiBaseAccessory() = default;
    CArchiBaseAccessory(const CArchiBaseAccessory& other);
    ~CArchiBaseAccessory() override = default;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    bool CrossesPolyline(CPolylist2F* list) override;
    bool ContainsPolyline(CPolylist2F* list) override;
    // Copies only the accessory's own values, and only from another accessory.
    CArchiBase* CopyFrom(CArchiBase* other) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;

    // A copy of the anchor; (0, 0) for an empty outline.
    virtual std::unique_ptr<CVector2F> GetFirstPoint();
    // The anchor into `point`; unchanged for an empty outline.
    virtual void GetAnchor(CVector2F& point);
    // The element base's values, then the accessory's.
    virtual CArchiBaseAccessory* CopyAccessory(CArchiBaseAccessory* other);
    // Degrees, stored as given.
    virtual void SetAngle(double degrees);
    // Adds degrees and brings the angle into [0, 360).
    virtual void RotateBy(double degrees);

    // The footprint's corners; false without an anchor.
    bool GetFootprint(CPolylist2F& footprint);
    // Part codes whose mirrored angle points from the anchor to the mirrored
    // direction point; all others point the opposite way.
    static bool MirrorsTowardDirection(int partCode);

    int m_nPartCode = 0;
    double m_dWidth = 100.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    double m_dElevation = 0.0;
    double m_dAngle = 0.0;
    CVector2F m_ptReference;
    int m_bDisplay = 1;
    int m_nColor = kDefaultColor;
    int m_nDrawStyle = 0;
    int m_nWork = 0;

protected:
    void writeAccessoryPart(CArchive& archive);
    void readAccessoryPart(CArchive& archive);
    static int accessoryPartSize();

private:
    void copyAccessoryValues(const CArchiBaseAccessory& other);
    template <class Mirror> void mirrorAccessory(Mirror mirror);
};
