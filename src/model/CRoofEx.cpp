/*
 * Draws a roof as one filled polygon with a tracker and makes copies of it together with its
 * children. The outline's minimum and maximum corners set the drawing's place and size, so they
 * must fit the points before BuildShape() runs.
 */
#include "CRoofEx.h"

#include "AnnotationStyle.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellTracker.h"
#include "LOGBRUSH.h"

KV_IMPLEMENT_SERIAL(CRoofEx, CArchiBaseEx, 3)

int CRoofEx::GetMatchKind()
{
    return 1;
}

int CRoofEx::GetType()
{
    return kTypeRoof;
}

CCellCompo* CRoofEx::BuildShape()
{
    auto surface = std::make_unique<CCellPoly>();
    auto tracker = std::make_unique<CCellTracker>();
    for (CCell* cell : {static_cast<CCell*>(surface.get()), static_cast<CCell*>(tracker.get())}) {
        cell->Pen = MakePen(PS_SOLID, 1, kOutlineColour);
        cell->Brush = MakeSolidBrush(kSurfaceColour);
        cell->Rop = 13;
    }
    surface->Fill = true;
    // The polygon lies in the unit box measured from the minimum corner.
    const CVector2F minimum = m_pOutline->minCorner;
    const CVector2F size = m_pOutline->maxCorner - minimum;
    for (const CVector2F& point : m_pOutline->Values())
        surface->Points.Add(UnitBoxPoint(point, minimum, size));

    m_pDisplayGroup->RemoveAll();
    m_pDisplayGroup->AddChild(std::move(surface));
    m_pDisplayGroup->AddChild(std::move(tracker));
    // Size and origin undo the step into the unit box, which puts the polygon back on the outline.
    m_pDisplayGroup->SetSize(size, 1);
    m_pDisplayGroup->SetOrigin(minimum);
    return m_pDisplayGroup.get();
}

std::unique_ptr<CArchiBase> CRoofEx::Clone()
{
    auto copy = std::make_unique<CRoofEx>(*this);
    // The clone starts at zero here, whatever value the copy constructor brought over.
    copy->m_nRoofValue = 0;
    addChildClonesTo(*copy);
    return copy;
}
