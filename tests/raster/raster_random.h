// Seeded random surfaces, patterns and clip regions for the tests that
// compare fast paths with the references.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "raster/color.h"
#include "raster/fastpath.h"
#include "raster/pattern.h"
#include "raster/region.h"
#include "raster/surface.h"

namespace rt {

using namespace raster;

// Produces reproducible test inputs from one seeded engine and reports where two surfaces differ.
// The generators take the engine by reference and advance it, so a seed stands for a case only
// while the order of the draws stays the same; an extra draw changes everything after it. Pixel
// values are cut to the bits of the format and, on request, to a subset of planes, which the
// surface and pattern generators pass down. A test draws its inputs, runs two implementations on
// equal surfaces and expects diff to return an empty string.
struct Rng {
    std::mt19937 g;
    explicit Rng(uint32_t seed) : g(seed) {}
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }  // inclusive
    bool chance(int percent) { return in(0, 99) < percent; }
    uint32_t bits() { return g(); }
};

inline Format random_format(Rng& r) { return static_cast<Format>(r.in(0, 2)); }

inline Pixel random_pixel(Rng& r, Format f, Pixel planes = ~0u) {
    return r.bits() & format_mask(f) & planes;
}

inline Surface random_surface(Rng& r, Format f, int w, int h, Pixel planes = ~0u) {
    Surface s(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set_pixel(x, y, random_pixel(r, f, planes));
    return s;
}

inline Pattern random_pattern(Rng& r, Format f, Pixel planes = ~0u) {
    switch (r.in(0, 4)) {
        case 0: return Pattern::solid_pixel(random_pixel(r, f, planes));
        case 1: {
            uint8_t bits[8];
            for (auto& b : bits) b = static_cast<uint8_t>(r.bits());
            return Pattern::mono(bits, random_pixel(r, f, planes), random_pixel(r, f, planes), r.chance(40));
        }
        case 2:
            return Pattern::hatch(static_cast<Hatch>(r.in(0, 5)), random_pixel(r, f, planes),
                                  random_pixel(r, f, planes), r.chance(50));
        case 3: {
            Pixel px[64];
            for (auto& p : px) p = random_pixel(r, f, planes);
            return Pattern::tile(px);
        }
        default: {
            // Callers that restrict pixels to the low four planes get the 16-colour palette here,
            // so that the colour is resolved against that palette; other plane masks pass no
            // palette.
            ColorSpace cs{f, planes == 0x0F ? &standard_palette_16() : nullptr};
            return Pattern::solid_color(cs, r.bits() & 0xFFFFFF);
        }
    }
}

inline Rect random_rect(Rng& r, int w, int h) {
    // Rectangles may be empty, hang over an edge or miss the surface altogether. For w = 60, x0
    // runs from -8 to 64 and the width from 0 to 68.
    int x0 = r.in(-8, w + 4), y0 = r.in(-8, h + 4);
    return Rect{x0, y0, x0 + r.in(0, w + 8), y0 + r.in(0, h + 8)};
}

// nullptr (no clip), one rectangle, or a region of several rectangles.
inline const Region* random_clip(Rng& r, int w, int h, Region& storage) {
    int kind = r.in(0, 2);
    if (kind == 0) return nullptr;
    // The result points into the caller's storage, which must outlive its use. The first rectangle
    // may be empty, so a clip that admits nothing can occur too.
    storage = Region(random_rect(r, w, h));
    if (kind == 2)
        for (int i = r.in(1, 5); i > 0; --i) storage.unite(random_rect(r, w, h));
    return &storage;
}

// First differing pixel as text, or "" when equal.
inline std::string diff(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.format() != b.format())
        return "shape differs";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") fast " +
                       std::to_string(a.pixel(x, y)) + " reference " + std::to_string(b.pixel(x, y));
    return "";
}

// Runs `fast` with fast paths on and `slow` with them off.
template <class F>
void with_reference(F&& f) {
    bool was = fast_paths();
    set_fast_paths(false);
    f();
    set_fast_paths(was);
}

}  // namespace rt
