#pragma once

#include "CVector3F.h"

#include <memory>
#include <vector>

class Element3F;

// A cut segment on a face: two owned points and the one or two elements
// (faces) it lies on, not owned.
class SliceLine3F {
public:
    SliceLine3F(const CVector3F& first, const CVector3F& second, Element3F* firstElement,
                Element3F* secondElement)
        : m_first(first), m_second(second), m_pFirstElement(firstElement), m_pSecondElement(secondElement)
    {
    }

    void SetPoints(const CVector3F& first, const CVector3F& second);
    // Index 0 the first point, 1 the second, otherwise null.
    const CVector3F* GetPoint(int index) const;
    void SetElements(Element3F* first, Element3F* second);
    void GetElements(Element3F*& first, Element3F*& second) const;
    // Identity tests against the segment's own point objects.
    bool HasPoint(const CVector3F* point) const { return point == &m_first || point == &m_second; }
    const CVector3F* GetOtherPoint(const CVector3F* point) const;
    bool RefersTo(const Element3F* element) const;

private:
    CVector3F m_first;
    CVector3F m_second;
    Element3F* m_pFirstElement;
    Element3F* m_pSecondElement;
};

using SliceLineArray = std::vector<std::unique_ptr<SliceLine3F>>;
