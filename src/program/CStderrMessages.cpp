/*
 * Prints the text without its caption, then returns the answer of CHeadlessMessages.
 */
#include "CStderrMessages.h"

#include <iostream>

int CStderrMessages::Show(const std::string& text, const std::string& caption, unsigned style)
{
    std::cerr << "kalvento3: " << text << "\n";
    return CHeadlessMessages::Show(text, caption, style);
}
