#pragma once

class CRegKey;

// Deletes every value and every subkey below the key, deepest first; the key
// itself stays. Failures are ignored: what can be deleted is.
void ClearAppRegistry(const CRegKey& key);
