// Paths: figures of connected points kept in device space, then stroked,
// filled or turned into a clip region.
//
// A path is a list of figures; each figure is a run of points joined by
// straight segments (curves arrive already flattened, see curve.h) and is
// open or closed. Filling treats every figure as closed. Stroking with a
// thin pen draws each figure as a polyline (closed ones back to their
// start); "modify to stroke" replaces the path by the outline of its wide
// stroke, which is then filled with the winding rule.
#pragma once

#include <vector>

#include "line.h"
#include "polygon.h"
#include "wideline.h"

namespace raster {

class Path {
public:
    struct Figure {
        std::vector<FixPoint> pts;
        bool closed = false;
    };

    // Starts a new figure at p (a lone move leaves an empty figure that is dropped).
    void move_to(FixPoint p);
    // Adds a point to the current figure (starting one at p if none is open).
    void line_to(FixPoint p);
    // Adds points to the current figure; the first continues from the current point.
    void add_points(const FixPoint* p, size_t n);
    void close_figure();
    void clear() { figures_.clear(); }

    bool empty() const;
    const std::vector<Figure>& figures() const { return figures_; }
    // Every figure as a closed contour, for filling.
    Contours contours() const;
    Rect bounds() const;

    // Thin outline of every figure with a pen; the dash position runs on along each figure.
    void stroke(Surface& dst, const LinePen& pen, const Region* clip) const;
    // The outline of the wide stroke, as a new path of closed figures (fill with Winding).
    Path widened(const WidePen& pen) const;
    void fill(Surface& dst, FillRule rule, const Paint& paint, const Region* clip) const;
    Region to_region(FillRule rule) const;

private:
    std::vector<Figure> figures_;
    bool open_ = false;  // the last figure takes more points
};

}  // namespace raster
