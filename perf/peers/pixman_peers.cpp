// pixman, the library under the X server's and cairo's software renderers,
// called directly on the same storage: pixman_fill for fills, pixman_blt for
// 32-bit copies and scrolls (it does not copy 8-bit pixels), a SRC composite
// of a8 images for 8-bit copies.
#include <pixman.h>

#include <memory>

#include "probe.h"
#include "raster/surface.h"

namespace peers {

namespace {

using raster::Format;
using raster::Surface;

// pixman_fill and pixman_blt address memory as 32-bit words whatever the pixel depth, so the byte
// storage is viewed that way here, and callers divide the byte stride by 4 to match.
uint32_t* words(Surface& s) {
    return reinterpret_cast<uint32_t*>(s.data());
}

// Steps a linear congruential generator once a byte and stores the top 8 bits of its state, which
// wraps at 32 bits: from 99 the first byte is 111. The fixed seed gives the same contents on each
// run. The loop covers the whole stride, so 32-bit pixels get all four bytes.
void noise(Surface& s) {
    uint32_t v = 99;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.stride(); ++x)
            s.row(y)[x] = static_cast<uint8_t>((v = v * 1103515245 + 12345) >> 24);
}

// A fill of w x h at (x, y) on a screen of sw x sh.
void add_fill(Probes& out, const char* figure, Format f, int sw, int sh, int x, int y, int w,
              int h) {
    // The closure captures by value because it runs long after add_fill has returned; the surface
    // is allocated only when prepare() is called.
    out.push_back({"pixman", figure, [=] {
                       auto s = std::make_shared<Surface>(sw, sh, f);
                       const int bpp = f == Format::Xrgb32 ? 32 : 8;
                       // An untimed fill to count from. The value is nonzero both as a 32-bit word
                       // and in its low byte, which is all an 8-bit fill uses, so lit() sees the
                       // pixels at either depth.
                       pixman_fill(words(*s), s->stride() / 4, bpp, x, y, w, h, 0xFF0000 | 9);
                       const long pels = lit(*s);
                       return Ready{[s, bpp, x, y, w, h](long n) {
                                        for (long i = 0; i < n; ++i) {
                                            // The value changes with i, so successive fills store
                                            // different data. It may be 0, as pels was counted
                                            // beforehand.
                                            pixman_fill(words(*s), s->stride() / 4, bpp, x, y, w, h,
                                                        static_cast<uint32_t>(i & 0xFF));
                                            clobber();
                                        }
                                    },
                                    pels};
                   }});
}

// pixman_blt on one 32-bit screen: (sx, sy) to (dx, dy), 500 x 500.
void add_blt(Probes& out, const char* figure, int sx, int sy, int dx, int dy) {
    out.push_back({"pixman", figure, [=] {
                       auto s = std::make_shared<Surface>(1024, 768, Format::Xrgb32);
                       noise(*s);
                       const int st = s->stride() / 4;
                       // Source and destination share one surface. The copy's columns 10 to 509
                       // and 515 to 1014 are disjoint, but the scroll overlaps: rows 11 to 510
                       // move up to 10 to 509.
                       return Ready{[s, st, sx, sy, dx, dy](long n) {
                                        for (long i = 0; i < n; ++i) {
                                            pixman_blt(words(*s), words(*s), st, st, 32, 32, sx, sy,
                                                       dx, dy, 500, 500);
                                            clobber();
                                        }
                                    },
                                    500L * 500};
                   }});
}

}  // namespace

void add_pixman(Probes& out) {
    add_fill(out, "fill500_i8", Format::Index8, 1024, 768, 10, 10, 500, 500);
    add_fill(out, "fill500_x32", Format::Xrgb32, 1024, 768, 10, 10, 500, 500);
    add_fill(out, "screen_i8", Format::Index8, 640, 480, 0, 0, 640, 480);
    add_fill(out, "screen_x32", Format::Xrgb32, 1024, 768, 0, 0, 1024, 768);
    add_blt(out, "copy500_x32", 10, 10, 515, 260);
    add_blt(out, "scroll500_x32", 10, 11, 10, 10);
    out.push_back({"pixman", "copy500_i8", [] {
                       auto s = std::make_shared<Surface>(1024, 768, Format::Index8);
                       noise(*s);
                       // This call takes the stride in bytes, not words, and the image only
                       // borrows the pixels, so the run closure must hold s as well as the image.
                       pixman_image_t* img =
                           pixman_image_create_bits(PIXMAN_a8, 1024, 768, words(*s), s->stride());
                       std::shared_ptr<pixman_image_t> keep(img, pixman_image_unref);
                       return Ready{[s, keep](long n) {
                                        for (long i = 0; i < n; ++i) {
                                            pixman_image_composite(PIXMAN_OP_SRC, keep.get(),
                                                                   nullptr, keep.get(), 10, 10, 0,
                                                                   0, 515, 260, 500, 500);
                                            clobber();
                                        }
                                    },
                                    500L * 500};
                   }});
}

}  // namespace peers
