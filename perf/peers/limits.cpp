// The limits: the least work the machine must do for a figure's pixels, in
// the plainest loops the C library and the compiler give. Fills are memset of
// the same rows, copies memcpy of the same rows on the same surface, scrolls
// memmove; thin lines a bare Bresenham loop storing the same pixels; the
// circle a bare midpoint loop; filled shapes memset of the spans the engine
// lights for them (taken from one drawing by the engine, before timing).
#include <cstring>
#include <memory>

#include "probe.h"
#include "raster/ellipse.h"
#include "raster/pattern.h"
#include "raster/polygon.h"

namespace peers {

namespace {

using raster::Format;
using raster::Point;
using raster::Surface;

// The C library's own routines, through pointers the compiler cannot see
// through (no inline expansion of its own).
void* (*volatile libc_memset)(void*, int, size_t) = std::memset;
void* (*volatile libc_memcpy)(void*, const void*, size_t) = std::memcpy;
void* (*volatile libc_memmove)(void*, const void*, size_t) = std::memmove;

// Meant for 8-bit and 32-bit surfaces: a 1-bit one also yields 1, so add_limits gives that format
// the line probe alone.
int bytes_per_pixel(Format f) {
    return f == Format::Xrgb32 ? 4 : 1;
}
const char* suffix(Format f) {
    return f == Format::Xrgb32 ? "x32" : f == Format::Index8 ? "i8" : "mono";
}

// Fills each row over its whole stride, padding included, from a fixed seed, so that the copy and
// scroll probes start with the same bytes on every run. The top byte of the generator is taken
// because the low bits of such a sequence repeat after a short period.
void noise(Surface& s) {
    uint32_t v = 12345;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.stride(); ++x)
            s.row(y)[x] = static_cast<uint8_t>((v = v * 1103515245 + 12345) >> 24);
}

// A probe whose operation takes a value to store: counted once with a value
// that lights every pixel, then timed with a value changing every call.
template <class Op>
Ready ready(std::shared_ptr<Surface> s, Op op) {
    // The clear comes first so that lit counts what this one operation stored and nothing left
    // over from setting up. The returned closure holds the shared pointer, which keeps the surface
    // alive for operations that capture only a raw pointer to it.
    clear(*s);
    op(0xFF);
    const long pels = lit(*s);
    return {[s, op](long n) {
                for (long i = 0; i < n; ++i) {
                    // Odd values from 1 to 127, so a zero is not stored: calls 0 and 1 store 1,
                    // calls 2 and 3 store 3, and call 128 starts again at 1.
                    op(static_cast<int>(i & 0x7F) | 1);
                    clobber();
                }
            },
            pels};
}

void add_fill(Probes& out, Format f, int n) {
    out.push_back({"limit", std::string("fill") + std::to_string(n) + "_" + suffix(f), [f, n] {
                       auto s = std::make_shared<Surface>(1024, 768, f);
                       const int bytes = n * bytes_per_pixel(f);
                       Surface* p = s.get();
                       // memset repeats one byte, so a 32-bit pixel becomes that byte four times
                       // over: v = 3 stores 0x03030303. With n = 500 a row takes 500 bytes or
                       // 2000, starting 10 pixels in.
                       return ready(s, [p, n, bytes, f](int v) {
                           for (int y = 0; y < n; ++y)
                               libc_memset(p->row(y + 10) + 10 * bytes_per_pixel(f), v, bytes);
                       });
                   }});
}

void add_screen(Probes& out, Format f, int w, int h) {
    out.push_back({"limit", std::string("screen_") + suffix(f), [f, w, h] {
                       auto s = std::make_shared<Surface>(w, h, f);
                       Surface* p = s.get();
                       const int bytes = w * bytes_per_pixel(f);
                       return ready(s, [p, h, bytes](int v) {
                           for (int y = 0; y < h; ++y) libc_memset(p->row(y), v, bytes);
                       });
                   }});
}

// The copy of BM_copy (500x500 from (10, 10) to (515, 260) on one screen)
// and the scroll of BM_scroll (501 rows up by one).
void add_copies(Probes& out, Format f) {
    out.push_back({"limit", std::string("copy500_") + suffix(f), [f] {
                       auto s = std::make_shared<Surface>(1024, 768, f);
                       noise(*s);
                       const int b = bytes_per_pixel(f), bytes = 500 * b;
                       Surface* p = s.get();
                       return Ready{[s, p, b, bytes](long n) {
                                        for (long i = 0; i < n; ++i) {
                                            // Source columns 10 to 509 and target columns 515 to
                                            // 1014 do not meet, so memcpy is allowed although rows
                                            // 260 to 509 belong to both rectangles.
                                            for (int y = 0; y < 500; ++y)
                                                libc_memcpy(p->row(260 + y) + 515 * b,
                                                            p->row(10 + y) + 10 * b, bytes);
                                            clobber();
                                        }
                                    },
                                    500L * 500};
                   }});
    out.push_back({"limit", std::string("scroll500_") + suffix(f), [f] {
                       auto s = std::make_shared<Surface>(1024, 768, f);
                       noise(*s);
                       const int b = bytes_per_pixel(f), bytes = 500 * b;
                       Surface* p = s.get();
                       return Ready{[s, p, b, bytes](long n) {
                                        for (long i = 0; i < n; ++i) {
                                            // Rows must go from the top down: row 11 moves to row
                                            // 10 before row 12 overwrites it. From the bottom up,
                                            // row 510 would be copied into all the others.
                                            for (int y = 0; y < 500; ++y)
                                                libc_memmove(p->row(10 + y) + 10 * b,
                                                             p->row(11 + y) + 10 * b, bytes);
                                            clobber();
                                        }
                                    },
                                    500L * 500};
                   }});
}

// A bare Bresenham loop: n pixels along the major axis (the last one left
// out, as the engine's lines), a pointer stepped through the rows. B is bytes
// per pixel, 0 for a 1-bit surface.
template <int B>
void bresenham(uint8_t* base, int stride, Point a, Point b, uint32_t v) {
    const int dx = b.x - a.x, dy = b.y - a.y, ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const ptrdiff_t sy = dy < 0 ? -stride : stride;
    const bool xmajor = ax >= ay;
    const int steps = xmajor ? ax : ay, minor = xmajor ? ay : ax;
    // The sign of e decides whether the minor axis moves too. From (0, 0) to (4, 2), steps is 4,
    // minor is 2 and e starts at 0, which stores (0, 0), (1, 1), (2, 1) and (3, 2) and leaves out
    // (4, 2). Equal end points store nothing.
    int e = 2 * minor - steps;
    if constexpr (B == 0) {
        uint8_t* row = base + static_cast<ptrdiff_t>(a.y) * stride;
        int x = a.x;
        for (int i = 0; i < steps; ++i) {
            // The leftmost pixel is the top bit of its byte: x = 10 is bit 0x20 of byte 1. The OR
            // keeps the seven neighbours, and v plays no part here.
            row[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
            const bool step = e >= 0;
            e += step ? 2 * (minor - steps) : 2 * minor;
            if (xmajor)
                x += sx, row += step ? sy : 0;
            else
                row += sy, x += step ? sx : 0;
        }
    } else {
        uint8_t* p = base + static_cast<ptrdiff_t>(a.y) * stride + a.x * B;
        const ptrdiff_t major = xmajor ? sx * B : sy, other = xmajor ? sy : sx * B;
        for (int i = 0; i < steps; ++i) {
            if constexpr (B == 1)
                *p = static_cast<uint8_t>(v);
            else
                std::memcpy(p, &v, 4);
            // The pointer moves before e is updated, as both steps depend on the same old value of
            // e.
            p += major + (e >= 0 ? other : 0);
            e += e >= 0 ? 2 * (minor - steps) : 2 * minor;
        }
    }
}

void add_seg(Probes& out, Format f, int n) {
    out.push_back({"limit", "seg" + std::to_string(n) + "_" + suffix(f), [f, n] {
                       auto s = std::make_shared<Surface>(1024, 768, f);
                       auto l = std::make_shared<Lines>(n);
                       auto draw = f == Format::Mono1    ? bresenham<0>
                                   : f == Format::Index8 ? bresenham<1>
                                                         : bresenham<4>;
                       // Each line is drawn alone in its own cleared box, so pixels that lines
                       // share are counted for each of them; the sum is divided by the number of
                       // lines at the end, rounding down.
                       long sum = 0;
                       for (size_t i = 0; i < l->from.size(); ++i) {
                           clear(*s, l->box(i));
                           // One value serves the three loops: the 8-bit one stores its low byte,
                           // 9, the 32-bit one all of 0xFF0009.
                           draw(s->data(), s->stride(), l->from[i], l->to[i], 0xFF0000u | 9);
                           sum += lit(*s, l->box(i));
                       }
                       return Ready{[s, l, draw](long k) {
                                        size_t i = 0;
                                        for (long j = 0; j < k; ++j) {
                                            draw(s->data(), s->stride(), l->from[i], l->to[i],
                                                 0xFF0000u | 9);
                                            if (++i == l->from.size()) i = 0;
                                            clobber();
                                        }
                                    },
                                    sum / static_cast<long>(l->from.size())};
                   }});
}

// A bare midpoint circle of radius 49 round (249, 149): the 99-pixel circle
// nearest the engine's in its 100x100 box, eight stores a step.
template <int B>
void midpoint(uint8_t* base, int stride, uint32_t v) {
    const int cx = 249, cy = 149;
    // e starts at 1 - 49 = -48 and grows by 3, 5, 7, 9, 11 and 13 to reach 0 at y = 6, so x stays
    // 49 for rows 0 to 6 and drops to 48 at y = 7.
    int x = 49, y = 0, e = 1 - x;
    auto put = [&](int px, int py) {
        uint8_t* p = base + static_cast<ptrdiff_t>(py) * stride + px * B;
        if constexpr (B == 1)
            *p = static_cast<uint8_t>(v);
        else
            std::memcpy(p, &v, 4);
    };
    // One eighth of the circle is walked, from the axis to the diagonal, and mirrored eight ways.
    // Points on an axis are stored twice, so there are slightly more stores than pixels.
    while (x >= y) {
        put(cx + x, cy + y), put(cx - x, cy + y), put(cx + x, cy - y), put(cx - x, cy - y);
        put(cx + y, cy + x), put(cx - y, cy + x), put(cx + y, cy - x), put(cx - y, cy - x);
        ++y;
        if (e < 0)
            e += 2 * y + 1;
        else
            --x, e += 2 * (y - x) + 1;
    }
}

void add_circle(Probes& out, Format f) {
    out.push_back({"limit", std::string("circle100_") + suffix(f), [f] {
                       auto s = std::make_shared<Surface>(1024, 768, f);
                       auto draw = f == Format::Index8 ? midpoint<1> : midpoint<4>;
                       Surface* p = s.get();
                       return ready(s, [p, draw](int v) {
                           draw(p->data(), p->stride(), 0xFF0000u | static_cast<uint32_t>(v));
                       });
                   }});
}

// memset of the spans the engine lights for a filled shape.
struct Span {
    // x and n are in bytes, not pixels, ready for memset: 50 pixels from pixel 100 of a 32-bit row
    // give x = 400 and n = 200.
    int y, x, n;
};

template <class Draw>
void add_spans(Probes& out, const std::string& figure, Format f, int w, int h, Draw draw) {
    out.push_back({"limit", figure, [f, w, h, draw] {
                       auto s = std::make_shared<Surface>(w, h, f);
                       raster::Pattern pat =
                           raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000);
                       draw(*s, raster::Paint{&pat, {}, raster::rop2::CopyPen});
                       auto spans = std::make_shared<std::vector<Span>>();
                       const int b = bytes_per_pixel(f);
                       for (int y = 0; y < h; ++y)
                           for (int x = 0; x < w;) {
                               // Whatever is not zero counts as part of the shape, which is why
                               // the pattern's colour must not be 0.
                               if (!s->pixel(x, y)) {
                                   ++x;
                                   continue;
                               }
                               int e = x;
                               while (e < w && s->pixel(e, y)) ++e;
                               // e is one past the run, at most w. A row can hold several runs, as
                               // the scan goes on from e: pixels 3 to 6 of an 8-bit row give x = 3
                               // and n = 4.
                               spans->push_back({y, x * b, (e - x) * b});
                               x = e;
                           }
                       Surface* p = s.get();
                       // ready clears the engine's drawing before it counts, so the pixel count
                       // comes from the memsets alone.
                       return ready(s, [p, spans](int v) {
                           for (const Span& sp : *spans) libc_memset(p->row(sp.y) + sp.x, v, sp.n);
                       });
                   }});
}

}  // namespace

void add_limits(Probes& out) {
    for (Format f : {Format::Index8, Format::Xrgb32}) {
        add_fill(out, f, 500);
        add_copies(out, f);
        add_seg(out, f, 100);
        add_seg(out, f, 500);
        add_circle(out, f);
        add_spans(out, std::string("fellipse100_") + suffix(f), f, 1024, 768,
                  [](Surface& s, const raster::Paint& p) {
                      raster::fill_ellipse(s, ellipse_box(100), p, nullptr);
                  });
    }
    add_screen(out, Format::Index8, 640, 480);
    add_screen(out, Format::Xrgb32, 1024, 768);
    add_seg(out, Format::Mono1, 100);
    add_spans(out, "fellipse200x120_i8", Format::Index8, 640, 480,
              [](Surface& s, const raster::Paint& p) {
                  raster::fill_ellipse(s, kEllipse200x120, p, nullptr);
              });
    // Both stars have the same five corners; the rule matters only in the engine's one drawing,
    // and the timed part sees just the spans that it left.
    for (auto [id, rule] : {std::pair{"star_evenodd_i8", raster::FillRule::Alternate},
                            {"star_winding_i8", raster::FillRule::Winding}})
        add_spans(out, id, Format::Index8, 640, 480, [rule](Surface& s, const raster::Paint& p) {
            raster::fill_polygon(s, kStar, 5, rule, p, nullptr);
        });
}

}  // namespace peers
