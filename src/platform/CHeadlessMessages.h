#pragma once

#include "CMessageService.h"

#include <deque>
#include <string>
#include <vector>

// A message service without a screen: records each box and answers from a
// script, or with the box's default button when the script is empty.
class CHeadlessMessages : public CMessageService {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned style = 0;
    };

    int Show(const std::string& text, const std::string& caption, unsigned style) override;

    void ScriptAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); m_answers.clear(); }

private:
    std::vector<Box> m_boxes;
    std::deque<int> m_answers;
};
