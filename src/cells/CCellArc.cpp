/*
 * Turns a start and an end angle into a polygon outline and fits the cell's box to it. SetAngles
 * samples the arc on a circle of diameter 1, stretches the points over the unit box, and shrinks
 * and moves the cell so that the arc stays in place.
 */
#include "CCellArc.h"

#include "CArchive.h"
#include "CRecordLine.h"
#include "CellRecordText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* kRecordTag = "CellArc";

} // namespace

void CCellArc::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        CellRecordText::Write(archive, std::string(kRecordTag) + "\r\n\tStart\t" +
                                           CellRecordText::FormatDouble(Start) + "\r\n\tEnd\t" +
                                           CellRecordText::FormatDouble(End) + "\r\n");
        WritePolyRecord(archive);
        CellRecordText::Write(archive, std::string(kRecordTag) + "_end\r\n");
    } else {
        CellRecordText::ReadNumberLine(archive, Start);
        CellRecordText::ReadNumberLine(archive, End);
        // The polygon's reader expects its tag line to be consumed already, so it is taken here
        // and dropped.
        std::string tagLine;
        CellRecordText::ReadLine(archive, tagLine);
        ReadPolyRecord(archive);
    }
}

std::unique_ptr<CCell> CCellArc::Clone() const
{
    return std::make_unique<CCellArc>(*this);
}

void CCellArc::SetAngles(double start, double end, CVector2F* minOut, CVector2F* maxOut)
{
    if (!std::isfinite(start) || !std::isfinite(end))
        return;
    double sweep = end - start;
    // An end at or before the start runs on through 360: 270 to 90 sweeps 180 degrees, and equal
    // angles sweep 360.
    if (sweep <= 0.0)
        sweep = end + 360.0 - start;
    double step = sweep / (kPointCount - 1);

    Points.DeleteAll();
    Points.Reserve(kPointCount);
    std::vector<CVector2F> points;
    points.reserve(kPointCount);
    // The box starts inverted beyond the radius of 0.5, so the first point replaces both corners.
    CVector2F min(1.0, 1.0);
    CVector2F max(-1.0, -1.0);
    double angle = start;
    for (int i = 0; i < kPointCount; ++i, angle += step) {
        double radians = angle * std::numbers::pi / 180.0;
        points.emplace_back(0.5 * std::cos(radians), 0.5 * std::sin(radians));
        TakeInPoint(min, max, points.back());
    }

    // Stretch the points over the centred unit box and move the box onto the arc.
    double w = max.x - min.x;
    double h = max.y - min.y;
    CVector2F centre((min.x + max.x) / 2.0, (min.y + max.y) / 2.0);
    for (CVector2F& p : points) {
        p -= centre;
        if (w != 0.0)
            p.x /= w;
        if (h != 0.0)
            p.y /= h;
        Points.Add(p);
    }
    // The circle's size is kept before SetSize replaces it, because the origin shift needs it. For
    // 0 to 90 degrees in a free-size circle of 100, w and h are 0.5 and the centre is 0.25, so the
    // size becomes 50 and the origin moves by 25.
    CVector2F size = GetSize();
    SetSize({w * size.x, h * size.y}, 1);
    SetOrigin(GetOrigin() + CVector2F(centre.x * size.x, centre.y * size.y));

    if (minOut)
        *minOut = min;
    if (maxOut)
        *maxOut = max;
}
