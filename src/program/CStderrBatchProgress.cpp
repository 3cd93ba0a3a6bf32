/*
 * Writes each progress text, including the constructor's first one, to standard error.
 */
#include "CStderrBatchProgress.h"

#include <iostream>

CStderrBatchProgress::CStderrBatchProgress(const std::string& firstText)
{
    SetText(firstText);
}

void CStderrBatchProgress::SetText(const std::string& text)
{
    std::cerr << "kalvento3: " << text << "\n";
}
