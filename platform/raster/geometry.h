// Integer geometry of the pixel engine: device pixels, top-left origin, y down.
//
// Rectangles are half-open: a Rect covers the pixels x in [left, right) and
// y in [top, bottom). Every layer above converts its own conventions (the
// Windows exclusive right/bottom maps straight onto this; PM's inclusive,
// y-up corners are flipped by the PM layer) before calling the engine.
#pragma once

#include <algorithm>
#include <cstdint>

namespace raster {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
    int w = 0;
    int h = 0;
    friend bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect from_xywh(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool contains(const Rect& r) const {
        return r.empty() || (r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom);
    }
    Rect intersected(const Rect& r) const {
        Rect o{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
               std::min(bottom, r.bottom)};
        if (o.empty()) return {};
        return o;
    }
    Rect united(const Rect& r) const {
        if (empty()) return r;
        if (r.empty()) return *this;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Same rectangle with corners ordered (left <= right, top <= bottom).
    Rect normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace raster
