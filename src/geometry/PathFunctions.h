#pragma once

#include "MbcsText.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Path splitting and composing for the Windows-style paths the program's data
// and settings hold ("C:\My Files\plan.zcg", "SCENE\SCNSIZE.IDX") as well as
// Linux paths ("/home/user/plan.zcg"). "\" and "/" both separate; every scan
// steps by characters of the given encoding, so the second byte of a CP932
// double-byte character is never taken for a separator, a dot or a blank.
// Results that are 1 or 0 report success or failure.

// The full form of a path. A path with a drive letter or two leading
// separators is a Windows path and is kept, with "/" turned into "\"; any other
// path becomes an absolute Linux path, relative ones taken from the current
// folder. Returns 0, with out = path, when no full form can be made.
int GetFullPath(std::string& out, std::string_view path, TextEncoding encoding = TextEncoding::Utf8);

// The root of a path: for "\\server\share\..." up to and including the
// separator after the share; otherwise the first component with its separator
// ("C:\", "/").
void GetPathRoot(std::string_view path, std::string& out, TextEncoding encoding = TextEncoding::Utf8);

// Splits a path into drive ("C:" or "\\server"), folder (with its separators),
// name and extension (with its dot). Any output may be null. On failure every
// given output is emptied and the result is 0.
int SplitPath(std::string_view path, std::string* drive, std::string* dir, std::string* name,
              std::string* ext, TextEncoding encoding = TextEncoding::Utf8);

// SplitPath into caller buffers; an empty span stands for a part not wanted.
// Each part is cut at a character boundary to fit and always ends with a zero.
int SplitPathToBuffers(std::string_view path, std::span<char> drive, std::span<char> dir,
                       std::span<char> name, std::span<char> ext, TextEncoding encoding = TextEncoding::Utf8);

// Composes a path from its parts, the inverse of SplitPath; an empty part is
// left out. Returns out.
const std::string& MakePath(std::string& out, std::string_view drive, std::string_view dir,
                            std::string_view name, std::string_view ext,
                            TextEncoding encoding = TextEncoding::Utf8);

// GetFullPath, then SplitPath: folder = drive + folder, file = name + extension.
int SplitFullPath(std::string_view path, std::string& folder, std::string& file,
                  TextEncoding encoding = TextEncoding::Utf8);

// Appends a separator unless the text is empty or already ends with one: "/"
// to a Linux path (one that starts with "/"), "\" to any other.
void AddBackslash(std::string& path, TextEncoding encoding = TextEncoding::Utf8);
// Removes one last separator; the root "/" stays.
void RemoveBackslash(std::string& path, TextEncoding encoding = TextEncoding::Utf8);

// True when a file or folder of that name exists, or, for a name with "*" or
// "?", when anything matches it; names are matched without regard to case.
bool FileExists(std::string_view path);

// Shortens a path to at most maxLength characters by putting "..." for the
// folders after the root, keeping as many of the last folders as fit and the
// file name. When not even root, "..." and name fit, the result is the name
// alone, or an empty text when atLeastName is false and the name does not fit.
void AbbreviatePath(std::string& path, size_t maxLength, bool atLeastName,
                    TextEncoding encoding = TextEncoding::Utf8);
