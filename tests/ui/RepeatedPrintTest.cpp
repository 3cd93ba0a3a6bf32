#include "CDlgPrint.h"
#include "CDrawContext.h"
#include "CEnvData.h"
#include "CFontMapper.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlanPrinter.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CQtDC.h"
#include "CQtImageCanvas.h"
#include "CSketchBitmap.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "DrawingImage.h"
#include "EditToolRegistry.h"
#include "ImageCanvasFactory.h"
#include "ModalDialogs.h"
#include "OutputToolRegistry.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "ShellCommand.h"
#include "ToolMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Pages are compared at this resolution: a millimetre is about two pixels.
constexpr int kPageDpi = 50;
// Grey levels closer than this are the same ink; anti-aliased edges differ a little.
constexpr int kSameGrey = 64;
constexpr int kPrintCommand = 33155;
constexpr int kPreviewCommand = 33156;
constexpr int kAreaPrintCommand = 33186;
constexpr int kZoomIn = 32788;

// Answers the print dialog that opens next with OK, a print going to the PDF
// file. The background picture's box, where it is offered, is ticked or
// cleared as asked, or left as the dialog shows it.
void AnswerPrintDialog(const std::string& pdf, std::optional<bool> tickPicture = true)
{
    ModalDialogs::WhenModal<CDlgPrint>("print dialog", [pdf, tickPicture](CDlgPrint& dialog) {
        auto* picture = qobject_cast<QCheckBox*>(dialog.Control(CDlgPrint::kPicture));
        if (picture->isEnabled() && tickPicture)
            picture->setChecked(*tickPicture);
        if (!pdf.empty()) {
            qobject_cast<QCheckBox*>(dialog.Control(CDlgPrint::kPrintToFile))->setChecked(true);
            ModalDialogs::WhenModal<QFileDialog>("file dialog for the PDF", [pdf](QFileDialog& files) {
                ModalDialogs::ChooseFile(files, QString::fromStdString(pdf));
            });
        }
        dialog.accept();
    });
}

// Closes the print preview that opens next once it has drawn its page.
void ClosePreview()
{
    ModalDialogs::WhenModal<QPrintPreviewDialog>("print preview", [](QPrintPreviewDialog& preview) {
        preview.findChild<QPrintPreviewWidget*>()->updatePreview();
        preview.reject();
    });
}

// The page of a PDF file in grey levels.
QImage RenderedPage(const std::string& pdf)
{
    int status = 0;
    Shell::Output("pdftoppm -r " + std::to_string(kPageDpi) + " -gray -singlefile " + Shell::Quote(pdf) +
                      " " + Shell::Quote(pdf),
                  &status);
    if (status != 0) {
        ADD_FAILURE() << "no page was printed into " << pdf;
        return QImage();
    }
    return QImage(QString::fromStdString(pdf + ".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The number of pixels whose grey differs; every pixel when the sizes differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int y = 0; y < ga.height(); ++y)
        for (int x = 0; x < ga.width(); ++x)
            differing += std::abs(ga.constScanLine(y)[x] - gb.constScanLine(y)[x]) > kSameGrey ? 1 : 0;
    return differing;
}

// The box of the black ink of walls and texts (darker than the picture's bands).
QRect InkBox(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            if (grey.constScanLine(y)[x] < 60)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels of the picture's blue bands, grey levels between the walls' black and the rooms' fill.
int PicturePixels(const QImage& page)
{
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            count += page.constScanLine(y)[x] > 70 && page.constScanLine(y)[x] < 110 ? 1 : 0;
    return count;
}

double Aspect(const QRect& box)
{
    return box.height() > 0 ? double(box.width()) / box.height() : 0.0;
}

// A picture of coloured bands, written as a JPEG file.
void WritePicture(const std::string& path)
{
    QImage picture(240, 180, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((x / 30 + y / 30) % 2 == 0)
                picture.setPixel(x, y, qRgb(40, 90, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "JPG"));
}

// What a drawing window needs of Qt as the program sets it up: a measuring
// device for texts, off-screen canvases and the opened view's fitting.
class ProgramDrawingSetup {
public:
    ProgramDrawingSetup() : m_surface(1, 1, QImage::Format_RGB32), m_measuringDC(&m_surface)
    {
        CFontMapper::InstallSubstitutions();
        CDrawContext::Current().m_pMeasuringDC = &m_measuringDC;
        SetImageCanvasFactory([](int width, int height) -> std::unique_ptr<IImageCanvas> {
            return std::make_unique<CQtImageCanvas>(width, height);
        });
        CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
            return GetDrawingExtents(&view, low, high, false);
        });
        RegisterEditTools();
        RegisterOutputTools();
    }
    ~ProgramDrawingSetup()
    {
        CPlotView::SetDrawingExtentsFunction({});
        SetImageCanvasFactory(nullptr);
        CDrawContext::Current().m_pMeasuringDC = nullptr;
    }
    ProgramDrawingSetup(const ProgramDrawingSetup&) = delete;
    ProgramDrawingSetup& operator=(const ProgramDrawingSetup&) = delete;

private:
    QImage m_surface;
    CQtDC m_measuringDC;
};

struct Drawing {
    const char* name;
    bool picture; // the plan lies on a background picture
    std::function<void(PlanGenerator&, CStoryData&, CPlan&, const std::string& folder)> build;
};

void TwoRoomsAndADoor(PlanGenerator& generator, CStoryData& story, CPlan&, const std::string&)
{
    generator.DrawRoom(1, "洋室", {0, 0}, {3640, 2730});
    generator.DrawRoom(1, "洋室", {3640, 0}, {7280, 2730});
    generator.AddFittings(story);
}

void FourRooms(PlanGenerator& generator, CStoryData& story, CPlan&, const std::string&)
{
    generator.DrawRoom(1, "洋室", {0, 0}, {3640, 2730});
    generator.DrawRoom(1, "ＬＤＫ", {3640, 0}, {8190, 2730});
    generator.DrawRoom(1, "洋室", {0, 2730}, {3640, 6370});
    generator.DrawRoom(1, "洋室", {3640, 2730}, {8190, 6370});
    generator.AddFittings(story);
}

void LoneRoom(PlanGenerator& generator, CStoryData&, CPlan&, const std::string&)
{
    generator.DrawRoom(1, "洋室", {910, 910}, {4550, 3640});
}

void ThreeLdkWithTextAndCompass(PlanGenerator& generator, CStoryData& story, CPlan&, const std::string&)
{
    generator.GenerateThreeLdk();
    generator.AddText(story, {-1820, 8190}, "3LDK 南向き 角部屋", 450.0);
    generator.AddCompass(story, {8190, 5460}, {9100, 6370});
}

// Two rooms over a picture calibrated onto the grid from a slightly sheared placement.
void RoomsOnCalibratedPicture(PlanGenerator& generator, CStoryData& story, CPlan& plan,
                              const std::string& folder)
{
    TwoRoomsAndADoor(generator, story, plan, folder);
    const std::string path = folder + "/picture.jpg";
    WritePicture(path);
    CSketchBitmap& picture = plan.GetSketchBitmap();
    ASSERT_TRUE(picture.LoadImage(path));
    picture.SetCorners({-910, -910}, {8190, 3640});
    picture.SetVisible(true);
    picture.SetReferenceArrays({{0, 0}, {7280, 100}, {-100, 2730}}, {{0, 0}, {7280, 0}, {0, 2730}});
    picture.SetCalibrationPending(true);
    ASSERT_TRUE(picture.ApplyCalibration(0xFFFFFF));
}

class RepeatedPrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "pdftoppm is not installed";
        // Whole-plan images in BMP, so that two exports compare pixel by pixel.
        CEnvData& env = workbench.App().GetEnvData();
        env.ImageExtension = "BMP";
    }

    std::string File(const std::string& name) const { return workbench.File(name).string(); }

    // Prints the whole plan through the print command, as the menu does.
    QImage Print(CPlotDoc& drawing, CPlotView& view, const std::string& name,
                 std::optional<bool> tickPicture = true)
    {
        const std::string pdf = File(name + ".pdf");
        AnswerPrintDialog(pdf, tickPicture);
        drawing.SelectTool(&view, kPrintCommand);
        return RenderedPage(pdf);
    }

    void Preview(CPlotDoc& drawing, CPlotView& view)
    {
        AnswerPrintDialog("");
        ClosePreview();
        drawing.SelectTool(&view, kPreviewCommand);
    }

    // Prints the rectangle through the area print tool's two clicks.
    QImage AreaPrint(CPlotDoc& drawing, CPlotView& view, const CVector2F& first, const CVector2F& second,
                     const std::string& name)
    {
        const std::string pdf = File(name + ".pdf");
        drawing.SelectTool(&view, kAreaPrintCommand);
        AnswerPrintDialog(pdf);
        for (const CVector2F& corner : {first, second}) {
            CPoint device;
            view.GetTransform().WorldToDevice(corner, device);
            drawing.GetToolManager()->Dispatch(&view, ToolEvent::LeftDown, 0, device);
            drawing.GetToolManager()->Dispatch(&view, ToolEvent::LeftUp, 0, device);
        }
        return RenderedPage(pdf);
    }

    QImage ExportImage(CPlan& plan, IToolView* view, const std::string& name)
    {
        const std::string base = File(name);
        EXPECT_EQ(SaveDrawingImage(plan, view, base), DrawingImageResult::Written) << name;
        return QImage(QString::fromStdString(base + ".BMP"));
    }

    PlanWorkbench workbench;
    ProgramDrawingSetup setup;
};

} // namespace

// Each drawing printed three times in one program, with a preview and an area
// print (twice on one rectangle) between, after the drawings before it: every
// page is the first page, the area prints alike, and the page shows what the
// whole-plan image shows.
TEST_F(RepeatedPrintTest, EveryPrintGivesTheFirstPage)
{
    const Drawing drawings[] = {
        {"two rooms and a door", false, TwoRoomsAndADoor},
        {"four rooms", false, FourRooms},
        {"a lone room", false, LoneRoom},
        {"a 3LDK with a text and a compass", false, ThreeLdkWithTextAndCompass},
        {"rooms on a calibrated picture", true, RoomsOnCalibratedPicture},
    };
    int index = 0;
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        const std::string tag = "d" + std::to_string(index++);
        std::unique_ptr<CPlotDoc> drawing = workbench.NewDocument();
        CPlan& plan = *drawing->GetPlan();
        {
            PlanGenerator generator(plan);
            CStoryData* story = plan.GetHouse().GetStoryList()->FindByNumber(1);
            ASSERT_TRUE(story);
            d.build(generator, *story, plan, workbench.File("").string());
        }
        CPlotView view(*drawing);
        view.resize(640, 480);
        view.show();
        view.OnInitialUpdate();

        const QImage first = Print(*drawing, view, tag + "-print1");
        ASSERT_FALSE(first.isNull());
        const QRect ink = InkBox(first);
        ASSERT_TRUE(ink.isValid()) << "the plan is printed";
        EXPECT_TRUE(ink.left() > 0 && ink.top() > 0 && ink.right() < first.width() - 1 &&
                    ink.bottom() < first.height() - 1)
            << "the plan lies within the page";
        EXPECT_EQ(PicturePixels(first) > 1000, d.picture)
            << "the background picture is printed when it is ticked";
        EXPECT_EQ(DifferingPixels(Print(*drawing, view, tag + "-print2"), first), 0) << "second print";
        Preview(*drawing, view);
        EXPECT_EQ(DifferingPixels(Print(*drawing, view, tag + "-print3"), first), 0)
            << "print after a preview";

        CVector2F low, high;
        ASSERT_TRUE(GetDrawingExtents(&view, low, high, false));
        const CVector2F a = low + (high - low) * 0.1, b = low + (high - low) * 0.6;
        const QImage area = AreaPrint(*drawing, view, a, b, tag + "-area1");
        EXPECT_GT(DifferingPixels(area, first), 0) << "the area print shows the rectangle";
        EXPECT_EQ(DifferingPixels(AreaPrint(*drawing, view, a, b, tag + "-area2"), area), 0)
            << "the same rectangle again";
        EXPECT_EQ(DifferingPixels(Print(*drawing, view, tag + "-print4"), first), 0)
            << "a print after an area print shows the whole plan";

        const QImage image = ExportImage(plan, &view, tag + "-window");
        const QRect imageInk = InkBox(image);
        EXPECT_TRUE(imageInk.left() > 0 && imageInk.top() > 0 && imageInk.right() < image.width() - 1 &&
                    imageInk.bottom() < image.height() - 1)
            << "the plan and its texts lie whole within the image";
        EXPECT_NEAR(Aspect(imageInk), Aspect(ink), 0.05 * Aspect(ink)) << "the page shows the image's plan";
        EXPECT_EQ(DifferingPixels(ExportImage(plan, nullptr, tag + "-batch"), image), 0)
            << "the batch conversion's image is the window's";
        drawing->SelectTool(&view, kZoomIn);
        CPoint middle;
        view.GetTransform().WorldToDevice((low + high) / 2.0, middle);
        drawing->GetToolManager()->Dispatch(&view, ToolEvent::LeftDown, 0, middle);
        drawing->GetToolManager()->Dispatch(&view, ToolEvent::LeftUp, 0, middle);
        EXPECT_EQ(DifferingPixels(ExportImage(plan, &view, tag + "-zoomed"), image), 0)
            << "the image of a zoomed window is the same";
        EXPECT_EQ(DifferingPixels(Print(*drawing, view, tag + "-print5"), first), 0)
            << "a print of a zoomed window is the same";
    }
}

// The print dialog's picture box decides whether the background picture is
// printed, also when it is left as the last print of the view set it; a hidden
// picture is never printed.
TEST_F(RepeatedPrintTest, ThePictureIsPrintedWhenItsBoxIsTicked)
{
    std::unique_ptr<CPlotDoc> drawing = workbench.NewDocument();
    CPlan& plan = *drawing->GetPlan();
    {
        PlanGenerator generator(plan);
        CStoryData* story = plan.GetHouse().GetStoryList()->FindByNumber(1);
        ASSERT_TRUE(story);
        RoomsOnCalibratedPicture(generator, *story, plan, workbench.File("").string());
    }
    CPlotView view(*drawing);
    view.resize(640, 480);
    view.show();
    view.OnInitialUpdate();

    const struct {
        const char* what;
        bool shown;
        std::optional<bool> tick; // nothing: the box as the dialog shows it
        bool printed;
    } prints[] = {
        {"ticked", true, true, true},
        {"cleared", true, false, false},
        {"left cleared", true, std::nullopt, false},
        {"ticked again", true, true, true},
        {"left ticked", true, std::nullopt, true},
        {"hidden, the box left ticked", false, std::nullopt, false},
    };
    int index = 0;
    for (const auto& p : prints) {
        SCOPED_TRACE(p.what);
        plan.GetSketchBitmap().SetVisible(p.shown);
        const QImage page = Print(*drawing, view, "picture" + std::to_string(index++), p.tick);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(PicturePixels(page) > 1000, p.printed);
    }
}
