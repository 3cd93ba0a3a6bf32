/*
 * Supplies the model tests with light element classes and helpers that set and read outlines.
 * Rectangles, point lists and wall splitting all go through the vector form of SetOutline.
 * TestModelServices registers itself on construction and clears the registration on destruction,
 * so one must be alive while model code asks for default stories or dialogs.
 */
#include "ElementTestSupport.h"

#include "CTypedArray.h"
#include "ModelServices.h"

KV_IMPLEMENT_SERIAL(TestElement, CArchiBase, 3)
KV_IMPLEMENT_SERIAL(TestInvalidElement, CArchiBase, 3)
KV_IMPLEMENT_SERIAL(TFloor, CArchiBase, 3)
KV_IMPLEMENT_SERIAL(TestRoom, CArchiBase, 3)
KV_IMPLEMENT_SERIAL(TestWall, CArchiBase, 3)
KV_IMPLEMENT_SERIAL(TestPost, TestElement, 3)
KV_IMPLEMENT_SERIAL(TestText, TestElement, 3)
KV_IMPLEMENT_SERIAL(TestHouse, CArchiBaseEx, 3)

void SetOutline(CArchiBase& element, std::initializer_list<CVector2F> points)
{
    SetOutline(element, std::vector<CVector2F>(points));
}

void SetOutline(CArchiBase& element, const std::vector<CVector2F>& points)
{
    // SetPointArray takes pointers to non-const points, so the const input is copied first. The
    // loop binds by reference; a by-value variable would yield addresses that die with each pass.
    std::vector<CVector2F> copies(points);
    std::vector<CVector2F*> pointers;
    for (auto& point : copies)
        pointers.push_back(&point);
    element.SetPointArray(&pointers);
}

std::vector<CVector2F> OutlineOf(CArchiBase& element)
{
    return element.GetOutline()->Values();
}

void SetRectangle(CArchiBase& element, double x0, double y0, double x1, double y1)
{
    SetOutline(element, {CVector2F(x0, y0), CVector2F(x1, y0), CVector2F(x1, y1), CVector2F(x0, y1)});
}

bool TestRoom::IsAdjoinType(CArchiBase* element)
{
    int type = element->GetType();
    return type == kTypeRoom || type == kTypeWall || type == kTypePost || type == kTypeFitting;
}

void TestRoom::BuildPiecePolygons(CTypedArray& outlines)
{
    for (const auto& piece : pieces) {
        auto outline = std::make_unique<CPolylist2F>();
        for (const auto& point : piece)
            outline->AddPoint(point.x, point.y);
        outlines.Add(std::move(outline));
    }
}

// Cuts off the first segment, keeping the corner in both parts: for A, B, C the run gets A, B and
// this wall keeps B, C. The next call returns B, C and leaves only C, after which the result is
// null.
std::unique_ptr<CArchiBase> TestWall::CloneStraight()
{
    std::vector<CVector2F> points = m_pOutline->Values();
    if (points.size() < 2)
        return nullptr;
    auto run = std::make_unique<TestWall>(*this);
    SetOutline(*run, {points[0], points[1]});
    points.erase(points.begin());
    replaceOutlinePoints(points);
    return run;
}

bool TestWall::GetEndPoints(CVector2F& start, CVector2F& end)
{
    // On false both arguments keep their values. With more than two points, the end is still the
    // second one.
    if (m_pOutline->GetCount() < 2)
        return false;
    start = *m_pOutline->GetAt(0);
    end = *m_pOutline->GetAt(1);
    return true;
}

bool TestHouse::OnChildErased(CArchiBase* child)
{
    erasedChildren.push_back(child);
    return true;
}

CStoryData* TestHouse::AddStory(const std::string& name, int number)
{
    auto story = std::make_unique<CStoryData>();
    story->SetName(name);
    story->m_nNumber = number;
    return stories.Add(std::move(story));
}

TestModelServices::TestModelServices()
{
    ModelServices::Install(this);
}
TestModelServices::~TestModelServices()
{
    ModelServices::Install(nullptr);
}

const CStoryData* TestModelServices::GetDefaultStory(int index) const
{
    // The range is tested before the cast, since -1 as size_t would be a huge index.
    return index >= 0 && index < kDefaultStoryCount ? &stories[static_cast<size_t>(index)] : nullptr;
}

std::unique_ptr<CPropertyDlg> TestModelServices::CreateNoPropertyDlg()
{
    return std::make_unique<TestDialog>(CPropertyDlg::kNoPropertyTemplate);
}
