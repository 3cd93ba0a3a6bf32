/*
 * Sizes a sink from the box of two clicks and puts it into a kitchen counter. TakeBox must accept
 * the box first: it writes the sizes into the shared prototype and turns the tool for an upright
 * box. CreatePart then copies that prototype, chooses its variant from the box's directions and
 * narrows the copy.
 */
#include "CFixFreeProc.h"

#include "AccessoryPlacement.h"
#include "CFixtureEx.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>

KV_IMPLEMENT_SERIAL(CFixFreeProc, CActProc, 0xFFFF)

using namespace AccessoryPlacement;

namespace {
// The sink is this much narrower than its box at each end (mm).
constexpr double kSinkMargin = 1.0;
constexpr int kSnappedCodes[] = {40009, 40000, 39961, 40001};
} // namespace

unsigned CFixFreeProc::GetExtraFlags()
{
    const int code = prototype() ? prototype()->m_nPartCode : 0;
    return std::ranges::find(kSnappedCodes, code) != std::end(kSnappedCodes) ? 0 : ToolFlag::NoSnap;
}

CFixtureEx* CFixFreeProc::PartOn(CFixtureEx& counter) const
{
    return counter.FindSink();
}

// A box with a side below kSmallestSide is refused before any member changes. The longer side
// becomes the width whichever way the box lies: 600 wide by 800 high gives width 800, depth 600
// and a Turn().
bool CFixFreeProc::TakeBox(const CVector2F& corner)
{
    const double width = std::fabs(corner.x - m_first.x);
    const double height = std::fabs(corner.y - m_first.y);
    if (width < kSmallestSide || height < kSmallestSide)
        return false;
    m_corner = corner;
    m_second = CVector2F(corner.x, m_first.y);
    m_boxCentre = (m_first + corner) / 2.0;
    CFixtureEx& sink = *prototype();
    sink.m_dWidth = std::max(width, height);
    sink.m_dHeight = 0.0;
    sink.m_dDepth = std::min(width, height);
    if (height > width)
        Turn();
    return true;
}

void CFixFreeProc::OnTurned()
{
    if (prototype())
        prototype()->SetAngle(GetAngle());
}

std::unique_ptr<CFixtureEx> CFixFreeProc::CreatePart()
{
    auto sink = prototype() ? std::make_unique<CFixtureEx>(*prototype()) : std::make_unique<CFixtureEx>();
    const double partDegrees = NormalDegrees(m_first, m_second, m_first, m_corner) + 90.0;
    const double alongDegrees = AlongLineDegrees(m_first, m_second, m_boxCentre, m_corner);
    TakeVariant(*sink, ChoosePaletteVariant(partDegrees, alongDegrees, false));
    // Taken off the copy only, so the prototype keeps the full box and a further call does not
    // shrink it again: 800 becomes 798.
    sink->m_dWidth -= 2.0 * kSinkMargin;
    FinishPart(*sink);
    return sink;
}

CFixtureEx* CFixFreeProc::PutOn(CFixtureEx& counter, std::unique_ptr<CFixtureEx> part)
{
    return counter.ReplaceSink(std::move(part));
}
