#pragma once

#include "CArchiBaseEx.h"
#include "IHouseDisplay.h"

class CAssist;
class CGuideData;

// The group that holds a plan's auxiliary lines as children: it draws them by
// the plan's guide settings and snaps points to them and their crossings.
class CAssistFlock : public CArchiBaseEx, public IHouseDisplay {
    KV_DECLARE_DYNCREATE(CAssistFlock)

public:
    // Crossings are taken this much further than lines: the diagonal of the tolerance square.
    static constexpr double kCrossingReach = 1.414213562373;
    static constexpr double kDefaultSnapTolerance = 300.0;
    // The snap tolerance of the drawing tools, in millimetres; they set it before each snap.
    static double SnapTolerance;

    // Whether the guide settings show the line on the story: its kind shown on
    // every story (1) or on its own story (0).
    static bool IsLineShown(CAssist& line, const CGuideData& guides, const CStoryData* story);

    CAssistFlock() = default;
    CAssistFlock(const CAssistFlock& other) = default;

    // Always 0: the group sits wherever a point is.
    double NearestPoint(const CVector2F& point, CVector2F& nearest) override;
    CPolylist2F* GetPoints() override;
    // Every living line.
    int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset) override;
    int GetType() override;
    // The group has no drawing of its own.
    CCellCompo* BuildShape() override;
    bool CrossesElement(CArchiBase* other) override;
    std::unique_ptr<CArchiBase> Clone() override;
    int Move(const CVector2F& offset) override;

    // Moves the point to the nearest crossing of guides, or else onto the
    // nearest guide, within the snap tolerance. Every child counts, whatever
    // its display or erased state: callers pass a group of the lines shown.
    virtual bool SnapToGuides(CVector2F& point, bool toCrossings, bool toLines);
    // The same, but a guide is met keeping a coordinate of the reference.
    virtual bool SnapToGuidesFrom(CVector2F& point, const CVector2F& reference, bool toCrossings,
                                  bool toLines);
    // The living lines whose kind the guide settings show on the view's story.
    virtual void DrawWithGuide(CDC* dc, const CGuideData& planGuides, CViewTransform* view,
                               const CVector2F& offset);
    void DrawGuides(CDC* dc, CViewTransform* view, const CGuideData* planGuides) override;
    // Moves the lines and fits them to the frame again.
    virtual void MoveAndFit(const CVector2F& offset, const CVector2F* frameSize);
    // Fits every line to the site and gives it the colour of its kind.
    virtual void ApplyPlanGuides(const CVector2F& siteSize, const CGuideData& planGuides);

private:
    template <class Action> void forEachLine(Action action);
    // Steps 1 to 3 of both snaps: the nearest guide, or the point moved to a crossing.
    enum class SnapStart { kNothing, kSnapped, kToLine };
    SnapStart snapToCrossing(CVector2F& point, bool toCrossings, bool toLines, CAssist*& nearest);
};
