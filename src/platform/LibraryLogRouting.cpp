#include "LibraryLogRouting.h"

#include "DiagnosticLog.h"

#include <glib.h>

namespace {

void toDiagnosticLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    const char* kind = (level & G_LOG_LEVEL_CRITICAL)  ? "critical"
                       : (level & G_LOG_LEVEL_WARNING) ? "warning"
                                                       : "note";
    DiagnosticLog::Write(std::string(domain ? domain : "glib") + " " + kind, message ? message : "");
}

} // namespace

void RouteLibraryLogToDiagnosticLog()
{
    static const bool routed = [] {
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
        // libgsf's compound-file reader logs without a domain of its own;
        // the default handler takes that and every domain not named here.
        g_log_set_default_handler(toDiagnosticLog, nullptr);
        for (const char* domain : {"libgsf", "libgsf:msole", "GCab", "GLib", "GLib-GObject", "GLib-GIO"})
            g_log_set_handler(domain, levels, toDiagnosticLog, nullptr);
        return true;
    }();
    (void)routed;
}
