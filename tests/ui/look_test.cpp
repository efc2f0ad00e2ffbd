// The looks on real pixels: outlines, checks and mnemonic underlines land
// where each look puts them.
#include "ui/look.h"

#include <gtest/gtest.h>

#include "raster/font.h"
#include "ui/list.h"

namespace {

struct Pad {
    raster::Surface s{120, 40, raster::Format::Xrgb32};
    raster::ColorSpace cs{raster::Format::Xrgb32, nullptr};
    const raster::Font font = raster::font_mapper().system_font();
    ui::Canvas canvas(char marker) {
        ui::Canvas c(s, cs, {0, 0}, raster::Region(s.bounds()), font, marker);
        c.fill(s.bounds(), 0x00FF00);  // neither colour of a look
        return c;
    }
    raster::Rgb at(int x, int y) const { return s.pixel(x, y) & 0xFFFFFF; }
};

}  // namespace

TEST(Looks, DefaultButtonsHaveTheHeavierOutline) {
    Pad p;
    const raster::Font& f = p.font;
    ui::WinLook win(f, 0xFFFFFF, 0xC0C0C0);
    ui::PmLook pm(f);
    for (const ui::Look* look :
         {static_cast<const ui::Look*>(&win), static_cast<const ui::Look*>(&pm)}) {
        for (ui::Role role : {ui::Role::Push, ui::Role::Default}) {
            ui::Canvas c = p.canvas(look->marker());
            look->button(c, ui::Rect{0, 0, 100, 30}, ui::ButtonView{role, "OK"});
            int dark = 0;  // black pixels going in from the middle of the left edge
            while (dark < 10 && p.at(dark, 15) == 0x000000) ++dark;
            EXPECT_EQ(dark, role == ui::Role::Default ? 2 : 1) << "marker " << look->marker();
        }
    }
}

TEST(Looks, ChecksAndPressesChangeThePixelsInsideTheBox) {
    Pad p;
    ui::PmLook pm(p.font);
    ui::WinLook win(p.font, 0xFFFFFF, 0xC0C0C0);
    for (const ui::Look* look :
         {static_cast<const ui::Look*>(&win), static_cast<const ui::Look*>(&pm)}) {
        auto dark_inside = [&](ui::Role role, int check) {
            ui::Canvas c = p.canvas(look->marker());
            look->button(c, ui::Rect{0, 0, 100, 20}, ui::ButtonView{role, "x", check});
            int box = look->line_height();  // the box lies within the first line height
            int n = 0;
            for (int y = 4; y < 16; ++y)
                for (int x = 3; x < box - 3; ++x) n += p.at(x, y) == 0x000000;
            return n;
        };
        EXPECT_GT(dark_inside(ui::Role::Check, 1), dark_inside(ui::Role::Check, 0))
            << look->marker();
        EXPECT_GT(dark_inside(ui::Role::Radio, 1), dark_inside(ui::Role::Radio, 0))
            << look->marker();
    }
}

TEST(Looks, TheMnemonicIsUnderlinedUnderItsLetterOnly) {
    Pad p;
    for (char marker : {'&', '~'}) {
        ui::Canvas c = p.canvas(marker);
        std::string t = std::string("a") + marker + "bc";
        c.text(0, 0, t, 0x000000);
        int y = p.font.metrics().ascent + 1;
        int a = p.font.advance('a'), b = p.font.advance('b');
        EXPECT_EQ(p.at(a, y), 0x000000u) << marker;
        EXPECT_EQ(p.at(a + b - 2, y), 0x000000u) << marker;
        EXPECT_NE(p.at(a + b + 1, y), 0x000000u) << marker;
        EXPECT_EQ(ui::text_width(p.font, t, marker), a + b + p.font.advance('c'));
    }
}

// The PM look's menu highlight turns white to black and black to white in
// every mode, the 256-colour one included (pixel inversion there gives greys).
TEST(Looks, APmHighlightInvertsColoursOn256Colours) {
    static const raster::Font font = raster::font_mapper().system_font();
    ui::PmLook pm(font);
    for (raster::Format f : {raster::Format::Index8, raster::Format::Xrgb32}) {
        raster::Surface s{120, 20, f};
        raster::ColorSpace cs{
            f, f == raster::Format::Index8 ? &raster::standard_palette_256() : nullptr};
        ui::Canvas c(s, cs, {0, 0}, raster::Region(s.bounds()), font, '~');
        ui::Rect r{0, 0, 120, 20};
        c.fill(r, ui::kWhite);
        c.fill({0, 0, 10, 20}, ui::kBlack);
        pm.popup_item(c, r, ui::MenuItemView{"", false, false, false, true});
        EXPECT_EQ(raster::pixel_rgb(cs, s.pixel(50, 10)), 0x000000u);
        EXPECT_EQ(raster::pixel_rgb(cs, s.pixel(5, 10)), 0xFFFFFFu);
    }
}

// Both looks draw a scroll bar's parts where the bar's hit test finds them:
// arrows one thickness square at the ends, the thumb over Thumb's zone.
TEST(Looks, ScrollBarPartsLieWhereTheirZonesAre) {
    struct Case {
        int length, thickness, lo, hi, pos;
        bool thumb;
    };
    const Case cases[] = {
        {100, 16, 0, 10, 0, true}, {100, 16, 0, 10, 10, true}, {100, 16, -5, 5, 2, true},
        {200, 17, 0, 3, 1, true},  {100, 16, 0, 0, 0, false},  {48, 16, 0, 10, 5, false},
        {40, 16, 0, 10, 5, false},
    };
    for (const Case& c : cases) {
        for (bool vertical : {true, false}) {
            const ui::Rect r = vertical ? ui::Rect{10, 20, 10 + c.thickness, 20 + c.length}
                                        : ui::Rect{10, 20, 10 + c.length, 20 + c.thickness};
            const ui::ScrollBarParts p = ui::scroll_bar_parts(r, vertical, c.lo, c.hi, c.pos);
            // Along the bar from its start, whichever way it runs.
            auto along = [&](const ui::Rect& a) {
                return vertical ? std::pair{a.top - r.top, a.bottom - r.top}
                                : std::pair{a.left - r.left, a.right - r.left};
            };
            auto across = [&](const ui::Rect& a) {
                return vertical ? std::pair{a.left, a.right} : std::pair{a.top, a.bottom};
            };
            const auto full = across(r);
            const std::string what = "length " + std::to_string(c.length) + " pos " +
                                     std::to_string(c.pos) +
                                     (vertical ? " vertical" : " horizontal");
            EXPECT_EQ(along(p.up), std::pair(0, c.thickness)) << what;
            EXPECT_EQ(along(p.down), std::pair(c.length - c.thickness, c.length)) << what;
            EXPECT_EQ(across(p.up), full) << what;
            EXPECT_EQ(across(p.down), full) << what;
            ASSERT_EQ(!p.thumb.empty(), c.thumb) << what;
            if (!c.thumb) continue;
            EXPECT_EQ(across(p.thumb), full) << what;
            const auto [from, to] = along(p.thumb);
            // One thickness, and the line it shares with what lies before it.
            EXPECT_EQ(to - from, c.thickness + 1) << what;
            for (int a = from + 1; a < to; ++a)
                EXPECT_EQ(ui::scroll_zone(a, c.length, c.thickness, c.lo, c.hi, c.pos),
                          ui::Scroll::Thumb)
                    << what << " at " << a;
        }
    }
}
