// Helpers for the geometry tests: random surfaces, seeded cases, coverage sinks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "raster/fastpath.h"
#include "raster/region.h"
#include "raster/span.h"
#include "raster/surface.h"

namespace geomtest {

inline const raster::Format kFormats[] = {raster::Format::Mono1, raster::Format::Index8,
                                          raster::Format::Xrgb32};

inline const char* format_name(raster::Format f) {
    switch (f) {
        case raster::Format::Mono1: return "Mono1";
        case raster::Format::Index8: return "Index8";
        case raster::Format::Xrgb32: return "Xrgb32";
    }
    return "?";
}

inline raster::Pixel random_pixel(std::mt19937& rng, raster::Format f) {
    switch (f) {
        case raster::Format::Mono1: return rng() & 1;
        case raster::Format::Index8: return rng() & 0xFF;
        case raster::Format::Xrgb32: return rng() & 0xFFFFFF;
    }
    return 0;
}

inline raster::Surface noise_surface(std::mt19937& rng, int w, int h, raster::Format f) {
    raster::Surface s(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set_pixel(x, y, random_pixel(rng, f));
    return s;
}

// First differing pixel, or false.
inline bool same_pixels(const raster::Surface& a, const raster::Surface& b, int* fx = nullptr,
                        int* fy = nullptr) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (fx) *fx = x;
                if (fy) *fy = y;
                return false;
            }
    return true;
}

// A few random rectangles (possibly outside the surface) as a clip region.
inline raster::Region random_clip(std::mt19937& rng, int w, int h) {
    raster::Region r;
    int n = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) {
        int x0 = static_cast<int>(rng() % (w + 20)) - 10, y0 = static_cast<int>(rng() % (h + 20)) - 10;
        int x1 = x0 + static_cast<int>(rng() % w), y1 = y0 + static_cast<int>(rng() % h);
        r.unite(raster::Rect{x0, y0, x1, y1});
    }
    return r;
}

// Counts how often each pixel is covered (detects double coverage).
class CoverSink final : public raster::SpanSink {
public:
    void spans(const raster::Span* s, size_t n) override {
        for (size_t i = 0; i < n; ++i)
            for (int x = s[i].x0; x < s[i].x1; ++x) ++hits[{s[i].y, x}];
    }
    bool covered(int x, int y) const { return hits.count({y, x}) != 0; }
    int max_hits() const {
        int m = 0;
        for (auto& [k, v] : hits) m = std::max(m, v);
        return m;
    }
    std::map<std::pair<int, int>, int> hits;  // (y, x) -> count
};

// Runs f with fast paths on or off, restoring the switch afterwards.
struct FastPaths {
    explicit FastPaths(bool on) : old(raster::fast_paths()) { raster::set_fast_paths(on); }
    ~FastPaths() { raster::set_fast_paths(old); }
    bool old;
};

}  // namespace geomtest
