#pragma once

#include "CDraftProc.h"
#include "CFontData.h"

#include <array>
#include <memory>
#include <string>

class CDrawText;

// Places one text on the plan (command 33122): the text dialog first asks for
// the text and its font, then one click places it. The dialog's choices
// become the settings' text defaults. Cancelling the dialog, or confirming it
// with an empty text (which could be neither seen nor selected), ends the tool
// without a change to the plan.
class CDrawTextProc : public CDraftProc {
    KV_DECLARE_DYNCREATE(CDrawTextProc)

public:
    static constexpr const char* kStepCaption = "文字の入力";
    static constexpr const char* kName = "文字";

    CDrawTextProc();
    ~CDrawTextProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The box the text will take, centred on the cursor and turned by the font's angle.
    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

    // Runs the text dialog over the settings' defaults; true after OK, when
    // the answers have become the defaults.
    bool OpenTextDialog(IToolView* view);
    void LoadTextDefaults();
    void StoreTextDefaults() const;
    // Makes the text at the position as one undo step.
    void Commit(IToolView* view);

    const std::string& GetText() const { return m_text; }
    const CFontData& GetFont() const { return m_font; }

protected:
    std::vector<unsigned> StepPrompts() const override { return {10009}; }
    ToolMenu ContextMenu() const override { return AnnotationMenu(); }

private:
    // Opens the dialog; 1 to wait for the position, -1 to end the tool.
    int startInput(IToolView* view);

    std::string m_text;
    std::array<std::string, 12> m_stockTexts;
    CFontData m_font;
    std::unique_ptr<CVector2F> m_pPosition;
    int m_storyDisplay = 0;
    int m_planDisplay = 0;
    int m_vertical = 0;
};
