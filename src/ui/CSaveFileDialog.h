#pragma once

#include "CEXTFileDialog.h"

// The dialog of Save As: callers pass false for openFileDialog; a new file
// name is accepted.
class CSaveFileDialog : public CEXTFileDialog {
    Q_OBJECT
public:
    CSaveFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                    unsigned flags, const std::string& filter, QWidget* parent = nullptr);
};
