/*
 * Carries a file error's cause and file name together with a readable message, and maps errno
 * values to causes.
 */
#include "CFileException.h"

#include <cerrno>

// The base is built first, so the message uses fileName before it is moved away.
CFileException::CFileException(int cause, std::string fileName, const std::string& detail)
    : std::runtime_error(fileName + ": " + detail), m_cause(cause), m_strFileName(std::move(fileName))
{
}

int CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return accessDenied;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    default:
        return genericException;
    }
}
