#pragma once

#include <string>

// Names and places of initial-settings files.
namespace InitialFileNames {

inline constexpr const char* kWriteFailed = "ファイルの書き込みに失敗しました";
// kWriteFailed with the file and why the write just made failed.
std::string WriteFailedMessage(const std::string& path);
inline constexpr const char* kNotInitialFile =
    "指定されたファイルは初期値ファイルではありません。\n処理を行いません。";
inline constexpr const char* kFilter = "環境設定ファイル(*.ini)|*.ini||";

// The folder of a file's path ("" for a bare name).
std::string FolderOf(const std::string& path);

// Whether a name typed for a settings file is a plain file title: not empty,
// with no folder separator and no "..", so it cannot lead out of the folder.
bool IsPlainTitle(const std::string& title);

} // namespace InitialFileNames
