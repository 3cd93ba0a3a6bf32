/*
 * Opens the program's dialogs for callers that deal in plain values instead of dialog classes. The
 * typical method builds a dialog on the stack over the active window, fills it, runs it modally
 * and copies the result out only when it was accepted, so that a cancel leaves the caller's values
 * alone. RunSettingsPage takes the longest path: it runs a page either as a dialog of its own or
 * inside the settings dialog, and after a successful run has the palette show the new defaults.
 */
#include "CToolDialogs.h"

#include "CActDialog.h"
#include "CEXTFileDialog.h"
#include "CFileConfirmDlg.h"
#include "CFileRenameDlg.h"
#include "CGridSettingDlg.h"
#include "CHouseFixingPage.h"
#include "CHatchingSetDlg.h"
#include "CImageSetupPage.h"
#include "CInitApplyDlg.h"
#include "CInitialDlgSheet.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CProgressSession.h"
#include "CPropertyDlg.h"
#include "CRoomNameDlg.h"
#include "CRoomSetupDlg.h"
#include "CRotateDlg.h"
#include "CSaveFileDialog.h"
#include "CSettingsPageDlg.h"
#include "CStairOmitDlg.h"
#include "CStoveCountDlg.h"
#include "CTextPropPage.h"
#include "CWallSetDlg.h"
#include "CWallThickDlg.h"
#include "CurrentInitialFile.h"
#include "IToolView.h"
#include "ImageSettings.h"
#include "InitialFileNames.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

int CToolDialogs::RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name)
{
    return CRoomNameDlg::RunNameDialog(category, sizeButton, inputMode, name);
}

bool CToolDialogs::RunRoomRenameDialog(const std::string& current, std::string& name)
{
    CRoomNameDlg dialog(RoomNameTable::AllNames(), RoomNameTable::kRectangle, QApplication::activeWindow());
    dialog.ShowName(current);
    // OK without a chosen name counts as a cancel, so name is not replaced by an empty choice.
    if (dialog.DoModal() != IDOK || dialog.ChosenName().empty())
        return false;
    name = RoomNameTable::RoomNameFor(dialog.ChosenName());
    return true;
}

bool CToolDialogs::RunFlooringDialog(CHatchPattern& pattern)
{
    // The caller's pattern is the starting value and, after OK, receives the result.
    CHatchingSetDlg dialog(pattern, QApplication::activeWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    pattern = dialog.Pattern();
    return true;
}

bool CToolDialogs::RunStoveCountDialog(int& burnerIndex)
{
    return CStoveCountDlg::RunCountDialog(burnerIndex);
}

bool CToolDialogs::RunStairOmitDialog(int total, int& lastStep)
{
    return CStairOmitDlg::RunOmitDialog(total, lastStep);
}

std::unique_ptr<CProgressSink> CToolDialogs::OpenProgress(const std::string& text)
{
    // The caller owns the returned sink.
    return std::make_unique<CProgressSession>(text);
}

int CToolDialogs::RunPropertyDialog(CPropertyDlg& dialog, IToolView* view, CActProc* proc)
{
    // Callers hold the dialog as a CPropertyDlg; the cast finds the CActDialog behind it at run
    // time. An object that is none is not run, and the caller gets kRunFailed.
    auto* actDialog = dynamic_cast<CActDialog*>(&dialog);
    if (!actDialog)
        return CActDialog::kRunFailed;
    // Transform, proc and view have to be in place before DoModal. Without a view the transform is
    // null too; with one it is reached through the view, which must outlive the run.
    actDialog->SetViewTransform(view ? &view->GetTransform() : nullptr);
    actDialog->SetOwnerProc(proc);
    actDialog->SetView(view);
    return actDialog->DoModal();
}

void CToolDialogs::OnElementApplied(CPropertyDlg& dialog, IToolView* view, CArchiBase* element)
{
    // Same cast as in RunPropertyDialog, but here an object that is no CActDialog is passed over
    // silently.
    if (auto* actDialog = dynamic_cast<CActDialog*>(&dialog))
        actDialog->OnElementApplied(view, element);
}

bool CToolDialogs::ChooseImageFile(const std::string& extension, const std::string& fileName,
                                   const std::string& folder, std::string& path)
{
    // Only the exact text JPG selects the JPEG filter; any other extension, jpg in small letters
    // included, gets the BMP one.
    const bool jpeg = extension == "JPG";
    CSaveFileDialog dialog(false, extension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           jpeg ? "JPEG Files (*.jpg)|*.jpg||" : "BMP Files (*.bmp)|*.bmp||",
                           QApplication::activeWindow());
    // The dialog starts in the export folder; the process's folder stays as it is.
    dialog.Dialog().setDirectory(QString::fromStdString(folder));
    if (dialog.Dialog().exec() != QDialog::Accepted)
        return false;
    // An accepted dialog without a path still returns false, but path has then been overwritten
    // with the empty text.
    path = dialog.GetPathName();
    return !path.empty();
}

bool CToolDialogs::RunImageSetupPage(ImageSettings& settings)
{
    CImageSetupPage page(QApplication::activeWindow());
    page.LoadSettings(settings);
    // These settings go back to the caller alone; unlike runImageSettings, this method neither
    // stores them in a CEnvData nor writes the initial file.
    page.SetExportMode(true);
    if (CPlotApp* app = GetPlotApp())
        page.SetProgramFolder(app->GetProgramFolder());
    if (page.DoModal() != IDOK)
        return false;
    settings = page.Settings();
    return true;
}

bool CToolDialogs::RunGridSettingDialog(CEnvData& settings, CPlan& plan)
{
    // The dialog gets pointers to the caller's plan and settings, so there is no result to copy
    // back here.
    CGridSettingDlg dialog(QApplication::activeWindow());
    dialog.SetPlan(&plan);
    dialog.SetEnvData(&settings);
    return dialog.DoModal() == IDOK;
}

bool CToolDialogs::RunRotateDialog(int& sign, int& degrees)
{
    return CRotateDlg::RunRotateDialog(sign, degrees);
}

namespace {

// The user's desktop folder, or the home folder where there is none.
QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The test for an empty path has to come first: a QDir made from one means the current
    // directory, which would pass as the desktop.
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

} // namespace

bool CToolDialogs::ChoosePictureFile(std::string& path)
{
    // True asks for an open dialog, and OFN_FILEMUSTEXIST limits the choice to existing files. The
    // filter is a list of label and pattern pairs divided by bars, closed by a double bar.
    CEXTFileDialog dialog(true, "JPG", {}, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                          "JPEG Files (*.jpg)|*.jpg|BMP Files (*.bmp)|*.bmp|TIFF Files (*.tif)|*.tif||",
                          QApplication::activeWindow());
    dialog.Dialog().setWindowTitle(QStringLiteral("開く"));
    // Scans are usually saved on the desktop; the process's folder stays as it is.
    dialog.Dialog().setDirectory(desktopFolder());
    if (dialog.Dialog().exec() != QDialog::Accepted)
        return false;
    path = dialog.GetPathName();
    return !path.empty();
}

bool CToolDialogs::ChooseInitialFile(bool forSaving, const std::string& proposedName,
                                     const std::string& folder, std::string& path)
{
    // The first argument is true for opening, hence the negated forSaving. The overwrite prompt
    // matters only when saving.
    CSaveFileDialog dialog(!forSaving, "ini", proposedName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           InitialFileNames::kFilter, QApplication::activeWindow());
    // The dialog starts in the settings folder; the process's folder stays as it is.
    dialog.Dialog().setDirectory(QString::fromStdString(folder));
    if (dialog.Dialog().exec() != QDialog::Accepted)
        return false;
    path = dialog.GetPathName();
    return !path.empty();
}

bool CToolDialogs::RunWallThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual,
                                      int wallCount, int& mode)
{
    return CWallThickDlg::RunThickDialog(caption, inner, outer, allEqual, wallCount, mode);
}

int CToolDialogs::RunFileConfirmDialog()
{
    CFileConfirmDlg dialog(QApplication::activeWindow());
    return dialog.Ask();
}

bool CToolDialogs::RunFileRenameDialog(const std::string& givenName, const std::string& caption,
                                       std::string& newName)
{
    CFileRenameDlg dialog(QApplication::activeWindow());
    // The name and caption have to be set before DoModal, since the call returns only after the
    // user has finished.
    dialog.GivenName = givenName;
    dialog.Caption = caption;
    if (dialog.DoModal() != IDOK)
        return false;
    newName = dialog.NewName;
    return true;
}

int CToolDialogs::RunInitApplyDialog()
{
    CInitApplyDlg dialog(QApplication::activeWindow());
    return dialog.Ask();
}

bool CToolDialogs::RunInitialSettingsSheet(CEnvData& settings, CEnvData& fileBuffer, IToolView* view)
{
    CInitialDlgSheet sheet(QApplication::activeWindow());
    // The sheet reaches the transform, the settings and the file buffer through pointers, so they
    // must stay alive until DoModal returns. A missing view gives a null transform.
    sheet.SetViewTransform(view ? &view->GetTransform() : nullptr);
    sheet.SetSettings(&settings);
    sheet.SetFileBuffer(&fileBuffer);
    if (sheet.DoModal() != IDOK)
        return false;
    // The sheet may have changed the defaults the palette displays, so it is brought up to date
    // after OK.
    ShowDrawingDefaults();
    return true;
}

namespace {

// The room types on their own: the room dialog in its settings mode, which
// stores them into the current settings on OK.
bool runRoomSettings(CEnvData& settings)
{
    CRoomSetupDlg dialog(QApplication::activeWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    // The dialog is not handed settings but stores into the current ones, so the caller must pass
    // that same object for the file to hold the new choice. Writing before OK would save the old
    // values.
    WriteCurrentInitialFile(settings);
    return true;
}

// The image page with its own buttons.
bool runImageSettings(CEnvData& settings)
{
    CImageSetupPage page(QApplication::activeWindow());
    if (CPlotApp* app = GetPlotApp())
        page.SetProgramFolder(app->GetProgramFolder());
    page.LoadSettings(ImageSettings::FromEnv(settings));
    if (page.DoModal() != IDOK)
        return false;
    // Must precede the file write, which takes its values from settings.
    page.Settings().StoreInto(settings);
    WriteCurrentInitialFile(settings);
    return true;
}

// A page to show alone in the settings dialog; null for the pages that are dialogs of their own.
std::unique_ptr<ISettingsPage> newHostedPage(IToolDialogs::SettingsPage page, IToolView* view)
{
    switch (page) {
    case IToolDialogs::SettingsPage::Wall:
        return std::make_unique<CWallSetDlg>();
    case IToolDialogs::SettingsPage::HouseFixing:
        return std::make_unique<CHouseFixingPage>();
    case IToolDialogs::SettingsPage::Text: {
        auto text = std::make_unique<CTextPropPage>();
        // Set before the page is loaded, because CTextPropPage::LoadPage hands on the transform it
        // already has.
        text->SetViewTransform(view ? &view->GetTransform() : nullptr);
        return text;
    }
    // Room and Image end here too, but RunSettingsPage handles them before it asks for a hosted
    // page.
    default:
        return nullptr;
    }
}

} // namespace

bool CToolDialogs::RunSettingsPage(SettingsPage page, const std::string& caption, CEnvData& settings,
                                   IToolView* view)
{
    // The settings dialog takes the application by reference, so without one no page is run at
    // all.
    CPlotApp* app = GetPlotApp();
    if (!app)
        return false;
    bool stored = false;
    if (page == SettingsPage::Room) {
        stored = runRoomSettings(settings);
    } else if (page == SettingsPage::Image) {
        // The room and image dialogs save their own results; the branch below leaves that to the
        // settings dialog.
        stored = runImageSettings(settings);
    } else if (std::unique_ptr<ISettingsPage> hosted = newHostedPage(page, view)) {
        CSettingsPageDlg dialog(QString::fromStdString(caption), *hosted, *app, settings,
                                QApplication::activeWindow());
        (void)hosted.release(); // a child of the dialog now, which deletes it
        // By now hosted has let go of the page, so it is deleted once, together with the dialog at
        // the end of this block.
        stored = dialog.DoModal() == IDOK;
    }
    // Reached by all branches; a page that newHostedPage does not know leaves stored false and the
    // palette as it was.
    if (stored)
        ShowDrawingDefaults();
    return stored;
}

void CToolDialogs::ShowDrawingDefaults()
{
    // Without a main window there is no palette to update, and the call does nothing.
    if (CMainFrame* frame = GetPlotMainFrame())
        frame->PaletteBar().ShowLineSettings();
}
