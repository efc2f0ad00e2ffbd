// cairo's image backend on the same figures, antialiasing off: 8-bit figures
// on A8 surfaces, 32-bit ones on RGB24, 1-bit on A1, each surface over the
// same storage as the engine's (same size and row stride). Fills and copies
// use the SOURCE operator, the rest OVER with an opaque colour (which cairo
// reduces to a plain store). A copy reads from a second surface: cairo copies
// a surface onto itself through a snapshot, which is no fair peer.
#include <cairo.h>

#include <cmath>
#include <memory>

#include "probe.h"
#include "raster/surface.h"

namespace peers {

namespace {

using raster::Format;
using raster::Surface;

const char* suffix(Format f) {
    return f == Format::Xrgb32 ? "x32" : f == Format::Index8 ? "i8" : "mono";
}

// An engine surface and a cairo context drawing on it.
struct Canvas {
    Canvas(Format f, int w, int h, cairo_operator_t op) : s(w, h, f) {
        const cairo_format_t cf = f == Format::Xrgb32   ? CAIRO_FORMAT_RGB24
                                  : f == Format::Index8 ? CAIRO_FORMAT_A8
                                                        : CAIRO_FORMAT_A1;
        cs = cairo_image_surface_create_for_data(s.data(), cf, w, h, s.stride());
        cr = cairo_create(cs);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_operator(cr, op);
        colour(0);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(cs);
    }
    // Two opaque colours to alternate between (alpha is all an A8 or A1 surface keeps).
    void colour(long i) {
        if (s.format() == Format::Xrgb32)
            cairo_set_source_rgb(cr, i & 1 ? 0 : 1, 0, i & 1 ? 1 : 0);
        else
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
    }
    Surface s;
    cairo_surface_t* cs;
    cairo_t* cr;
};

// Counts one drawing on a cleared canvas, then times the drawing.
template <class Draw>
Ready ready(std::shared_ptr<Canvas> c, Draw draw) {
    clear(c->s);
    cairo_surface_mark_dirty(c->cs);
    draw(0L);
    cairo_surface_flush(c->cs);
    const long pels = lit(c->s);
    return {[c, draw](long n) {
                for (long i = 0; i < n; ++i) draw(i);
                cairo_surface_flush(c->cs);
                clobber();
            },
            pels};
}

template <class Draw>
void add(Probes& out, const std::string& figure, Format f, int w, int h, cairo_operator_t op,
         Draw draw) {
    out.push_back({"cairo", figure, [=] {
                       auto c = std::make_shared<Canvas>(f, w, h, op);
                       Canvas* p = c.get();
                       return ready(c, [p, draw](long i) { draw(*p, i); });
                   }});
}

void add_lines(Probes& out, Format f, int n) {
    auto l = std::make_shared<Lines>(n);
    out.push_back({"cairo", "seg" + std::to_string(n) + "_" + suffix(f), [f, l] {
                       auto c = std::make_shared<Canvas>(f, 1024, 768, CAIRO_OPERATOR_OVER);
                       cairo_set_line_width(c->cr, 1);
                       Canvas* p = c.get();
                       // Counted over every line of the cycle, one at a time.
                       long sum = 0;
                       for (size_t i = 0; i < l->from.size(); ++i) {
                           clear(p->s, l->box(i));
                           cairo_surface_mark_dirty(p->cs);
                           cairo_move_to(p->cr, l->from[i].x + 0.5, l->from[i].y + 0.5);
                           cairo_line_to(p->cr, l->to[i].x + 0.5, l->to[i].y + 0.5);
                           cairo_stroke(p->cr);
                           cairo_surface_flush(p->cs);
                           sum += lit(p->s, l->box(i));
                       }
                       return Ready{
                           [c, p, l](long k) {
                               size_t i = 0;
                               for (long j = 0; j < k; ++j) {
                                   cairo_move_to(p->cr, l->from[i].x + 0.5, l->from[i].y + 0.5);
                                   cairo_line_to(p->cr, l->to[i].x + 0.5, l->to[i].y + 0.5);
                                   cairo_stroke(p->cr);
                                   if (++i == l->from.size()) i = 0;
                               }
                               cairo_surface_flush(p->cs);
                               clobber();
                           },
                           sum / static_cast<long>(l->from.size())};
                   }});
}

// A filled ellipse whose pixel centres lie in the box [l, r) x [t, b).
void ellipse_path(cairo_t* cr, double l, double t, double r, double b) {
    cairo_save(cr);
    cairo_translate(cr, (l + r) / 2, (t + b) / 2);
    cairo_scale(cr, (r - l) / 2, (b - t) / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

}  // namespace

void add_cairo(Probes& out) {
    for (Format f : {Format::Index8, Format::Xrgb32}) {
        const std::string s = suffix(f);
        add(out, "fill500_" + s, f, 1024, 768, CAIRO_OPERATOR_SOURCE, [](Canvas& c, long i) {
            c.colour(i);
            cairo_rectangle(c.cr, 10, 10, 500, 500);
            cairo_fill(c.cr);
        });
        out.push_back({"cairo", "copy500_" + s, [f] {
                           auto from =
                               std::make_shared<Canvas>(f, 1024, 768, CAIRO_OPERATOR_SOURCE);
                           auto c = std::make_shared<Canvas>(f, 1024, 768, CAIRO_OPERATOR_SOURCE);
                           cairo_set_source_surface(c->cr, from->cs, 515 - 10, 260 - 10);
                           cairo_t* cr = c->cr;
                           Ready r = ready(c, [cr](long) {
                               cairo_rectangle(cr, 515, 260, 500, 500);
                               cairo_fill(cr);
                           });
                           r.pels = 500L * 500;  // a copy of cleared pixels lights none
                           r.run = [from, run = r.run](long n) { run(n); };
                           return r;
                       }});
        add_lines(out, f, 100);
        add_lines(out, f, 500);
        add(out, "circle100_" + s, f, 1024, 768, CAIRO_OPERATOR_OVER, [](Canvas& c, long) {
            cairo_set_line_width(c.cr, 1);
            cairo_arc(c.cr, 250, 150, 49.5, 0, 2 * M_PI);
            cairo_stroke(c.cr);
        });
        add(out, "fellipse100_" + s, f, 1024, 768, CAIRO_OPERATOR_OVER, [](Canvas& c, long) {
            const raster::Rect b = ellipse_box(100);
            ellipse_path(c.cr, b.left, b.top, b.right, b.bottom);
            cairo_fill(c.cr);
        });
    }
    add(out, "screen_i8", Format::Index8, 640, 480, CAIRO_OPERATOR_SOURCE, [](Canvas& c, long i) {
        c.colour(i);
        cairo_paint(c.cr);
    });
    add(out, "screen_x32", Format::Xrgb32, 1024, 768, CAIRO_OPERATOR_SOURCE, [](Canvas& c, long i) {
        c.colour(i);
        cairo_paint(c.cr);
    });
    add_lines(out, Format::Mono1, 100);
    add(out, "fellipse200x120_i8", Format::Index8, 640, 480, CAIRO_OPERATOR_OVER,
        [](Canvas& c, long) {
            ellipse_path(c.cr, kEllipse200x120.left, kEllipse200x120.top, kEllipse200x120.right,
                         kEllipse200x120.bottom);
            cairo_fill(c.cr);
        });
    for (auto [id, rule] : {std::pair{"star_evenodd_i8", CAIRO_FILL_RULE_EVEN_ODD},
                            {"star_winding_i8", CAIRO_FILL_RULE_WINDING}})
        add(out, id, Format::Index8, 640, 480, CAIRO_OPERATOR_OVER, [rule](Canvas& c, long) {
            cairo_set_fill_rule(c.cr, rule);
            cairo_move_to(c.cr, kStar[0].x, kStar[0].y);
            for (int k = 1; k < 5; ++k) cairo_line_to(c.cr, kStar[k].x, kStar[k].y);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
        });
}

}  // namespace peers
