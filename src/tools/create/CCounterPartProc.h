#pragma once

#include "CAccessoryProc.h"
#include "CVector2F.h"
#include "ToolMessages.h"

#include <memory>

class CFixtureEx;

// The counter under the point on the view's story: a catalogue "流し台"
// (40009) or a polygon counter (65520), and with `catalogueCounters` also
// the catalogue counters of 150, 180 and 240 cm; null when none.
CFixtureEx* FindCounterAt(IToolView* view, const CVector2F& point, bool catalogueCounters);

// What the stove and the sink tool share: the user clicks a kitchen counter,
// spans the part's box with two clicks and places it inside the counter,
// turning it a quarter with each Space. The counter is then replaced by a
// copy that holds the new part, in one undo step "備品の作成".
class CCounterPartProc : public CAccessoryProc {
public:
    static constexpr const char* kStepCaption = "備品の作成";
    // Boxes narrower than this give no part (the sink is 2 mm narrower than its box).
    static constexpr double kSmallestSide = 2.0;

    int GetCursorId() override { return GetStep() == 0 ? 262 : 261; }

    // From step 3 on, the point held inside the picked counter's extents.
    CVector2F ClampToCounter(const CVector2F& point);
    // The part the clicks describe, not yet on the counter.
    virtual std::unique_ptr<CFixtureEx> CreatePart() = 0;

    double GetAngle() const { return m_angle; }
    const CVector2F& GetPlacement() const { return m_placement; }
    CFixtureEx* GetCounter() const { return m_pCounter; }

protected:
    bool UsesFittingsPage() const override { return false; }
    std::span<const unsigned> PromptIds() const override;
    // Space turns the part at its placement; the other keys as in every tool.
    int OnKey(IToolView* view, unsigned key) override;
    int OnMouseMove(IToolView* view, const CVector2F& point) override;
    int OnLeftButton(IToolView* view, const CVector2F& point) override;
    virtual bool AcceptsCatalogueCounters() const = 0;
    // The part of its kind the counter already holds; null when none.
    virtual CFixtureEx* PartOn(CFixtureEx& counter) const = 0;
    virtual const char* ReplaceQuestion() const = 0;
    // The second corner of the box; false when it gives no part.
    virtual bool TakeBox(const CVector2F& corner) = 0;
    // After the angle turned.
    virtual void OnTurned() {}
    // Puts the part on the counter's copy in place of one of its kind.
    virtual CFixtureEx* PutOn(CFixtureEx& counter, std::unique_ptr<CFixtureEx> part) = 0;

    // A quarter turn left, kept in [-180, 180).
    void Turn();
    // Places the part at the placement point with the tool's angle, then
    // gives it the settings' fixture colour and style, its drawing and name.
    void FinishPart(CFixtureEx& part);
    CFixtureEx* prototype() const;

    CVector2F m_first;  // Pa
    CVector2F m_second; // Pb

private:
    int onCounterClick(IToolView* view, const CVector2F& point);
    int onSecondCorner(IToolView* view, const CVector2F& point);
    int onPlacement(IToolView* view, const CVector2F& point);
    void commit(IToolView* view);
    void buildFeedback();

    CVector2F m_placement;
    double m_angle = 0.0;
    CFixtureEx* m_pCounter = nullptr;
};
