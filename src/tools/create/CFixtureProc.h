#pragma once

#include "CAccessoryProc.h"
#include "CVector2F.h"
#include "ToolMessages.h"

#include <memory>

class CFixtureEx;

// Places one fixture of the parts palette (command 32778 "備品"): two clicks
// give its back edge, a third the side it stands on and its depth. It keeps
// the catalogue proportions until the third click sets the depth; a back
// edge drawn inside a wall moves out to the face on that side, and crossing
// walls shorten it. One undo step "備品の作成", then the select tool.
class CFixtureProc : public CAccessoryProc {
    KV_DECLARE_DYNCREATE(CFixtureProc)

public:
    static constexpr const char* kStepCaption = "備品の作成";
    static constexpr const char* kMissingPartMessage =
        "選択された備品情報が見つかりませんでした。\n処理を中止します。";

    // The fixture's angle in degrees: the direction of the back edge's normal
    // toward the third point, plus a quarter turn. With `along`, also the
    // direction along the back edge toward the third point.
    double GetAngle(double* along = nullptr) const;
    // The vector from the wall face on the third point's side back to the
    // back edge, when the edge lies inside a wall parallel to it.
    CVector2F GetBackOffset(IToolView* view) const;
    // The fixture the clicks describe, not yet in the house.
    std::unique_ptr<CFixtureEx> CreateFixture(IToolView* view);

protected:
    bool UsesFittingsPage() const override { return false; }
    std::span<const unsigned> PromptIds() const override;
    int OnMouseMove(IToolView* view, const CVector2F& point) override;
    int OnLeftButton(IToolView* view, const CVector2F& point) override;

private:
    int onBackEdgeEnd(IToolView* view, const CVector2F& point);
    int onThirdPoint(IToolView* view, const CVector2F& point);
    // The third point and the depth it gives.
    void takeThirdPoint(const CVector2F& point);
    void buildFeedback(IToolView* view);
    CFixtureEx* prototype() const;

    CVector2F m_first;  // Pa
    CVector2F m_second; // Pb
    CVector2F m_third;  // Pc
    CVector2F m_middle; // P
};
