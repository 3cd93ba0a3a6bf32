/*
 * Keeps owned elements in order and raises a version number when the list is altered, so that a
 * holder can notice that it has changed since the last look. Elements come in and go out as unique
 * pointers; the raw pointers handed back own nothing.
 */
#include "CArchiList.h"

#include "CArchiBase.h"

CArchiList::CArchiList() = default;
// Defined here because deleting the elements needs the complete CArchiBase, which the header only
// declares.
CArchiList::~CArchiList() = default;

CArchiBase* CArchiList::FindNearest(const CVector2F& point, double limit) const
{
    CArchiBase* nearest = nullptr;
    double best = limit;
    for (const auto& element : m_elements) {
        if (!element)
            continue;
        double distance = element->DistanceTo(point);
        if (distance < best) {
            best = distance;
            nearest = element.get();
        }
    }
    return nearest;
}

CArchiBase* CArchiList::AddTail(std::unique_ptr<CArchiBase> element)
{
    ++m_version;
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

CArchiBase* CArchiList::AddHead(std::unique_ptr<CArchiBase> element)
{
    ++m_version;
    m_elements.push_front(std::move(element));
    return m_elements.front().get();
}

std::unique_ptr<CArchiBase> CArchiList::RemoveHead()
{
    if (m_elements.empty())
        return nullptr;
    ++m_version;
    std::unique_ptr<CArchiBase> element = std::move(m_elements.front());
    m_elements.pop_front();
    return element;
}

std::unique_ptr<CArchiBase> CArchiList::RemoveTail()
{
    if (m_elements.empty())
        return nullptr;
    ++m_version;
    std::unique_ptr<CArchiBase> element = std::move(m_elements.back());
    m_elements.pop_back();
    return element;
}

void CArchiList::RemoveAll()
{
    ++m_version;
    m_elements.clear();
}
