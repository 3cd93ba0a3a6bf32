#pragma once

#include "CLibItem.h"

#include <string>

// A library object with a name and a path: a library keeps its folder in the
// name; a part keeps its file name in the name and its catalogue path in the path.
class CLibNamedItem : public CLibItem {
public:
    virtual const std::string& GetName() const { return m_name; }
    virtual void SetName(const std::string& name) { m_name = name; }
    virtual void SetPath(const std::string& path) { m_path = path; }
    const std::string& GetPath() const { return m_path; }

    // The name a user sees; the whole name for anything but a part.
    virtual std::string GetDisplayName() const { return m_name; }
    // The path of the object's plan symbol file; empty for anything but a part.
    virtual std::string GetSrdPath() const { return {}; }

private:
    std::string m_name;
    std::string m_path;
};
