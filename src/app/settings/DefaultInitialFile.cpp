/*
 * Builds the default settings as INI lines in memory and puts them out as CP932 bytes, either to a
 * given path or to a new temporary file. Lines gathers the sections through the add helpers, which
 * append to one vector, so a key belongs to the section header added last before it. encodedText
 * turns those lines into the bytes that both writers use. InitialFile.cpp looks the values up by
 * section and key, so the spelling here, half-width katakana included, has to match its own.
 */
#include "DefaultInitialFile.h"

#include "AtomicFile.h"
#include "BuiltInRoomTypes.h"
#include "Cp932.h"
#include "RegistryReal.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace DefaultInitialFile {

namespace {

using Lines_t = std::vector<std::string>;

void addKey(Lines_t& lines, std::string_view key, std::string_view value)
{
    lines.push_back(std::string(key) + '=' + std::string(value));
}

// A literal 0 lands here and not in the text overload: int to long is a standard conversion and is
// preferred to building a string_view from a null pointer.
void addKey(Lines_t& lines, std::string_view key, long value)
{
    addKey(lines, key, std::to_string(value));
}

std::string decimals(double value, int count)
{
    return RegistryReal::FormatDecimals(value, count);
}

void addSection(Lines_t& lines, std::string_view name)
{
    lines.push_back('[' + std::string(name) + ']');
}

void addRoomType(Lines_t& lines, const BuiltInRoomType& type)
{
    addSection(lines, type.section);
    addKey(lines, "部屋名称", type.shownName);
    addKey(lines, "部屋色", static_cast<long>(type.roomColor));
    addKey(lines, "部屋名文字ｻｲｽﾞ", decimals(type.textSize, 6));
    addKey(lines, "部屋名文字幅", decimals(type.textWidth, 6));
    addKey(lines, "部屋名文字高さ", decimals(type.textHeight, 6));
    addKey(lines, "部屋名ﾌｫﾝﾄ名", type.faceName);
    addKey(lines, "部屋名文字枠有無", type.boxFrame);
    addKey(lines, "部屋名文字色", 0);
    addKey(lines, "部屋名文字枠色", 0);
    addKey(lines, "部屋名白抜き文字", 0);
    addKey(lines, "Ｘ表示切替", type.crossMark);
    // A built-in type holds one interval, which is written for both directions.
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ間隔縦", decimals(type.flooringInterval, 5));
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ間隔横", decimals(type.flooringInterval, 5));
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ向き", 0);
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ種類", type.flooringKind);
    addKey(lines, "線種", 0);
    addKey(lines, "線色", 0);
    addKey(lines, "線幅", 0);
    addKey(lines, "部屋名文字ボールド", 0);
    addKey(lines, "部屋名文字イタリック", 0);
    addKey(lines, "部屋名表示", type.nameShown);
    addKey(lines, "和室帖数表示", type.tatamiCountShown);
    addKey(lines, "クローゼット表示", type.closetShown);
    addKey(lines, "帖数表示方法", 0);
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ有無", 0);
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ範囲", 0);
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ境界", 0);
    addKey(lines, "ﾌﾛｰﾘﾝｸﾞ配置", 0);
}

void addWallAndTextSections(Lines_t& lines)
{
    addSection(lines, "壁データ");
    addKey(lines, "壁色", 0);
    addKey(lines, "内壁厚さ", 50);
    addKey(lines, "外壁厚さ", 50);
    addKey(lines, "白黒表示色", 0);

    addSection(lines, "文字入力");
    // 200 * 0.04 = 8, the ratio InitialFile.cpp uses when it writes this key from the width;
    // change the width and this value together.
    addKey(lines, "文字ｻｲｽﾞ", "8.000000");
    addKey(lines, "文字幅", "200.000000");
    addKey(lines, "文字高さ", "400.000000");
    addKey(lines, "ﾌｫﾝﾄ名", "ＭＳ ゴシック");
    addKey(lines, "文字枠有無", 0);
    addKey(lines, "文字色", 0);
    addKey(lines, "文字枠色", 0);
    addKey(lines, "白抜き文字", 0);
    addKey(lines, "文字ボールド", 0);
    addKey(lines, "文字イタリック", 0);
    addKey(lines, "文字回転角", "0.000000");
}

void addEquipmentAndImageSections(Lines_t& lines)
{
    addSection(lines, "建具");
    addKey(lines, "描画色", 0);
    addKey(lines, "描画方法", 0);

    addSection(lines, "備品");
    addKey(lines, "備品色", 0);
    addKey(lines, "備品方法", 0);

    addSection(lines, "画像設定");
    addKey(lines, "アンチエイリアス", 1);
    addKey(lines, "解像度(dpi)", 72);
    addKey(lines, "解像度(pix)", 350);
    addKey(lines, "白黒印刷", 0);
    addKey(lines, "方眼線", 0);
    addKey(lines, "方位計", 1);
    addKey(lines, "四角形", 1);
    addKey(lines, "JPeg品質", 95);
    // No 保存場所 key follows, so reading this text keeps the export folder already set.
    addKey(lines, "保存形式", "JPG");
}

void addApplyFlags(Lines_t& lines)
{
    struct Flag {
        std::string_view key;
        int value;
    };
    // A 0 makes a group-by-group read leave that group alone: INIT_ENTRY_W2 at 0 keeps both wall
    // thicknesses. The values equal the defaults that InitialFile.cpp takes for missing flags.
    constexpr std::array<Flag, 23> kFlags{{
        {"INIT_ENTRY_R1", 1}, {"INIT_ENTRY_R2", 1},  {"INIT_ENTRY_R3", 1},  {"INIT_ENTRY_R4", 1},
        {"INIT_ENTRY_R5", 1}, {"INIT_ENTRY_R6", 0},  {"INIT_ENTRY_R7", 0},  {"INIT_ENTRY_R8", 0},
        {"INIT_ENTRY_R9", 0}, {"INIT_ENTRY_R10", 0}, {"INIT_ENTRY_R11", 1}, {"INIT_ENTRY_W1", 1},
        {"INIT_ENTRY_W2", 0}, {"INIT_ENTRY_W3", 1},  {"INIT_ENTRY_F1", 1},  {"INIT_ENTRY_F2", 1},
        {"INIT_ENTRY_F3", 1}, {"INIT_ENTRY_F4", 1},  {"INIT_ENTRY_D1", 1},  {"INIT_ENTRY_D2", 0},
        {"INIT_ENTRY_D3", 0}, {"INIT_ENTRY_D4", 1},  {"INIT_ENTRY_D5", 1},
    }};
    addSection(lines, "INIT_SECTION");
    for (const Flag& flag : kFlags)
        addKey(lines, flag.key, flag.value);
}

std::string encodedText()
{
    std::string text;
    for (const std::string& line : Lines())
        text += line + "\r\n";
    return Cp932::FromUtf8(text);
}

bool writeAll(int fd, std::string_view bytes)
{
    // write may take fewer bytes than offered, so the rest is offered again: 600 taken of 1000
    // leaves 400.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::vector<std::string> Lines()
{
    Lines_t lines;
    addSection(lines, "Version");
    // InitialFile.cpp refuses a document without this exact name, so the text could not be read
    // back if the two differed.
    addKey(lines, "名称", "Kalvento");
    for (const BuiltInRoomType& type : BuiltInRoomTypes())
        addRoomType(lines, type);
    addWallAndTextSections(lines);
    addEquipmentAndImageSections(lines);
    addApplyFlags(lines);
    return lines;
}

bool Write(const std::filesystem::path& path)
{
    return AtomicFile::Write(path, encodedText());
}

std::filesystem::path WriteToPrivateTempFile()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    // mkstemp creates the file for this user only, under a name no one else
    // can have chosen in advance.
    std::string pattern = (folder / "___RInitTemp.XXXXXX").string();
    // mkstemp replaces the X's in place, so pattern has to be a writable string and holds the real
    // path from here on.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    bool written = writeAll(fd, encodedText());
    // close stands first in the expression so that the descriptor is released even after a failed
    // write; an error it reports also makes the file count as not written.
    written = (::close(fd) == 0) && written;
    if (!written) {
        std::filesystem::remove(pattern, error);
        return {};
    }
    return pattern;
}

} // namespace DefaultInitialFile
