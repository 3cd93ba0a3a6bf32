#pragma once

#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CSketchBitmap.h"
#include "EditBench.h"
#include "IPlanView.h"
#include "IToolDialogs.h"
#include "KeyboardState.h"
#include "MessageBox.h"

#include <string>
#include <vector>

// The open dialog answers with a path (none: cancelled); the progress of the
// calibration is recorded.
class PictureDialogs : public IToolDialogs {
public:
    class Progress : public CProgressSink {
    public:
        explicit Progress(std::vector<int>& positions) : m_positions(positions) {}
        void SetPos(int percent) override { m_positions.push_back(percent); }

    private:
        std::vector<int>& m_positions;
    };

    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    bool ChoosePictureFile(std::string& path) override
    {
        ++fileDialogs;
        if (chosenPath.empty())
            return false;
        path = chosenPath;
        return true;
    }
    std::unique_ptr<CProgressSink> OpenProgress(const std::string& text) override
    {
        progressTexts.push_back(text);
        return std::make_unique<Progress>(positions);
    }

    std::string chosenPath;
    int fileDialogs = 0;
    std::vector<std::string> progressTexts;
    std::vector<int> positions;
};

// The document's modified flag.
class ModifiedFlag : public IPlanDocument {
public:
    void SetModifiedFlag(bool modified) override { this->modified = modified; }
    bool modified = false;
};

// A drawing with its view and tool manager, the picture tools, scripted
// dialogs and message boxes, and pictures made on the spot. Snapping is off
// unless a test turns it on.
struct SketchBench : EditBench {
    SketchBench();
    ~SketchBench();

    // A picture file of that size: white, with a black frame one pixel wide.
    std::string MakePictureFile(const std::string& name, int width, int height);
    // Loads the file through the load command and places it between two clicks.
    void LoadAndPlace(const std::string& path, CVector2F first, CVector2F second);
    CSketchBitmap& Picture() { return plan.GetSketchBitmap(); }
    std::pair<CVector2F, CVector2F> Corners();
    std::vector<std::string> Messages();
    int CurrentCommand() { return manager.GetCurrentCommand(); }
    // The picture tool ended: no tool, or the select tool the next event started.
    bool Ended() { return CurrentCommand() == 0 || CurrentCommand() == 32805; }
    // Backspace, which asks the view for the step-back command, and the step
    // back the view then sends the tool.
    void StepBackWithBackspace();

    PictureDialogs dialogs;
    CHeadlessMessages messages;
    ModifiedFlag drawing;
};

// Holds Shift and Ctrl as told while it lives.
struct HeldModifiers {
    HeldModifiers(bool shift, bool ctrl)
    {
        KeyboardState::OverrideShiftHeld(shift);
        KeyboardState::OverrideCtrlHeld(ctrl);
    }
    ~HeldModifiers()
    {
        KeyboardState::OverrideShiftHeld(std::nullopt);
        KeyboardState::OverrideCtrlHeld(std::nullopt);
    }
};

// Command ids of the picture tools.
namespace PictureCommand {
constexpr int Load = 32880;
constexpr int Show = 32881;
constexpr int Move = 32883;
constexpr int Scale = 32885;
constexpr int Nudge = 33108;
constexpr int Calibrate = 33152;
constexpr int Discard = 33188;
} // namespace PictureCommand

// Virtual keys.
namespace Keys {
constexpr unsigned Backspace = 0x08;
constexpr unsigned Escape = 0x1B;
constexpr unsigned Left = 0x25;
constexpr unsigned Up = 0x26;
constexpr unsigned Right = 0x27;
constexpr unsigned Down = 0x28;
} // namespace Keys

void ExpectNear(const CVector2F& actual, const CVector2F& expected, double tolerance = 1e-9);
