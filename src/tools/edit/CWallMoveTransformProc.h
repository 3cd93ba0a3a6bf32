#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <utility>
#include <vector>

class CArchiBase;
class CArchiSet;
class CFittingEx;
class CHouseEditor;
class CPlan;
class OpenStepWalls;
class CRoomEx;
class CWallEx;

// "壁移動": moves one horizontal or vertical wall parallel to itself and
// reshapes the room it bounds: the room the wall moves away from is built
// again on the moved edge with new walls (the room it moves into is cut by
// it), the doors and windows in the wall move with it and fittings left
// without a wall go, all in one undo step "移動". The document starts it for
// the move command when one wall between different rooms is selected.
class CWallMoveTransformProc : public CActProc {
    KV_DECLARE_DYNCREATE(CWallMoveTransformProc)

public:
    static constexpr const char* kStepCaption = "移動";
    static constexpr const char* kAxisMessage = "水平／垂直ではありません。\n壁移動処理を中断します。";
    static constexpr const char* kShapeMessage = "変形できない形状です。";
    enum Axis { kOblique = 0, kVertical = 1, kHorizontal = 2 };

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // An open polyline: old start, moved start, moved end, old end.
    void MakeFeedback() override;
    std::string GetPrompt(int step) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    int GetCursorId() override { return 265; }

    // The first alive wall of the selection with its ends; false when none.
    bool PrepareWall(CArchiSet& selection);
    Axis GetWallAxis() const;
    // The alive rooms of the view's story bounded by the wall, in house order.
    void CollectRooms(IToolView* view);
    // Builds the reshaped outline and rebuilds the room; false when refused.
    bool CommitMove(IToolView* view);
    void RebuildRooms(IToolView* view, const std::vector<CVector2F>& outline, CRoomEx& room);
    // Moves the fittings of the wall with it; their moved copies.
    std::vector<CFittingEx*> MoveWallFittings(IToolView* view, CArchiSet& onWall);
    // Erases those of the fittings that lie on no wall any more, or partly on
    // none where walls ran under the whole of them before.
    void EraseLooseFittings(IToolView* view, const std::vector<CFittingEx*>& candidates);
    bool IsOnAnyWall(IToolView* view, CFittingEx& fitting);

    const CVector2F& GetMovedStart() const { return m_movedStart; }
    const CVector2F& GetMovedEnd() const { return m_movedEnd; }

private:
    int onStart(IToolView* view);
    int onMouseMove(IToolView* view, const CVector2F& point);
    int onLeftDown(IToolView* view);
    // Moves the wall onto the line of a corner or wall end close beside it.
    void landOnNearLine(IToolView* view);
    // The message, then the tool ends.
    int abandonOblique(IToolView* view);
    // The room the wall moves away from; null when the move is refused.
    CRoomEx* roomToRebuild();
    std::vector<CVector2F> reshapedOutline(CRoomEx& room);
    // The closed outline from the wall's edge on: the collinear points are
    // removed along the list, so that one at its head would stay, and one of
    // the wall's ends at its tail could go.
    std::vector<CVector2F> startingAtWall(std::vector<CVector2F> points) const;
    // The outline with the wall's ends among its points.
    std::vector<CVector2F> withWallEnds(std::vector<CVector2F> points) const;
    // The alive elements of the type on the view's story that the house's
    // index finds near the box.
    std::vector<CArchiBase*> aliveNear(IToolView* view, int type, const CVector2F& low,
                                       const CVector2F& high);
    // The alive fittings that stood on a wall at the open step's start and lie
    // near a wall it erased.
    std::vector<CFittingEx*> fittingsOnErasedWalls(IToolView* view, CHouseEditor& history);
    // Appends the moved wall in place of the old edge f-h, keeping the old
    // corners whose other edge runs along the wall.
    bool staysOnWallsBeside(CPlan& plan, CFittingEx& fitting);
    bool isLeftPartlyOnNoWall(IToolView* view, const OpenStepWalls& step, CFittingEx& fitting);
    void insertMovedEdge(std::vector<CVector2F>& outline, std::vector<bool>& marked,
                         const std::vector<CVector2F>& points, size_t index, bool forward);
    bool reachesCornerAHairOn(const CVector2F& wallEnd, const CVector2F& otherEnd, const CVector2F& corner,
                              CVector2F& movedEnd) const;

    CWallEx* m_pWall = nullptr;
    std::vector<CRoomEx*> m_rooms;
    std::vector<CVector2F> m_feedbackPoints;
    // The copies of the fittings moved with the wall.
    std::vector<CFittingEx*> m_movedFittings;
    CVector2F m_oldStart;
    CVector2F m_oldEnd;
    CVector2F m_movedStart;
    CVector2F m_movedEnd;
};
