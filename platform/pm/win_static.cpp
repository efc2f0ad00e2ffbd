// Statics (WC_STATIC): text laid out by the shared label layout, group
// boxes, icons (pointers) and bitmaps of the program's resources, frames and
// filled rectangles.
#include <cstdlib>

#include "desktop/pointer.h"
#include "ui/text_layout.h"
#include "win_control.h"

namespace pm::wm {

namespace {

// Draws static controls and holds the pointer or bitmap that some of them show. The low seven bits
// of the window style choose the kind, and both Load and Draw branch on them. At WM_CREATE,
// StaticProc has Load fill a StaticState and then gives it to the window as w->extra, from where
// StateOf gets it back. Text kinds draw straight from w->text, while for icons and bitmaps that
// text is the resource number. Messages with no case of their own go on to WinDefWindowProc.
struct StaticState : Extra {
    HPOINTER icon = 0;  // SS_ICON: the pointer it shows (its own)
    const PmBitmapResource* bitmap = nullptr;
    std::vector<uint8_t> bits;  // SS_BITMAP: MSB-leftmost rows
    int pitch = 0;
};

// Null until WM_CREATE has stored the state, or if the window holds extra data of another type, so
// callers test the result.
StaticState* StateOf(Wnd* w) {
    return w ? dynamic_cast<StaticState*>(w->extra.get()) : nullptr;
}

// "#n" (or a plain number) names a resource.
USHORT ResourceNumber(const std::string& text) {
    // "#12" and "12" both give 12. Text that does not start with a number gives 0.
    const char* s = text.c_str();
    if (*s == '#') ++s;
    return static_cast<USHORT>(std::atoi(s));
}

void Draw(Wnd* w, Canvas& c) {
    StaticState* s = StateOf(w);
    raster::Rect r = Box(w);
    // The same style word also carries the DT_ and WS_ flags, so the kind has to be masked out
    // before the switch.
    ULONG kind = w->style & 0x7F;
    bool disabled = w->style & WS_DISABLED;
    switch (kind) {
        case SS_TEXT: {
            FillBackground(c, w);
            ui::Align align = (w->style & DT_CENTER)  ? ui::Align::Center
                              : (w->style & DT_RIGHT) ? ui::Align::Right
                                                      : ui::Align::Left;
            bool wrap = w->style & DT_WORDBREAK;
            // This layout serves only to count the lines. The drawing call below must get the same
            // alignment, wrapping and mnemonic setting, or the block would be placed for a
            // different number of lines.
            int lines = static_cast<int>(ui::layout_text(SysFont(), w->text, r.width(), align, wrap,
                                                         (w->style & DT_MNEMONIC) ? '~' : 0)
                                             .size());
            int h = lines * M().char_h;
            raster::Rect tr = r;
            // Example: two lines of 16 in a box 40 high make h 32, so centred text starts at 4 and
            // bottom text at 8. DT_VCENTER wins if both are set; with neither, the text stays at
            // the top.
            if (w->style & DT_VCENTER)
                tr.top = (r.height() - h) / 2;
            else if (w->style & DT_BOTTOM)
                tr.top = r.height() - h;
            ui::draw_label(c, tr, w->text, align, wrap, (w->style & DT_MNEMONIC) != 0, look::kBlack,
                           disabled);
            break;
        }
        case SS_GROUPBOX: {
            FillBackground(c, w);
            ui::ButtonView v;
            v.role = ui::Role::GroupBox;
            v.text = w->text;
            v.disabled = disabled;
            Look().button(c, r, v);
            break;
        }
        case SS_ICON:
        case SS_SYSICON:
            FillBackground(c, w);
            // Centred in the box: an icon of 32 in a box 40 wide starts at 4. Without a pointer
            // only the background shows.
            if (s && s->icon)
                DrawPointerOn(c, s->icon, (r.width() - M().icon) / 2, (r.height() - M().icon) / 2);
            break;
        case SS_BITMAP:
            // A monochrome bitmap at its own size from the top-left corner:
            // set bits in the foreground colour.
            FillBackground(c, w);
            if (s && s->bitmap)
                c.image(0, 0, s->bits.data(), s->bitmap->image.width, s->bitmap->image.height,
                        s->pitch, look::kBlack, look::kWhite);
            break;
        // The three rectangle kinds fill the box themselves and need no background first, unlike
        // the frame kinds below, which leave their inside open.
        case SS_FGNDRECT:
            Look().frame(c, r, ui::FrameKind::BlackRect);
            break;
        case SS_HALFTONERECT:
            Look().frame(c, r, ui::FrameKind::GreyRect);
            break;
        case SS_BKGNDRECT:
            Look().frame(c, r, ui::FrameKind::WhiteRect);
            break;
        case SS_FGNDFRAME:
            FillBackground(c, w);
            Look().frame(c, r, ui::FrameKind::BlackFrame);
            break;
        case SS_HALFTONEFRAME:
            FillBackground(c, w);
            Look().frame(c, r, ui::FrameKind::GreyFrame);
            break;
        case SS_BKGNDFRAME:
            FillBackground(c, w);
            Look().frame(c, r, ui::FrameKind::WhiteFrame);
            break;
        default:
            FillBackground(c, w);
            break;
    }
}

// Fetches what an icon or bitmap kind shows; other kinds load nothing. An SS_ICON without text
// keeps a zero handle and can be given one later with SM_SETHANDLE.
void Load(Wnd* w, StaticState* s) {
    ULONG kind = w->style & 0x7F;
    if (kind == SS_ICON && !w->text.empty())
        s->icon = WinLoadPointer(HWND_DESKTOP, 0, ResourceNumber(w->text));
    if (kind == SS_SYSICON)
        s->icon =
            WinQuerySysPointer(HWND_DESKTOP, static_cast<SHORT>(ResourceNumber(w->text)), FALSE);
    if (kind == SS_BITMAP) {
        s->bitmap = find_bitmap(0, ResourceNumber(w->text));
        if (s->bitmap && s->bitmap->image.bits) {
            const PmImage& im = s->bitmap->image;
            // Bytes per row, rounded up: a width of 10 gives 17 / 8 = 2. The resource has its
            // leftmost pixel in the lowest bit, so the rows are converted once here rather than at
            // each paint.
            s->pitch = (im.width + 7) / 8;
            s->bits = desktop::msb_rows_from_xbm(im.bits, im.width, im.height);
        }
    }
}

}  // namespace

MRESULT EXPENTRY StaticProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (msg) {
        case WM_CREATE: {
            auto st = std::make_unique<StaticState>();
            Load(w, st.get());
            // A bitmap static takes its bitmap's size, its top-left corner
            // staying where it was put: the bitmap shows whole whatever
            // size its dialog units come to.
            if (st->bitmap) SetBoxSize(w, st->bitmap->image.width, st->bitmap->image.height);
            // Handed over last, because st is empty after the move and the lines above still read
            // through it.
            w->extra = std::move(st);
            return 0;
        }
        case WM_DESTROY:
            // Only an SS_ICON pointer is destroyed, as Load got it from WinLoadPointer. An
            // SS_SYSICON shows a system pointer, which is shared and must stay alive. Zeroing the
            // handle keeps it from being used or destroyed again.
            if (StaticState* s = StateOf(w); s && s->icon && (w->style & 0x7F) == SS_ICON) {
                WinDestroyPointer(s->icon);
                s->icon = 0;
            }
            return 0;
        case WM_PAINT:
            PaintControl(w, Draw);
            return 0;
        case WM_ENABLE:
            RedrawControl(w, Draw);
            return 0;
        case SM_SETHANDLE:
            // The handle is stored for any kind of static, but only the icon kinds draw it.
            if (StaticState* s = StateOf(w)) {
                s->icon = static_cast<HPOINTER>(LONGFROMMP(mp1));
                RedrawControl(w, Draw);
            }
            return 0;
        case SM_QUERYHANDLE:
            return StateOf(w) ? MRFROMLONG(StateOf(w)->icon) : 0;
        case WM_SETWINDOWPARAMS: {
            // The default procedure stores the new text first, so the redraw shows it. The window
            // is looked up again by handle before it is used.
            MRESULT r = WinDefWindowProc(h, msg, mp1, mp2);
            if ((w = W(h))) RedrawControl(w, Draw);
            return r;
        }
        // Mouse input over a static goes to what lies below it.
        case WM_BUTTON1DOWN:
            return MRFROMSHORT(FALSE);
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
