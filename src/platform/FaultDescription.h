#pragma once

#include <exception>
#include <string>

// The fault behind a failed read or write, named in the program's language
// for the detail line of a message box. The exceptions' own texts are for
// logs; the user reads these.
std::string DescribeFault(const std::exception& error);
