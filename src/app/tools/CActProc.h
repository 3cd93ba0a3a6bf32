#pragma once

#include "CObject.h"
#include "CStatusPaneList.h"
#include "CVector2F.h"

#include <memory>
#include <string>

class CActProcManager;
class CArchiBase;
class CCellCompo;
class IToolView;

// The base of every interactive tool. The manager creates a tool by its class
// name for a command, hands it every event of the document's views as a model
// point, and acts on the result code of Process: -1 the tool is done and the
// tool below resumes, -2 done and the select tool follows, 0 not handled, any
// other value handled. The base keeps the input step with its status texts and
// the XOR rubber band.
class CActProc : public CObject {
    KV_DECLARE_DYNCREATE(CActProc)

public:
    // Result codes of Process.
    static constexpr int kEnd = -1;
    static constexpr int kEndToSelect = -2;
    static constexpr int kNotHandled = 0;

    CActProc();
    CActProc(const CActProc&) = delete;
    CActProc& operator=(const CActProc&) = delete;
    ~CActProc() override;

    virtual int GetCursorId() { return 261; }
    // ORed into the flags of every event the tool gets.
    virtual unsigned GetExtraFlags() { return 0; }
    virtual int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point);
    virtual int AdvanceStep(IToolView* view, unsigned message);
    // A unit square in XOR as the rubber band.
    virtual void MakeFeedback();
    // The same square centred on the origin.
    virtual void MakeMarkFeedback();
    virtual int GetStep() { return m_nStep; }
    // Writes the new step's prompt.
    virtual int SetStep(int step);
    // Writes the caption and the new step's prompt.
    virtual int NextStep();
    // Writes the new step's prompt.
    virtual int PrevStep();
    // Writes the caption and the prompt of step 0.
    virtual int ResetStep();
    virtual int GetPromptPane() { return 1; }
    virtual int GetCaptionPane() { return 0; }
    // False: no menu. Tools with a popup menu show it and answer true.
    virtual bool OnContextMenu(IToolView* view, const CVector2F& clientPoint);
    // The element a creation tool starts from; shared by every tool of its command row.
    virtual std::unique_ptr<CArchiBase> CreatePrototype();
    virtual std::unique_ptr<CStatusPaneList> CreateStatusPanes();
    virtual std::string GetPrompt(int step);
    // After the tool ended with -1; the point is the event's device point.
    virtual void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint);
    virtual void ShowStatus();
    // Adds green/red XOR copies of the drawings of the element's descendants.
    virtual void AddToFeedback(CArchiBase* element);

    int GetCommandId() const { return m_nCommandId; }
    int GetKind() const { return m_nKind; }
    void SetCommand(int commandId, int kind);
    void DrawFeedback(IToolView* view);

    // Set by the manager when it creates the tool; the prototype and the panes
    // belong to the command row.
    void SetManager(CActProcManager* manager) { m_pManager = manager; }
    CActProcManager* GetManager() const { return m_pManager; }
    void SetPrototype(CArchiBase* prototype) { m_pPrototype = prototype; }
    CArchiBase* GetPrototype() const { return m_pPrototype; }
    void SetPaneList(CStatusPaneList* panes) { m_pPaneList = panes; }
    CStatusPaneList* GetPaneList() const { return m_pPaneList; }
    void SetCaption(const std::string& caption) { m_strCaption = caption; }
    const std::string& GetCaption() const { return m_strCaption; }
    void SetCurrentPoint(const CVector2F& point) { m_currentPoint = point; }
    const CVector2F& GetCurrentPoint() const { return m_currentPoint; }
    CCellCompo* GetFeedback() const { return m_pFeedback.get(); }
    CVector2F& GetSparePoint() { return *m_pSparePoint; }
    bool IsFeedbackShown() const { return m_bFeedbackShown; }
    void SetFeedbackShown(bool shown) { m_bFeedbackShown = shown; }

protected:
    // Draws the band again to take it off the screen when it is shown.
    void EraseFeedback(IToolView* view);
    // Draws the band as it is built and marks it shown.
    void ShowBuiltFeedback(IToolView* view);
    // The right button at a model point: the tool's menu at its client point.
    void ContextMenuAt(IToolView* view, const CVector2F& modelPoint);
    void writePane(int pane, const std::string& text);
    void writeCaption() { writePane(GetCaptionPane(), m_strCaption); }
    void writePrompt() { writePane(GetPromptPane(), GetPrompt(m_nStep)); }

private:
    void makeSquareFeedback(double low, double high);

    int m_nCommandId = 0;
    int m_nKind = -1;
    int m_nStep = 0;
    std::unique_ptr<CCellCompo> m_pFeedback;
    CActProcManager* m_pManager = nullptr;
    CArchiBase* m_pPrototype = nullptr;
    CStatusPaneList* m_pPaneList = nullptr;
    std::string m_strCaption;
    std::unique_ptr<CVector2F> m_pSparePoint;
    bool m_bFeedbackShown = false;
    CVector2F m_currentPoint;
};
