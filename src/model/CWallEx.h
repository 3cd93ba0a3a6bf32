#pragma once

#include "CArchiBase.h"
#include "IHouseDisplay.h"
#include "IWallPlacement.h"
#include "IWallSides.h"

#include <functional>
#include <memory>
#include <vector>

class CArchiBaseEx;
class CCellCompo;
class CCellPolySelect;
class CCellWall;
class CPointPtrArray;
class CRoomFinish;

// A straight wall of one story between its first two outline points. Its
// thickness is split into two halves measured from the centre line: side 1
// (half 1, finish 1, room 1) lies left of the direction from start to end with
// y up, side 2 right of it. The drawn body reaches past each end by that
// end's extension, so that walls meeting at a corner overlap there.
class CWallEx : public CArchiBase, public IWallPlacement, public IWallSides, public IHouseDisplay {
    KV_DECLARE_DYNCREATE(CWallEx)

public:
    enum Kind {
        kOrdinary = 0,     // "普通壁"
        kHanging = 1,      // "垂れ壁"
        kWaist = 2,        // "腰壁"
        kHangingWaist = 3, // "垂れ腰壁"
        kSlanted = 4,      // "斜め壁"
        kConcrete = 5,     // "ＲＣ壁"
    };
    static constexpr int kExteriorBit = 0x10000;
    // Shorter walls, and walls whose ends lie this close to another's, are
    // dropped when a drawing is read (mm).
    static constexpr double kShortestWall = 10.0;
    // Walls whose lines lie closer than this run along one line (mm).
    static constexpr double kInLine = 1.0;
    // A flag carried beside the kind in loaded records; setting a kind keeps it.
    static constexpr int kKindFlag = 0x10000;
    // Files before this format have neither extensions nor colour in the record.
    static constexpr int kExtensionFormat = 351;
    // The drawing pass of DrawWithMode that shows the plain black bodies.
    static constexpr int kSolidBodyPass = 100;
    // The room types the kind rules and the inside test look for.
    static constexpr const char* kConcreteFrameRoom = "ＲＣ躯体";
    static constexpr const char* kVerandaRoom = "ベランダ";
    static constexpr const char* kBalconyRoom = "バルコニー";

    CWallEx();
    CWallEx(const CWallEx& other);
    ~CWallEx() override;

    // The name under which a wall of the kind is described; empty for an unknown kind.
    static const char* KindName(int kind);
    // Whether a wall between the two points is too short to keep: reading a
    // drawing drops such a wall (IsValid), so no edit may leave one.
    static bool IsTooShort(const CVector2F& start, const CVector2F& end);
    // Takes out of the line the cut points that would leave a run too short
    // to keep, unless takenAway(a, b) says that run goes anyway.
    static void
    DropCutsLeavingShortRuns(CPolylist2F& line,
                             const std::function<bool(const CVector2F&, const CVector2F&)>& takenAway);

    // The foot of the point on the line through a and b (a when they are one point).
    static CVector2F ProjectOntoLine(const CVector2F& point, const CVector2F& a, const CVector2F& b);
    // Whether the two wall lines lie within kInLine of each other's line.
    static bool RunsInLine(const CPolylist2F& first, const CPolylist2F& second);

    // --- record ---
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;

    // --- the element interface ---
    bool IsValid() override;
    bool HasMiddlePoints() override;
    // Splits the last segment off into a new wall; null with fewer than two points.
    std::unique_ptr<CArchiBase> CloneStraight() override;
    int DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F& offset, int mode) override;
    int GetType() override { return kTypeWall; }
    CCellCompo* BuildShape() override;
    bool ContainsElement(CArchiBase* other) override;
    bool CrossesElement(CArchiBase* other) override;
    bool IsInsideElement(CArchiBase* other) override;
    bool IsOnPolyline(CPolylist2F* list) override;
    // Whether the wall's two ends are, each within `reach`, the ends of one
    // edge of the closed outline.
    bool RunsAlongAnEdgeOf(CPolylist2F* list, double reach);
    bool IsOnElement(CArchiBase* other) override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    bool MergeOutlineInto(CArchiBase* element) override;
    // The box of the whole drawn body, both halves and both extensions; the
    // outputs stay as they are with fewer than two points.
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;

    // --- what placing on a story asks of a wall ---
    bool GetEndPoints(CVector2F& start, CVector2F& end) override;
    void SetStartExtension(int extension) override { m_nStartExtension = extension; }
    void SetEndExtension(int extension) override { m_nEndExtension = extension; }
    void UpdateKindFromRooms() override;

    // --- ends and sides (a null output makes the call do nothing) ---
    virtual void GetMidPoint(CVector2F* out);
    virtual bool GetStartPoint(CVector2F* out);
    virtual bool GetEndPoint(CVector2F* out);
    virtual bool GetEnds(CVector2F* start, CVector2F* end);
    // The unit normal pointing from the point's side across the wall.
    virtual bool GetNormalAwayFrom(CVector2F* out, const CVector2F& point);
    // The unit normal towards side 1; false for a wall without a direction.
    virtual bool GetLeftNormal(CVector2F* out);

    // --- plain fields ---
    int GetWallKind() override { return m_nKindWord & 0xFFFF; }
    virtual void SetWallKind(int kind);
    virtual bool IsExterior() { return (m_nExteriorWord & kExteriorBit) != 0; }
    virtual void SetExterior(bool on);
    // Height 0 or 1; 0 for any other index.
    virtual int GetHeightAt(int index);
    virtual int GetThickness() { return m_nThickness1 + m_nThickness2; }
    virtual int GetThickness1() { return m_nThickness1; }
    virtual int GetThickness2() { return m_nThickness2; }
    virtual void SetHeightAt(int value, int index);
    virtual void SetHeight(int value);
    virtual void SetThicknesses(int half1, int half2);
    virtual CRoomFinish* GetFinish1() { return m_pFinish1.get(); }
    virtual CRoomFinish* GetFinish2() { return m_pFinish2.get(); }
    // The finish of the side the point lies on; a point on the centre line is on side 2.
    virtual CRoomFinish* GetFinishFacing(const CVector2F& point);
    virtual void SetColor(int colour) { m_nColor = colour; }
    // Distance of the point from the face of its side; negative inside the body.
    virtual double GetFaceDistance(const CVector2F& point);
    // The alive room of the wall's story 12 mm off the middle of side 1 or 2, or null.
    virtual CArchiBase* GetRoom1();
    virtual CArchiBase* GetRoom2();
    // IWallSides: side 0 is side 1.
    CArchiBase* GetSideRoom(int side) override { return side == 0 ? GetRoom1() : GetRoom2(); }

    int GetColor() const { return m_nColor; }
    int GetKindWord() const { return m_nKindWord; }
    int GetExteriorWord() const { return m_nExteriorWord; }
    CCellCompo* GetSolidBodyGroup() { return m_pSolidBodyGroup.get(); }

    // --- outline, joining and relations ---
    // Appends the body rectangle as a closed ring of five new points; mode 1
    // moves both ends out by the mean of the two extensions.
    void MakeOutline(CPointPtrArray& points, int mode);
    bool IsParallelTo(CVector2F a, CVector2F b);
    bool IsPerpendicularTo(CVector2F a, CVector2F b);
    // Whether a probe from p, one wall thickness long at the angle, crosses
    // the body outline (MakeOutline's mode) inside an edge; q is the crossing
    // on the last such edge.
    bool IntersectOutline(const CVector2F& p, CVector2F& q, double angle, int mode = 0);
    // The far ends of the axis-parallel run of walls joined end to end with this one.
    void CollectAligned(CVector2F& start, CVector2F& end);
    bool HasSameRoomBothSides();

    // Read and written directly by the wall tools and the thickness commands.
    int m_nStartExtension;
    int m_nEndExtension;

protected:
    int m_nExteriorWord = 0;
    int m_nKindWord = 0;
    int m_nHeight0 = 0;
    int m_nHeight1 = 0;
    int m_nThickness1;
    int m_nThickness2;
    int m_nSecondValue0 = 0;
    int m_nSecondValue1 = 0;
    int m_nReserved = 1;
    std::unique_ptr<CRoomFinish> m_pFinish1;
    std::unique_ptr<CRoomFinish> m_pFinish2;
    int m_nReserved2 = 0;
    int m_nReserved3 = 0;
    int m_nColor;
    std::unique_ptr<CCellCompo> m_pSolidBodyGroup;

private:
    struct BodyBox {
        CVector2F minimum;
        CVector2F maximum;
    };
    void readRecord(CArchive& archive);
    void writeRecord(CArchive& archive);
    // The house of the wall's story, or null.
    CArchiBaseEx* storyHouse();
    // The alive walls of the house other than this one.
    template <class Visit> void forEachOtherWall(CArchiBaseEx& house, Visit visit);
    bool hasDuplicateOnStory();
    bool growRun(CVector2F& moving, const CVector2F& fixed, bool vertical, std::vector<CArchiBase*>& run);
    CArchiBase* roomOnSide(int side);
    // Whether the middle of every run of the wall lies inside the outline.
    bool runsInside(const CPolylist2F& outline) const;
    // The box from the start moved back by the start extension to the end
    // moved on by the end extension.
    BodyBox extendedCentreBox(const CVector2F& start, const CVector2F& end) const;
    std::unique_ptr<CCellWall> makeBodyCell(const CVector2F& start, const CVector2F& end) const;
    std::unique_ptr<CCellPolySelect> makeHandles(const CVector2F& start, const CVector2F& end,
                                                 const BodyBox& box) const;
    void styleDisplayBody(CCellWall& body) const;
    static void placeInBox(CCellCompo& group, const BodyBox& box);
};
