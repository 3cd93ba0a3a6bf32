#pragma once

class QString;

// The leading decimal integer of a text, as the edit boxes read their numbers:
// blanks first are skipped, a sign is allowed, reading stops at the first other
// character; 0 when there are no digits. Values beyond the int range are held at its ends.
int DecimalValue(const QString& text);
