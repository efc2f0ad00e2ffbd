/*
 * Draws one marker per call from point lists in unit coordinates. draw_marker builds a Mapper and
 * a thin pen, and its switch passes each figure to stroke, for a polyline, or to solid, for a
 * filled polygon. Both round the points to whole pixels first; the small circle is flattened as an
 * arc instead.
 */
#include "marker.h"

#include <cmath>
#include <vector>

#include "curve.h"
#include "pattern.h"

namespace raster {

namespace {

struct UnitPt {
    double x, y;
};


// The scale is half of the box size less one: a box of 9 gives 4, so -1 to 1 covers c-4 to c+4,
// nine pixels. lround takes halves away from zero, so u and -u land equally far from the centre.
struct Mapper {
    Point c;
    double sx, sy;
    Point px(UnitPt u) const {
        return {c.x + int(std::lround(u.x * sx)), c.y + int(std::lround(u.y * sy))};
    }
};

void stroke(Surface& dst, const Mapper& m, std::initializer_list<UnitPt> pts, bool closed,
            const LinePen& pen, const Region* clip) {
    std::vector<Point> p;
    for (UnitPt u : pts) p.push_back(m.px(u));
    if (closed) p.push_back(p.front());
    draw_polyline(dst, p.data(), p.size(), pen, clip);
}

void solid(Surface& dst, const Mapper& m, std::initializer_list<UnitPt> pts, Pixel color, Rop2 rop,
           const Region* clip) {
    std::vector<Point> p;
    for (UnitPt u : pts) p.push_back(m.px(u));
    Pattern pat = Pattern::solid_pixel(color);
    // Paint holds a pointer to pat, so pat has to outlive the fill.
    Paint paint{&pat, {}, rop};
    fill_polygon(dst, p.data(), p.size(), FillRule::Winding, paint, clip);
    // The outline too, so small solids do not lose their right and bottom edges.
    LinePen pen;
    pen.color = color;
    pen.rop = rop;
    pen.last_pixel = true;
    p.push_back(p.front());
    // Edge pixels get written twice, which a plain copy does not show. Under a mix such as xor the
    // second write would undo the first, so other mixes go without the outline.
    if (rop == rop2::CopyPen) draw_polyline(dst, p.data(), p.size(), pen, clip);
}

}  // namespace

void draw_marker(Surface& dst, Point centre, Marker symbol, int box_w, int box_h, Pixel color,
                 Rop2 rop, const Region* clip) {
    Mapper m{centre, (box_w - 1) / 2.0, (box_h - 1) / 2.0};
    LinePen pen;
    pen.color = color;
    pen.rop = rop;
    pen.last_pixel = true;
    switch (symbol) {
        case Marker::Cross:
            stroke(dst, m, {{-1, -1}, {1, 1}}, false, pen, clip);
            stroke(dst, m, {{-1, 1}, {1, -1}}, false, pen, clip);
            break;
        case Marker::Plus:
            stroke(dst, m, {{-1, 0}, {1, 0}}, false, pen, clip);
            stroke(dst, m, {{0, -1}, {0, 1}}, false, pen, clip);
            break;
        case Marker::Diamond:
            stroke(dst, m, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, true, pen, clip);
            break;
        case Marker::Square:
            stroke(dst, m, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, true, pen, clip);
            break;
        case Marker::SixPointStar: {
            // Two triangles, one pointing up and one down.
            double s = std::sqrt(3.0) / 2;
            // The corners lie on the unit circle (0.75 + 0.25 = 1), 120 degrees apart.
            stroke(dst, m, {{0, -1}, {s, 0.5}, {-s, 0.5}}, true, pen, clip);
            stroke(dst, m, {{0, 1}, {s, -0.5}, {-s, -0.5}}, true, pen, clip);
            break;
        }
        case Marker::EightPointStar:
            // Eight rays: the plus and the cross together.
            stroke(dst, m, {{-1, 0}, {1, 0}}, false, pen, clip);
            stroke(dst, m, {{0, -1}, {0, 1}}, false, pen, clip);
            // 0.7 is about 1/sqrt(2), so in a square box the diagonal rays are nearly as long as
            // the upright ones.
            stroke(dst, m, {{-0.7, -0.7}, {0.7, 0.7}}, false, pen, clip);
            stroke(dst, m, {{-0.7, 0.7}, {0.7, -0.7}}, false, pen, clip);
            break;
        case Marker::SolidDiamond:
            solid(dst, m, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, color, rop, clip);
            break;
        case Marker::SolidSquare:
            solid(dst, m, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, color, rop, clip);
            break;
        case Marker::Dot:
            // In a box of 9 the scale is 4, so 0.25 maps to 1 and the corners span 3 x 3 pixels.
            solid(dst, m, {{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}}, color, rop, clip);
            break;
        case Marker::SmallCircle: {
            std::vector<FixPoint> f;
            // The radii are a quarter of the box size less one, 2 pixels for a box of 9.
            ArcTransform arc{centre.x + 0.0, centre.y + 0.0, m.sx * 0.5, 0, 0, m.sy * 0.5};
            flatten_full_arc(arc, f);
            std::vector<Point> p = to_pixels(f.data(), f.size());
            draw_polyline(dst, p.data(), p.size(), pen, clip);
            break;
        }
        case Marker::Blank:
            break;
    }
}

}  // namespace raster
