#pragma once

// An object that wants to hear when the document of a plan closes. The plan
// does not own it.
class IPlanObject {
public:
    virtual ~IPlanObject() = default;
    virtual void OnPlanClosing() = 0;
};
