#pragma once

#include <string>

// One named switch of the command line.
struct CCmdSwitch {
    // Compared without regard to case.
    std::string name;
    // 1 once the switch was given.
    int set = 0;
    // The text that followed the name; empty when the switch was given exactly.
    std::string value;
};
