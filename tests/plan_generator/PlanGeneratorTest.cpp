#include "PlanGenerator.h"
#include "CArchiBase.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CStoryData.h"
#include "PlanWorkbench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A compressed drawing's cabinet stamps its one file with the time of the save
// (two-second steps): two saves may straddle a step. The stamp is blanked.
std::string WithoutCabinetFileTime(std::string bytes)
{
    const size_t cabinet = bytes.find("MSCF");
    if (cabinet == std::string::npos || cabinet + 20 > bytes.size())
        return bytes;
    uint32_t firstFile = 0;
    for (int i = 3; i >= 0; --i)
        firstFile = (firstFile << 8) | static_cast<unsigned char>(bytes[cabinet + 16 + i]);
    // The file entry's date and time follow its size, folder offset and folder index.
    const size_t stamp = cabinet + firstFile + 10;
    if (stamp + 4 <= bytes.size())
        bytes.replace(stamp, 4, 4, '\0');
    return bytes;
}

// The alive elements of a type on each story, by story number.
std::map<int, int> CountByStory(CPlan& plan, int type)
{
    std::map<int, int> counts;
    for (auto& child : *plan.GetHouse().GetChildList())
        if (child->IsAlive() && child->GetType() == type && child->GetStory())
            ++counts[child->GetStory()->m_nNumber];
    return counts;
}

class PlanGeneratorTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        workbench = new PlanWorkbench;
        document = workbench->NewDocument().release();
        PlanGenerator(*document->GetPlan()).Generate(1);
    }
    static void TearDownTestSuite()
    {
        delete document;
        delete workbench;
    }

    static std::string LastMessage()
    {
        const auto& boxes = workbench->Messages().Boxes();
        return boxes.empty() ? std::string("no message") : boxes.back().text;
    }

    static PlanWorkbench* workbench;
    static CPlotDoc* document;
};

PlanWorkbench* PlanGeneratorTest::workbench = nullptr;
CPlotDoc* PlanGeneratorTest::document = nullptr;

TEST_F(PlanGeneratorTest, SizeOneHasTwentyRoomsWithTheirPartsOnEachOfThreeStories)
{
    CPlan& plan = *document->GetPlan();
    const std::map<int, int> perStory{{1, 20}, {2, 20}, {3, 20}};
    EXPECT_EQ(CountByStory(plan, kTypeRoom), perStory);
    // 5 x 4 rooms sharing their walls: 24 wall lines cut at every room corner.
    const std::map<int, int> walls = CountByStory(plan, kTypeWall);
    EXPECT_EQ(walls, (std::map<int, int>{{1, 49}, {2, 49}, {3, 49}}));
    EXPECT_EQ(CountByStory(plan, kTypeFitting), walls);
    EXPECT_EQ(CountByStory(plan, kTypePolygonStair), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(CountByStory(plan, kTypeText), (std::map<int, int>{{1, 5}, {2, 5}, {3, 5}}));
    EXPECT_EQ(CountByStory(plan, kTypeLine), (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}}));
    // A tatami layout in each of the 4 Japanese-style rooms and a counter in each of the 4 kitchens.
    EXPECT_EQ(CountByStory(plan, kTypeFixture), (std::map<int, int>{{1, 8}, {2, 8}, {3, 8}}));
}

TEST_F(PlanGeneratorTest, SavedDrawingReadsBackAndSavesToTheSameBytes)
{
    for (const std::string extension : {".ZCG", ".ZCH"}) {
        // The same name in two folders: a compressed drawing holds its own name.
        std::filesystem::create_directories(workbench->File("again"));
        const auto saved = workbench->File("plan" + extension);
        const auto again = workbench->File("again") / ("plan" + extension);
        ASSERT_TRUE(document->OnSaveDocument(saved.string())) << extension;
        auto opened = workbench->OpenDocument(saved);
        ASSERT_NE(opened, nullptr) << extension << ": " << LastMessage();
        EXPECT_EQ(CountByStory(*opened->GetPlan(), kTypeRoom), CountByStory(*document->GetPlan(), kTypeRoom));
        ASSERT_TRUE(opened->OnSaveDocument(again.string())) << extension;
        // Compared whole, not printed: the files are large.
        const std::string first = WithoutCabinetFileTime(ReadBytes(saved));
        EXPECT_GT(first.size(), 10000u) << extension;
        EXPECT_TRUE(first == WithoutCabinetFileTime(ReadBytes(again))) << extension;
    }
}

} // namespace
