#pragma once

// The process-wide tolerances of the solid shape library. A loaded dump
// replaces them with its own values, and a dump writes them.
namespace ShapeTolerance {
inline constexpr double kDefaultBody = 1.0;
inline constexpr double kDefaultEdge = 0.01;
inline constexpr double kDefaultFace = 0.1;

inline double BNZERO = kDefaultBody; // bodies
inline double ENZERO = kDefaultEdge; // edges (only dumped and loaded)
inline double FNZERO = kDefaultFace; // faces

inline void Reset()
{
    BNZERO = kDefaultBody;
    ENZERO = kDefaultEdge;
    FNZERO = kDefaultFace;
}
} // namespace ShapeTolerance
