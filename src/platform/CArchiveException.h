#pragma once

#include <stdexcept>
#include <string>

// Raised when an archive stream does not hold what a reader expects. The cause
// codes are those that stored drawings and their readers have always used.
class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5, // also: a record tag that does not match
        badClass = 6,
        badSchema = 7,
    };

    CArchiveException(int cause, std::string archiveName);

    int m_cause;
    // For a tag mismatch: the class tag the reader expected.
    std::string m_strFileName;

private:
    static std::string describe(int cause, const std::string& name);
};
