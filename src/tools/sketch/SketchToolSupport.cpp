/*
 * Gives the picture tools their common access to the plan's picture, their rubber-band cells and
 * their size messages. The picture helpers go from view to plan to picture and do nothing, or
 * return null or false, when a link in that chain is null. A tool builds its band by calling
 * ClearedFeedback and then adding lines or boxes to the band it returns. The messages share one
 * exact number format, so a size just over the limit never looks equal to it.
 */
#include "SketchToolSupport.h"

#include "CActProc.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CImageBitmap.h"
#include "CPlan.h"
#include "CSketchBitmap.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "ImageLimits.h"

#include <cmath>
#include <string>

namespace SketchTool {

namespace {

// A count in the units of 万 (10 000), exact: "2000万", "1800.0001万". A
// count rounded to the limit would read as allowed.
std::string inTenThousands(uint64_t count)
{
    constexpr uint64_t kTenThousand = 10000;
    std::string text = std::to_string(count / kTenThousand);
    if (uint64_t rest = count % kTenThousand) {
        // Adding 10000 and dropping the first digit keeps the leading zeros: a rest of 1 becomes
        // "10001", then "0001".
        std::string decimals = std::to_string(rest + kTenThousand).substr(1);
        // Trailing zeros go, so "5000" becomes "5". The rest is not 0 here, so a digit to keep is
        // always found.
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text + "万";
}

// "5000×4000、2000万画素"
std::string sizeAndPixels(uint64_t width, uint64_t height)
{
    return std::to_string(width) + "×" + std::to_string(height) + "、" + inTenThousands(width * height) +
           "画素";
}

constexpr double kSamePoint = 0.1;

} // namespace

CSketchBitmap* PictureOf(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan ? &plan->GetSketchBitmap() : nullptr;
}

bool HasImage(IToolView* view)
{
    const CSketchBitmap* picture = PictureOf(view);
    return picture && picture->GetBitmap() && picture->GetBitmap()->HasBitmap();
}

void MarkModified(IToolView* view)
{
    if (CPlan* plan = view ? view->GetPlan() : nullptr)
        plan->SetModifiedFlag(true);
}

void SetShown(IToolView* view, bool shown)
{
    if (CSketchBitmap* picture = PictureOf(view))
        picture->SetVisible(shown);
    // Set even when there is no plan, so the view's copy follows the request in any case.
    if (view)
        view->GetTransform().PictureShown = shown ? 1 : 0;
}

bool IsSamePoint(const CVector2F& a, const CVector2F& b)
{
    // Each axis is compared by itself: points 0.09 apart on both axes are the same, although about
    // 0.13 apart in a straight line.
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

ToolMenu PictureMenu()
{
    return {ToolMenuItems::StepBack(), ToolMenuItems::ViewSubMenu()};
}

CCellCompo& ClearedFeedback(CActProc& tool)
{
    // The tool must already have its feedback, as the pointer is used unchecked. The caller gets
    // the tool's own band, not a copy.
    CCellCompo& band = *tool.GetFeedback();
    ResetFeedback(band);
    return band;
}

void AddLine(CCellCompo& band, const CVector2F& a, const CVector2F& b)
{
    band.AddChild(MakeXorLine(a, b));
}

void AddBox(CCellCompo& band, const CVector2F& a, const CVector2F& b)
{
    band.AddChild(MakeXorBox(a, b));
}

std::string PictureTooLargeMessage(uint64_t width, uint64_t height)
{
    return "画像が大きすぎます（" + sizeAndPixels(width, height) + "。読み込めるのは" +
           inTenThousands(kMaxPicturePixels) + "画素まで）。";
}

std::string CalibratedPictureTooLargeMessage(uint64_t width, uint64_t height)
{
    // The most pixels of 24-bit rows within the buffer limit, rounded down.
    constexpr uint64_t kMostWarpedPixels = kMaxImageBytes / 3 / 10000 * 10000;
    // Integer division from left to right does the rounding: a limit of 100000000 bytes would give
    // 33333333 pixels, cut to 33330000 and shown as "3333万" without decimals.
    return "補正した下絵が大きすぎます（" + sizeAndPixels(width, height) + "。補正できるのは約" +
           inTenThousands(kMostWarpedPixels) + "画素まで）。グリッド上の点を指定し直してください。";
}

} // namespace SketchTool
