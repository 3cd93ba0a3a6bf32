/*
 * Serves File New, File Open and printer setup, and tells the menu which of them are enabled. In
 * linked mode New and Open first ask through linkedDrawingToGiveUp and then close the drawing
 * through giveUp. The two are separate so that File Open can close the old drawing only after a
 * file has been chosen. Creating, opening and closing are callbacks, each tested before use.
 */
#include "CAppFileCommands.h"

#include "CEXTFileDialog.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotPrintDialog.h"
#include "FrameResources.h"
#include "IToolCommandUi.h"
#include "MessageBox.h"
#include "PathFunctions.h"
#include "SystemFunctions.h"

#include <QDialog>

CAppFileCommands::CAppFileCommands(CPlotApp& app, NewDocument newDocument, OpenDocument openDocument)
    : m_app(app), m_newDocument(std::move(newDocument)), m_openDocument(std::move(openDocument))
{
}

bool CAppFileCommands::OnCommand(int commandId, QWidget* parent)
{
    // True means that the command belongs here, not that it succeeded: the results of OnFileNew
    // and OnFileOpen are dropped.
    if (commandId == FrameResources::Id::FileNew) {
        OnFileNew();
        return true;
    }
    if (commandId == FrameResources::Id::FileOpen) {
        OnFileOpen(parent);
        return true;
    }
    if (commandId == FrameResources::Id::FilePrintSetup) {
        OnFilePrintSetup();
        return true;
    }
    return false;
}

bool CAppFileCommands::OnUpdateCommand(IToolCommandUi& command) const
{
    const int id = static_cast<int>(command.GetId());
    if (id == FrameResources::Id::FilePrintSetup) {
        command.Enable(true);
        return true;
    }
    if (id != FrameResources::Id::FileNew && id != FrameResources::Id::FileOpen)
        return false;
    command.Enable(!m_app.State().restrictedMode);
    return true;
}

bool CAppFileCommands::OnFileNew()
{
    // Tested here too, because a direct call does not pass through the enabled state set by
    // OnUpdateCommand.
    if (m_app.State().restrictedMode)
        return false;
    bool declined = false;
    CPlotDoc* linked = linkedDrawingToGiveUp(kDiscardForNewQuestion, declined);
    if (declined)
        return false;
    giveUp(linked);
    return m_newDocument && m_newDocument();
}

CPlotDoc* CAppFileCommands::linkedDrawingToGiveUp(const char* question, bool& declined) const
{
    declined = false;
    // Null with declined false lets the caller carry on and close nothing.
    if (!m_app.Link().IsLinkedMode() || !m_activeDocument)
        return nullptr;
    CPlotDoc* active = m_activeDocument();
    // An unmodified drawing is given up without a question.
    if (!active || !active->IsModified())
        return active;
    // Any answer but Yes keeps the drawing, including a closed message box.
    if (active->IsLinkValid())
        declined = KvMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES;
    else
        // Without a link the changes have nowhere to go: the usual save question.
        declined = !active->SaveModified();
    return active;
}

// The drawing closes without its save question: the user has just answered it.
void CAppFileCommands::giveUp(CPlotDoc* document) const
{
    if (!document || !m_closeDocument)
        return;
    // Must come before the callback, after which the document may no longer exist.
    document->SetModifiedFlag(false);
    m_closeDocument(*document);
}

bool CAppFileCommands::OnFileOpen(QWidget* parent)
{
    if (m_app.State().restrictedMode)
        return false;
    bool declined = false;
    CPlotDoc* linked = linkedDrawingToGiveUp(kDiscardForOpenQuestion, declined);
    if (declined)
        return false;
    // A reference into the environment data, so the assignment at the end is what remembers the
    // folder.
    std::string& drawingFolder = m_app.GetEnvData().ImageOutput.ZacOutPath;
    // The dialog gets no file name and so opens in the current folder, which must be set before it
    // is constructed.
    if (!drawingFolder.empty())
        EnterProgramRelativeFolder(drawingFolder);
    std::string chosen;
    {
        // The block ends the dialog's life before the drawing is opened, so its destructor has
        // already put the current folder back.
        CEXTFileDialog dialog(true, "ZCG", {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kOpenFilter, parent);
        if (runDialog(dialog) != QDialog::Accepted)
            return false;
        chosen = dialog.GetPathName();
    }
    // A cancelled dialog has returned above, so the linked drawing is still open in that case.
    if (!chosen.empty())
        giveUp(linked);
    if (chosen.empty() || !m_openDocument || !m_openDocument(chosen))
        return false;
    std::string drive, folder;
    SplitPath(chosen, &drive, &folder, nullptr, nullptr);
    // Only a successful open changes the remembered folder.
    drawingFolder = drive + folder;
    return true;
}

void CAppFileCommands::OnFilePrintSetup()
{
    // The setup has no owner window, as the system's printer setup.
    CPlotPrintDialog dialog;
    m_app.OnFilePrintSetup(dialog);
}

int CAppFileCommands::runDialog(CBASEFileDialog& dialog)
{
    return dialog.DoModal();
}
