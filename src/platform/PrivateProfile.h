#pragma once

#include <string>
#include <string_view>
#include <vector>

// Private profile (INI) files, one key per call, as the Windows functions of
// the same names behave. The file is named by a path that may be written the
// Windows way ("INITIAL_FILE\Kalvento.ini"); it is found without regard to case.
// A change rewrites the file through a temporary file and a rename and keeps
// every other section, key and comment.

// The value of the key, or the default (without its trailing blanks) when the
// file, the section or the key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file);

// The leading integer of the value (decimal with an optional sign, or hex after
// "0x"); 0 for a value that does not start with one; the default when the key
// is missing or its value is empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file);

// The leading integer of a value as GetPrivateProfileInt reads it: 0 when the
// text does not start with one.
int ParsePrivateProfileInt(std::string_view text);

// Writes a key, creating the file and the section when missing. False when the
// file cannot be written or the text cannot be stored in it.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file);
bool DeletePrivateProfileKey(std::string_view section, std::string_view key, std::string_view file);
bool DeletePrivateProfileSection(std::string_view section, std::string_view file);

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file);
std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, std::string_view file);
