#pragma once

#include "CArchiBaseEx.h"
#include "COutlineRun.h"
#include "IRoomPlacement.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class CCellCompo;
class CRoomData;
class CTypedArray;

// A room: a closed outline on one story filled in the colour of its room type,
// with its flooring, a label of its name and size in tatami mats (帖), and the
// marks its type name calls for. Its floor and ceiling are its children and
// follow its outline. Where a new room overlaps it, the room is cut into the
// pieces that remain.
class CRoomEx : public CArchiBaseEx, public IRoomPlacement {
    KV_DECLARE_DYNCREATE(CRoomEx)

public:
    static constexpr const char* kRecordTag = "CRoomEx";
    // Drawings before this format carry no room angle.
    static constexpr int kFirstFormatWithAngle = 355;

    CRoomEx();
    // Deep-copies the room type; the copy starts without children and runs.
    CRoomEx(const CRoomEx& other);
    ~CRoomEx() override;

    // --- element interface ---
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    bool IsAdjoinType(CArchiBase* element) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    void SetStory(CStoryData* story) override;
    bool CrossesElement(CArchiBase* other) override;
    bool ContainsElement(CArchiBase* other) override;
    bool IsInsideElement(CArchiBase* other) override;
    bool IsOnPolyline(CPolylist2F* list) override;
    bool IsOnElement(CArchiBase* other) override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // Cuts this room where the other overlaps it. Answers false, and leaves
    // the room whole, when the pieces of the cut would not close.
    bool MergeOutlineInto(CArchiBase* other) override;
    bool SetErased(bool erased) override;
    void PropagateToChildren() override;
    void Rotate(const CVector2F& centre, double angle) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;
    void ApplyRoomStyle(CPlotView* view, CArchiSet* elements) override;
    // The room settings dialog, titled "部屋プロパティ".
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    // The dialog's values go into the room, then again into its children.
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    // --- room placement ---
    std::string GetRoomTypeName() override;
    void BuildPiecePolygons(CTypedArray& outlines) override;
    bool IsCutAway() const override { return m_cutAway; }

    // --- the room's own ---
    void SetRoomData(const CRoomData& data);
    CRoomData& GetRoomData() { return *m_pRoomData; }
    using CArchiBaseEx::CopyFrom;
    // The base fields and the room type of the other; children stay.
    void CopyFrom(CRoomEx* other);
    // Degrees in [0, 360).
    int GetAngle() const { return m_nAngle; }
    void SetAngle(int degrees) { m_nAngle = degrees; }

    // A wall whose midpoint the room holds or its outline runs through.
    bool IsBoundedByWall(CArchiBase* element);
    // The extents of the drawn room, label included.
    using CArchiBase::GetShapeExtents;
    void GetShapeExtents(CViewTransform* view, CVector2F& minimum, CVector2F& maximum);
    // The room's size in tatami mats read from the usual room sizes; 0.5 and 0
    // stand for sizes the table does not hold.
    double GetTatamiBySize();
    // The room's area in tatami mats of 1.6562 m².
    double GetTatamiByArea();
    // The label's text: the name when shown, then the size by the label mode.
    std::string MakeLabelText();

private:
    // Whether both ends of the wall lie inside the room or on its outline.
    bool endsHeld(CArchiBase* wall);
    bool leavesForTheOutside(const CVector2F& start, const CVector2F& end) const;
    // Loops of the cut outline that meet the rest only at a corner become
    // further pieces.
    void splitOffLoops();
    // The outline runs a cut left for the further pieces; lives from
    // MergeOutlineInto to BuildPiecePolygons.
    std::list<COutlineRun> m_runs;
    // Pieces of the first piece's outline that met it only at a corner.
    std::vector<std::vector<CVector2F>> m_loops;
    // The last cut left nothing of the room; lives as the runs do.
    bool m_cutAway = false;
    std::unique_ptr<CRoomData> m_pRoomData;
    int m_nAngle = 0;
};
