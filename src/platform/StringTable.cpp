/*
 * Looks up fixed UTF-8 strings by id in a table built at compile time. Find does a binary search,
 * which depends on the ordering that a static_assert enforces; Load and LoadStringPair both build
 * on it and return or assign copies.
 */
#include "StringTable.h"

#include <algorithm>

namespace {

// The text views a string literal, so what Find returns stays valid for the whole run.
struct Entry {
    unsigned id;
    std::string_view text;
};

// Sorted by id.
constexpr Entry kStrings[] = {
    {101, "OLE の初期化に失敗しました。OLE ﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください。"},
    {102, "ｵﾌﾞｼﾞｪｸﾄの作成に失敗しました。ｼｽﾃﾑ ﾚｼﾞｽﾄﾘにｵﾌﾞｼﾞｪｸﾄが登録されているか確認してください。"},
    {129,
     "\nKalvento3\nKalvento3\nKalvento3（圧縮形式）(*.ZCH)\n.ZCH\nKalvento3.Document\nKalvento3 Document"},
    {185, "グリッド設定"},
    {10003, "矩形の一つ目の頂点を指定してください。"},
    {10004, "矩形の二つ目の頂点を指定してください。"},
    {10009, "配置する位置を指定してください。"},
    {10113, "部材を選択して下さい。"},
    {10124, "入力する壁の端点を指定して下さい。"},
    {10139, "くりぬく壁の一点目を指定してください。"},
    {10140, "くりぬく壁の二点目を指定してください。"},
    {10157, "最初の頂点を指定してください。( 階段は右回りに生成されます )"},
    {10158, "次の頂点を指定してください。( 階段は右回りに生成されます )"},
    {32772, "最初の頂点を指定して下さい。"},
    {32790, "次の頂点を指定して下さい。"},
    {57344, "Kalvento3"},
    {57600, "新しい図面を作成します\n新規作成"},
    {57601, "既存の図面を開きます\n開く"},
    {57603, "図面を上書き保存します\n上書き保存"},
    {61441, "名前を付けて保存"},
    {61444, "ｺﾋﾟｰを名前を付けて保存"},
    {61699, "%1 への変更を保存しますか?"},
    {62000, "やり直し"},
    {62001, "\tCtrl+R"},
    {62002, "元に戻す"},
    {62003, "\tCtrl+Z"},
};

// Equal neighbours fail too, so a repeated id stops the build just as a misplaced one does.
constexpr bool isSorted()
{
    for (size_t i = 1; i < std::size(kStrings); ++i)
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    return true;
}
static_assert(isSorted(), "the string table must be sorted by id without repeats");

} // namespace

namespace StringTable {

std::optional<std::string_view> Find(unsigned id)
{
    auto entry = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                  [](const Entry& e, unsigned wanted) { return e.id < wanted; });
    // lower_bound gives the first id not below the wanted one: for 103 that is 129, so the id must
    // still be compared.
    if (entry == std::end(kStrings) || entry->id != id)
        return std::nullopt;
    return entry->text;
}

std::string Load(unsigned id)
{
    return std::string(Find(id).value_or(std::string_view()));
}

} // namespace StringTable

// For 57601 first receives the status text and second the short tip. Only the first line feed
// splits, so for 129 second keeps all the later ones.
bool LoadStringPair(unsigned id, std::string* second, std::string* first)
{
    auto text = StringTable::Find(id);
    if (!text || text->empty())
        return false;
    size_t lineFeed = text->find('\n');
    if (first)
        *first = text->substr(0, lineFeed);
    if (second)
        *second =
            lineFeed == std::string_view::npos ? std::string() : std::string(text->substr(lineFeed + 1));
    return true;
}
