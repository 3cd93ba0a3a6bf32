/*
 * Builds and caches the generated drawings that benchmarks measure, and draws them into an image.
 * A lookup by size goes through entry(), which fills a missing drawing once, so callers that ask
 * before their timing loop keep that cost out of the figures. Benchmarks are plain functions
 * without arguments of their own, so they reach the cache through one global pointer, which has to
 * be installed before they run.
 */
#include "BenchPlans.h"

#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CQtDC.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {
BenchPlans* g_plans = nullptr;
}

// Members are destroyed in reverse order, so the generator, which was made from the document's
// plan, goes before the document.
struct BenchPlans::Entry {
    std::unique_ptr<CPlotDoc> document;
    std::unique_ptr<PlanGenerator> generator;
    std::map<std::string, std::filesystem::path> saved;
};

BenchPlans::BenchPlans(PlanWorkbench& workbench) : m_workbench(workbench) {}

// Defined here because destroying the map needs the complete Entry, which the header only
// declares.
BenchPlans::~BenchPlans() = default;

void BenchPlans::Install(BenchPlans* plans)
{
    g_plans = plans;
}

BenchPlans& BenchPlans::Get()
{
    if (!g_plans)
        throw std::logic_error("no benchmark plans installed");
    return *g_plans;
}

BenchPlans::Entry& BenchPlans::entry(int size)
{
    // A new size gets a null pointer in the map, which marks it as not yet built. Map nodes do not
    // move, so references handed out stay valid when other sizes are added.
    std::unique_ptr<Entry>& found = m_entries[size];
    if (!found) {
        found = std::make_unique<Entry>();
        found->document = m_workbench.NewDocument();
        found->generator = std::make_unique<PlanGenerator>(*found->document->GetPlan());
        found->generator->Generate(size);
        found->document->GetPlan()->m_SiteSize = PlanGenerator::Extent(size);
    }
    return *found;
}

CPlotDoc& BenchPlans::Document(int size)
{
    return *entry(size).document;
}

PlanGenerator& BenchPlans::Generator(int size)
{
    return *entry(size).generator;
}

std::filesystem::path BenchPlans::SavedFile(int size, const std::string& extension)
{
    Entry& found = entry(size);
    auto saved = found.saved.find(extension);
    if (saved != found.saved.end())
        return saved->second;
    // Size 4 with ".ZCG" gives "size4.ZCG", so sizes and formats do not overwrite each other.
    const std::filesystem::path path = m_workbench.File("size" + std::to_string(size) + extension);
    if (!found.document->OnSaveDocument(path.string()))
        throw std::runtime_error("cannot save " + path.string());
    found.saved[extension] = path;
    return path;
}

CStoryData& FirstStory(CPlan& plan)
{
    CStoryData* story = plan.GetHouse().GetStoryList()->FindByNumber(1);
    if (!story)
        throw std::runtime_error("the plan has no first story");
    return *story;
}

CViewTransform FittedView(CPlan& plan, int size, int width, int height)
{
    CViewTransform view;
    view.SetExtent(CVector2F(width, height));
    // Centred on the plan: keeping the origin would leave the plan above the image.
    view.ZoomWindow(CVector2F(0.0, 0.0), PlanGenerator::Extent(size), 0);
    view.Story = &FirstStory(plan);
    return view;
}

void RenderPlan(CPlan& plan, CViewTransform& view, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    const CPoint scroll = view.GetScrollPosition();
    // Moves the scroll position to the image's corner. DrawnWindow below stays in unshifted
    // coordinates: scroll (100, 50) with a 1920 × 1080 image gives 100 to 2020 across and 50 to
    // 1130 down.
    painter.translate(-scroll.x, -scroll.y);
    CQtDC dc(&painter);
    view.GridRelation = plan.GetScaleRelation();
    view.DrawnWindow = {scroll.x, scroll.y, scroll.x + image.width(), scroll.y + image.height()};
    plan.Draw(&dc, &view);
    view.DrawnWindow = CRect();
}

double MinimumOf(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}
