/*
 * Renders the plan, or a rectangle of it, on an off-screen canvas and writes it as BMP or JPEG.
 * The interactive route through ExportPlanImage and the silent one through SaveImage both set
 * m_path and then meet in writeImage. There the settings go into members and setupHeaders fills
 * the two headers before RenderToFile runs, because RenderToFile takes its canvas size, target
 * size and pixel density from them. ExportedPlanState changes the plan's display switches only
 * while it is being drawn.
 */
#include "CFilePlaneSaveProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CEnvData.h"
#include "CImageBitmap.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CSketchBitmap.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "IImageCanvas.h"
#include "IToolDialogs.h"
#include "IToolDocument.h"
#include "IToolView.h"
#include "ImageExportFolder.h"
#include "MessageBox.h"
#include "PlanImageLayout.h"
#include "TextCase.h"
#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_DYNCREATE(CFilePlaneSaveProc, CActProc)

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The plan's display switches an export changes, put back when it ends
// (the stories below and above included, which stay as the user had them).
class ExportedPlanState {
public:
    ExportedPlanState(CPlan& plan, int compass)
        : m_plan(plan), m_compass(plan.m_DispData.DisplayCompass),
          m_lowFloor(plan.m_DispData.DisplayLowFloor), m_upFloor(plan.m_DispData.DisplayUpFloor)
    {
        plan.m_DispData.DisplayCompass = compass;
        plan.m_DispData.DisplayLowFloor = 0;
        plan.m_DispData.DisplayUpFloor = 0;
        plan.m_bNoPicture = 1;
        plan.m_bNoGuides = 1;
    }
    // Runs at the end of the drawing block, on every way out of it, so the window's next paint
    // sees the user's compass and neighbouring stories again.
    ~ExportedPlanState()
    {
        m_plan.m_bNoPicture = 0;
        m_plan.m_bNoGuides = 0;
        m_plan.m_DispData.DisplayCompass = m_compass;
        m_plan.m_DispData.DisplayLowFloor = m_lowFloor;
        m_plan.m_DispData.DisplayUpFloor = m_upFloor;
    }
    // A copy would put the switches back a second time, possibly in the middle of another export.
    ExportedPlanState(const ExportedPlanState&) = delete;
    ExportedPlanState& operator=(const ExportedPlanState&) = delete;

private:
    CPlan& m_plan;
    int m_compass;
    int m_lowFloor;
    int m_upFloor;
};

bool endsWithBmp(const std::string& path)
{
    // The length test comes first because size() - 4 would wrap around for a shorter path.
    // "PLAN.BMP" matches as well as "plan.bmp".
    return path.size() >= 4 && TextCase::ToLowerAscii(path.substr(path.size() - 4)) == ".bmp";
}

// The rectangle's corners on the canvas, whole pixels.
CRect deviceRectOf(const CViewTransform& transform, const CVector2F& low, const CVector2F& high)
{
    CPoint a, b;
    transform.WorldToDevice(low, a);
    transform.WorldToDevice(high, b);
    // Sorting each axis keeps left <= right and top <= bottom whichever way the mapping turns the
    // axes.
    return CRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

ImageSettings CFilePlaneSaveProc::CurrentSettings()
{
    CPlotApp* app = GetPlotApp();
    if (!app) {
        ImageSettings defaults;
        defaults.antialias = 1;
        defaults.dpi = 72;
        defaults.pixels = 350;
        defaults.format = "JPG";
        defaults.square = 1;
        defaults.compass = 1;
        return defaults;
    }
    return ImageSettings::FromEnv(app->GetEnvData());
}

std::string CFilePlaneSaveProc::GetPrompt(int step)
{
    // Step 1 is reached through NextStep in ExportPlanImage, just before the settings page opens.
    switch (step) {
    case 0:
        return "ファイル名を指定してください。";
    case 1:
        return "必要な項目を設定してください。";
    default:
        return {};
    }
}

int CFilePlaneSaveProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    // The whole export happens inside Start, so the tool ends at once and has no use for later
    // events. An empty drawing ends it without a dialog.
    if (message != ToolEvent::Start)
        return kNotHandled;
    CVector2F low, high;
    if (view && GetDrawingExtents(view, low, high, true))
        ExportPlanImage(view, low, high, false);
    return kEndToSelect;
}

void CFilePlaneSaveProc::ExportPlanImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                                         bool showSettingsPage)
{
    ImageSettings settings = CurrentSettings();
    if (CActProcManager* manager = GetManager(); manager && manager->GetSelection())
        manager->GetSelection()->DeselectAll();
    view->Invalidate();

    IToolDialogs* dialogs = GetToolDialogs();
    const std::string folder = ImageExportFolder(settings.folder);
    // The dialog fills m_path, which writeImage uses later; a cancelled dialog leaves before
    // anything is rendered.
    if (!dialogs || !dialogs->ChooseImageFile(settings.format, view->GetDocumentFileTitle(), folder, m_path))
        return;
    // Only the settings page asks for something; the message that follows asks for nothing.
    if (showSettingsPage) {
        NextStep();
        // The page works on the same settings object that the size check and the writing use
        // below.
        const bool accepted = dialogs->RunImageSetupPage(settings);
        // Done before the answer is tested, so the prompt is replaced on cancel too.
        writePane(GetPromptPane(), {});
        if (!accepted)
            return;
    }
    if (const std::string refusal = sizeRefusal(first, second, settings); !refusal.empty()) {
        KvMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const bool written = writeImage(view, first, second, settings);
    KvMessageBox(written ? kSavedMessage : kWriteFailedMessage, MB_OK);
}

bool CFilePlaneSaveProc::SaveImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                                   const std::string& basePath)
{
    const ImageSettings settings = CurrentSettings();
    // The configured format becomes the extension, and the extension in turn decides the encoder
    // in RenderToFile: "JPG" gives "name.JPG", which is written as JPEG.
    m_path = basePath + "." + settings.format;
    const bool written = writeImage(view, first, second, settings);
    // The view may be null here: writeImage has then already returned false. The repaint is
    // requested after a failure as well.
    if (view)
        view->Invalidate();
    return written;
}

std::string CFilePlaneSaveProc::sizeRefusal(const CVector2F& first, const CVector2F& second,
                                            const ImageSettings& settings)
{
    PlanImageLayout layout;
    if (PlanImageLayout::Compute(first, second, settings, layout))
        return {};
    // Only a smaller size that would work is worth reporting. If 5000 pixels fail and 3000 is the
    // largest possible, the text names both; if the result is 0 or not below 5000, the size is not
    // the obstacle and the caller goes on to writeImage, whose failure gives the general message.
    const int largest = PlanImageLayout::LargestPixels(first, second, settings);
    if (largest <= 0 || largest >= settings.pixels)
        return {};
    return "保存サイズが大きすぎます（" + std::to_string(settings.pixels) + " pixel。この範囲を" +
           (settings.antialias ? "アンチエイリアス処理で" : "") + "保存できるのは " +
           std::to_string(largest) + " pixel まで）。";
}

bool CFilePlaneSaveProc::writeImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                                    const ImageSettings& settings)
{
    m_nGridMode = settings.gridLines;
    m_nCompass = settings.compass;
    m_nJpegQuality = settings.jpegQuality;
    m_nDpi = settings.dpi;
    m_nAntialias = settings.antialias;
    PlanImageLayout layout;
    if (!view || !PlanImageLayout::Compute(first, second, settings, layout))
        return false;
    setupHeaders(layout, settings);
    CViewTransform& transform = view->GetTransform();
    // Has to be set before RenderToFile, which draws through a copy of this transform. Afterwards
    // the switch takes the application's view option, on failure as well as on success.
    transform.ColourSwitch = settings.monochrome;
    const bool written = RenderToFile(view, m_path, layout.low, layout.high);
    transform.ColourSwitch = applicationViewOption();
    return written;
}

void CFilePlaneSaveProc::setupHeaders(const PlanImageLayout& layout, const ImageSettings& settings)
{
    const int bitCount = settings.monochrome ? 1 : 24;
    // The render header describes the canvas that is drawn on, the final header the image that is
    // asked for; the layout may give them different sizes and densities.
    SetupBitmapHeader(m_renderHeader, layout.canvasWidth, layout.canvasHeight, bitCount, layout.canvasDpi);
    SetupBitmapHeader(m_finalHeader, layout.width, layout.height, bitCount, settings.dpi);
}

int CFilePlaneSaveProc::applicationViewOption() const
{
    CActProcManager* manager = GetManager();
    IToolDocument* document = manager ? manager->GetDocument() : nullptr;
    return document ? document->GetViewOption() : 0;
}

void CFilePlaneSaveProc::SetupBitmapHeader(BitmapHeaderBlock& header, int width, int height, int bitCount,
                                           int dpi)
{
    constexpr uint32_t kHeadersSize = 54;
    header = BitmapHeaderBlock();
    header.width = width;
    header.height = height;
    header.bitCount = bitCount;
    // Rows are padded to whole 4-byte units: 350 pixels at 24 bits are 8400 bits, (8400 + 31) / 32
    // = 263 units, so 1052 bytes; at 1 bit they take 44. The product is formed in 64 bits and
    // narrowed only at the end.
    header.imageSize = static_cast<uint32_t>((static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4 *
                                             static_cast<uint64_t>(height));
    // Whole pels per metre, rounded down to a multiple of 4: 72 dpi gives 2832.
    header.pelsPerMetre = static_cast<int>(std::trunc(dpi * 1000 / kMillimetresPerInch)) / 4 * 4;
    // Palette images carry 4 bytes per colour between the headers and the pixels. One bit per
    // pixel gives 2 colours, black then white, and a pixel offset of 54 + 8 = 62.
    if (bitCount <= 8) {
        header.coloursUsed = 1u << bitCount;
        header.colourTable.assign(header.coloursUsed, 0x000000);
        header.colourTable.back() = 0xFFFFFF;
        header.pixelOffset = kHeadersSize + 4 * header.coloursUsed;
    } else {
        header.pixelOffset = kHeadersSize;
    }
    header.fileSize = header.imageSize + header.pixelOffset;
}

bool CFilePlaneSaveProc::RenderToFile(IToolView* view, const std::string& path, const CVector2F& low,
                                      const CVector2F& high)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan)
        return false;
    std::unique_ptr<IImageCanvas> canvas =
        view->CreateImageCanvas(m_renderHeader.width, m_renderHeader.height);
    if (!canvas)
        return false;
    {
        // The view's own mapping stays as it is: the canvas is drawn through a copy.
        CViewTransform transform(view->GetTransform());
        // Only grid mode 1 sets the flag; other values leave it 0.
        transform.OutputFlag = m_nGridMode == 1 ? 1 : 0;
        // Rooms over a shown picture are hatched whichever road the image takes.
        transform.PictureShown = plan->GetSketchBitmap().IsVisible() ? 1 : 0;
        transform.GridRelation = plan->GetScaleRelation();
        transform.SetScrollPosition({0, 0});
        transform.SetExtent(CVector2F(m_renderHeader.width, m_renderHeader.height));
        // FitRect depends on the scroll position and extent set just above, and deviceRectOf needs
        // the finished mapping, so this order must stay.
        transform.FitRect(low, high);
        canvas->ClipTo(deviceRectOf(transform, low, high));
        // Must be built before Draw and destroyed after it; the enclosing block ends its life
        // before the file is encoded.
        ExportedPlanState state(*plan, m_nCompass);
        plan->Draw(&canvas->GetDC(), &transform);
    }
    CImageBitmap image;
    // The canvas gives up its rows to the image here, so drawing has to be complete. A failed
    // Attach ends the export before any file is written.
    if (!image.Attach(m_renderHeader.width, m_renderHeader.height, canvas->TakeRows()))
        return false;
    image.SetDpi(m_nDpi);
    image.SetReduce(m_nAntialias != 0);
    image.SetTargetSize(m_finalHeader.width, m_finalHeader.height);
    // With antialiasing the file states the density of the final image, otherwise that of the
    // canvas itself.
    const int pelsPerMetre = m_nAntialias ? m_finalHeader.pelsPerMetre : m_renderHeader.pelsPerMetre;
    if (endsWithBmp(path))
        return image.SaveBmp(path, pelsPerMetre);
    return image.SaveJpeg(path, pelsPerMetre, m_nJpegQuality, 1);
}
