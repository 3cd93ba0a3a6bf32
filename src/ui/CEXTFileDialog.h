#pragma once

#include "CBASEFileDialog.h"

// The file dialog for choosing an existing file.
class CEXTFileDialog : public CBASEFileDialog {
    Q_OBJECT
public:
    CEXTFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                   unsigned flags, const std::string& filter, QWidget* parent = nullptr);
};
