// The toolkit's controls and menus in both looks, side by side, as a PNG:
// the Windows look on the left, the Presentation Manager look on the right.
//   ui_gallery OUT.png
#include <cstdio>
#include <string>

#include "host/png_io.h"
#include "raster/font.h"
#include "ui/ui.h"

namespace {

using raster::Rect;

// One look gets a strip kColW wide; the surface holds two of them, so it is 640 by 440, and kColW
// doubles as the x offset of the right strip.
constexpr int kColW = 320, kH = 440;

// Draws one strip from top to bottom. y is a running cursor that each block advances by a height
// worked out from lh, so the stack follows the font of the look, and x0 alone decides which strip
// is drawn.
void Column(raster::Surface& s, const raster::ColorSpace& cs, int x0, const ui::Look& look) {
    const raster::Font& f = look.font();
    char m = look.marker();
    // Each control gets its own canvas with the origin at its top left corner, which is why the
    // rectangles below start at 0,0. The clip region is the whole surface, so the strip's edge is
    // not enforced here.
    auto canvas = [&](int x, int y) {
        return ui::Canvas(s, cs, {x0 + x, y}, raster::Region(s.bounds()), f, m);
    };
    // Labels are written once with & before the mnemonic letter, and each & becomes the marker of
    // the current look. The result is a new string, so callers keep it in a local while a view
    // uses it.
    auto mn = [&](const char* t) {
        std::string out(t);
        for (char& c : out)
            if (c == '&') c = m;
        return out;
    };
    int lh = look.line_height();
    struct B {
        ui::Role role;
        const char* text;
        int check;
        bool pushed, focus, disabled;
    } buttons[] = {
        {ui::Role::Default, "&OK", 0, false, true, false},
        {ui::Role::Push, "&Cancel", 0, false, false, false},
        {ui::Role::Push, "Pressed", 0, true, false, false},
        {ui::Role::Push, "Disabled", 0, false, false, true},
    };
    int y = 10;
    for (int i = 0; i < 4; ++i) {
        const B& b = buttons[i];
        // Two per row: i = 3 gives column 1, row 1, so x = 160 and y one step of lh + 16 further
        // down.
        ui::Canvas c = canvas(10 + (i % 2) * 150, y + (i / 2) * (lh + 16));
        ui::ButtonView v{b.role, mn(b.text), b.check, b.pushed, b.focus, b.disabled, false};
        std::string t = mn(b.text);
        v.text = t;
        look.button(c, Rect{0, 0, 120, lh + 10}, v);
    }
    y += 2 * (lh + 16) + 4;
    B checks[] = {
        {ui::Role::Check, "&Save", 0, false, false, false},
        {ui::Role::Check, "Chec&ked", 1, false, true, false},
        {ui::Role::Check, "Indeterminate", 2, false, false, false},
        {ui::Role::Radio, "&Text", 1, false, false, false},
        {ui::Role::Radio, "&Excel", 0, false, false, false},
        {ui::Role::Radio, "Disabled", 0, false, false, true},
    };
    for (int i = 0; i < 6; ++i) {
        const B& b = checks[i];
        // y is the top of the group box drawn below, and the 20 pixels leave room for its caption.
        // The second pass over these controls must use the same offsets to land on the same
        // pixels.
        ui::Canvas c = canvas(20 + (i % 2) * 150, y + 20 + (i / 2) * (lh + 4));
        std::string t = mn(b.text);
        ui::ButtonView v{b.role, t, b.check, b.pushed, b.focus, b.disabled, false};
        look.button(c, Rect{0, 0, 130, lh + 2}, v);
    }
    {
        ui::Canvas c = canvas(10, y);
        std::string t = mn("File &Options");
        // The height is three rows of lh + 4, with 20 pixels above them and 6 below. For lh = 16
        // that is 86.
        look.button(c, Rect{0, 0, 300, 3 * (lh + 4) + 26}, ui::ButtonView{ui::Role::GroupBox, t});
        // The group's controls lie in front of the box: draw them again.
        for (int i = 0; i < 6; ++i) {
            const B& b = checks[i];
            ui::Canvas cc = canvas(20 + (i % 2) * 150, y + 20 + (i / 2) * (lh + 4));
            std::string tt = mn(b.text);
            look.button(cc, Rect{0, 0, 130, lh + 2},
                        ui::ButtonView{b.role, tt, b.check, b.pushed, b.focus, b.disabled});
        }
    }
    // The box took 26 pixels beyond its rows, so 34 leaves a gap of 8 under it.
    y += 3 * (lh + 4) + 34;
    {
        ui::Canvas c = canvas(10, y);
        std::string t = mn("&Name:\tlabel text wraps at spaces when it is too long for the width");
        ui::draw_label(c, Rect{0, 0, 140, 3 * lh}, t, ui::Align::Left, true, true, look.text,
                       false);
        ui::Canvas e = canvas(160, y);
        Rect er{0, 0, 150, lh + 8};
        look.entry(e, er, true, false);
        // Centres the line vertically: the field is lh + 8 high, so the text starts 4 pixels down.
        e.text(look.entry_inset(), (er.height() - lh) / 2, "ravix.txt", look.text, false, false);
    }
    y += 3 * lh + 8;
    {
        ui::Canvas c = canvas(10, y);
        // Four rows plus one pixel of frame at top and bottom. The rows stop 17 pixels short of
        // the right edge, where the scroll bar goes.
        Rect lr{0, 0, 140, 4 * lh + 2};
        look.list_background(c, lr);
        const char* items[] = {"Courier", "Helv", "System", "Tms Rmn"};
        for (int i = 0; i < 4; ++i)
            look.list_row(c, Rect{1, 1 + i * lh, lr.right - 17, 1 + (i + 1) * lh}, items[i], i == 1,
                          true, false);
        look.scroll_bar(c, Rect{lr.right - 17, 0, lr.right, lr.bottom}, true, 0, 10, 3);
        ui::Canvas h = canvas(160, y);
        look.scroll_bar(h, Rect{0, 0, 150, 16}, false, 0, 10, 7);
    }
    y += 4 * lh + 12;
    {
        ui::Canvas c = canvas(10, y);
        Rect bar{0, 0, 300, lh + 2};
        look.menu_bar(c, bar);
        const char* items[] = {"&File", "&Edit", "&Options", "&Help"};
        int x = 0;
        for (int i = 0; i < 4; ++i) {
            std::string t = mn(items[i]);
            // One character width of padding on either side of the label; x then moves on by the
            // full width, so the items touch without gaps.
            int w = look.width_of(t) + 2 * look.char_width();
            ui::MenuItemView v{t, false, false, false, i == 2};
            look.menu_bar_item(c, Rect{x, 0, x + w, bar.bottom}, v);
            x += w;
        }
        // The bar is lh + 2 high, so the popup starts one pixel below it.
        ui::Canvas p = canvas(80, y + lh + 3);
        int ih = look.menu_item_height(), sh = look.menu_separator_height(),
            shadow = look.menu_shadow();
        // Room for four items, one separator, a one-pixel frame on each side and the shadow at
        // right and bottom. The 4 must follow the number of ordinary rows in pit.
        Rect box{0, 0, 180 + shadow, 4 * ih + sh + 2 + shadow};
        look.popup_box(p, box);
        struct It {
            const char* t;
            bool grey, checked, sep, sel;
        } pit[] = {{"&Modify Options\tCtrl+M", false, false, false, false},
                   {"&Run All Tests", false, true, false, true},
                   {"", false, false, true, false},
                   {"&Spreadsheet", false, true, false, false},
                   {"&Grey item", true, false, false, false}};
        // Starts inside the top frame line. After the last row iy is 1 + 4 * ih + sh, which leaves
        // exactly the bottom frame line above the shadow.
        int iy = 1;
        for (const It& i : pit) {
            int h = i.sep ? sh : ih;
            std::string t = mn(i.t);
            look.popup_item(p, Rect{1, iy, box.right - shadow - 1, iy + h},
                            ui::MenuItemView{t, i.grey, i.checked, i.sep, i.sel});
            iy += h;
        }
    }
}

}  // namespace

// Exit codes: 2 for a missing argument, 1 when the PNG cannot be written, 0 on success, with the
// path printed to stdout.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_gallery OUT.png\n");
        return 2;
    }
    raster::Surface s(2 * kColW, kH, raster::Format::Xrgb32);
    raster::ColorSpace cs{raster::Format::Xrgb32, nullptr};
    // Both looks share this font, so what differs between the strips comes from the looks
    // themselves.
    const raster::Font& font = raster::font_mapper().system_font();
    ui::WinLook win(font, 0xFFFFFF, 0xC0C0C0);
    ui::PmLook pm(font);
    {
        ui::Canvas c(s, cs, {0, 0}, raster::Region(s.bounds()), font);
        // The background must come before the columns, as it covers the whole surface.
        c.fill(s.bounds(), 0xFFFFFF);
        c.vline(kColW, 0, kH, 0x000000);
    }
    Column(s, cs, 0, win);
    Column(s, cs, kColW, pm);
    std::string err;
    if (!host::write_png(argv[1], s, cs, &err)) {
        std::fprintf(stderr, "ui_gallery: cannot write %s: %s\n", argv[1], err.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
