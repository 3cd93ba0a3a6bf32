/*
 * Turns edit-box text into a finite double, ignoring surrounding blanks, and gives the caller's
 * fallback when that fails or the inclusive bounds exclude it.
 */
#include "TypedNumber.h"

#include <QString>

#include <cmath>

std::optional<double> FiniteNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberInRange(const QString& text, double low, double high, double fallback)
{
    const std::optional<double> value = FiniteNumber(text);
    return value && *value >= low && *value <= high ? *value : fallback;
}
