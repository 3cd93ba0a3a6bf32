#pragma once

// A size in device pixels.
struct CSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const CSize&) const = default;
};
