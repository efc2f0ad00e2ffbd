// Every ROP_ code of GpiBitBlt against its truth table, on monochrome
// bitmaps where pel values are the bits themselves, with a pattern of all
// set bits (PATSYM_SOLID in the neutral colour) and of all clear bits.
#include "gpi_fixture.h"
#include "raster/rop.h"

namespace {

struct MonoPS {
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    HPS hps = 0;
    HBITMAP hbm = 0;
    explicit MonoPS(unsigned char row) {
        SIZEL sz{8, 1};
        hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIA_ASSOC);
        BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), 8, 1, 1, 1};
        unsigned char bits[4] = {row, 0, 0, 0};
        hbm = GpiCreateBitmap(hps, &hdr, CBM_INIT, bits, nullptr);
        GpiSetBitmap(hps, hbm);
    }
    ~MonoPS() {
        GpiSetBitmap(hps, 0);
        GpiDeleteBitmap(hbm);
        GpiDestroyPS(hps);
        DevCloseDC(hdc);
    }
    unsigned bit(int x) const { return pm::bitmap_surface(hbm)->pixel(x, 0) & 1; }
};

TEST_F(GpiTest, EveryRopCodeFollowsItsTruthTable) {
    const LONG rops[] = {ROP_SRCCOPY,    ROP_SRCPAINT,   ROP_SRCAND,      ROP_SRCINVERT,
                         ROP_SRCERASE,   ROP_NOTSRCCOPY, ROP_NOTSRCERASE, ROP_MERGECOPY,
                         ROP_MERGEPAINT, ROP_PATCOPY,    ROP_PATPAINT,    ROP_PATINVERT,
                         ROP_DSTINVERT,  ROP_ZERO,       ROP_ONE};
    const unsigned char S = 0xCC, D = 0xAA;
    for (LONG pattern : {PATSYM_SOLID, PATSYM_NOSHADE}) {
        const unsigned P = pattern == PATSYM_SOLID ? 1 : 0;
        for (LONG rop : rops) {
            SCOPED_TRACE(testing::Message() << "rop " << std::hex << rop << " pattern " << pattern);
            MonoPS src(S), dst(D);
            GpiSetPattern(dst.hps, pattern);
            POINTL pts[3] = {{0, 0}, {7, 0}, {0, 0}};
            ASSERT_EQ(GpiBitBlt(dst.hps, src.hps, 3, pts, rop, BBO_IGNORE), GPI_OK);
            for (int x = 0; x < 8; ++x) {
                unsigned s = (S >> (7 - x)) & 1, d = (D >> (7 - x)) & 1;
                unsigned want = raster::apply_rop3(static_cast<uint8_t>(rop), P, s, d) & 1;
                EXPECT_EQ(dst.bit(x), want) << "pel " << x;
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(GpiTest, ColourBitmapsTakeTheirInitialDataBottomRowFirst) {
    // 4 x 2 pels at 4 bits: the bottom row red (2), the top row blue (1); rows padded to 32 bits.
    unsigned char bits[8] = {0x22, 0x22, 0, 0, 0x11, 0x11, 0, 0};
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    SIZEL sz{4, 2};
    HPS hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), 4, 2, 1, 4};
    HBITMAP hbm = GpiCreateBitmap(hps, &hdr, CBM_INIT, bits, nullptr);
    const raster::Surface* s = pm::bitmap_surface(hbm);
    ASSERT_NE(s, nullptr);
    raster::ColorSpace cs = host::machine().color_space();
    EXPECT_EQ(raster::pixel_rgb(cs, s->pixel(0, 1)), 0xFF0000u);  // engine rows run top down
    EXPECT_EQ(raster::pixel_rgb(cs, s->pixel(3, 0)), 0x0000FFu);
    GpiDeleteBitmap(hbm);
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
}

}  // namespace

namespace {

// Every foreground mix on one pel of a true-colour PS, where a mix is
// bitwise on the RGB bits: the pen 0xCCCCCC over the pel 0xAAAAAA gives,
// in each byte, the mix's truth table over the four pairs of bits.
TEST_F(GpiTest, EveryForegroundMixFollowsItsTruthTable) {
    struct Case {
        LONG mix;
        unsigned (*f)(unsigned s, unsigned d);
    } cases[] = {
        {FM_DEFAULT, [](unsigned s, unsigned) { return s; }},
        {FM_OR, [](unsigned s, unsigned d) { return s | d; }},
        {FM_OVERPAINT, [](unsigned s, unsigned) { return s; }},
        {FM_XOR, [](unsigned s, unsigned d) { return s ^ d; }},
        {FM_LEAVEALONE, [](unsigned, unsigned d) { return d; }},
        {FM_AND, [](unsigned s, unsigned d) { return s & d; }},
        {FM_SUBTRACT, [](unsigned s, unsigned d) { return ~s & d; }},
        {FM_MASKSRCNOT, [](unsigned s, unsigned d) { return s & ~d; }},
        {FM_ZERO, [](unsigned, unsigned) { return 0u; }},
        {FM_NOTMERGESRC, [](unsigned s, unsigned d) { return ~(s | d); }},
        {FM_NOTXORSRC, [](unsigned s, unsigned d) { return ~(s ^ d); }},
        {FM_INVERT, [](unsigned, unsigned d) { return ~d; }},
        {FM_MERGESRCNOT, [](unsigned s, unsigned d) { return s | ~d; }},
        {FM_NOTCOPYSRC, [](unsigned s, unsigned) { return ~s; }},
        {FM_MERGENOTSRC, [](unsigned s, unsigned d) { return ~s | d; }},
        {FM_NOTMASKSRC, [](unsigned s, unsigned d) { return ~(s & d); }},
        {FM_ONE, [](unsigned, unsigned) { return 0xFFu; }},
    };
    MemoryPS m(2, 2);
    LONG table[3] = {0xFFFFFF, 0xAAAAAA, 0xCCCCCC};  // 1: the pel, 2: the pen
    ASSERT_TRUE(GpiCreateLogColorTable(m.hps, 0, LCOLF_CONSECRGB, 0, 3, table));
    POINTL pel = {1, 1};
    for (const Case& c : cases) {
        GpiSetMix(m.hps, FM_OVERPAINT);
        GpiSetColor(m.hps, 1);
        GpiSetPel(m.hps, &pel);
        ASSERT_EQ(m.rgb(1, 1), 0xAAAAAAu);
        ASSERT_TRUE(GpiSetMix(m.hps, c.mix)) << c.mix;
        GpiSetColor(m.hps, 2);
        GpiSetPel(m.hps, &pel);
        unsigned byte = c.f(0xCC, 0xAA) & 0xFF;
        EXPECT_EQ(m.rgb(1, 1), byte * 0x010101u) << "mix " << c.mix;
    }
}

}  // namespace
