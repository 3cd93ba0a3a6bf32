#include "CToolDialogs.h"

#include "CProgressSession.h"
#include "CRoomNameDlg.h"

int CToolDialogs::RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name)
{
    return CRoomNameDlg::RunNameDialog(category, sizeButton, inputMode, name);
}

std::unique_ptr<CProgressSink> CToolDialogs::OpenProgress(const std::string& text)
{
    return std::make_unique<CProgressSession>(text);
}
