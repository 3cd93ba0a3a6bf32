#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <string>

class CArchiBase;
class CArchiSet;
class CHouseEditor;

// The base of the mirror tools: one click gives the axis through the point,
// across the whole site, and the selection is mirrored about it in one undo
// step. Copies of walls take their sides from the rooms they end up between;
// doors, windows and fixtures become their mirror-image parts.
class CMirrorProc : public CActProc {
    KV_DECLARE_DYNCREATE(CMirrorProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;

    // Mirrors the selection about the axis through the point.
    virtual void Mirror(IToolView* view, const CVector2F& axisPoint);
    // After the copies are placed: the move tools record the originals erased.
    virtual void OnMirrored(CArchiSet& /*selection*/, CHouseEditor& /*history*/) {}
    // The axis line's ends for the point.
    virtual void ComputeEnds(const CVector2F& /*point*/, const CVector2F& /*siteSize*/) {}
    // Opens the undo step with the tool's caption.
    virtual bool BeginMirrorStep(CHouseEditor& /*history*/) { return false; }
    // Before the copies are placed: the move tools hide the originals, so
    // that the copies' searches do not find them.
    virtual void HideOriginals(CArchiSet& /*selection*/) {}

    const CVector2F& GetFirstEnd() const { return m_first; }
    const CVector2F& GetSecondEnd() const { return m_second; }

protected:
    // Mirrors one copy about the axis point.
    virtual void MirrorElement(CArchiBase& /*element*/, const CVector2F& /*axisPoint*/) const {}
    // Whether a position lies exactly on the axis.
    virtual bool LiesOnAxis(const CVector2F& /*position*/, const CVector2F& /*axisPoint*/) const
    {
        return false;
    }
    // The move tools replace the originals; the copy tools keep them.
    virtual bool ReplacesOriginals() const { return false; }

    CVector2F m_first;
    CVector2F m_second;

private:
    int onLeftDown(IToolView* view, const CVector2F& point);
    // A fitting or fixture on the axis would be copied onto itself.
    bool skipsOnAxis(CArchiBase& element, const CVector2F& axisPoint) const;
};
