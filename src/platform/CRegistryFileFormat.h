#pragma once

#include <string>
#include <string_view>

class CRegistryNode;

// The text form of the registry file, close to a ".reg" export:
//
//   [HKEY_CURRENT_USER\Software\Venmaro\Kalvento3\Maisoku]
//   "WallColor"=dword:00000000
//   "FaceName"="ＭＳ ゴシック"
//   "Bars"=hex:01,0a,ff
//   @="the key's default value"
//
// Every key has a header line, so empty keys survive. In a header, "%", "[",
// "]", "\" and control bytes of a key name are written as %XX; in a quoted
// name or text, "\" and '"' are escaped with "\" and control bytes as \n, \r,
// \t or \xHH. The text is UTF-8.
class CRegistryFileFormat {
public:
    static std::string Write(const CRegistryNode& root);

    // Reads what it can into root: a line that does not parse is skipped, and
    // the values after a damaged header are skipped up to the next header.
    // Returns the number of lines skipped.
    static size_t Read(std::string_view text, CRegistryNode& root);
};
