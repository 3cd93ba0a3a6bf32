/*
 * Checks a wall layout for tests and returns what it finds as texts, so an empty list means
 * nothing was found. Points are measured against a wall's unit direction: the dot product gives
 * the distance along it, the cross product the signed distance beside it. A wall shorter than 1
 * never serves as that direction, which also avoids dividing by zero.
 */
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
        // Starting after i takes each pair once and never compares a wall with itself.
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
            // Sorting s and t makes the other wall's direction irrelevant. With length 100, s =
            // 150 and t = 60, the stretch runs from 60 to 100.
            const double from = std::max(0.0, std::min(s, t));
            const double to = std::min(length, std::max(s, t));
            // Walls that only meet end to end give 0 here, and walls apart give a negative number.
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

// The wall ends that reach past their end point into no wall of the given
// ones, as "x,y" each. `Wall` answers GetEndPoints, GetThickness1/2 and has
// m_nStartExtension and m_nEndExtension.
template <class Wall> std::vector<std::string> WallEndsReachingIntoNothing(const std::vector<Wall*>& walls)
{
    // Tests a rectangle: the wall with its extensions lengthwise and its two thicknesses on either
    // side, widened by 0.5.
    auto holds = [](Wall* wall, const CVector2F& point) {
        CVector2F a, b;
        wall->GetEndPoints(a, b);
        const double length = (b - a).Length();
        if (length < 1.0)
            return false;
        const CVector2F along = (b - a) / length;
        const double at = (point - a).Dot(along);
        const CVector2F offset = point - a;
        const double left = along.x * offset.y - along.y * offset.x;
        return at > -wall->m_nStartExtension - 0.5 && at < length + wall->m_nEndExtension + 0.5 &&
               left < wall->GetThickness1() + 0.5 && left > -wall->GetThickness2() - 0.5;
    };
    std::vector<std::string> ends;
    for (Wall* wall : walls) {
        CVector2F a, b;
        wall->GetEndPoints(a, b);
        const double length = (b - a).Length();
        if (length < 1.0)
            continue;
        const CVector2F along = (b - a) / length;
        const struct {
            CVector2F joint, outwards;
            int reach;
        } both[] = {{a, along * -1.0, wall->m_nStartExtension}, {b, along, wall->m_nEndExtension}};
        for (const auto& end : both) {
            if (end.reach <= 1)
                continue;
            // The tip is taken 1 short of the full reach: an end at x = 100 reaching 60 to the
            // right is tested at 159.
            const CVector2F tip = end.joint + end.outwards * (end.reach - 1);
            bool held = false;
            // The wall itself is left out because its own extension would hold the tip.
            for (Wall* other : walls)
                held = held || (other != wall && holds(other, tip));
            if (!held) {
                std::ostringstream text;
                text << end.joint.x << "," << end.joint.y;
                ends.push_back(text.str());
            }
        }
    }
    return ends;
}
