#include "DiagnosticLog.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace DiagnosticLog {

namespace {

// Enough to see what led up to a fault; a flood of library warnings from one
// damaged file cannot grow it.
constexpr size_t kKeptEntries = 256;

struct Log {
    std::mutex lock;
    std::deque<std::string> entries;
};

Log& theLog()
{
    static Log log;
    return log;
}

bool echoed()
{
    static const bool echo = std::getenv("KV_LOG") != nullptr;
    return echo;
}

} // namespace

void Write(std::string_view source, std::string_view text)
{
    std::string entry = std::string(source) + ": " + std::string(text);
    if (echoed())
        std::fprintf(stderr, "kalvento3 log: %s\n", entry.c_str());
    Log& log = theLog();
    std::lock_guard guard(log.lock);
    log.entries.push_back(std::move(entry));
    if (log.entries.size() > kKeptEntries)
        log.entries.pop_front();
}

std::vector<std::string> Recent()
{
    Log& log = theLog();
    std::lock_guard guard(log.lock);
    return {log.entries.begin(), log.entries.end()};
}

void Clear()
{
    Log& log = theLog();
    std::lock_guard guard(log.lock);
    log.entries.clear();
}

} // namespace DiagnosticLog
