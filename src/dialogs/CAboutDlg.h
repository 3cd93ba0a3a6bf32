#pragma once

#include "CActDialog.h"

class QPlainTextEdit;

// The about box ("ﾊﾞｰｼﾞｮﾝ情報", help menu): the program's name and product
// version in a read-only text, and OK.
class CAboutDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;
    static constexpr int kVersionText = 1453;

    explicit CAboutDlg(QWidget* parent = nullptr);

    // "Kalvento3", a line break, "Version " and the product version, then a tab.
    static std::string VersionText();
};
