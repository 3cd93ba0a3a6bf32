/*
 * Gathers sign and digits by hand in a type wider than int and clamps the result at the end.
 */
#include "DecimalText.h"

#include <QString>

#include <algorithm>
#include <limits>

int DecimalValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    // Holding the value at kLimit + 1 keeps long digit runs from overflowing and still lets a
    // minus sign reach the lowest int, -2147483648.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - '0'), kLimit + 1);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), kLimit));
}
