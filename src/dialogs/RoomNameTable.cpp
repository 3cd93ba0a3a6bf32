/*
 * Holds the fixed table of room names and answers from it whether to ask for a name and which
 * entries to show. The category is the index of the row, so the order of the rows matters. The
 * table and the joined row are built on first use and then shared, so callers get pointers and
 * references they do not own.
 */
#include "RoomNameTable.h"

#include <array>

namespace {

using Entry = RoomNameTable::Entry;
using Row = RoomNameTable::Row;

const std::array<Row, 8>& rows()
{
    static const std::array<Row, 8> table = {{
        {false, {Entry{"洋室", {}}}},
        {false, {Entry{"和室", {}}}},
        {true, {Entry{"台所", {"台所", "Ｋ", "ＤＫ", "ＬＤＫ"}}}},
        {true, {Entry{"階段", {}}, Entry{"廊下", {}}}},
        {true, {Entry{"玄関", {}}, Entry{"収納", {"押入", "収納", "ｸﾛｰｾﾞｯﾄ"}}}},
        {true, {Entry{"浴室", {}}, Entry{"洗面所", {}}, Entry{"トイレ", {}}}},
        {false, {Entry{"ＵＢ", {}}}},
        {true,
         {Entry{"バルコニー", {}}, Entry{"土地", {}},
          Entry{"その他", {"ポーチ", "ＲＣ躯体", "ＰＳ", "ＭＢ", "ロフト"}}}},
    }};
    return table;
}

// The storage category asks in fixed-size input only for its size buttons 6-8.
constexpr int kStorageCategory = 4;
// Asks in fixed-size input whatever the size button.
constexpr int kKitchenCategory = 2;

bool asksInFixedSize(int category, int sizeButton)
{
    if (category == kKitchenCategory)
        return true;
    return category == kStorageCategory && sizeButton >= 6 && sizeButton <= 8;
}

} // namespace

const RoomNameTable::Row* RoomNameTable::FindRow(int category)
{
    if (category < 0 || category >= static_cast<int>(rows().size()))
        return nullptr;
    return &rows()[static_cast<size_t>(category)];
}

const RoomNameTable::Row& RoomNameTable::AllNames()
{
    static const Row all = [] {
        Row row{true, {}};
        // Joined in category order, with sub-names kept under their entries.
        for (const Row& category : rows())
            row.entries.insert(row.entries.end(), category.entries.begin(), category.entries.end());
        return row;
    }();
    return all;
}

bool RoomNameTable::NeedsDialog(int category, int sizeButton, int inputMode)
{
    const Row* row = FindRow(category);
    if (!row)
        return false;
    // Fixed-size input can only rule the question out; the row's asksName still decides. Category
    // 4 asks with size button 7 but not with 5, and category 3 does not ask at all in this mode.
    if (inputMode == kFixedSize && !asksInFixedSize(category, sizeButton))
        return false;
    return row->asksName;
}

std::vector<int> RoomNameTable::VisibleEntries(const Row& row, int inputMode)
{
    std::vector<int> visible;
    for (size_t i = 0; i < row.entries.size(); ++i)
        if (inputMode != kFixedSize || !row.entries[i].subNames.empty())
            visible.push_back(static_cast<int>(i));
    return visible;
}

std::string RoomNameTable::RoomNameFor(const std::string& chosen)
{
    return chosen == "バルコニー" ? std::string("ベランダ") : chosen;
}
