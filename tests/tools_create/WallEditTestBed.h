#pragma once

// The bed of the wall editing tests: the tool bed with a scripted wall
// thickness dialog and progress window, and helpers that put fittings and
// fixtures into the first story.
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CProgressSink.h"
#include "CStoryData.h"
#include "CWallProcCut.h"
#include "CWallThickAllEditProc.h"
#include "CWallThickEditProc.h"
#include "KeyboardState.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <initializer_list>
#include <optional>

// Records what a progress window was told.
struct ProgressLog {
    std::vector<int> main;
    std::vector<int> second;
    int opened = 0;
};

class RecordingProgress : public CProgressSink {
public:
    explicit RecordingProgress(ProgressLog& log) : m_log(log) {}
    void SetPos(int percent) override { m_log.main.push_back(percent); }
    void SetPos2(int percent) override { m_log.second.push_back(percent); }

private:
    ProgressLog& m_log;
};

// The wall thickness dialog answers with a whole thickness, halved as the
// real dialog does, or cancels; the progress window is a recorder.
class WallDialogs : public ScriptedDialogs {
public:
    bool RunWallThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual, int wallCount,
                            int& mode) override
    {
        ++thickCalls;
        lastCaption = caption;
        lastInner = inner;
        lastOuter = outer;
        lastAllEqual = allEqual;
        lastCount = wallCount;
        if (!thickness)
            return false;
        inner = outer = *thickness / 2;
        mode = 0;
        return true;
    }
    std::unique_ptr<CProgressSink> OpenProgress(const std::string& text) override
    {
        ++progress.opened;
        progressText = text;
        return std::make_unique<RecordingProgress>(progress);
    }

    std::optional<int> thickness = 200;
    int thickCalls = 0;
    std::string lastCaption;
    int lastInner = 0;
    int lastOuter = 0;
    bool lastAllEqual = false;
    int lastCount = 0;
    ProgressLog progress;
    std::string progressText;
};

class WallEditTestBed : public ToolTestBed {
protected:
    void SetUp() override
    {
        ToolTestBed::SetUp();
        SetToolDialogs(&m_wallDialogs);
        // The tools are made by class name: keep their classes in the test program.
        for (const CRuntimeClass* tool :
             {KV_RUNTIME_CLASS(CWallProcCut), KV_RUNTIME_CLASS(CWallThickEditProc),
              KV_RUNTIME_CLASS(CWallThickAllEditProc)}) {
            const CRuntimeClass* volatile kept = tool;
            (void)kept;
        }
    }
    void TearDown() override
    {
        KeyboardState::OverrideShiftHeld(std::nullopt);
        ToolTestBed::TearDown();
    }

    void Select(std::initializer_list<CArchiBase*> elements)
    {
        CArchiSet& selection = *m_manager->GetSelection();
        selection.DeselectAll();
        for (CArchiBase* element : elements)
            selection.Add(element, 0);
    }

    // A fitting of the width across its anchor, turned by the angle, in the first story.
    CFittingEx* AddFitting(CVector2F at, double angle, double width = 780.0)
    {
        auto fitting = std::make_unique<CFittingEx>();
        fitting->SetSinglePoint(&at);
        fitting->m_dWidth = width;
        fitting->m_dDepth = 100.0;
        fitting->SetAngle(angle);
        fitting->SetStory(Story(1));
        fitting->BuildShape();
        return dynamic_cast<CFittingEx*>(m_plan.GetHouse().AddChild(std::move(fitting)));
    }

    CFixtureEx* AddFixture(CVector2F at, int story, int code = 0x9000)
    {
        auto fixture = std::make_unique<CFixtureEx>();
        fixture->SetSinglePoint(&at);
        fixture->m_nPartCode = code;
        fixture->m_dWidth = 600.0;
        fixture->m_dDepth = 600.0;
        fixture->SetStory(Story(story));
        fixture->BuildShape();
        return dynamic_cast<CFixtureEx*>(m_plan.GetHouse().AddChild(std::move(fixture)));
    }

    std::vector<CFittingEx*> AliveFittings()
    {
        std::vector<CFittingEx*> fittings;
        for (CArchiBase* element : AliveOfType(kTypeFitting))
            fittings.push_back(dynamic_cast<CFittingEx*>(element));
        return fittings;
    }

    CVector2F AnchorOf(CArchiBaseAccessory& accessory)
    {
        CVector2F anchor;
        accessory.GetAnchor(anchor);
        return anchor;
    }

    void Cut(CVector2F a, CVector2F b)
    {
        Start(33147);
        Click(a.x, a.y);
        Click(b.x, b.y);
    }

    std::string UndoName()
    {
        std::string caption;
        m_plan.GetHistory().GetUndoName(caption);
        return caption;
    }

    WallDialogs m_wallDialogs;
};
