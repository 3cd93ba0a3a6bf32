#pragma once

#include "CFileException.h"

// A file refused before it was read (not a regular file, or larger than any
// file of its kind); the message says so in the user's words and is shown
// as it stands.
class CFileRefusedException : public CFileException {
public:
    CFileRefusedException(std::string fileName, std::string userMessage);

    const std::string& UserMessage() const { return m_userMessage; }

private:
    std::string m_userMessage;
};
