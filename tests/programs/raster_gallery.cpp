// The engine's gallery: one tile per primitive family, drawn straight
// through the raster engine (no window system) and saved as PNG for a
// reviewer to hold against what each family promises.
//
//   raster_gallery OUT.png [--format=index8|xrgb32]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/png_io.h"
#include "raster/blit.h"
#include "raster/color.h"
#include "raster/curve.h"
#include "raster/ellipse.h"
#include "raster/font.h"
#include "raster/line.h"
#include "raster/marker.h"
#include "raster/path.h"
#include "raster/pattern.h"
#include "raster/polygon.h"
#include "raster/span.h"
#include "raster/stretch.h"
#include "raster/text.h"
#include "raster/wideline.h"

using namespace raster;

namespace {

// Paints a sheet of raster engine samples onto one surface in memory and writes it as a PNG. main
// picks the pixel format, builds a Gallery from the surface, its colour space and a label font,
// clears it to white and calls every tile function with its index. Each of these first calls
// begin, which frames and titles the cell and returns the region its drawing is clipped to. y
// grows downwards, and tile colours are given as RGB and converted for the chosen format.
constexpr int kTileW = 240, kTileH = 190, kCols = 4, kRows = 3;
constexpr double kPi = 3.14159265358979323846;

// main fills this as an aggregate, so the order of s and cs matters and label keeps its default.
// cs has to describe the same format as s, since px turns RGB into pixels for that surface.
struct Gallery {
    Surface s;
    ColorSpace cs;
    Font label = font_mapper().system_font();

    Pixel px(Rgb rgb) const { return nearest_pixel(cs, rgb); }
    // Cells run left to right, then down: tile 5 is column 1, row 1, with its corner at (240,
    // 190). The grid has room for indexes 0 to 11.
    Rect tile(int i) const {
        return Rect::from_xywh((i % kCols) * kTileW, (i / kCols) * kTileH, kTileW, kTileH);
    }
    void fill(const Rect& r, Rgb rgb, const Region* clip) {
        // Paint refers to the pattern by address, so the pattern is a named local that lives until
        // fill_rect returns.
        Pattern p = Pattern::solid_pixel(px(rgb));
        fill_rect(s, r, Paint{&p, {}, rop2::CopyPen}, clip);
    }
    // Frames a tile, writes its title and returns the drawing area that
    // everything in the tile is clipped to.
    Region begin(int i, const char* title) {
        Rect t = tile(i);
        fill({t.left, t.bottom - 1, t.right, t.bottom}, 0x000000, nullptr);
        fill({t.right - 1, t.top, t.right, t.bottom}, 0x000000, nullptr);
        TextStyle ts;
        ts.fg = px(0x000080);
        draw_text(s, label, t.left + 6, t.top + 3, title, int(std::strlen(title)), ts, nullptr);
        return Region(Rect{t.left + 4, t.top + 22, t.right - 5, t.bottom - 5});
    }
};

// Only curves() passes last as true; the other callers draw with last_pixel off.
LinePen pen_of(Pixel c, bool last = false) {
    LinePen p;
    p.color = c;
    p.last_pixel = last;
    return p;
}

void fills(Gallery& g, int i) {
    Region clip = g.begin(i, "Fills: solid, dithered, hatches");
    Rect a = g.tile(i);
    int x = a.left + 8, y = a.top + 26;
    Pattern solid = Pattern::solid_pixel(g.px(0x0000FF));
    // Given the RGB value and the colour space instead of a ready pixel, so the colour is not
    // reduced to its nearest match beforehand.
    Pattern dither = Pattern::solid_color(g.cs, 0xFF8000);
    Pattern dither2 = Pattern::solid_color(g.cs, 0x8080C0);
    fill_rect(g.s, Rect::from_xywh(x, y, 70, 40), Paint{&solid, {}, rop2::CopyPen}, &clip);
    fill_rect(g.s, Rect::from_xywh(x + 76, y, 70, 40), Paint{&dither, {}, rop2::CopyPen}, &clip);
    fill_rect(g.s, Rect::from_xywh(x + 152, y, 70, 40), Paint{&dither2, {}, rop2::CopyPen}, &clip);
    for (int h = 0; h < 6; ++h) {
        Pattern hp = Pattern::hatch(Hatch(h), g.px(0xFF0000), g.px(0xFFFFC0), false);
        // Sample 4 lands in column 1, row 1, at x + 76, y + 94. All six hatches share the origin
        // {x, y}, so their lines are aligned to one grid instead of to each box.
        fill_rect(g.s, Rect::from_xywh(x + (h % 3) * 76, y + 48 + (h / 3) * 46, 70, 40),
                  Paint{&hp, {x, y}, rop2::CopyPen}, &clip);
    }
    const uint8_t bricks[8] = {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
    Pattern mono = Pattern::mono(bricks, g.px(0x800000), g.px(0xC0C0C0));
    // 222 is the width of the three 70-pixel boxes above plus the two gaps of 6.
    fill_rect(g.s, Rect::from_xywh(x, y + 142, 222, 14), Paint{&mono, {}, rop2::CopyPen}, &clip);
}

// A monochrome stopwatch face (0 = ink), used as a blit source.
Surface watch_bitmap(int size) {
    Surface m(size, size, Format::Mono1);
    Pattern one = Pattern::solid_pixel(1), zero = Pattern::solid_pixel(0);
    fill_rect(m, m.bounds(), Paint{&one, {}, rop2::CopyPen}, nullptr);
    fill_ellipse(m, Rect{2, 6, size - 2, size - 2}, Paint{&zero, {}, rop2::CopyPen}, nullptr);
    fill_ellipse(m, Rect{6, 10, size - 6, size - 6}, Paint{&one, {}, rop2::CopyPen}, nullptr);
    fill_rect(m, Rect{size / 2 - 3, 0, size / 2 + 3, 6}, Paint{&zero, {}, rop2::CopyPen}, nullptr);
    LinePen hand = pen_of(0);
    draw_line(m, {size / 2, size / 2 + 2}, {size / 2 + size / 5, size / 4 + 4}, hand, nullptr);
    draw_line(m, {size / 2, size / 2 + 2}, {size / 2, size - 12}, hand, nullptr);
    return m;
}

void rops(Gallery& g, int i) {
    Region clip = g.begin(i, "ROP3 over pattern, source, dest");
    Rect a = g.tile(i);
    Surface src = watch_bitmap(40);
    Pattern pat = Pattern::hatch(Hatch::DiagCross, g.px(0x00A000), g.px(0xFFFFFF), false);
    const uint8_t codes[16] = {0xCC, 0x33, 0x88, 0xEE, 0x66, 0x44, 0x11, 0xBB,
                               0xC0, 0xB8, 0xF0, 0x5A, 0x55, 0xFB, 0x00, 0xE2};
    for (int k = 0; k < 16; ++k) {
        // Operation 6 is in column 2, row 1, at a.left + 122, a.top + 66.
        Rect r = Rect::from_xywh(a.left + 8 + (k % 4) * 57, a.top + 26 + (k / 4) * 40, 40, 38);
        // Destination half blue, half yellow so the D operand shows.
        g.fill({r.left, r.top, r.left + 20, r.bottom}, 0x0000FF, &clip);
        g.fill({r.left + 20, r.top, r.right, r.bottom}, 0xFFFF00, &clip);
        BlitOp op;
        // A ROP3 code is a truth table whose bit number 4*P + 2*S + D holds the result for those
        // inputs. 0xCC has bits 2, 3, 6 and 7 set and so copies the source, while 0xF0 copies the
        // pattern and 0x55 inverts the destination.
        op.rop = codes[k];
        op.pattern = &pat;
        // The source has one bit per pixel, so these two colours must be set before it can take
        // part in a colour operation.
        op.mono_zero = g.px(0x000000);
        op.mono_one = g.px(0xFFFFFF);
        // The target is 38 rows high and the source 40, so starting at {0, 1} drops one row at the
        // top and one at the bottom.
        bit_blt(g.s, r, &src, {0, 1}, op, &clip);
    }
}

void transfers(Gallery& g, int i) {
    Region clip = g.begin(i, "Mono to colour, stretch, overlap");
    Rect a = g.tile(i);
    Surface src = watch_bitmap(48);
    // Each pair is the colour for 0, the ink, then the colour for 1. The second pair gives a white
    // watch on red.
    const Rgb pairs[3][2] = {{0x000000, 0xFFFFFF}, {0xFFFFFF, 0xFF0000}, {0x0000FF, 0xFFFF00}};
    for (int k = 0; k < 3; ++k) {
        BlitOp op;
        op.mono_zero = g.px(pairs[k][0]);
        op.mono_one = g.px(pairs[k][1]);
        bit_blt(g.s, Rect::from_xywh(a.left + 8 + k * 54, a.top + 26, 48, 48), &src, {0, 0}, op, &clip);
    }
    BlitOp op;
    op.mono_zero = g.px(0x800080);
    op.mono_one = g.px(0xFFFFFF);
    // These rectangles are left, top, width, height. The same 48 x 48 source is halved here, then
    // widened and flattened to 96 x 40, then narrowed to 40 x 96.
    stretch_blt(g.s, {a.left + 178, a.top + 26, 24, 24}, src, {0, 0, 48, 48}, op, StretchMode::Delete, &clip);
    stretch_blt(g.s, {a.left + 8, a.top + 80, 96, 40}, src, {0, 0, 48, 48}, op, StretchMode::Delete, &clip);
    stretch_blt(g.s, {a.left + 110, a.top + 80, 40, 96}, src, {0, 0, 48, 48}, op, StretchMode::Delete, &clip);
    // A negative width runs leftwards from the given edge, from a.left + 226 to a.left + 162, so
    // the watch comes out mirrored.
    stretch_blt(g.s, {a.left + 226, a.top + 80, -64, 64}, src, {0, 0, 48, 48}, op, StretchMode::Delete, &clip);
    // An overlapping copy on one surface: a watch moved right and down.
    Rect from = Rect::from_xywh(a.left + 8, a.top + 124, 48, 48);
    bit_blt(g.s, from, &src, {0, 0}, op, &clip);
    BlitOp copy;
    // Source and target are one surface and share an area 8 wide and 40 high. A copy that wrote
    // those pixels before reading them would smear the watch.
    bit_blt(g.s, from.translated(40, 8), &g.s, {from.left, from.top}, copy, &clip);
}

void lines(Gallery& g, int i) {
    Region clip = g.begin(i, "Thin lines: star, invert, styles");
    Rect a = g.tile(i);
    Point c{a.left + 70, a.top + 100};
    for (int k = 0; k < 32; ++k) {
        // 32 rays, 11.25 degrees apart. As y grows downwards, k = 8 points straight down to {c.x,
        // c.y + 60}.
        double t = k * 2 * kPi / 32;
        LinePen pen = pen_of(g.px(k % 2 ? 0xFF0000 : 0x0000FF));
        draw_line(g.s, c, {c.x + int(60 * std::cos(t)), c.y + int(60 * std::sin(t))}, pen, &clip);
    }
    // No colour is set because Not depends only on the destination. These lines must come after
    // the star, which is what they invert.
    LinePen inv;
    inv.rop = rop2::Not;
    for (int k = 0; k < 8; ++k)
        draw_line(g.s, {c.x - 64, c.y - 30 + k * 8}, {c.x + 64, c.y - 10 + k * 8}, inv, &clip);
    // Dash masks of both personalities' pen styles and line types.
    static constexpr DashPattern styles[] = {{0x3FFFFu, 24},  {0x07u, 6}, {0x381FFu, 24},
                                             {0x1C71FFu, 24}, {0x0Fu, 8}, {0x10FFu, 16},
                                             {0x0FFFu, 16},   {0x09u, 8}};
    for (int k = 0; k < 8; ++k) {
        LinePen sp = pen_of(g.px(0x008000));
        sp.dash = &styles[k];
        draw_line(g.s, {a.left + 145, a.top + 34 + k * 18}, {a.left + 232, a.top + 34 + k * 18}, sp, &clip);
    }
}

void wide(Gallery& g, int i) {
    Region clip = g.begin(i, "Wide lines: caps and joins");
    Rect a = g.tile(i);
    Pattern red = Pattern::solid_pixel(g.px(0xC00000)), blue = Pattern::solid_pixel(g.px(0x0000C0));
    const LineJoin joins[3] = {LineJoin::Round, LineJoin::Miter, LineJoin::Bevel};
    const LineCap caps[3] = {LineCap::Round, LineCap::Square, LineCap::Flat};
    for (int k = 0; k < 3; ++k) {
        Point p[4] = {{a.left + 20 + k * 72, a.top + 150}, {a.left + 40 + k * 72, a.top + 45},
                      {a.left + 62 + k * 72, a.top + 150}, {a.left + 70 + k * 72, a.top + 100}};
        // Joins and caps are paired by index, so k = 1 shows a mitred join with square caps,
        // painted in blue. The steep peak at the second point makes the join style easy to see.
        WidePen wp;
        wp.width = 12;
        wp.join = joins[k];
        wp.cap = caps[k];
        draw_wide_polyline(g.s, p, 4, wp, false, Paint{k % 2 ? &blue : &red, {}, rop2::CopyPen}, &clip);
        // A thin line along the same points, drawn last, marks the centre of the 12-pixel stroke,
        // so any offset to one side shows.
        draw_polyline(g.s, p, 4, pen_of(g.px(0xFFFF00)), &clip);
    }
    WidePen w2;
    w2.width = 3;
    Point h[2] = {{a.left + 12, a.top + 172}, {a.left + 228, a.top + 172}};
    draw_wide_polyline(g.s, h, 2, w2, false, Paint{&blue, {}, rop2::CopyPen}, &clip);
}

void polygons(Gallery& g, int i) {
    Region clip = g.begin(i, "Polygons: alternate | winding");
    Rect a = g.tile(i);
    Pattern fill = Pattern::solid_pixel(g.px(0x00A0A0));
    for (int k = 0; k < 2; ++k) {
        FillRule rule = k ? FillRule::Winding : FillRule::Alternate;
        int ox = a.left + 8 + k * 116;
        Point star[6];
        for (int j = 0; j < 5; ++j) {
            // Starts at the top and steps 144 degrees, so each edge skips a corner and the outline
            // crosses itself. The middle pentagon is wound twice: Alternate leaves it empty and
            // Winding fills it.
            double t = -kPi / 2 + j * 4 * kPi / 5;
            star[j] = {ox + 52 + int(48 * std::cos(t)), a.top + 78 + int(48 * std::sin(t))};
        }
        // The outline needs the first point repeated to close, while fill_polygon closes the shape
        // itself and so gets only five.
        star[5] = star[0];
        fill_polygon(g.s, star, 5, rule, Paint{&fill, {}, rop2::CopyPen}, &clip);
        draw_polyline(g.s, star, 6, pen_of(g.px(0x000000)), &clip);
        Point bow[4] = {{ox + 4, a.top + 134}, {ox + 100, a.top + 180}, {ox + 100, a.top + 134},
                        {ox + 4, a.top + 180}};
        Pattern hp = Pattern::hatch(Hatch::FDiagonal, g.px(0x800000), g.px(0xFFFFFF), false);
        // Each lobe of the bow-tie is wound once, in opposite directions, so both rules should
        // give the same picture, unlike the star.
        fill_polygon(g.s, bow, 4, rule, Paint{&hp, {}, rop2::CopyPen}, &clip);
    }
}

void ellipses(Gallery& g, int i) {
    Region clip = g.begin(i, "Ellipses, arcs, chords, pies");
    Rect a = g.tile(i);
    Pattern b1 = Pattern::solid_pixel(g.px(0xFFFF00));
    Pattern b2 = Pattern::hatch(Hatch::Cross, g.px(0x0000FF), g.px(0xFFFFFF), false);
    Paint p1{&b1, {}, rop2::CopyPen}, p2{&b2, {}, rop2::CopyPen};
    LinePen pen = pen_of(g.px(0x000000));
    // The styles hold addresses, so the paints, the patterns behind them and the pen must stay
    // alive until the last call in this function.
    ShapeStyle s1{&p1, &pen}, s2{&p2, &pen};
    int x = a.left + 8, y = a.top + 26;
    draw_ellipse(g.s, Rect::from_xywh(x, y, 100, 60), s1, &clip);
    draw_round_rect(g.s, Rect::from_xywh(x + 116, y, 100, 60), 30, 20, s2, &clip);
    Rect box = Rect::from_xywh(x, y + 72, 68, 84);
    // The points that bound an arc need not lie on the ellipse; these are two opposite corners of
    // its box.
    draw_arc(g.s, box, {box.right, box.top}, {box.left, box.bottom}, pen, &clip);
    Rect box2 = Rect::from_xywh(x + 76, y + 72, 68, 84);
    draw_chord(g.s, box2, {box2.right, box2.top + 20}, {box2.left, box2.top + 20}, s1, &clip);
    Rect box3 = Rect::from_xywh(x + 152, y + 72, 72, 84);
    // 42 and 36 are half the box's height and width, so the two points are the middle of the right
    // side and of the top, a quarter turn apart.
    draw_pie(g.s, box3, {box3.right, box3.top + 42}, {box3.left + 36, box3.top}, s2, &clip);
}

void regions(Gallery& g, int i) {
    Region clip = g.begin(i, "Clip regions: lines and fills");
    Rect a = g.tile(i);
    // The order counts: the ellipse and rectangle are joined, the square hole is cut from the
    // result, and the intersection with clip then keeps all of it inside the tile.
    Region r = region_from_ellipse(Rect::from_xywh(a.left + 20, a.top + 30, 120, 100));
    r.unite(Rect::from_xywh(a.left + 110, a.top + 100, 110, 70));
    r.subtract(Region(Rect::from_xywh(a.left + 60, a.top + 60, 40, 40)));
    r.intersect(clip);
    // Asks for the whole tile, so the painted shape comes from the region alone; the lines below
    // likewise run across the full width.
    g.fill(a, 0xE0E0FF, &r);
    for (int k = 0; k < 40; ++k) {
        LinePen pen = pen_of(g.px(k % 3 == 0 ? 0xFF0000 : k % 3 == 1 ? 0x008000 : 0x0000FF));
        draw_line(g.s, {a.left, a.top + 22 + k * 4}, {a.right, a.top + 60 + k * 3}, pen, &r);
    }
}

void text(Gallery& g, int i) {
    Region clip = g.begin(i, "Text: faces, opaque, grey");
    Rect a = g.tile(i);
    struct Line {
        const char* face;
        int height, weight;
        bool italic, underline;
    } ls[] = {{"Tms Rmn", 21, 400, false, false},
              {"Helv", 20, 700, false, false},
              {"Courier", 15, 400, false, true},
              {"Helv", 16, 400, true, false}};
    int y = a.top + 24;
    for (const Line& l : ls) {
        FontRequest req;
        req.face = l.face;
        req.height = l.height;
        req.weight = l.weight;
        req.italic = l.italic;
        req.underline = l.underline;
        Font f = font_mapper().match(req);
        TextStyle ts;
        ts.fg = g.px(0x000000);
        std::string s = std::string(l.face) + " " + std::to_string(l.height);
        draw_text(g.s, f, a.left + 8, y, s.data(), int(s.size()), ts, &clip);
        // Advances by the height of the font actually found, which may differ from the one
        // requested and printed.
        y += f.metrics().height + 2;
    }
    TextStyle op;
    op.fg = g.px(0xFFFFFF);
    op.bg = g.px(0x800000);
    op.opaque = true;
    // The lengths here and in the two calls below are written by hand and must be changed together
    // with the text.
    draw_text(g.s, g.label, a.left + 8, y, "Opaque background", 17, op, &clip);
    TextStyle grey;
    grey.fg = g.px(0x000000);
    grey.grey = true;
    draw_text(g.s, g.label, a.left + 8, y + 19, "Greyed text", 11, grey, &clip);
    TextStyle bi;
    bi.fg = g.px(0x0000A0);
    draw_text(g.s, font_mapper().builtin_font(), a.left + 8, y + 38, "Built-in fallback font", 22, bi, &clip);
}

void curves(Gallery& g, int i) {
    Region clip = g.begin(i, "Arc transforms, spline, fillet");
    Rect a = g.tile(i);
    // The four transforms of the unit circle: circle, wide, tall, sheared.
    const double m[4][4] = {{1, 0, 0, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {2, -2, 0, -2}};
    const Rgb colours[4] = {0xFF0000, 0x0000FF, 0x008000, 0x800080};
    for (int k = 0; k < 4; ++k) {
        double s = 24.0;
        ArcTransform t{a.left + 64.0, a.top + 100.0, m[k][0] * s, m[k][1] * s, m[k][2] * s, m[k][3] * s};
        // At full scale the sheared circle would reach about 68 pixels sideways, past the tile
        // edge 64 pixels from the centre. The factor 0.6 brings that down to about 41.
        if (k == 3) t = {a.left + 64.0, a.top + 100.0, 0.6 * m[k][0] * s, 0.6 * m[k][1] * s, 0, 0.6 * m[k][3] * s};
        std::vector<FixPoint> pts;
        flatten_full_arc(t, pts);
        std::vector<Point> px = to_pixels(pts.data(), pts.size());
        draw_polyline(g.s, px.data(), px.size(), pen_of(g.px(colours[k]), true), &clip);
    }
    // A spline of three curves swinging about a middle line.
    FixPoint ctrl[10];
    int mid = a.top + 150;
    const int dy[10] = {0, -30, -30, 0, 30, 30, 0, -30, -30, 0};
    // One start point and three groups of three. The points before and after each joint lie
    // opposite each other, as with -30, 0, 30, so the curves meet without a corner.
    for (int k = 0; k < 10; ++k) ctrl[k] = FixPoint::from_int({a.left + 134 + k * 10, mid + dy[k]});
    // The list is started with the first point, and the flattened curve is added after it.
    std::vector<FixPoint> sp{ctrl[0]};
    flatten_polyspline(ctrl[0], ctrl + 1, 9, sp);
    std::vector<Point> spx = to_pixels(sp.data(), sp.size());
    draw_polyline(g.s, spx.data(), spx.size(), pen_of(g.px(0xFF0000), true), &clip);
    // A fillet on a dotted control polygon.
    FixPoint fp[] = {FixPoint::from_int({a.left + 134, a.top + 30}), FixPoint::from_int({a.left + 170, a.top + 100}),
                     FixPoint::from_int({a.left + 228, a.top + 30}), FixPoint::from_int({a.left + 210, a.top + 110})};
    // The control points themselves are drawn first, so the fillet painted afterwards stays
    // visible on top of its polygon.
    std::vector<Point> fpoly = to_pixels(fp, 4);
    LinePen dotted = pen_of(g.px(0x808080), true);
    static constexpr DashPattern kDot{0x1u, 3};  // 1 on, 2 off
    dotted.dash = &kDot;
    draw_polyline(g.s, fpoly.data(), fpoly.size(), dotted, &clip);
    std::vector<FixPoint> fl{fp[0]};
    flatten_fillet(fp, 4, fl);
    std::vector<Point> fpx = to_pixels(fl.data(), fl.size());
    draw_polyline(g.s, fpx.data(), fpx.size(), pen_of(g.px(0x0000FF), true), &clip);
}

// Flattens the circle and turns its points into one closed figure. The first point goes to move_to
// and the rest are added, so pts must not be empty. r on both diagonal factors, with zeros
// elsewhere, keeps the shape round.
Path circle_path(double cx, double cy, double r) {
    Path p;
    std::vector<FixPoint> pts;
    flatten_full_arc(ArcTransform{cx, cy, r, 0, 0, r}, pts);
    p.move_to(pts[0]);
    p.add_points(pts.data() + 1, pts.size() - 1);
    p.close_figure();
    return p;
}

void paths(Gallery& g, int i) {
    Region clip = g.begin(i, "Paths, clip paths, markers");
    Rect a = g.tile(i);
    // A ring: a circle path widened by 8 and filled (winding), then lines
    // clipped to the inside of a smaller circle path.
    WidePen wp;
    wp.width = 8;
    Pattern red = Pattern::solid_pixel(g.px(0xFF0000));
    // Widening by 8 about radius 50 covers 46 to 54, so the clip circle of radius 44 below leaves
    // a narrow gap inside the ring. The winding rule keeps places where the widened outline
    // overlaps itself filled.
    circle_path(a.left + 64.0, a.top + 100.0, 50).widened(wp).fill(g.s, FillRule::Winding,
                                                                  Paint{&red, {}, rop2::CopyPen}, &clip);
    Region cp = circle_path(a.left + 64.0, a.top + 100.0, 44).to_region(FillRule::Alternate);
    // The circle region knows nothing of the tile, so the tile's own clip has to be added.
    cp.intersect(clip);
    for (int k = 0; k < 24; ++k)
        draw_line(g.s, {a.left, a.top + 40 + k * 5}, {a.left + 130, a.top + 60 + k * 5}, pen_of(g.px(0x0000FF)), &cp);
    // Steps through the enumeration by number, which needs the values to run without gaps from 0
    // to Blank. Marker 4 is in column 1, row 1, at a.left + 188, a.top + 72.
    for (int k = 0; k <= int(Marker::Blank); ++k)
        draw_marker(g.s, {a.left + 160 + (k % 3) * 28, a.top + 40 + (k / 3) * 32}, Marker(k), 15, 15,
                    g.px(0x000000), rop2::CopyPen, &clip);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: raster_gallery OUT.png [--format=index8|xrgb32]\n");
        return 2;
    }
    Format f = Format::Xrgb32;
    // The last --format given wins, and an unknown option ends the program before anything is
    // drawn.
    for (int k = 2; k < argc; ++k) {
        if (std::strcmp(argv[k], "--format=index8") == 0) f = Format::Index8;
        else if (std::strcmp(argv[k], "--format=xrgb32") == 0) f = Format::Xrgb32;
        else {
            std::fprintf(stderr, "raster_gallery: unknown option %s\n", argv[k]);
            return 2;
        }
    }
    // Only Index8 needs a palette, against which px then matches colours; Xrgb32 gets a null
    // pointer.
    Gallery g{Surface(kTileW * kCols, kTileH * kRows, f),
              {f, f == Format::Index8 ? &standard_palette_256() : nullptr}};
    g.fill(g.s.bounds(), 0xFFFFFF, nullptr);
    // The position in this list is the tile index and so the place on the sheet. The 4 x 3 grid
    // can hold one function more than the eleven listed.
    void (*tiles[])(Gallery&, int) = {fills, rops, transfers, lines, wide, polygons,
                                      ellipses, regions, text, curves, paths};
    int n = 0;
    for (auto t : tiles) t(g, n++);
    std::string err;
    if (!host::write_png(argv[1], g.s, g.cs, &err)) {
        std::fprintf(stderr, "raster_gallery: cannot write %s: %s\n", argv[1], err.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
