#pragma once

#include <optional>

class QString;

// The number typed into an edit box: empty when the text is no number or
// not a finite one ("inf" and "nan" read as numbers but measure nothing).
std::optional<double> FiniteNumber(const QString& text);
// The typed number when it is finite and lies in [low, high]; else the fallback.
double NumberInRange(const QString& text, double low, double high, double fallback);
