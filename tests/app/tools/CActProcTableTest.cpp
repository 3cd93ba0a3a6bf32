/*
 * Checks the program's command rows, the lookup of a row by command id, the two texts an id has in
 * the string table, and the tools started from those rows. The first tests read the static rows or
 * a table filled from them. The last one starts two tools through a CActProcManager, with the fake
 * view and document behind it, and compares what they cache.
 */
#include "CActProcTable.h"
#include "CActProcManager.h"
#include "FakeToolHost.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// A print tool whose rows share one class; it keeps its own pane layout.
class CAreaPrintProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAreaPrintProc)
public:
    int Process(IToolView*, unsigned, unsigned, const CVector2F&) override { return 1; }
};
KV_IMPLEMENT_DYNCREATE(CAreaPrintProc, CActProc)

namespace {

std::string captionOf(unsigned id)
{
    std::string caption;
    LoadStringPair(id, &caption, nullptr);
    return caption;
}

std::string statusTextOf(unsigned id)
{
    std::string text;
    // Either output may be null, so each helper asks for just the half it needs.
    LoadStringPair(id, nullptr, &text);
    return text;
}

TEST(CommandTable, HoldsTheProgramsRowsWithOneIdEach)
{
    const auto& rows = CActProcTable::StaticRows();
    ASSERT_EQ(rows.size(), 98u);
    EXPECT_EQ(rows.front().firstId, 32876u);
    EXPECT_EQ(rows.back().firstId, 33197u);
    std::set<unsigned> ids;
    for (const auto& row : rows) {
        EXPECT_EQ(row.reserved, 0);
        EXPECT_EQ(row.firstId, row.lastId);
        EXPECT_TRUE(row.kind >= 0 && row.kind <= 3);
        // A repeated id would leave the set smaller than the 98 rows.
        ids.insert(row.firstId);
    }
    EXPECT_EQ(ids.size(), 98u);
}

TEST(CommandTable, FindsTheFirstCoveringRow)
{
    CActProcTable table;
    // An empty table answers null; the table finds rows only after Add.
    EXPECT_EQ(table.Find(32805), nullptr);
    for (const auto& row : CActProcTable::StaticRows())
        table.Add(row);
    EXPECT_EQ(table.Find(32807), nullptr);
    EXPECT_EQ(table.Find(32779), nullptr);
    for (unsigned id = 33111; id <= 33115; ++id) {
        // Stops the test here, since the next lines dereference the result.
        ASSERT_NE(table.Find(id), nullptr);
        EXPECT_STREQ(table.Find(id)->GetEntry().className, "CSelectSqueeze");
        EXPECT_EQ(table.Find(id)->GetEntry().kind, 1);
    }
    EXPECT_STREQ(table.Find(32788)->GetEntry().className, "CZoomInProc");
    EXPECT_EQ(table.Find(32788)->GetEntry().kind, 2);
}

TEST(CommandTable, CaptionsAndStatusTextsComeFromTheStringTable)
{
    struct Case {
        unsigned id;
        const char* status;
        const char* caption;
    };
    // Status comes before caption here, while LoadStringPair takes the caption first. The last two
    // cases cover an id without a caption and one with neither text; both read as empty strings.
    const Case cases[] = {
        {33155, "作業中のﾌｧｲﾙを印刷", "印刷"},
        {32805, "編集操作の対象を選択します。", "選択ﾓｰﾄﾞ"},
        {33151, "作図の各種設定を行います。。", "作図設定"},
        {33194, "アプリケーション実行時の初期情報の設定を行います。", "初期データ設定(&N)"},
        {32810, "部材の設定を変更します。", ""},
        {33139, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statusTextOf(c.id), c.status) << c.id;
        EXPECT_EQ(captionOf(c.id), c.caption) << c.id;
    }
}

TEST(CommandTable, RowsOfOneClassGiveToolsTheirOwnCommandCaptionAndCaches)
{
    FakeToolView view;
    FakeToolDocument document;
    CActProcManager manager(&document);
    view.manager = &manager;
    ASSERT_TRUE(manager.StartProc(&view, 33155));
    // This pointer is used again after the next StartProc, so the first tool must outlive the
    // switch to the second.
    CActProc* print = manager.GetCurrentProc();
    EXPECT_EQ(print->GetCommandId(), 33155);
    EXPECT_EQ(print->GetKind(), 1);
    EXPECT_EQ(print->GetCaption(), "印刷");
    ASSERT_TRUE(manager.StartProc(&view, 33186));
    CActProc* areaPrint = manager.GetCurrentProc();
    EXPECT_EQ(areaPrint->GetCaption(), "範囲印刷");
    EXPECT_NE(print->GetPaneList(), nullptr);
    EXPECT_NE(print->GetPaneList(), areaPrint->GetPaneList());
    // The tool hands out the very list its table row holds, so the cache belongs to the row and
    // not to the class.
    EXPECT_EQ(print->GetPaneList(), manager.GetCommandTable()->Find(33155)->GetPaneList());
}

} // namespace
