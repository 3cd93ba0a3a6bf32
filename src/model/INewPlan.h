#pragma once

#include <memory>

class CArchiBase;

// What building the default contents of a new drawing asks of its plan.
class INewPlan {
public:
    virtual ~INewPlan() = default;
    // The plan's options holder, given the plan's site size, colour record and
    // grid records and already shaped; null when the plan has none to give.
    virtual std::unique_ptr<CArchiBase> CreateOptionsHolder() = 0;
};
