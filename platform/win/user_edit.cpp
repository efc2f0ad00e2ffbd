// Edit fields: the EDIT class as a translation onto ui::EditModel. Styles
// pick single- or multi-line, EM_ messages reach the model, EN_ codes go to
// the parent. Lines end with "\r\n".
//
// The model holds the text; the window's own text follows it at every
// redraw and notification, so WM_GETTEXT and whoever reads the window's
// text see what the field shows.
#include <algorithm>
#include <cstring>

#include "ui/edit.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

struct EditState : Extra {
    ui::EditModel model;
};

// The state is made at the first message that needs it, whichever that is. The style bits are read
// only then, so a later change to w->style does not reach the model, apart from WS_DISABLED, which
// Draw reads each time. The cast holds because w->extra of an edit window is filled here.
ui::EditModel& Model(Wnd* w) {
    if (!w->extra) {
        auto s = std::make_unique<EditState>();
        ui::EditStyle& st = s->model.style;
        st.multiline = w->style & ES_MULTILINE;
        st.auto_hscroll = w->style & ES_AUTOHSCROLL;
        st.password = w->style & ES_PASSWORD;
        st.upper = w->style & ES_UPPERCASE;
        st.lower = w->style & ES_LOWERCASE;
        st.newline = "\r\n";
        s->model.text = w->text;
        w->extra = std::move(s);
    }
    return static_cast<EditState*>(w->extra.get())->model;
}

void Draw(Wnd* w, Canvas& c) {
    Model(w).paint(c, Look(), ClientBox(w), w->style & WS_DISABLED);
}

// The host of an edit field keeps the window's text in step with the model.
class EditHost : public WinHost {
  public:
    explicit EditHost(Wnd* w) : WinHost(w, Draw), w_(w) {}
    // The text is copied before the base class draws or notifies, so a parent that reads the field
    // while handling the notice gets the new text.
    void redraw() override {
        sync();
        WinHost::redraw();
    }
    bool notify(ui::Notice n) override {
        sync();
        return WinHost::notify(n);
    }

  private:
    void sync() {
        // A notice runs the parent's code, which may destroy the window; w_ may be used only while
        // alive() holds.
        if (alive()) w_->text = Model(w_).text;
    }
    Wnd* w_;
};

}  // namespace

LONG FAR PASCAL EditProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    ui::EditModel& s = Model(w);
    EditHost host(w);
    switch (msg) {
        case WM_CREATE:
            // The window took its text at WM_NCCREATE.
            s.text = w->text;
            // The text is assigned directly, with no notice to the parent, and the caret starts
            // before the first character with nothing selected.
            s.caret = s.anchor = 0;
            return 0;
        case WM_PAINT:
            PaintWith(w, Draw);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_GETDLGCODE:
            // A multi-line field also claims the keys a dialog would otherwise take for itself,
            // such as Enter.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
                   (s.style.multiline ? DLGC_WANTALLKEYS : 0);
        case WM_SETTEXT: {
            // DefWindowProc stores the new text in the window, and the model takes it from there.
            // The model must have it before host.redraw(), whose sync copies the model's text back
            // over the window's. The window is looked up again, and Model(w) is used instead of s,
            // in case it went away meanwhile.
            DefWindowProc(h, msg, wp, lp);
            if (!(w = W(h))) return 1;
            Model(w).set_text(w->text);
            host.redraw();
            host.notify(ui::Notice::Changed);
            return 1;
        }
        case WM_SETFOCUS:
            s.set_focus(host, true);
            return 0;
        case WM_KILLFOCUS:
            s.set_focus(host, false);
            return 0;
        case WM_KEYDOWN:
            s.key(host, KeyFromVk(wp, false), Look(), ClientBox(w));
            return 0;
        case WM_CHAR:
            s.chr(host, static_cast<char>(wp), Look(), ClientBox(w));
            return 0;
        case WM_LBUTTONDOWN:
            s.click(host, PointOf(lp), Look(), ClientBox(w));
            return 0;
        case WM_ENABLE:
            host.redraw();
            return 0;
        case EM_LIMITTEXT:
            // A limit of 0 asks for the default, 30000 characters.
            s.limit = wp ? wp : 30000;
            return 0;
        case EM_GETSEL:
            return MAKELONG(s.sel_start(), s.sel_end());
        case EM_SETSEL:
            s.set_sel(LOWORD(lp), HIWORD(lp));
            host.redraw();
            return 1;
        case EM_REPLACESEL: {
            const char* t = static_cast<const char*>(LParamToPtr(lp));
            s.replace_sel(host, t ? t : "");
            return 0;
        }
        case EM_GETMODIFY:
            return s.modified;
        case EM_SETMODIFY:
            s.modified = wp != 0;
            return 0;
        case EM_GETLINECOUNT:
            return static_cast<LONG>(s.lines(Look(), CW(w)).size());
        case EM_LINEINDEX: {
            auto ls = s.lines(Look(), CW(w));
            int line = static_cast<int16_t>(wp) < 0 ? ui::EditModel::line_of(ls, s.caret) : wp;
            return line < static_cast<int>(ls.size()) ? ls[line].start : -1;
        }
        case EM_LINELENGTH: {
            auto ls = s.lines(Look(), CW(w));
            // Here wParam is a character offset, not a line number; a negative one stands for the
            // caret.
            int line = ui::EditModel::line_of(ls, static_cast<int16_t>(wp) < 0 ? s.caret : wp);
            return ls[line].end - ls[line].start;
        }
        case EM_GETLINE: {
            auto ls = s.lines(Look(), CW(w));
            char* buf = static_cast<char*>(LParamToPtr(lp));
            if (!buf || wp >= ls.size()) return 0;
            // The caller puts the buffer's size in its first two bytes, low byte first: 0x50 0x00
            // means room for 80. It has to be read before the copy overwrites it. No terminating
            // zero is added, so the caller must go by the returned count.
            int room = static_cast<uint8_t>(buf[0]) | (static_cast<uint8_t>(buf[1]) << 8);
            int n = std::min(room, ls[wp].end - ls[wp].start);
            std::memcpy(buf, s.text.data() + ls[wp].start, n);
            return n;
        }
        case EM_CANUNDO:
        case EM_UNDO:
            return 0;
        default:
            break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
