/*
 * Wraps a pixman region as a value type with set operations, queries and access to its rectangles.
 * Every constructor leaves r_ initialised, which the destructor and the in-place operations depend
 * on. The member operations change the region and return it for chaining, while the free functions
 * at the end work on a copy. Empty rectangles are handled before pixman sees them, because their
 * width or height may be negative and would turn into a huge unsigned size.
 */
#include "region.h"

namespace raster {

// begin() and end() hand out pixman's own box array as Rect, so stepping through it needs equal
// sizes.
static_assert(sizeof(pixman_box32_t) == sizeof(Rect), "Rect must alias pixman_box32_t");

// Lets const methods call pixman functions that take a non-const region pointer.
static pixman_region32_t* mut(const pixman_region32_t* r) { return const_cast<pixman_region32_t*>(r); }

Region::Region() { pixman_region32_init(&r_); }

Region::Region(const Rect& r) {
    if (r.empty()) pixman_region32_init(&r_);
    else pixman_region32_init_rect(&r_, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
}

// Builds the region from rectangles that may overlap or be empty; empty ones are dropped, and if
// none remain the result is the empty region.
Region Region::from_rects(const Rect* rects, int count) {
    Region out;
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(count);
    for (int i = 0; i < count; ++i)
        if (!rects[i].empty())
            boxes.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
    if (boxes.empty()) return out;
    // The default constructor has already initialised out.r_, so it is released before being
    // initialised again.
    pixman_region32_fini(&out.r_);
    pixman_region32_init_rects(&out.r_, boxes.data(), int(boxes.size()));
    return out;
}

Region::~Region() { pixman_region32_fini(&r_); }

Region::Region(const Region& o) {
    // pixman copies into an existing region, so the destination must be valid first.
    pixman_region32_init(&r_);
    pixman_region32_copy(&r_, mut(&o.r_));
}

Region& Region::operator=(const Region& o) {
    if (this != &o) pixman_region32_copy(&r_, mut(&o.r_));
    return *this;
}

Region::Region(Region&& o) noexcept {
    // Starting empty means the swap leaves the moved-from region empty but still valid to use and
    // destroy.
    pixman_region32_init(&r_);
    std::swap(r_, o.r_);
}

Region& Region::operator=(Region&& o) noexcept {
    // The old contents go to o and are released when o is destroyed or reassigned.
    if (this != &o) std::swap(r_, o.r_);
    return *this;
}

bool Region::empty() const { return !pixman_region32_not_empty(mut(&r_)); }

Rect Region::bounds() const {
    if (empty()) return {};
    const pixman_box32_t* b = pixman_region32_extents(mut(&r_));
    return {b->x1, b->y1, b->x2, b->y2};
}

bool Region::contains(Point p) const {
    return pixman_region32_contains_point(mut(&r_), p.x, p.y, nullptr);
}

bool Region::contains(const Rect& r) const {
    // An empty rectangle counts as contained in any region, even an empty one, yet intersects()
    // reports false for it.
    if (r.empty()) return true;
    pixman_box32_t b{r.left, r.top, r.right, r.bottom};
    // Partial overlap is a separate result and does not count as contained; intersects() accepts
    // it.
    return pixman_region32_contains_rectangle(mut(&r_), &b) == PIXMAN_REGION_IN;
}

bool Region::intersects(const Rect& r) const {
    if (r.empty()) return false;
    pixman_box32_t b{r.left, r.top, r.right, r.bottom};
    return pixman_region32_contains_rectangle(mut(&r_), &b) != PIXMAN_REGION_OUT;
}

int Region::rect_count() const { return pixman_region32_n_rects(mut(&r_)); }

// Points into the region's own storage, so changing or destroying the region invalidates it;
// rects() gives an independent copy.
const Rect* Region::begin() const {
    int n;
    return reinterpret_cast<const Rect*>(pixman_region32_rectangles(mut(&r_), &n));
}

const Rect* Region::end() const {
    int n;
    auto* b = pixman_region32_rectangles(mut(&r_), &n);
    return reinterpret_cast<const Rect*>(b) + n;
}

std::vector<Rect> Region::rects() const { return {begin(), end()}; }

Region& Region::unite(const Region& o) {
    pixman_region32_union(&r_, &r_, mut(&o.r_));
    return *this;
}

Region& Region::unite(const Rect& r) {
    if (!r.empty())
        pixman_region32_union_rect(&r_, &r_, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
    return *this;
}

Region& Region::intersect(const Region& o) {
    pixman_region32_intersect(&r_, &r_, mut(&o.r_));
    return *this;
}

Region& Region::intersect(const Rect& r) {
    if (r.empty()) {
        clear();
        return *this;
    }
    pixman_region32_intersect_rect(&r_, &r_, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
    return *this;
}

Region& Region::subtract(const Region& o) {
    pixman_region32_subtract(&r_, &r_, mut(&o.r_));
    return *this;
}

Region& Region::exclusive_or(const Region& o) {
    // Computes (this - o) united with (o - this). Both differences are built in copies, as
    // subtract works in place and each needs the other operand unchanged.
    Region a = *this;
    a.subtract(o);
    Region b = o;
    b.subtract(*this);
    a.unite(b);
    *this = std::move(a);
    return *this;
}

Region& Region::translate(int dx, int dy) {
    pixman_region32_translate(&r_, dx, dy);
    return *this;
}

void Region::clear() {
    pixman_region32_fini(&r_);
    pixman_region32_init(&r_);
}

bool operator==(const Region& a, const Region& b) {
    return pixman_region32_equal(mut(&a.r_), mut(&b.r_));
}

// The first operand is taken by value and changed. The member returns an lvalue reference, so
// without std::move the result would be copied again.
Region united(Region a, const Region& b) { return std::move(a.unite(b)); }
Region intersected(Region a, const Region& b) { return std::move(a.intersect(b)); }
Region subtracted(Region a, const Region& b) { return std::move(a.subtract(b)); }

}  // namespace raster
