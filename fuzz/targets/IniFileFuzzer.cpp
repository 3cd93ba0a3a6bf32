// An INI file parsed, changed the way the program changes its settings files,
// written and parsed again: every section, key and value must read back as it
// stood before writing.
#include "CIniDocument.h"
#include "FuzzEnvironment.h"

#include <cstdlib>

namespace {

void requireSameContent(const CIniDocument& before, const CIniDocument& after)
{
    const std::vector<std::string> sections = before.SectionNames();
    if (after.SectionNames() != sections)
        std::abort();
    for (const std::string& section : sections) {
        const std::vector<std::string> keys = before.KeyNames(section);
        if (after.KeyNames(section) != keys)
            std::abort();
        for (const std::string& key : keys)
            if (after.Get(section, key) != before.Get(section, key))
                std::abort();
    }
}

// Changes a key the file has, removes another and adds a section of its own.
void change(CIniDocument& document)
{
    const std::vector<std::string> sections = document.SectionNames();
    if (sections.empty())
        return;
    const std::vector<std::string> keys = document.KeyNames(sections.front());
    if (!keys.empty())
        document.Set(sections.front(), keys.front(), "変更 = \"値\"");
    if (keys.size() > 1)
        document.RemoveKey(sections.front(), keys.back());
    document.Set("Kalvento3", "Added", "1");
    if (sections.size() > 1)
        document.RemoveSection(sections.back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get();
    CIniDocument document = CIniDocument::Parse(InputText(data, size));
    requireSameContent(document, CIniDocument::Parse(document.Serialize()));
    change(document);
    requireSameContent(document, CIniDocument::Parse(document.Serialize()));
    return 0;
}
