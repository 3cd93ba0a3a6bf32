#pragma once

#include "CAccessoryProc.h"
#include "CVector2F.h"
#include "CWallPicker.h"
#include "ToolMessages.h"

#include <memory>

class CFittingEx;

// Places one door or window of the parts palette into a wall (command 32777
// "建具"): the first click picks the wall and the start of the opening, the
// second its end (held to the wall), and for the parts that ask for it a
// third click the side the part faces. The opening is shortened where
// crossing walls cover its ends and takes the thickness of the wall it sits
// in; one undo step "建具の作成", then the select tool.
class CFittingProc : public CAccessoryProc {
    KV_DECLARE_DYNCREATE(CFittingProc)

public:
    static constexpr const char* kStepCaption = "建具の作成";
    static constexpr const char* kSamePointMessage = "１点目と２点目が同一点です。\n２点目の入力に戻ります。";

    // The fitting's angle in degrees: the wall direction when the direction
    // point lies left of the wall segment, 180° less when right of it. With
    // `along`, also the direction along the wall toward the direction point.
    double GetAngle(double* along = nullptr) const;
    // The foot of the point on the picked wall segment, held between its ends.
    CVector2F ClampToWall(const CVector2F& point) const;
    // The fitting the clicks describe, not yet in the house.
    std::unique_ptr<CFittingEx> CreateFitting(IToolView* view);

    const CVector2F& GetWallStart() const { return m_wallStart; }
    const CVector2F& GetWallEnd() const { return m_wallEnd; }

protected:
    bool UsesFittingsPage() const override { return true; }
    std::span<const unsigned> PromptIds() const override;
    int OnMouseMove(IToolView* view, const CVector2F& point) override;
    int OnLeftButton(IToolView* view, const CVector2F& point) override;
    // Back from the direction the line to the second end shows again.
    int OnStepBack(IToolView* view) override;

private:
    int onSecondEnd(IToolView* view, const CVector2F& point);
    // Places the fitting, or, for an opening without width or one already
    // there, goes back to the second end.
    int commitOrRefuse(IToolView* view);
    bool pickWall(IToolView* view, const CVector2F& point);
    // The cursor at step 1: the segment that follows it, and its foot there.
    CVector2F followWall(const CVector2F& cursor);
    void buildFeedback(IToolView* view);
    CFittingEx* prototype() const;

    CVector2F m_firstEnd;
    CVector2F m_secondEnd; // the direction point from step 2 on
    CVector2F m_wallStart;
    CVector2F m_wallEnd;
    CVector2F m_centre;
    CVector2F m_placedFirst;
    CVector2F m_placedSecond;
    CWallPicker m_picker;
};
