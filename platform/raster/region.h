// Regions: sets of pixels stored as y-x banded rectangles.
//
// A region is a list of non-overlapping rectangles sorted in bands of equal
// top and bottom, each band sorted by x, adjacent bands merged where they are
// identical. pixman's region32 keeps exactly that form and walks two band lists
// at once for union, intersection and difference; this class is a value-type
// wrapper around it. Clipping everywhere in the engine is "a Region or none".
#pragma once

#include <pixman.h>

#include <vector>

#include "geometry.h"

namespace raster {

class Region {
public:
    Region();
    explicit Region(const Rect& r);
    static Region from_rects(const Rect* rects, int count);
    ~Region();
    Region(const Region& o);
    Region& operator=(const Region& o);
    Region(Region&& o) noexcept;
    Region& operator=(Region&& o) noexcept;

    bool empty() const;
    Rect bounds() const;
    bool contains(Point p) const;
    // Whether the whole rectangle lies inside (a fast path test for "no clipping needed").
    bool contains(const Rect& r) const;
    bool intersects(const Rect& r) const;
    int rect_count() const;
    // The bands, top to bottom, left to right.
    const Rect* begin() const;
    const Rect* end() const;
    std::vector<Rect> rects() const;

    Region& unite(const Region& o);
    Region& unite(const Rect& r);
    Region& intersect(const Region& o);
    Region& intersect(const Rect& r);
    Region& subtract(const Region& o);
    Region& exclusive_or(const Region& o);
    Region& translate(int dx, int dy);
    void clear();

    friend bool operator==(const Region& a, const Region& b);

    pixman_region32_t* native() { return &r_; }
    const pixman_region32_t* native() const { return &r_; }

private:
    pixman_region32_t r_;
};

Region united(Region a, const Region& b);
Region intersected(Region a, const Region& b);
Region subtracted(Region a, const Region& b);

}  // namespace raster
