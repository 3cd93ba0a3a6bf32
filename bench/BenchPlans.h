#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPlan;
class CPlotDoc;
class CStoryData;
class CViewTransform;
class PlanGenerator;
class PlanWorkbench;
class QImage;

// The application the benchmarks run in and the generated drawings they
// measure, made once per size on first use and kept for the whole run.
class BenchPlans {
public:
    explicit BenchPlans(PlanWorkbench& workbench);
    ~BenchPlans();

    static void Install(BenchPlans* plans);
    static BenchPlans& Get();

    PlanWorkbench& Workbench() { return m_workbench; }
    CPlotDoc& Document(int size);
    // The generator that filled the drawing; it places further rooms with the room tool.
    PlanGenerator& Generator(int size);
    // The drawing saved under the file name extension, made on first use.
    std::filesystem::path SavedFile(int size, const std::string& extension);

private:
    struct Entry;
    Entry& entry(int size);

    PlanWorkbench& m_workbench;
    std::map<int, std::unique_ptr<Entry>> m_entries;
};

// The first story of the plan.
CStoryData& FirstStory(CPlan& plan);
// The view of the whole plan on the first story, as the window shows it after
// opening: the plan's extent fitted into the image.
CViewTransform FittedView(CPlan& plan, int size, int width, int height);
// Draws the plan as the window paints it: white, then the house through the view.
void RenderPlan(CPlan& plan, CViewTransform& view, QImage& image);
// The smallest of the repetitions' times: on a shared machine the figure
// least disturbed by other work.
double MinimumOf(const std::vector<double>& values);
