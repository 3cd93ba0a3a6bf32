// Writes the seeds our own code makes into the seeds folder given as the
// argument: small drawings made the way a user makes them (rooms drawn with the
// room tool, which builds the walls), one holding an element of every class a
// drawing may name, each as .ZCG, .ZCH and plan records; a generated house of
// 60 rooms with doors, windows, fixtures, stairs, texts and lines, as .ZCH only
// (its plain form is too large to fuzz well); a drawing traced over a
// background picture named "sketch.bmp" (the drawing targets keep pictures of
// that name in their program folder); a dump of two solid prisms; and what a
// first start of the program leaves: its registry file (env_data) and the
// default initial-settings file (initial_file).
// With a second argument, the regressions folder, it writes there the drawing
// of a wall and a line reaching far beyond any device (drawing_zcg/far_figures.ZCG).
#include "Body3F.h"
#include "CArchiBase.h"
#include "CCompoundFile.h"
#include "CDrawLine.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CRuntimeClass.h"
#include "CSketchBitmap.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "Field3F.h"
#include "FuzzEnvironment.h"
#include "FuzzGui.h"
#include "LoadableElements.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "TempDir.h"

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

// A wall and a line from the plan's origin to 10^13 mm to the left: drawn,
// both reach the end of the device's integer range.
void addFarFigures(CPlan& plan)
{
    CStoryData* story = plan.GetHouse().FindStoryByNumber(1);
    const CVector2F far(-1e13, 0.0), near(3640.0, 0.0);
    auto wall = std::make_unique<CWallEx>();
    wall->AddPoint(std::make_unique<CVector2F>(far));
    wall->AddPoint(std::make_unique<CVector2F>(near));
    wall->SetThicknesses(60, 60);
    auto line = std::make_unique<CDrawLine>();
    line->AddPoint(std::make_unique<CVector2F>(far + CVector2F(0.0, 910.0)));
    line->AddPoint(std::make_unique<CVector2F>(near + CVector2F(0.0, 910.0)));
    std::unique_ptr<CArchiBase> elements[] = {std::move(wall), std::move(line)};
    for (std::unique_ptr<CArchiBase>& element : elements) {
        element->SetStory(story);
        CArchiBase* added = plan.GetHouse().AddChild(std::move(element));
        added->BuildShape();
        added->AfterUpdate();
    }
}

void saveAs(PlanWorkbench& workbench, CPlotDoc& document, const fs::path& seeds, const std::string& name,
            std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions) {
        const fs::path folder = seeds / (std::string("drawing_") + (extension[3] == 'G' ? "zcg" : "zch"));
        fs::create_directories(folder);
        const fs::path file = folder / (name + extension);
        if (!document.OnSaveDocument(file.string()))
            throw std::runtime_error("cannot save " + file.string());
        if (!workbench.OpenDocument(file))
            throw std::runtime_error("cannot open again " + file.string());
    }
}

void save(PlanWorkbench& workbench, CPlotDoc& document, const fs::path& seeds, const std::string& name)
{
    saveAs(workbench, document, seeds, name, {".ZCG", ".ZCH"});
    // The plan records are the ".ZCG" file's "Contents" stream.
    const fs::path records = seeds / "plan_records";
    fs::create_directories(records);
    const CCompoundFile file = CCompoundFile::ReadFile((seeds / "drawing_zcg" / (name + ".ZCG")).string());
    std::ofstream(records / (name + ".contents"), std::ios::binary) << *file.FindStream("Contents");
}

// The rooms over a picture that covers them, as a user traces a scanned plan.
void addBackgroundPicture(CPlan& plan, const fs::path& seeds, const TempDir& scratch)
{
    const fs::path picture = scratch.file("sketch.bmp");
    fs::copy_file(seeds / "picture_bmp" / "rgb24.bmp", picture, fs::copy_options::overwrite_existing);
    CSketchBitmap& sketch = plan.GetSketchBitmap();
    if (!sketch.LoadImage(picture.string()) || !sketch.SetCorners({0.0, 0.0}, {7280.0, 4550.0}))
        throw std::runtime_error("cannot load the background picture");
    sketch.SetVisible(true);
}

void copySeed(const fs::path& from, const fs::path& folder, const std::string& name)
{
    fs::create_directories(folder);
    fs::copy_file(from, folder / name, fs::copy_options::overwrite_existing);
}

// A first start in a fresh home, ended as the program ends, which saves the settings.
void writeFirstStartSeeds(const fs::path& seeds)
{
    TempDir home;
    {
        PlanWorkbench firstStart(home.path());
        firstStart.App().State().saveSettingsAtExit = true;
    }
    copySeed(home.file("registry.txt"), seeds / "env_data", "first_start.txt");
    copySeed(home.path() / "user" / "INITIAL_FILE" / "Kalvento.ini", seeds / "initial_file", "Kalvento.ini");
}

void writeShapeDump(const fs::path& seeds)
{
    Field3F field;
    for (double x : {0.0, 500.0}) {
        std::vector<Face3F*> faces;
        std::vector<Edge3F*> edges;
        if (!field.CreateBody()->CreateOpper({{x, 0.0}, {x + 100.0, 0.0}, {x + 100.0, 100.0}}, 50.0, faces,
                                             edges))
            throw std::runtime_error("cannot make a prism");
    }
    fs::create_directories(seeds / "shape_dump");
    std::FILE* file = std::fopen((seeds / "shape_dump" / "two_prisms.txt").c_str(), "w");
    if (!file || !field.Dump(file))
        throw std::runtime_error("cannot write the shape dump");
    std::fclose(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_drawing_seeds <seeds folder> [regressions folder]\n";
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
            TempDir scratch;
            auto traced = workbench.NewDocument();
            drawRooms(*traced->GetPlan());
            addBackgroundPicture(*traced->GetPlan(), seeds, scratch);
            saveAs(workbench, *traced, seeds, "traced", {".ZCG", ".ZCH"});
        }
        {
            auto house = workbench.NewDocument();
            PlanGenerator(*house->GetPlan()).Generate(1);
            saveAs(workbench, *house, seeds, "house", {".ZCH"});
        }
        writeShapeDump(seeds);
        writeFirstStartSeeds(seeds);
        if (argc == 3) {
            auto far = workbench.NewDocument();
            addFarFigures(*far->GetPlan());
            saveAs(workbench, *far, fs::absolute(argv[2]), "far_figures", {".ZCG"});
        }
    } catch (const std::exception& error) {
        std::cerr << "make_drawing_seeds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
