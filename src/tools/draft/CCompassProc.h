#pragma once

#include "CArchiCompass.h"
#include "CDraftProc.h"

#include <memory>

// Places a compass (command 33160): the compass dialog first sets the design,
// the colours and the plan's north direction, which every compass of the plan
// takes at once (outside any undo step, as a setting of the plan); the user
// then drags the compass's square from one corner. A square without size is
// not placed.
class CCompassProc : public CDraftProc {
    KV_DECLARE_DYNCREATE(CCompassProc)

public:
    static constexpr const char* kStepCaption = "方位計の作成";

    CCompassProc();
    ~CCompassProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;

    // The far corner of the square dragged from first towards second: the
    // side is the longer of the two components, in the quadrant of the drag.
    static CVector2F FarCorner(const CVector2F& first, const CVector2F& second);

    // Runs the compass dialog; after OK the prototype, the plan, the settings
    // and every compass of the plan take its values.
    void RunDesignDialog(IToolView* view);
    // Places a compass on the square of the two points as one undo step.
    void Commit(IToolView* view);

    CArchiCompass& GetPrototypeCompass() { return m_prototype; }

protected:
    // The prompts are texts of their own: GetPrompt gives them.
    std::vector<unsigned> StepPrompts() const override { return {}; }
    ToolMenu ContextMenu() const override { return AnnotationMenu(); }

private:
    int restart(IToolView* view);
    int onKey(IToolView* view, unsigned key);
    int onLeftButton(IToolView* view, const CVector2F& point);

    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
    CArchiCompass m_prototype;
};
