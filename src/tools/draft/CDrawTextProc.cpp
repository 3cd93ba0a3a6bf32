/*
 * Places a text: a dialog first asks for the wording and format, then a frame of the text's size
 * follows the cursor until a click fixes the position. Starting the tool opens the dialog, and
 * only a confirmed, non-empty text leads to step 1, where moves, repaints and clicks take effect.
 * The format goes from the application settings into the members, through the dialog and back to
 * the settings on OK. The click creates the figure from those members as one undo step.
 */
#include "CDrawTextProc.h"

#include "CCellCompo.h"
#include "CDrawText.h"
#include "CEnvData.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "Cp932.h"
#include "CreateToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "ModelServices.h"
#include "ToolMessages.h"

KV_IMPLEMENT_SERIAL(CDrawTextProc, CDraftProc, 0xFFFF)

CDrawTextProc::CDrawTextProc() : m_pPosition(std::make_unique<CVector2F>(0.0, 0.0)) {}

CDrawTextProc::~CDrawTextProc() = default;

std::unique_ptr<CArchiBase> CDrawTextProc::CreatePrototype()
{
    return std::make_unique<CDrawText>();
}

int CDrawTextProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        return startInput(view);
    case WM_PLOT_STEPBACK:
        // Stepping back from placing the text returns to the dialog, since that is the only
        // earlier input.
        if (GetStep() != 1)
            return GetStep();
        EraseFeedback(view);
        return startInput(view);
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            *m_pPosition = point;
            RefreshFeedback(view);
        }
        return GetStep();
    case ToolEvent::LeftDown:
        if (GetStep() != 1)
            return GetStep();
        *m_pPosition = point;
        // The figure is made from the position just stored, before the frame is erased and the
        // step reset.
        Commit(view);
        EraseFeedback(view);
        ResetStep();
        return kEnd;
    case ToolEvent::Repaint:
        if (GetStep() == 1 && IsFeedbackShown())
            DrawFeedback(view);
        return GetStep();
    case ToolEvent::RightDown:
        OnRightButton(view, point);
        return GetStep();
    default:
        return GetStep();
    }
}

int CDrawTextProc::startInput(IToolView* view)
{
    // The step is reset first, so a cancelled dialog or an empty text ends the tool with no
    // placement pending.
    ResetStep();
    if (!OpenTextDialog(view) || m_text.empty())
        return kEnd;
    return NextStep();
}

void CDrawTextProc::LoadTextDefaults()
{
    CPlotApp* app = GetPlotApp();
    // Without an application the members keep the values they have.
    if (!app)
        return;
    const CEnvData& settings = app->GetEnvData();
    m_font = settings.TextFont;
    m_storyDisplay = settings.TextStoryDisplay;
    m_planDisplay = settings.TextPlanDisplay;
    m_vertical = settings.TextVertical;
    m_stockTexts = settings.StoredTexts;
}

void CDrawTextProc::StoreTextDefaults() const
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return;
    CEnvData& settings = app->GetEnvData();
    settings.TextFont = m_font;
    settings.TextStoryDisplay = m_storyDisplay;
    settings.TextPlanDisplay = m_planDisplay;
    settings.TextVertical = m_vertical;
    settings.StoredTexts = m_stockTexts;
}

bool CDrawTextProc::OpenTextDialog(IToolView* view)
{
    // The settings are read again at each opening, so changes made elsewhere show up. The wording
    // is not among them: the dialog gets whatever the member still holds.
    LoadTextDefaults();
    std::unique_ptr<IDrawTextDlg> dialog = ModelServices::Get().CreateDrawTextDlg();
    IToolDialogs* dialogs = GetToolDialogs();
    if (!dialog || !dialogs)
        return false;
    dialog->SetText(m_text, m_font);
    dialog->m_stockTexts = m_stockTexts;
    dialog->SetMode(m_storyDisplay, m_planDisplay);
    dialog->m_nVertical = m_vertical;
    dialog->m_nCaptionMode = IDrawTextDlg::kInputCaption;
    // On cancel nothing is read back, so the wording and the stored settings stay as they were.
    if (dialogs->RunPropertyDialog(*dialog, view, this) != IDOK)
        return false;
    dialog->GetText(m_text, m_font);
    m_stockTexts = dialog->m_stockTexts;
    dialog->GetMode(m_storyDisplay, m_planDisplay);
    m_vertical = dialog->m_nVertical;
    // Saved as soon as the dialog is confirmed, so the format becomes the new default even if the
    // text is never placed.
    StoreTextDefaults();
    return true;
}

void CDrawTextProc::MakeFeedback()
{
    MakeMarkFeedback();
    // The width is the character width times the number of cells: a TextWidth of 100 and 4 cells
    // make a frame 400 wide. Origin and rotation then put it where the text will stand.
    CCellCompo& band = *GetFeedback();
    // The unit square is stretched with the band: the band's own size alone draws nothing larger.
    band.SetSizeXY(m_font.TextWidth * static_cast<double>(Cp932::CellCount(m_text)), m_font.TextHeight, 1);
    band.SetOrigin(*m_pPosition);
    band.SetRotation(m_font.Rotate);
}

void CDrawTextProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    // The order matters: BeginStep runs only once plan and history are known to exist, so an early
    // return leaves no step open.
    if (!plan || !history || !history->BeginStep(kStepCaption))
        return;
    auto text = std::make_unique<CDrawText>();
    text->SetText(m_text);
    text->SetSinglePoint(m_pPosition.get());
    text->SetVertical(m_vertical);
    text->Font() = m_font;
    // The shape is built after wording, position, direction and font are set, as these determine
    // it.
    text->BuildShape();
    text->SetStory(ToolStory(view));
    text->Visibility().planDisplay = m_planDisplay;
    text->Visibility().storyDisplay = m_storyDisplay;
    text->Visibility().creationMode = view->GetTransform().Mode;
    text->SetName(std::string(kName) + "：" + text->GetText());
    // Ownership passes to the house here, so the undo record uses the returned pointer; the local
    // one is empty after the move.
    CArchiBase* added = plan->GetHouse().AddChild(std::move(text));
    history->Record(added, CObjectEntry::kCreated);
    view->Invalidate();
    history->EndStep();
}
