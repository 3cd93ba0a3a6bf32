/*
 * Adds no behaviour to CEXTFileDialog: the constructor hands its arguments on unchanged.
 */
#include "CSaveFileDialog.h"

CSaveFileDialog::CSaveFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                                 unsigned flags, const std::string& filter, QWidget* parent)
    : CEXTFileDialog(openFileDialog, defExt, fileName, flags, filter, parent)
{
}
