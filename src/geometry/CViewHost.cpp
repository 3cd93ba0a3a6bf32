/*
 * Keeps one program-wide host pointer, not owned, and answers from a constant fallback with view
 * option 1 and empty story names while none is installed.
 */
#include "CViewHost.h"

namespace {

class HeadlessViewHost : public CViewHost {
public:
    int GetViewOption() const override { return 1; }
    std::string GetStoryName(const CStoryData&) const override { return {}; }
};

const HeadlessViewHost headlessHost;
const CViewHost* installedHost = nullptr;

} // namespace

const CViewHost& CViewHost::Current()
{
    return installedHost ? *installedHost : headlessHost;
}

void CViewHost::Install(const CViewHost* host)
{
    installedHost = host;
}
