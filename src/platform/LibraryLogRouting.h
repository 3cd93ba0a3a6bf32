#pragma once

// The GLib-based libraries underneath (libgsf for compound files, libgcab for
// cabinets) report the damage they meet as GLib warnings on standard error,
// some without a log domain. Routed here into the program's own log, they stay
// off the user's terminal: the reader's own message says what went wrong.
// Safe to call more than once.
void RouteLibraryLogToDiagnosticLog();
