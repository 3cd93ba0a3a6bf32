/*
 * Keeps a table of class descriptions by name, filled by their constructors and searched by
 * FromName.
 */
#include "CRuntimeClass.h"

#include "CObject.h"

#include <map>
#include <string>

namespace {

std::map<std::string, const CRuntimeClass*, std::less<>>& registry()
{
    // Built on first use, since static descriptions in other source files may register before this
    // file's own statics are initialised.
    static std::map<std::string, const CRuntimeClass*, std::less<>> classes;
    return classes;
}

} // namespace

CRuntimeClass::CRuntimeClass(const char* className, uint16_t schema, CObject* (*create)(),
                             const CRuntimeClass* baseClass)
    : m_lpszClassName(className), m_wSchema(schema), m_pfnCreateObject(create), m_pBaseClass(baseClass)
{
    // With a repeated name emplace keeps the first description.
    registry().emplace(className, this);
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return std::unique_ptr<CObject>(m_pfnCreateObject ? m_pfnCreateObject() : nullptr);
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    // The walk starts at this class, so a class counts as derived from itself.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
        if (cls == baseClass)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className)
{
    auto found = registry().find(className);
    return found == registry().end() ? nullptr : found->second;
}
