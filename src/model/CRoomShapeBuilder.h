#pragma once

#include "CVector2F.h"
#include "Colorref.h"

#include <memory>
#include <string>
#include <vector>

class CCellCompo;
class CCellPoly;
class CCellPolySelect;
class CPolylist2F;
class CRoomData;

// Builds a room's display group from its outline and room type: the filled
// polygon, the flooring, the selection handles, the marks the type name calls
// for and the label. Every cell but the flooring lies in the group's centred
// unit box; the group is sized to the outline's box and placed at its centre.
class CRoomShapeBuilder {
public:
    CRoomShapeBuilder(const CRoomData& data, const CPolylist2F& outline, int angle);

    // Rebuilds the group from scratch; an empty label text adds no label.
    void Build(CCellCompo& group, const std::string& labelText) const;

private:
    // A model point in the group's unit box.
    CVector2F normalised(const CVector2F& p) const;
    COLORREF polygonPenColor() const;
    void addRoomCells(CCellCompo& group) const;
    // A handle at every corner.
    std::unique_ptr<CCellPolySelect> makeHandles() const;
    void addLabel(CCellCompo& group, const std::string& text) const;
    // Marks are drawn only on an axis-parallel rectangle.
    bool isRectangle() const;
    void addMarks(CCellCompo& group) const;
    void addClosetRod(CCellCompo& group) const;
    bool closetRodIsHorizontal() const;
    void addCross(CCellCompo& group) const;
    void addFrame(CCellCompo& group) const;
    // One mark line between two model points.
    CCellPoly* addLine(CCellCompo& group, const CVector2F& from, const CVector2F& to, COLORREF pen) const;

    const CRoomData& m_data;
    std::vector<CVector2F> m_points;
    int m_angle;
    CVector2F m_min;
    CVector2F m_max;
    CVector2F m_size;
    CVector2F m_centre;
};
