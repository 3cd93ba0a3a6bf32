#pragma once

#include "CMessageService.h"

class QWidget;

// Message boxes on the screen, over the program's active window.
class CQtMessageService : public CMessageService {
public:
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
};
