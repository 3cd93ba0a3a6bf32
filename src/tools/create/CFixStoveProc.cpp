/*
 * Sizes a stove from the box of two clicks and puts it on a kitchen counter. OnStarting fixes the
 * burner index before any click, TakeBox keeps the box and the burner measures, and CreatePart
 * joins index, palette kind and box into a new part.
 */
#include "CFixStoveProc.h"

#include "CFixtureEx.h"
#include "IToolDialogs.h"

#include <algorithm>
#include <cmath>

KV_IMPLEMENT_SERIAL(CFixStoveProc, CActProc, 0xFFFF)

namespace {
// The burners' pitch and radius in parts of the box's shorter side.
constexpr double kPitchShare = 0.1;
constexpr double kRadiusShare = 0.15;
} // namespace

bool CFixStoveProc::OnStarting()
{
    IToolDialogs* dialogs = GetToolDialogs();
    int index = 0;
    if (!dialogs || !dialogs->RunStoveCountDialog(index))
        return false;
    // The index is added to the first part code, so the clamp keeps gas stoves within 65521 to
    // 65524 and electric ones within 65505 to 65508.
    m_burnerIndex = std::clamp(index, 0, 3);
    return true;
}

CFixtureEx* CFixStoveProc::PartOn(CFixtureEx& counter) const
{
    return counter.FindStove();
}

bool CFixStoveProc::TakeBox(const CVector2F& corner)
{
    const CVector2F size(std::fabs(corner.x - m_first.x), std::fabs(corner.y - m_first.y));
    if (size.x < kSmallestSide || size.y < kSmallestSide)
        return false;
    m_second = corner;
    const double shorter = std::min(size.x, size.y);
    // Both measures follow the shorter side: a 600 by 450 box gives pitch 45 and radius 67.5.
    m_burnerPitch = kPitchShare * shorter;
    m_burnerRadius = kRadiusShare * shorter;
    return true;
}

std::unique_ptr<CFixtureEx> CFixStoveProc::CreatePart()
{
    auto stove = prototype() ? std::make_unique<CFixtureEx>(*prototype()) : std::make_unique<CFixtureEx>();
    const int firstCode = m_paletteCode == kElectricStovePart ? kElectricStoveCode : kGasStoveCode;
    stove->m_nPartCode = firstCode + m_burnerIndex;
    stove->m_dWidth = std::fabs(m_second.x - m_first.x);
    stove->m_dDepth = std::fabs(m_second.y - m_first.y);
    FinishPart(*stove);
    stove->SetName("コンロ");
    return stove;
}

CFixtureEx* CFixStoveProc::PutOn(CFixtureEx& counter, std::unique_ptr<CFixtureEx> part)
{
    return counter.ReplaceStove(std::move(part));
}
