#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The files a reader of outside files must refuse without reading: a FIFO
// (nobody writes into it: opening it to read would wait for ever), a folder,
// an endless device and a sparse file of 3 GiB. Each is made under the name
// the reader expects, in a temporary folder.
struct OutsideInput {
    const char* kind;
    std::filesystem::path path;
    // The size the refusal names, for the file too large; 0 for the others.
    uint64_t announcedSize;
};

inline constexpr uint64_t kSparseFileBytes = uint64_t(3) << 30;

inline std::vector<OutsideInput> MakeOutsideInputs(const std::filesystem::path& folder,
                                                   const std::string& fileName)
{
    namespace fs = std::filesystem;
    const std::string stem = fs::path(fileName).stem().string();
    const std::string extension = fs::path(fileName).extension().string();
    std::vector<OutsideInput> inputs = {
        {"FIFO", folder / "fifo" / (stem + extension), 0},
        {"folder", folder / "folder" / (stem + extension), 0},
        {"/dev/zero", folder / "zero" / (stem + extension), 0},
        {"3 GiB sparse file", folder / "sparse" / (stem + extension), kSparseFileBytes},
    };
    for (const OutsideInput& input : inputs)
        fs::create_directories(input.path.parent_path());
    EXPECT_EQ(::mkfifo(inputs[0].path.c_str(), 0600), 0);
    fs::create_directories(inputs[1].path);
    fs::create_symlink("/dev/zero", inputs[2].path);
    {
        std::ofstream(inputs[3].path, std::ios::binary);
    }
    EXPECT_EQ(::truncate(inputs[3].path.c_str(), static_cast<off_t>(kSparseFileBytes)), 0);
    return inputs;
}
