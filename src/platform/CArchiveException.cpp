/*
 * Builds the exception text from a cause code and a name; the base class is initialised first, so
 * describe still sees the name before it is moved into the member.
 */
#include "CArchiveException.h"

CArchiveException::CArchiveException(int cause, std::string archiveName)
    : std::runtime_error(describe(cause, archiveName)), m_cause(cause), m_strFileName(std::move(archiveName))
{
}

std::string CArchiveException::describe(int cause, const std::string& name)
{
    static const char* const texts[] = {
        "no error",          "archive error",          "archive is read-only",
        "unexpected end of archive", "archive is write-only", "bad record or index",
        "unknown class",     "unsupported class schema",
    };
    // The table is indexed by Cause and must keep its order.
    const char* text = (cause >= 0 && cause <= badSchema) ? texts[cause] : "archive error";
    return name.empty() ? std::string(text) : std::string(text) + ": " + name;
}
