/*
 * Collects points into figures, then hands them on for stroking, filling or clipping. The building
 * calls share open_, which decides whether the next point extends the last figure or starts
 * another. The output calls are const and work from the stored points, so a path can be used
 * several times.
 */
#include "path.h"

#include <algorithm>

#include "curve.h"

namespace raster {

// An unclosed last figure with fewer than two points is reused, so two moves in a row leave just
// the second point.
void Path::move_to(FixPoint p) {
    if (!figures_.empty() && figures_.back().pts.size() < 2 && !figures_.back().closed)
        figures_.back().pts.clear();
    else
        figures_.emplace_back();
    figures_.back().pts.push_back(p);
    figures_.back().closed = false;
    open_ = true;
}

void Path::line_to(FixPoint p) {
    if (!open_) {
        FixPoint from = p;
        // After close_figure the new figure starts at the last point added, not at the closed
        // figure's start. On an empty path it starts at p itself, which is then stored twice.
        if (!figures_.empty() && !figures_.back().pts.empty()) from = figures_.back().pts.back();
        move_to(from);
    }
    figures_.back().pts.push_back(p);
}

void Path::add_points(const FixPoint* p, size_t n) {
    for (size_t i = 0; i < n; ++i) line_to(p[i]);
}

void Path::close_figure() {
    if (!open_ || figures_.empty()) return;
    figures_.back().closed = true;
    open_ = false;
}

bool Path::empty() const {
    return std::none_of(figures_.begin(), figures_.end(),
                        [](const Figure& f) { return f.pts.size() >= 2; });
}

Contours Path::contours() const {
    Contours c;
    for (const Figure& f : figures_) {
        if (f.pts.size() < 2) continue;
        c.add_contour(f.pts.data(), f.pts.size());
    }
    return c;
}

Rect Path::bounds() const {
    Rect r;
    bool any = false;
    for (const Figure& f : figures_)
        for (FixPoint p : f.pts) {
            // Coordinates are in 1/256 pixel and the shift rounds down: x = 300 gives columns 1 to
            // 2, right edge excluded. Lone points count here, though contours() skips them.
            Rect px{p.x >> 8, p.y >> 8, (p.x >> 8) + 1, (p.y >> 8) + 1};
            r = any ? r.united(px) : px;
            any = true;
        }
    return r;
}

void Path::stroke(Surface& dst, const LinePen& pen, const Region* clip) const {
    for (const Figure& f : figures_) {
        if (f.pts.size() < 2) continue;
        std::vector<Point> px = to_pixels(f.pts.data(), f.pts.size());
        if (f.closed && !(px.front() == px.back())) px.push_back(px.front());
        // Declared inside the loop, so the dash pattern restarts with each figure.
        LineStyleState style;
        if (px.size() == 1) px.push_back(px.front());  // a figure inside one pixel still lights it
        draw_polyline(dst, px.data(), px.size(), pen, clip, &style);
    }
}

Path Path::widened(const WidePen& pen) const {
    Path out;
    for (const Figure& f : figures_) {
        if (f.pts.empty()) continue;
        Contours c;
        stroke_wide_polyline(f.pts.data(), f.pts.size(), pen, f.closed, c);
        size_t at = 0;
        for (int count : c.counts) {
            // counts cuts the shared point array into outlines: counts of 4 and 3 take points 0-3,
            // then 4-6.
            out.figures_.push_back(Figure{{c.pts.begin() + long(at), c.pts.begin() + long(at + count)}, true});
            at += size_t(count);
        }
    }
    return out;
}

void Path::fill(Surface& dst, FillRule rule, const Paint& paint, const Region* clip) const {
    Contours c = contours();
    if (!c.pts.empty()) fill_contours(dst, c, rule, paint, clip);
}

Region Path::to_region(FillRule rule) const {
    Contours c = contours();
    if (c.pts.empty()) return {};
    return region_from_contours(c, rule);
}

}  // namespace raster
