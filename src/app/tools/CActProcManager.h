#pragma once

#include "CActProc.h"
#include "CActProcTable.h"
#include "CPoint.h"
#include "CVector2F.h"

#include <memory>
#include <string>
#include <vector>

class CArchiSet;
class CHouseEditor;
class IToolCommandUi;
class IToolDocument;
class IToolView;

// One document's tool manager: the command table, the stack of live tools
// (the last one is current) and the selection. It starts the tool of a
// command, hands every event of the document's views to the current tool as a
// snapped model point, writes the coordinate and area panes and acts on the
// tools' result codes.
//
// Tools may start other tools from inside their own calls. A tool taken off
// the stack while any tool call is running is kept alive until the outermost
// call has returned, so no tool is destroyed under its own feet.
class CActProcManager {
public:
    // Width and depth of a tatami preset in grid steps.
    struct TatamiPreset {
        int commandId;
        int width;
        int depth;
    };

    explicit CActProcManager(IToolDocument* document);
    CActProcManager(const CActProcManager&) = delete;
    CActProcManager& operator=(const CActProcManager&) = delete;
    ~CActProcManager();

    void BuildCommandTable();
    bool StartProc(IToolView* view, int commandId);
    // One event: message, flags (virtual-key code for keys) and the point in
    // device pixels of the scrolled drawing. True when the tool handled it.
    bool Dispatch(IToolView* view, unsigned message, unsigned flags, CPoint point);
    std::unique_ptr<CActProc> CreateProc(int commandId);

    CActProc* GetCurrentProc() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    int GetCurrentCommand() const;
    int GetCurrentKind() const;
    int GetStackSize() const { return static_cast<int>(m_stack.size()); }
    CActProc* GetProcAt(int index) const { return m_stack[static_cast<size_t>(index)].get(); }
    void PushProc(std::unique_ptr<CActProc> tool);
    void ClearProcs();
    void ResumeProc();
    void ResumeAfterNested();

    void SetPaneText(int pane, const std::string& text);
    void RefreshStatus();
    bool ShowContextMenu(IToolView* view, const CVector2F& clientPoint);
    // The cursor resource of the current tool, 0 when none is current.
    int OnSetCursor() const;
    int MapRoomCommand(int commandId) const;
    void SetTatamiPreset(int commandId);
    const TatamiPreset& GetTatamiPreset();
    static int FindTatamiPreset(int commandId);
    void NotifyStoryChange(IToolView* view, const std::string& storyName);
    void ShowTotalArea(IToolView* view);
    void ShowSelectedArea(IToolView* view);
    CVector2F SnapPoint(IToolView* view, const CVector2F& point, unsigned flags);
    // Enables and checks the tool commands; other ids are left as they are.
    // A command whose tool class is not built into the program is disabled.
    void OnUpdateCmdUI(IToolCommandUi& command);
    // True when the table has the command but no tool class of that name
    // exists: such a command can start nothing.
    bool IsCommandWithoutTool(unsigned commandId) const;

    CActProcTable* GetCommandTable() const { return m_pTable.get(); }
    CArchiSet* GetSelection() const { return m_pSelection.get(); }
    CHouseEditor* GetHouseEditor() const { return m_pEditor; }
    void SetHouseEditor(CHouseEditor* editor) { m_pEditor = editor; }
    IToolDocument* GetDocument() const { return m_pDocument; }
    bool GetRoomSwitch1() const { return m_bRoomSwitch1; }
    bool GetRoomSwitch2() const { return m_bRoomSwitch2; }
    int GetRoomInputStyle() const { return m_nRoomInputStyle; }
    void SetRoomInputStyle(int style) { m_nRoomInputStyle = style; }
    int GetFlooring() const { return m_nFlooring; }
    void SetFlooring(int flooring) { m_nFlooring = flooring; }
    // Switches the room command between rectangle (0) and polygon (1) input;
    // the palette shows the matching free-input button.
    void ChangeRoomInputStyle(int style);
    // The element type the select tool is narrowed to; 0 when it picks every kind.
    int GetNarrowedType() const { return m_nNarrowedType; }
    void SetNarrowedType(int type) { m_nNarrowedType = type; }
    // The element type a narrowing command keeps; 0 for other ids.
    static int NarrowedTypeOf(unsigned commandId);

private:
    // Counts a call into a tool; tools retired meanwhile are destroyed when the
    // outermost call has returned.
    class ToolCallGuard;

    int processAndHandleResult(IToolView* view, CActProc* tool, unsigned message, unsigned flags,
                               const CVector2F& snapped, CPoint devicePoint);
    void endCurrentTool(IToolView* view, unsigned message, unsigned flags, CPoint devicePoint);
    void prepareStack(IToolView* view, const CActProc& tool, int commandId);
    void retire(std::unique_ptr<CActProc> tool);
    void destroyRetiredWhenIdle();
    double selectedRoomArea() const;
    void applyCommandRule(IToolCommandUi& command);
    bool isCurrentToolOfRow(unsigned commandId) const;
    bool isCurrentToolOfClass(const char* className) const;
    bool firstSelectedIsAliveRoom() const;
    bool isPolygonInput() const;
    void writeArea(int pane, const char* label, double squareMillimetres);
    IToolView* ownEventView(IToolView* fallback) const;

    std::unique_ptr<CActProcTable> m_pTable;
    std::vector<std::unique_ptr<CActProc>> m_stack;
    std::vector<std::unique_ptr<CActProc>> m_retired;
    int m_nToolCallDepth = 0;
    CHouseEditor* m_pEditor = nullptr;
    IToolDocument* m_pDocument;
    bool m_bRoomSwitch1 = true;
    bool m_bRoomSwitch2 = true;
    int m_nRoomInputStyle = 0;
    int m_nTatamiPreset = 0;
    std::unique_ptr<CArchiSet> m_pSelection;
    int m_nFlooring = 0;
    int m_nAreaUnit = 0;
    int m_nNarrowedType = 0;
};
