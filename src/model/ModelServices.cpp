/*
 * Hands out the installed services, or a built-in default object while the installed pointer is
 * null.
 */
#include "ModelServices.h"

#include "CPropertyDlg.h"
#include "CStoryData.h"

#include <array>

namespace {

class DefaultModelServices : public IModelServices {
public:
    const CStoryData* GetDefaultStory(int index) const override
    {
        // Checked while still signed; the cast below would turn -1 into a huge index.
        if (index < 0 || index >= kDefaultStoryCount)
            return nullptr;
        return &m_stories[static_cast<size_t>(index)];
    }
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override { return nullptr; }

private:
    std::array<CStoryData, kDefaultStoryCount> m_stories;
};

IModelServices* g_installed = nullptr;

} // namespace

void ModelServices::Install(IModelServices* services)
{
    g_installed = services;
}

IModelServices& ModelServices::Get()
{
    // Built on the first call and kept until exit, even when other services are installed.
    static DefaultModelServices defaults;
    return g_installed ? *g_installed : defaults;
}
