#pragma once

#include "CVector2F.h"

#include <vector>

class CArchiBase;
class IToolView;

// Finds the wall under a click for the tools that work along one wall, and
// keeps the candidate segments the following input is held to: one segment
// along the wall clicked, or one per wall ending at a clicked joint, all
// starting at the same base point. It changes nothing in the model.
class CWallPicker {
public:
    // How near a wall's centre line a click must be (mm).
    static constexpr double kPickDistance = 100.0;

    // The wall under the point; the segments run along the whole straight
    // run of joined walls. False when no wall of the view's story is near.
    bool PickAlignedRun(IToolView* view, const CVector2F& point);
    // The same search; the segments run between the found walls' own ends.
    bool PickOwnEnds(IToolView* view, const CVector2F& point);
    // The candidate segment that best follows the reference point, from the
    // base point a to its far end b; false, leaving a and b, when the last
    // pick found nothing. A reference on the base point counts as lying
    // straight up from it.
    bool ChooseSegment(const CVector2F& reference, CVector2F& a, CVector2F& b) const;

    int CountSegments() const { return static_cast<int>(m_farPoints.size()); }

    // The point moved square onto the segment a-b, or to its nearer end when
    // it falls beyond one.
    static CVector2F ClampToSegment(const CVector2F& a, const CVector2F& b, const CVector2F& point);

private:
    bool pick(IToolView* view, const CVector2F& point, bool alignedRun);

    std::vector<CVector2F> m_farPoints;
    CVector2F m_basePoint;
    std::vector<CArchiBase*> m_found;
};
