/*
 * Keeps a segment's two end points and its elements, and compares points by address, so a copy
 * with equal coordinates matches neither end.
 */
#include "SliceLine3F.h"

void SliceLine3F::SetPoints(const CVector3F& first, const CVector3F& second)
{
    m_first = first;
    m_second = second;
}

const CVector3F* SliceLine3F::GetPoint(int index) const
{
    if (index == 0)
        return &m_first;
    if (index == 1)
        return &m_second;
    return nullptr;
}

void SliceLine3F::SetElements(Element3F* first, Element3F* second)
{
    m_pFirstElement = first;
    m_pSecondElement = second;
}

void SliceLine3F::GetElements(Element3F*& first, Element3F*& second) const
{
    first = m_pFirstElement;
    second = m_pSecondElement;
}

const CVector3F* SliceLine3F::GetOtherPoint(const CVector3F* point) const
{
    if (point == &m_first)
        return &m_second;
    if (point == &m_second)
        return &m_first;
    return nullptr;
}

bool SliceLine3F::RefersTo(const Element3F* element) const
{
    // The null test comes first because a stored element may itself be null, and a null argument
    // would then count as a match.
    return element && (element == m_pFirstElement || element == m_pSecondElement);
}
