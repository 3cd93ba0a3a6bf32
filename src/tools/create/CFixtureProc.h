#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <memory>

class CFixtureEx;

// Places one fixture of the parts palette (command 32778 "備品"): two clicks
// give its back edge, a third the side it stands on and its depth. It keeps
// the catalogue proportions until the third click sets the depth; a back
// edge drawn inside a wall moves out to the face on that side, and crossing
// walls shorten it. One undo step "備品の作成", then the select tool.
class CFixtureProc : public CActProc {
    KV_DECLARE_DYNCREATE(CFixtureProc)

public:
    static constexpr const char* kStepCaption = "備品の作成";
    static constexpr const char* kMissingPartMessage =
        "選択された備品情報が見つかりませんでした。\n処理を中止します。";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;

    // The fixture's angle in degrees: the direction of the back edge's normal
    // toward the third point, plus a quarter turn. With `along`, also the
    // direction along the back edge toward the third point.
    double GetAngle(double* along = nullptr) const;
    // The vector from the wall face on the third point's side back to the
    // back edge, when the edge lies inside a wall parallel to it.
    CVector2F GetBackOffset(IToolView* view) const;
    // The fixture the clicks describe, not yet in the house.
    std::unique_ptr<CFixtureEx> CreateFixture(IToolView* view);

private:
    int onStart();
    int onMouseMove(IToolView* view, const CVector2F& point);
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onBackEdgeEnd(IToolView* view, const CVector2F& point);
    int onThirdPoint(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
    // The third point and the depth it gives.
    void takeThirdPoint(const CVector2F& point);
    void buildFeedback(IToolView* view);
    CFixtureEx* prototype() const;

    CVector2F m_first;  // Pa
    CVector2F m_second; // Pb
    CVector2F m_third;  // Pc
    CVector2F m_middle; // P
};
