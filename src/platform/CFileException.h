#pragma once

#include <stdexcept>
#include <string>

// Raised when a file cannot be opened, read or written.
class CFileException : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        accessDenied = 5,
        invalidFile = 6, // a file whose structure is damaged
        diskFull = 14,
        endOfFile = 15,
    };

    CFileException(int cause, std::string fileName, const std::string& detail);

    int m_cause;
    std::string m_strFileName;
    // Why, in the user's words, when the code that failed knows better than the cause.
    std::string m_userReason;

    // The cause that fits an errno value.
    static int CauseFromErrno(int error);
};
