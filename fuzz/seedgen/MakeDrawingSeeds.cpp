// Writes the seed drawings of the drawing and plan-record fuzz targets into the
// seeds folder given as the argument: small drawings made the way a user makes
// them (rooms drawn with the room tool, which builds the walls), one holding an
// element of every class a drawing may name, and a generated house of 60 rooms
// with doors, windows, fixtures, stairs, texts and lines, each as .ZCG and .ZCH.
#include "CArchiBase.h"
#include "CCompoundFile.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CRuntimeClass.h"
#include "CStoryEx.h"
#include "FuzzEnvironment.h"
#include "FuzzGui.h"
#include "LoadableElements.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void drawRooms(CPlan& plan)
{
    PlanGenerator rooms(plan);
    rooms.DrawRoom(1, "洋室", {0.0, 0.0}, {3640.0, 2730.0});
    rooms.DrawRoom(1, "和室", {3640.0, 0.0}, {7280.0, 2730.0});
    rooms.DrawRoom(1, "台所", {0.0, 2730.0}, {3640.0, 4550.0});
    rooms.DrawRoom(2, "洋室", {0.0, 0.0}, {3640.0, 2730.0});
}

// One element of every loadable class, placed by two points in the first room.
void addEveryElementClass(CPlan& plan)
{
    CStoryData* story = plan.GetHouse().FindStoryByNumber(1);
    for (const CRuntimeClass* runtimeClass : LoadableElementClasses()) {
        std::unique_ptr<CObject> object = runtimeClass->CreateObject();
        auto* element = dynamic_cast<CArchiBase*>(object.get());
        if (!element)
            continue;
        object.release();
        std::unique_ptr<CArchiBase> owned(element);
        owned->AddPoint(std::make_unique<CVector2F>(910.0, 910.0));
        owned->AddPoint(std::make_unique<CVector2F>(2730.0, 1820.0));
        owned->SetStory(story);
        CHouseEditor& history = plan.GetHistory();
        history.BeginStep("seed");
        CArchiBase* added = plan.GetHouse().AddChild(std::move(owned));
        added->BuildShape();
        added->AfterUpdate();
        history.Record(added, CObjectEntry::kCreated);
        history.EndStep();
    }
}

void save(PlanWorkbench& workbench, CPlotDoc& document, const fs::path& seeds, const std::string& name)
{
    for (const char* extension : {".ZCG", ".ZCH"}) {
        const fs::path folder = seeds / (std::string("drawing_") + (extension[3] == 'G' ? "zcg" : "zch"));
        fs::create_directories(folder);
        const fs::path file = folder / (name + extension);
        if (!document.OnSaveDocument(file.string()))
            throw std::runtime_error("cannot save " + file.string());
        if (!workbench.OpenDocument(file))
            throw std::runtime_error("cannot open again " + file.string());
    }
    // The plan records are the ".ZCG" file's "Contents" stream.
    const fs::path records = seeds / "plan_records";
    fs::create_directories(records);
    const CCompoundFile file = CCompoundFile::ReadFile((seeds / "drawing_zcg" / (name + ".ZCG")).string());
    std::ofstream(records / (name + ".contents"), std::ios::binary) << *file.FindStream("Contents");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_drawing_seeds <seeds folder>\n";
        return 2;
    }
    const fs::path seeds = fs::absolute(argv[1]);
    FuzzGui::EnsureApplication();
    try {
        PlanWorkbench workbench;
        {
            auto empty = workbench.NewDocument();
            save(workbench, *empty, seeds, "empty");
        }
        {
            auto rooms = workbench.NewDocument();
            drawRooms(*rooms->GetPlan());
            save(workbench, *rooms, seeds, "rooms");
            addEveryElementClass(*rooms->GetPlan());
            save(workbench, *rooms, seeds, "every_element");
        }
        {
            auto house = workbench.NewDocument();
            PlanGenerator(*house->GetPlan()).Generate(1);
            save(workbench, *house, seeds, "house");
        }
    } catch (const std::exception& error) {
        std::cerr << "make_drawing_seeds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
