#pragma once

#include "CActProc.h"
#include "CVector2F.h"
#include "Colorref.h"

class CArchiSet;
class CHouseEditor;

// Moves the selection from a base point to a target point, turned by
// multiples of 90 degrees about the selection's centre (space bar). Walls
// that bordered a moved room stay behind as outer walls of the rooms that
// remain; moved walls take their sides from the rooms at their new place.
// The base of the select tool (whose drag moves the same way) and of the
// copy-move tool.
class CMoveProc : public CActProc {
    KV_DECLARE_DYNCREATE(CMoveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The ghost: the selected elements' drawings but the walls', turned and offset.
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;
    int GetCursorId() override { return 265; }

    // The commit of the second click.
    virtual void Commit(IToolView* view) { MoveSelection(view); }
    // One undo step "移動"; leaves the selection empty.
    void MoveSelection(IToolView* view);

    void SetBasePoint(const CVector2F& point) { m_basePoint = point; }
    void SetTargetPoint(const CVector2F& point) { m_targetPoint = point; }
    double GetTurnAngle() const { return m_turnAngle; }
    void SetTurnAngle(double degrees) { m_turnAngle = degrees; }

protected:
    // Moves, or copies, the selection by target - base and the turn angle.
    void TransferSelection(IToolView* view, bool copy);
    void EraseFeedback(IToolView* view);
    void ShowFeedback(IToolView* view);
    // The ghost of the selection, which the select tool's drag and the move
    // share: every selected element's drawing (but the walls when skipWalls)
    // in one colour, so a move looks the same however it was started. The
    // drag also draws lines, dimensions, marks and arcs through
    // AddToFeedback; the move draws lines, arcs, stairs and texts that way.
    void AddSelectedDrawings(bool skipWalls, bool dragKinds);
    static constexpr COLORREF kGhostPen = 0x00FF00;
    static constexpr COLORREF kGhostBrush = 0x0000FF;
    CArchiSet* Selection() const;
    CHouseEditor* History(IToolView* view) const;

    CVector2F m_basePoint;
    CVector2F m_targetPoint;
    double m_turnAngle = 0.0;

private:
    int onKey(IToolView* view, unsigned key);
    int onLeftDown(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
};
