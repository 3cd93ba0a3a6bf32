#include "InitialFile.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "CEnvData.h"
#include "CIniDocument.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "FileSizeLimits.h"
#include "PrivateProfile.h"
#include "RegistryReal.h"
#include "WindowsPath.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kVersionName = "Kalvento";
// What a room type's name reads as when its key is missing, in the
// group-by-group read: the type keeps its name.
constexpr std::string_view kNameNotSet = "__未設定";

// The apply flags, in the order the holder and the file keep them.
enum Flag : int { R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, W1, W2, W3, F1, F2, F3, F4, D1, D2, D3, D4, D5 };
// Values read in every mode, and values read only when every group is read.
constexpr int kAlways = -1;
constexpr int kAllOnly = -2;

constexpr std::array<std::string_view, 23> kFlagKeys{
    "INIT_ENTRY_R1",  "INIT_ENTRY_R2", "INIT_ENTRY_R3", "INIT_ENTRY_R4", "INIT_ENTRY_R5", "INIT_ENTRY_R6",
    "INIT_ENTRY_R7",  "INIT_ENTRY_R8", "INIT_ENTRY_R9", "INIT_ENTRY_R10", "INIT_ENTRY_R11", "INIT_ENTRY_W1",
    "INIT_ENTRY_W2",  "INIT_ENTRY_W3", "INIT_ENTRY_F1", "INIT_ENTRY_F2", "INIT_ENTRY_F3", "INIT_ENTRY_F4",
    "INIT_ENTRY_D1",  "INIT_ENTRY_D2", "INIT_ENTRY_D3", "INIT_ENTRY_D4", "INIT_ENTRY_D5"};
constexpr std::array<int, 23> kFlagDefaults{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1};

// What a missing text key reads as: the value stays, it becomes empty, or
// (for folders) an empty value counts as missing too.
enum class TextRule { Keep, Blank, KeepWhenEmpty };

std::optional<CIniDocument> loadInitialDocument(const std::string& path)
{
    // The caller tells the user of a refused file (InitialFileProblem).
    std::string refusal;
    auto bytes = AtomicFile::ReadToRewrite(WindowsPath::Resolve(path), kMaxSettingsFileBytes, &refusal);
    if (!bytes)
        return std::nullopt;
    CIniDocument document = CIniDocument::Parse(*bytes);
    if (document.Get("Version", "名称") != std::string(kVersionName))
        return std::nullopt;
    return document;
}

// The leading integer of a value; nothing when the value does not start with
// one, so that a damaged value keeps the setting it would replace.
std::optional<int> leadingInt(std::string_view text)
{
    const size_t digit = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() <= digit || !std::isdigit(static_cast<unsigned char>(text[digit])))
        return std::nullopt;
    return ParsePrivateProfileInt(text);
}

// Reads values into the holder: present keys set their value when their group
// is read; missing keys take the given default or keep the value.
class InitialFileReader {
public:
    InitialFileReader(const CIniDocument& document, const std::array<int, 23>& flags, bool allGroups)
        : m_document(document), m_flags(flags), m_allGroups(allGroups)
    {
    }

    void Section(std::string_view name) { m_section = name; }
    bool HasSection() const { return !m_document.KeyNames(m_section).empty(); }
    std::optional<std::string> Value(std::string_view key) const { return m_document.Get(m_section, key); }

    template <typename T> void Int(std::string_view key, T& field, int flag, std::optional<int> missing = {})
    {
        if (!reads(flag))
            return;
        if (auto text = Value(key)) {
            if (auto value = leadingInt(*text))
                field = static_cast<T>(*value);
        } else if (missing) {
            field = static_cast<T>(*missing);
        }
    }
    template <typename T> void Unsigned(std::string_view key, T& field, int flag, std::optional<int> missing = {})
    {
        Int(key, field, flag, missing);
    }
    void Real(std::string_view key, double& field, int, int flag, std::optional<double> missing = {})
    {
        if (!reads(flag))
            return;
        if (auto text = Value(key)) {
            if (auto value = RegistryReal::LeadingNumber(*text))
                field = *value;
        } else if (missing) {
            field = *missing;
        }
    }
    void Text(std::string_view key, std::string& field, int flag, TextRule rule)
    {
        if (!reads(flag))
            return;
        if (auto text = readText(key, rule))
            field = *text;
    }
    // A face name; a leading "@" means vertical writing.
    void FaceName(std::string_view key, std::string& face, int& vertical, int faceFlag, int verticalFlag,
                  TextRule rule)
    {
        auto text = readText(key, rule);
        if (!text)
            return;
        if (reads(faceFlag))
            face = *text;
        if (reads(verticalFlag))
            vertical = text->rfind('@', 0) == 0 ? 1 : 0;
    }
    void WriteOnly(std::string_view, const std::string&) {}

private:
    bool reads(int flag) const
    {
        if (flag == kAlways || m_allGroups)
            return true;
        return flag >= 0 && m_flags[static_cast<size_t>(flag)] != 0;
    }
    std::optional<std::string> readText(std::string_view key, TextRule rule) const
    {
        auto text = Value(key);
        if (!text)
            return rule == TextRule::Blank ? std::optional<std::string>("") : std::nullopt;
        if (text->empty() && rule == TextRule::KeepWhenEmpty)
            return std::nullopt;
        return text;
    }

    const CIniDocument& m_document;
    const std::array<int, 23> m_flags; // as they were before the read
    const bool m_allGroups;
    std::string m_section;
};

// Writes every value into the document, in the order of the calls.
class InitialFileWriter {
public:
    explicit InitialFileWriter(CIniDocument& document) : m_document(document) {}

    void Section(std::string_view name) { m_section = name; }
    bool Failed() const { return m_failed; }

    template <typename T> void Int(std::string_view key, const T& field, int, std::optional<int> = {})
    {
        put(key, std::to_string(static_cast<int>(field)));
    }
    template <typename T> void Unsigned(std::string_view key, const T& field, int, std::optional<int> = {})
    {
        put(key, std::to_string(static_cast<unsigned>(field)));
    }
    void Real(std::string_view key, double field, int decimals, int, std::optional<double> = {})
    {
        put(key, RegistryReal::FormatDecimals(field, decimals));
    }
    void Text(std::string_view key, const std::string& field, int, TextRule rule)
    {
        if (!m_document.Get(m_section, key) && addsNothing(field, rule))
            return;
        put(key, field);
    }
    void FaceName(std::string_view key, const std::string& face, int, int, int, TextRule) { put(key, face); }
    void WriteOnly(std::string_view key, const std::string& value) { put(key, value); }

private:
    // A missing key and an empty value read the same under these rules.
    static bool addsNothing(const std::string& field, TextRule rule)
    {
        return field.empty() && rule != TextRule::Keep;
    }

    void put(std::string_view key, const std::string& value)
    {
        // A value that reads the same keeps its line as written (blanks, quotes).
        if (m_document.Get(m_section, key) == value)
            return;
        if (!m_document.Set(m_section, key, value))
            m_failed = true;
    }

    CIniDocument& m_document;
    std::string m_section;
    bool m_failed = false;
};

// The keys of one room type, in the file's order. Room keys without a default
// keep the type's value when missing, so a file with fewer keys or types
// changes only what it holds.
template <typename Io, typename Room> void visitRoomType(Io& io, Room& type)
{
    io.Text("部屋名称", type.UserName, kAllOnly, TextRule::Keep);
    io.Int("部屋色", type.RoomColor, R1);
    io.WriteOnly("部屋名文字ｻｲｽﾞ", RegistryReal::FormatDecimals(type.TextWidth * 0.04, 6));
    io.Real("部屋名文字幅", type.TextWidth, 6, R4);
    io.Real("部屋名文字高さ", type.TextHeight, 6, R4);
    io.FaceName("部屋名ﾌｫﾝﾄ名", type.FaceName, type.Vertical, R2, R2, TextRule::Keep);
    io.Int("部屋名文字枠有無", type.BoxFrame, R5);
    io.Int("部屋名文字ボールド", type.Bold, kAllOnly);
    io.Int("部屋名文字イタリック", type.Italic, kAllOnly);
    io.Int("部屋名文字色", type.TextColor, R3);
    io.Int("部屋名文字枠色", type.TextFrmColor, R5);
    io.Int("部屋名白抜き文字", type.Reverse, R11);
    io.Int("Ｘ表示切替", type.RoomXOnOff, kAllOnly);
    io.Int("部屋名表示", type.RoomNameOnOff, kAllOnly);
    io.Int("和室帖数表示", type.SheetViewOnOff, kAllOnly);
    io.Int("クローゼット表示", type.ClosetOnOff, kAllOnly);
    io.Int("帖数表示方法", type.AutoJyousuu, kAllOnly);
    io.Real("ﾌﾛｰﾘﾝｸﾞ間隔縦", type.Pattern.PitchY, 5, R6);
    io.Real("ﾌﾛｰﾘﾝｸﾞ間隔横", type.Pattern.PitchX, 5, R6);
    io.Int("ﾌﾛｰﾘﾝｸﾞ向き", type.Pattern.Vertical, R9);
    io.Int("ﾌﾛｰﾘﾝｸﾞ種類", type.Pattern.Kind, R9);
    io.Int("線種", type.Pattern.LineType, R7);
    io.Int("線色", type.Pattern.LineColor, R10);
    io.Int("線幅", type.Pattern.LineWidth, R8);
    io.Int("ﾌﾛｰﾘﾝｸﾞ有無", type.Pattern.Shown, kAllOnly);
    io.Int("ﾌﾛｰﾘﾝｸﾞ範囲", type.Pattern.DrawArea, kAllOnly);
    io.Int("ﾌﾛｰﾘﾝｸﾞ境界", type.Pattern.DrawBorder, kAllOnly);
    io.Int("ﾌﾛｰﾘﾝｸﾞ配置", type.Pattern.DrawWidth, kAllOnly);
}

template <typename Io, typename Env> void visitWalls(Io& io, Env& holder)
{
    io.Section("壁データ");
    io.Int("壁色", holder.WallColor, W1, 0);
    io.Int("内壁厚さ", holder.WallThickRight, W2, 50);
    io.Int("外壁厚さ", holder.WallThickLeft, W2, 50);
    io.Int("白黒表示色", holder.WallBlack, W3, 0);
}

template <typename Io, typename Env> void visitTextFont(Io& io, Env& holder)
{
    auto& font = holder.TextFont;
    io.Section("文字入力");
    io.WriteOnly("文字ｻｲｽﾞ", RegistryReal::FormatDecimals(font.TextWidth * 0.04, 6));
    io.Real("文字幅", font.TextWidth, 6, D3);
    io.Real("文字高さ", font.TextHeight, 6, D3);
    io.FaceName("ﾌｫﾝﾄ名", font.FaceName, holder.TextVertical, D1, kAlways, TextRule::Blank);
    io.Int("文字枠有無", font.BoxFrame, D4, 0);
    io.Int("文字色", font.TextColor, D2, 0);
    io.WriteOnly("文字枠色", std::to_string(static_cast<int>(font.TextFrmColor)));
    io.Int("白抜き文字", font.Reverse, D5, 0);
    io.Int("文字ボールド", font.Bold, kAllOnly, 0);
    io.Int("文字イタリック", font.Italic, kAllOnly, 0);
    io.Real("文字回転角", font.Rotate, 6, kAllOnly, 0.0);
}

template <typename Io, typename Env> void visitHouseEquipment(Io& io, Env& holder)
{
    io.Section("建具");
    io.Unsigned("描画色", holder.HouseFitColor, F1, 0);
    io.Int("描画方法", holder.HouseFitDraw, F2, 0);
    io.Section("備品");
    io.Unsigned("備品色", holder.HouseFixColor, F3, 0);
    io.Int("備品方法", holder.HouseFixDraw, F4, 0);
}

template <typename Io, typename Env> void visitImage(Io& io, Env& holder)
{
    io.Section("画像設定");
    io.Int("アンチエイリアス", holder.ImageAntialias, kAllOnly, 0);
    io.Int("解像度(dpi)", holder.ImageDpi, kAllOnly, 72);
    io.Int("解像度(pix)", holder.ImagePixels, kAllOnly, 700);
    io.Int("白黒印刷", holder.ImageMonoColor, kAllOnly, 0);
    io.Int("方眼線", holder.ImageGridMode, kAllOnly, 0);
    io.Int("方位計", holder.ImageCompassMark, kAllOnly, 1);
    io.Int("四角形", holder.ImageDrawRect, kAllOnly, 0);
    io.Int("JPeg品質", holder.ImageJpegQuality, kAllOnly, 95);
    io.Text("保存形式", holder.ImageExtension, kAllOnly, TextRule::Blank);
    io.Text("保存場所", holder.ImageFolder, kAllOnly, TextRule::KeepWhenEmpty);
}

template <typename Io, typename Env> void visitFlags(Io& io, Env& holder)
{
    io.Section("INIT_SECTION");
    for (size_t flag = 0; flag < kFlagKeys.size(); ++flag)
        io.Int(kFlagKeys[flag], holder.InitialApplyFlags[flag], kAllOnly, kFlagDefaults[flag]);
}

std::string sectionOf(const CRoomData& type)
{
    return type.Name; // the unnamed type is the section "[]"
}

// A room type from the current file: a section without a room colour leaves
// the type as it is (but for its name, when every group is read), and the
// name marker keeps the type's name.
void readRoomTypeFromCurrentFile(InitialFileReader& reader, CRoomData& type)
{
    reader.Section(sectionOf(type));
    const std::string name = type.UserName;
    reader.Text("部屋名称", type.UserName, kAllOnly, TextRule::Keep);
    const std::optional<std::string> colour = reader.Value("部屋色");
    if (colour && leadingInt(*colour).value_or(-1) != -1) {
        visitRoomType(reader, type);
        type.Pattern.DiscardLines();
    }
    if (type.UserName == kNameNotSet)
        type.UserName = name;
}

void readRoomType(InitialFileReader& reader, CRoomData& type)
{
    reader.Section(sectionOf(type));
    if (!reader.HasSection())
        return; // a file with fewer types leaves the others as they are
    visitRoomType(reader, type);
    type.Pattern.DiscardLines();
}

// Reads the file into the holder; the current file's room types follow the
// colour rule above, an imported file's types are read whole.
bool readDocument(CEnvData& holder, const CIniDocument& document, bool allGroups, bool currentFile)
{
    InitialFileReader reader(document, holder.InitialApplyFlags, allGroups);
    for (int index = 0; index < holder.RoomTypes.GetCount(); ++index) {
        CRoomData* type = holder.RoomTypes.GetAt(index);
        if (currentFile)
            readRoomTypeFromCurrentFile(reader, *type);
        else
            readRoomType(reader, *type);
    }
    visitWalls(reader, holder);
    visitHouseEquipment(reader, holder);
    visitTextFont(reader, holder);
    if (!allGroups)
        return true;
    visitImage(reader, holder);
    if (holder.ImageExtension.empty())
        holder.ImageExtension = "JPG";
    visitFlags(reader, holder);
    return true;
}

} // namespace

bool WriteInitialFile(const CEnvData& holder, const std::string& path)
{
    const std::filesystem::path file = WindowsPath::Resolve(path);
    // One document, written once: the keys of an existing file the writer does
    // not know stay, and a failed write leaves the old file whole.
    // A file refused on reading is kept as it is: the write below refuses it.
    auto existing = AtomicFile::ReadToRewrite(file, kMaxSettingsFileBytes);
    CIniDocument document = existing ? CIniDocument::Parse(*existing) : CIniDocument();
    InitialFileWriter writer(document);
    writer.Section("Version");
    writer.Text("名称", std::string(kVersionName), kAllOnly, TextRule::Keep);
    for (int index = 0; index < holder.RoomTypes.GetCount(); ++index) {
        const CRoomData& type = *holder.RoomTypes.GetAt(index);
        writer.Section(sectionOf(type));
        visitRoomType(writer, type);
    }
    visitWalls(writer, holder);
    visitTextFont(writer, holder);
    visitHouseEquipment(writer, holder);
    visitImage(writer, holder);
    visitFlags(writer, holder);
    if (writer.Failed())
        return false;
    // Settings that did not change leave the file as it was, to the byte.
    const std::string text = document.Serialize();
    return (existing && text == *existing) || AtomicFile::Write(file, text);
}

std::string InitialFileProblem(const std::string& path)
{
    const std::filesystem::path file = WindowsPath::Resolve(path);
    const BoundedFile::Reading reading = BoundedFile::Read(file, kMaxSettingsFileBytes);
    if (!reading.ok())
        return BoundedFile::DescribeRefusal(file.string(), reading, kMaxSettingsFileBytes);
    if (CIniDocument::Parse(reading.bytes).Get("Version", "名称") != std::string(kVersionName))
        return file.string() + " は環境設定ファイルではありません（[Version] の名称が " +
               std::string(kVersionName) + " ではありません）。";
    return {};
}

bool ReadInitialFile(CEnvData& holder, bool allGroups)
{
    auto document = loadInitialDocument(holder.InitialFilePath);
    return document && readDocument(holder, *document, allGroups, true);
}

bool ReadInitialFileGroups(CEnvData& holder, const std::string& path)
{
    auto document = loadInitialDocument(path);
    return document && readDocument(holder, *document, true, false);
}

bool IsInitialFile(const std::string& path)
{
    return loadInitialDocument(path).has_value();
}
