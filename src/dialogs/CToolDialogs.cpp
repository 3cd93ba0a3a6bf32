#include "CToolDialogs.h"

#include "CActDialog.h"
#include "CProgressSession.h"
#include "CPropertyDlg.h"
#include "CRoomNameDlg.h"
#include "CStoveCountDlg.h"
#include "IToolView.h"
#include "MessageBox.h"

int CToolDialogs::RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name)
{
    return CRoomNameDlg::RunNameDialog(category, sizeButton, inputMode, name);
}

bool CToolDialogs::RunStoveCountDialog(int& burnerIndex)
{
    return CStoveCountDlg::RunCountDialog(burnerIndex);
}

std::unique_ptr<CProgressSink> CToolDialogs::OpenProgress(const std::string& text)
{
    return std::make_unique<CProgressSession>(text);
}

int CToolDialogs::RunPropertyDialog(CPropertyDlg& dialog, IToolView* view, CActProc* proc)
{
    auto* actDialog = dynamic_cast<CActDialog*>(&dialog);
    if (!actDialog)
        return CActDialog::kRunFailed;
    actDialog->SetViewTransform(view ? &view->GetTransform() : nullptr);
    actDialog->SetOwnerProc(proc);
    actDialog->SetView(view);
    return actDialog->DoModal();
}

void CToolDialogs::OnElementApplied(CPropertyDlg& dialog, IToolView* view, CArchiBase* element)
{
    if (auto* actDialog = dynamic_cast<CActDialog*>(&dialog))
        actDialog->OnElementApplied(view, element);
}
