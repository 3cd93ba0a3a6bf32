#pragma once

#include "CVector2F.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The stretches along which two of the given walls lie over each other, as
// "x0,y0 - x1,y1" each; empty when no two do. `Wall` answers GetEndPoints.
template <class Wall> std::vector<std::string> OverlappingWallStretches(const std::vector<Wall*>& walls)
{
    std::vector<std::string> stretches;
    for (size_t i = 0; i < walls.size(); ++i) {
        CVector2F a, b;
        walls[i]->GetEndPoints(a, b);
        const double length = (b - a).Length();
        if (length < 1.0)
            continue;
        const CVector2F along = (b - a) / length;
        for (size_t j = i + 1; j < walls.size(); ++j) {
            CVector2F c, d;
            walls[j]->GetEndPoints(c, d);
            auto offLine = [&](const CVector2F& p) {
                const CVector2F q = p - a;
                return std::fabs(along.x * q.y - along.y * q.x) > 0.5;
            };
            if (offLine(c) || offLine(d))
                continue;
            const double s = (c - a).Dot(along);
            const double t = (d - a).Dot(along);
            const double from = std::max(0.0, std::min(s, t));
            const double to = std::min(length, std::max(s, t));
            if (to - from <= 0.5)
                continue;
            std::ostringstream text;
            const CVector2F p = a + along * from;
            const CVector2F q = a + along * to;
            text << p.x << "," << p.y << " - " << q.x << "," << q.y;
            stretches.push_back(text.str());
        }
    }
    return stretches;
}
