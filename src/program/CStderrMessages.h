#pragma once

#include "CHeadlessMessages.h"

// The message boxes of a run without windows: each text goes to standard
// error, and the box gives its default answer.
class CStderrMessages : public CHeadlessMessages {
public:
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
};
