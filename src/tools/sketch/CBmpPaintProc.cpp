/*
 * Loads a picture file when the command starts, then lays the picture into a rectangle given by
 * two clicks. The first click hides the picture and fixes one corner; until the second click a box
 * of the picture's proportions follows the cursor. The second click sets the corners and shows the
 * picture. Stepping back or pressing Escape between the clicks restores the visibility from before
 * the first click, but the newly loaded image stays.
 */
#include "CBmpPaintProc.h"

#include "BoundedFile.h"
#include "CSketchBitmap.h"
#include "FileSizeLimits.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ImageLimits.h"
#include "MessageBox.h"
#include "SketchToolSupport.h"
#include "TextCase.h"
#include "ToolMessages.h"

#include <cmath>
#include <optional>

KV_IMPLEMENT_DYNCREATE(CBmpPaintProc, CActProc)

using namespace SketchTool;

namespace {

constexpr const char* kTiffFailed = "ＴＩＦＦファイルの読み込みに失敗しました。";
constexpr const char* kBitmapFailed = "ビットマップファイルの読み込みに失敗しました。";

// Only the four letters ".tif" choose the TIFF reader: "a.tiff" goes to the
// BMP/JPEG reader.
bool isTiffPath(const std::string& path)
{
    // The length test comes first, as substr would otherwise be given a wrapped-around position
    // for a shorter path.
    return path.size() >= 4 && TextCase::ToLowerAscii(path.substr(path.size() - 4)) == ".tif";
}

bool readPicture(CSketchBitmap& picture, const std::string& path)
{
    return isTiffPath(path) ? picture.LoadTif(path) : picture.LoadImage(path);
}

// The file is examined against the byte limit before a reader opens it. After a failed read, a
// recorded size refusal gets the message with the dimensions; otherwise the message names the kind
// of file.
bool loadPicture(CSketchBitmap& picture, const std::string& path)
{
    const std::string refusal = BoundedFile::RefusalMessage(
        path, BoundedFile::Examine(path, kMaxPictureFileBytes), kMaxPictureFileBytes);
    if (!refusal.empty()) {
        KvMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    TakeRefusedPictureSize(); // an earlier read's refusal is not this file's
    if (readPicture(picture, path))
        return true;
    if (const std::optional<PictureSize> refused = TakeRefusedPictureSize())
        KvMessageBox(PictureTooLargeMessage(refused->width, refused->height), MB_OK | MB_ICONEXCLAMATION);
    else
        KvMessageBox(isTiffPath(path) ? kTiffFailed : kBitmapFailed, MB_OK);
    return false;
}

} // namespace

CBmpPaintProc::CBmpPaintProc()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0))
{
}

CBmpPaintProc::~CBmpPaintProc() = default;

std::string CBmpPaintProc::GetPrompt(int step)
{
    switch (step) {
    case 0:
        return "矩形の一つ目の頂点を指定してください。";
    case 1:
        return "矩形の二つ目の頂点を指定してください。";
    default:
        return {};
    }
}

// First corner (0, 0), cursor (400, -10) and aspect 2 give width 400, height 200 and the corner
// (400, -200). An aspect that is zero, negative or not finite gives a square. A cursor level with
// the first corner counts as above it.
CVector2F CBmpPaintProc::ProportionalCorner(const CVector2F& first, const CVector2F& cursor, double aspect)
{
    const double width = std::fabs(cursor.x - first.x);
    const double height = aspect > 0.0 && std::isfinite(aspect) ? width / aspect : width;
    return {cursor.x, cursor.y - first.y >= 0.0 ? first.y + height : first.y - height};
}

int CBmpPaintProc::AdvanceStep(IToolView*, unsigned)
{
    if (GetStep() == 0 || GetStep() == 1)
        NextStep();
    return GetStep();
}

void CBmpPaintProc::MakeFeedback()
{
    AddBox(ClearedFeedback(*this), *m_pFirst, *m_pSecond);
}

bool CBmpPaintProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(PictureMenu(), clientPoint);
    return true;
}

int CBmpPaintProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        return onStart(view);
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::MouseMove:
        // Before the first click there is no corner to stretch a box from.
        if (GetStep() == 1)
            followCursor(view, point);
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        if (GetStep() == 1)
            backToFirstCorner(view);
        return 0;
    default:
        return 0;
    }
}

int CBmpPaintProc::onStart(IToolView* view)
{
    CSketchBitmap* picture = PictureOf(view);
    IToolDialogs* dialogs = GetToolDialogs();
    std::string path;
    // A cancelled dialog ends the command before the picture is touched.
    if (!picture || !dialogs || !dialogs->ChoosePictureFile(path))
        return kEnd;
    if (!loadPicture(*picture, path))
        return kEnd;
    // The new image already lies in the old rectangle: the drawing has changed
    // even when the user goes no further.
    MarkModified(view);
    view->Invalidate();
    ResetStep();
    return 0;
}

int CBmpPaintProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    CSketchBitmap* picture = PictureOf(view);
    if (!picture)
        return kEnd;
    if (GetStep() == 0) {
        // Remembered before hiding, so that backToFirstCorner can put it back.
        m_wasShown = picture->IsVisible();
        picture->SetVisible(false);
        *m_pFirst = point;
        *m_pSecond = point;
        SetFeedbackShown(false);
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    // Keeps the code below, which relies on the first corner, to the second click.
    if (GetStep() != 1)
        return 0;
    // Computed from the click itself, so the result does not depend on a mouse move having come
    // before it.
    const CVector2F second = ProportionalCorner(*m_pFirst, point, picture->GetAspect());
    // A click straight above or below the first corner gives no rectangle; the
    // tool waits for another one.
    if (!picture->SetCorners(*m_pFirst, second))
        return 0;
    *m_pSecond = second;
    EraseFeedback(view);
    SetShown(view, true);
    // The grid goes in front of the new picture.
    view->GetTransform().PictureInFront = 0;
    view->ToggleViewFlag();
    MarkModified(view);
    view->Invalidate();
    return kEnd;
}

int CBmpPaintProc::onKey(IToolView* view, unsigned key)
{
    if (key == kBackspace && view)
        view->SendCommand(ToolMenuItems::kStepBack);
    if (key != kEscape)
        return 0;
    // Escape at step 0 has nothing to restore, because the picture is hidden by the first click
    // and not earlier.
    if (GetStep() == 1)
        backToFirstCorner(view);
    return kEnd;
}

void CBmpPaintProc::followCursor(IToolView* view, const CVector2F& point)
{
    const CSketchBitmap* picture = PictureOf(view);
    if (!picture)
        return;
    // The old box is erased before the corner changes, since MakeFeedback rebuilds the feedback
    // from the new one.
    EraseFeedback(view);
    *m_pSecond = ProportionalCorner(*m_pFirst, point, picture->GetAspect());
    MakeFeedback();
    ShowBuiltFeedback(view);
}

// The first click hid the picture; going back before it shows it as it was.
void CBmpPaintProc::backToFirstCorner(IToolView* view)
{
    EraseFeedback(view);
    if (CSketchBitmap* picture = PictureOf(view))
        picture->SetVisible(m_wasShown);
    ResetStep();
}
