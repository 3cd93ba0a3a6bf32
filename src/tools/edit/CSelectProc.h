#pragma once

#include "CMoveProc.h"
#include "OutlineHandles.h"
#include "ReshapeMapping.h"

#include <array>
#include <vector>

class CArchiBase;
class CDispData;
class CPlan;
class CStoryData;

// The select tool: picks elements by click or band (Shift toggles), drags the
// selection to a new place, shows the selection box whose eight handles
// reshape the selected elements, and offers the menu of the commands that
// work on the selection. Every other tool ends into it.
class CSelectProc : public CMoveProc {
    KV_DECLARE_DYNCREATE(CSelectProc)

public:
    // A refused reshape.
    static constexpr int kRefused = 22;
    static constexpr const char* kRefusedMessage = "半間以下の大きさには変形できません。";

    int GetCursorId() override;
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The selection drawing, offset by the drag.
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;
    // Shows the narrowing in force with the caption.
    void ShowStatus() override;

    // The box with its handles and the selection drawing.
    void MakeBoxFeedback();
    void SetSelectionHighlight(bool on);
    bool HasSelectedType(int type);
    // 0-7 a handle, -2 a selected element, -1 nothing.
    int HitTest(const CVector2F& point);
    // Builds the box from the selection; false when it has no extents.
    bool PrepareHandles();
    // 0 when the edited box may be committed, kRefused otherwise.
    int CheckReshape(CPlan& plan);

    const std::vector<CVector2F>& GetEditedCorners() const { return m_editedCorners; }
    const std::array<CVector2F, 8>& GetHandles() const { return m_handles; }
    int GetLineMode() const { return m_lineMode; }
    bool IsDragging() const { return m_dragging; }

private:
    int onLeftDown(IToolView* view, const CVector2F& point);
    int onLeftUp(IToolView* view);
    void onMouseMove(IToolView* view, unsigned flags, const CVector2F& point);
    int onStepBack(IToolView* view);
    void onStart();
    // The tool's caption with the narrowing of the picks in force.
    void captionNarrowing();
    int narrowedType() const;
    // One pick by click or band; rebuilds the selection.
    void pickElements(IToolView* view, const CVector2F& point);
    void addCompanions(CStoryData* story, const CDispData& display);
    void retryEmptyClick(IToolView* view, const CVector2F& point, CArchiSet& previous);
    void showBox(IToolView* view);
    void grabHandle(IToolView* view, const CVector2F& point);
    void dragHandle(const CVector2F& point);
    int commitReshape(IToolView* view);
    // The box of the selected rooms' outlines; false (box untouched) when none is selected.
    bool selectedRoomsBox(ReshapeMapping::Box& box);
    void reshape(IToolView* view, const CVector2F& oldMinimum, const CVector2F& newMinimum,
                 const CVector2F& scale);
    bool isOnElement(CArchiBase* element, const CVector2F& point);

    std::string m_plainCaption;
    CVector2F m_dragStart;
    CVector2F m_dragPoint;
    bool m_dragging = false;
    unsigned m_flags = 0;
    std::array<int, 6> m_companions{1, 1, 1, 1, 1, 1};
    std::vector<CVector2F> m_initialCorners;
    std::vector<CVector2F> m_editedCorners;
    bool m_degenerate = false;
    std::array<CVector2F, 8> m_handles;
    int m_lineMode = 0;
    // The handle drag.
    CVector2F m_resizePoint;
    OutlineHandles::EdgeHit m_edge;
    int m_movedCorner = 0;
    int m_oppositeCorner = 0;
    int m_boxWidth = 0;
    int m_boxHeight = 0;
};
