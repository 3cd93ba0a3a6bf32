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
    // The selection drawing of the select tool and the ghost of the move share this.
    void AddSelectedDrawings(bool skipWalls, COLORREF pen, COLORREF brush, bool recolourAll);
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
