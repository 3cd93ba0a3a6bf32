/*
 * Records each box shown, then takes the oldest scripted answer, or the default one when none is
 * left.
 */
#include "CHeadlessMessages.h"

#include "MessageBox.h"

int CHeadlessMessages::Show(const std::string& text, const std::string& caption, unsigned style)
{
    m_boxes.push_back({text, caption, style});
    if (m_answers.empty())
        return DefaultAnswer(style);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
