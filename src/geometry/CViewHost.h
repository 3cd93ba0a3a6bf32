#pragma once

#include <string>

class CStoryData;

// What the view transform asks of the application and the plan. The
// application installs its implementation at start-up; without one (batch
// runs, tests) the transform sees an application without a main window.
class CViewHost {
public:
    virtual ~CViewHost() = default;

    // The display option of the active view (1 without a main window, 0
    // without an active view); the transform's first monochrome switch.
    virtual int GetViewOption() const = 0;
    // The name of a story of the plan.
    virtual std::string GetStoryName(const CStoryData& story) const = 0;

    // The installed host; never null.
    static const CViewHost& Current();
    // Installs a host the caller keeps alive; null restores the headless default.
    static void Install(const CViewHost* host);
};
