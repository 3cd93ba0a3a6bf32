#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's own log of things a developer may want to see and a user
// need not: warnings of the libraries underneath, files passed over quietly.
// Entries are kept in memory (the latest few hundred); with KV_LOG set in the
// environment they also go to standard error.
namespace DiagnosticLog {

void Write(std::string_view source, std::string_view text);
// The entries kept, oldest first, each as "source: text".
std::vector<std::string> Recent();
void Clear();

} // namespace DiagnosticLog
