// Fittings and fixtures of the same part, size, colour, style and angle show
// one set of catalogue symbol cells; each must still draw as if it had cells
// of its own, and copies, changes and lifetimes must not reach across.
#include "AccessorySymbol.h"
#include "AccessoryTestSupport.h"
#include "CArchiBaseAccessory.h"
#include "CCellCompo.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kShippedDoor = 0x9500;
constexpr int kShippedTatamiMat = 40960;

template <class Accessory> std::unique_ptr<CArchiBaseAccessory> NewAccessory()
{
    return std::make_unique<Accessory>();
}

struct AccessoryCase {
    std::string name;
    std::function<std::unique_ptr<CArchiBaseAccessory>()> create;
    int code;
    double width;
    double depth;
};

void PrintTo(const AccessoryCase& accessory, std::ostream* out)
{
    *out << accessory.name;
}

CViewTransform TestView()
{
    CViewTransform view;
    view.Scale = 0.25;
    view.Origin = CVector2F(-2000, 6000);
    return view;
}

// The calls a drawing makes, with their numbers and points, one line each.
std::vector<std::string> Drawing(const std::function<void(CDC&, CViewTransform&)>& draw)
{
    CRecordingDC dc;
    CViewTransform view = TestView();
    draw(dc, view);
    std::vector<std::string> lines;
    for (const CRecordedCall& call : dc.Calls()) {
        std::string line = call.name;
        for (long long arg : call.args)
            line += " " + std::to_string(arg);
        for (const CPoint& point : call.points)
            line += " (" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
        lines.push_back(line + " " + call.text);
    }
    return lines;
}

std::vector<std::string> DrawingOf(CArchiBase& element)
{
    return Drawing([&](CDC& dc, CViewTransform& view) { element.Draw(&dc, &view, CVector2F()); });
}

std::vector<std::string> DrawingOf(CCellCompo& group)
{
    return Drawing([&](CDC& dc, CViewTransform& view) { group.Draw(dc, view, CVector2F(), 0); });
}

class SharedSymbolCells : public testing::TestWithParam<AccessoryCase> {
protected:
    void SetUp() override { services.LoadShippedLibrary(); }
    std::unique_ptr<CArchiBaseAccessory> Make(CVector2F at, double angle)
    {
        const AccessoryCase& kind = GetParam();
        std::unique_ptr<CArchiBaseAccessory> accessory = kind.create();
        accessory->AddPoint(std::make_unique<CVector2F>(at));
        accessory->m_nPartCode = kind.code;
        accessory->m_dWidth = kind.width;
        accessory->m_dDepth = kind.depth;
        accessory->m_dAngle = angle;
        accessory->BuildShape();
        return accessory;
    }

    AccessoryServices services;
};

TEST_P(SharedSymbolCells, LikeAccessoriesShareCellsAndDrawAsTheirOwnCopiesWould)
{
    auto first = Make(CVector2F(1000, 2000), 90);
    auto second = Make(CVector2F(5000, 2000), 90);
    auto turned = Make(CVector2F(1000, 2000), 0);
    CCellCompo& group = *first->GetDisplayGroup();
    ASSERT_GT(group.GetChildCount(), 0);
    EXPECT_EQ(group.GetChild(0), second->GetDisplayGroup()->GetChild(0));
    EXPECT_NE(group.GetChild(0), turned->GetDisplayGroup()->GetChild(0));

    // A copy of the display group owns its cells: drawn, it is the accessory's drawing.
    std::unique_ptr<CCell> copy = group.Clone();
    auto& copied = dynamic_cast<CCellCompo&>(*copy);
    EXPECT_NE(copied.GetChild(0), group.GetChild(0));
    const std::vector<std::string> drawn = DrawingOf(*first);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(DrawingOf(copied), drawn);

    // Changing the copy, or one accessory's own group, leaves the others' drawings alone.
    const std::vector<std::string> secondDrawn = DrawingOf(*second);
    copied.SetPenColor(0x0000FF, false);
    copied.SetRotation(30);
    EXPECT_NE(DrawingOf(copied), drawn);
    group.SetBrushColor(0x00FF00, false);
    EXPECT_NE(group.GetChild(0), second->GetDisplayGroup()->GetChild(0));
    EXPECT_EQ(DrawingOf(*second), secondDrawn);
    first->BuildShape();
    EXPECT_EQ(DrawingOf(*first), drawn);
}

TEST_P(SharedSymbolCells, ACopyOutlivesTheOriginalAndTheForgottenSymbols)
{
    auto original = Make(CVector2F(1000, 2000), 0);
    const std::vector<std::string> drawn = DrawingOf(*original);
    std::unique_ptr<CArchiBase> copy = original->Clone();
    copy->BuildShape();
    original.reset();
    AccessorySymbol::ForgetReadSymbols();
    EXPECT_EQ(DrawingOf(*copy), drawn);
    // Built again, the copy reads its symbol afresh and draws the same.
    copy->BuildShape();
    EXPECT_EQ(DrawingOf(*copy), drawn);
}

INSTANTIATE_TEST_SUITE_P(Accessories, SharedSymbolCells,
                         testing::Values(AccessoryCase{"Fitting", [] { return NewAccessory<CFittingEx>(); },
                                                       kShippedDoor, 780, 120},
                                         AccessoryCase{"Fixture", [] { return NewAccessory<CFixtureEx>(); },
                                                       kShippedTatamiMat, 1820, 910}),
                         [](const testing::TestParamInfo<AccessoryCase>& info) { return info.param.name; });

} // namespace
