/*
 * Fills, copies and reports the failure records of the library. ThrowAlert builds a record and
 * throws it, WithMessage gives a catcher a copy with the file, line and codes kept, and Report
 * prints and counts what cannot be thrown.
 */
#include "CAlert.h"

#include <atomic>
#include <iostream>

namespace {
std::atomic<int> g_reportedAlerts{0};
}

void CAlert::Store(std::optional<std::string>& field, const char* text)
{
    // Null clears the field, while an empty string stays set and reads back as non-null.
    if (text)
        field = std::string(text);
    else
        field.reset();
}

void CAlert::SetCodes(int first, int second)
{
    m_nFirstCode = first;
    m_nSecondCode = second;
}

CAlert CAlert::WithMessage(const char* message) const
{
    CAlert copy(*this);
    copy.SetMessage(message);
    return copy;
}

void CAlert::Report(const CAlert& alert)
{
    ++g_reportedAlerts;
    std::cerr << "shape fault: " << (alert.GetMessage() ? alert.GetMessage() : "") << " ("
              << (alert.GetFile() ? alert.GetFile() : "") << ':' << alert.GetLine() << ")\n";
}

int CAlert::ReportedCount()
{
    return g_reportedAlerts;
}

void ThrowAlert(const char* file, int line, const char* message, int firstCode, int secondCode)
{
    CAlert alert;
    alert.SetFile(file);
    alert.SetLine(line);
    alert.SetCodes(firstCode, secondCode);
    alert.SetMessage(message);
    throw alert;
}
