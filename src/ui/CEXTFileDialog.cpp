/*
 * Whatever flags the caller passes, the file must exist and the prompt to create a missing one is
 * off.
 */
#include "CEXTFileDialog.h"

CEXTFileDialog::CEXTFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                               unsigned flags, const std::string& filter, QWidget* parent)
    : CBASEFileDialog(openFileDialog, defExt, fileName, flags, filter, parent)
{
    setFlags((GetFlags() & ~OFN_CREATEPROMPT) | OFN_FILEMUSTEXIST);
}
