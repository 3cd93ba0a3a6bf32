#pragma once

#include "CRoomProc.h"

#include <vector>

class CActProcManager;

// The polygon room tool: the user clicks the corners of a room one by one
// and closes the outline on the first corner (or with Enter, a double click
// or the finish command). The corridor's L-shaped room button places an L
// of fixed size with one click instead. The room gets the walls, open
// connections and site rule of the room tool, but neither tatami nor marks.
class CRoomPolyProc : public CRoomProc {
    KV_DECLARE_DYNCREATE(CRoomPolyProc)

public:
    // Shown when the outline crosses itself and no room can be made of it.
    static constexpr const char* kCrossingMessage = "部屋の輪郭が交差しているため、部屋を作成できません。";

    CRoomPolyProc();
    ~CRoomPolyProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void MakeFeedback() override;
    std::string GetPrompt(int step) override;
    void Commit(IToolView* view) override;
    void RotateQuarter(IToolView* view) override;
    // Free input ends with "指定終了"; a fixed shape turns instead.
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;

    // Rebuilds an existing room on the outline of the vertex list, inside the
    // caller's open undo step; the caller records the old room as erased.
    virtual bool RebuildRoom(IToolView* view, CActProcManager* manager, CRoomEx* oldRoom);

    void OnStart(IToolView* view);
    bool IsBackAtFirstVertex(const CVector2F& point) const;
    void MakeFixedShape(std::vector<CVector2F>& list) const;
    void RotateVertices();
    std::unique_ptr<CRoomEx> CreateRoomFromVertices(const std::vector<CVector2F>& list);
    std::unique_ptr<CRoomEx> RebuildFromVertices(const std::vector<CVector2F>& list);

    const std::vector<CVector2F>& GetVertices() const { return m_vertices; }
    void SetVertices(std::vector<CVector2F> vertices) { m_vertices = std::move(vertices); }

private:
    bool isFixedShape() const;
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onEnter(IToolView* view);
    int onStepBack(IToolView* view, const CVector2F& point);
    int finish(IToolView* view);
    // Whether a new vertex would repeat the last one or any entered before.
    bool isRepeatedVertex(const CVector2F& point) const;
    void appendVertex(const CVector2F& point);
    void redraw(IToolView* view);
    void endInput();
    // A copy of the prototype on the corners of the list, with floor and ceiling.
    std::unique_ptr<CRoomEx> roomOnOutline(const std::vector<CVector2F>& list);

    std::vector<CVector2F> m_vertices;
    CVector2F m_previous;
    CVector2F m_offset;
};
