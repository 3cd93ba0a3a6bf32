#pragma once

#include <string>

// Whether two paths name one file: another spelling of the same path ("./",
// "..", a doubled separator), a symbolic link to it or a second hard link
// all count as that file. A path whose file does not exist (any more) is
// compared by its spelling once made absolute and tidied up.
namespace FileIdentity {

bool SameFile(const std::string& first, const std::string& second);

} // namespace FileIdentity
